#pragma once

#include "ZentorLibCommon/Layer.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <sstream>
#include <vector>

namespace VexloAPI {

// Appends one 640 x 240 layer image (8-bit RGBA, 4 bytes a pixel) to a layer chunk being built,
// as format-1 blocks of 32 x 16 pixels: block columns left to right, and within a column block
// rows top to bottom. A pixel counts when its RGB565 value is not 0 (alpha is ignored). A block
// with no counting pixel is not written; a block where every pixel counts is written as a full
// block when allowFullBlocks is set; any other block is written as a partial block with 16 row
// masks. Returns the number of partial blocks written.
//
// layer must be 4, 18, 23 or 37; any other value ends the process through ZENTOR_FATAL at the
// first block that would be written. Pixels of another size throw CorruptDataException.
int MakeFG1Layer(std::stringstream& stream, const std::vector<u8>& rgbaPixels, Layer layer, bool allowFullBlocks);

} // namespace VexloAPI
