#pragma once

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <string>
#include <vector>

namespace VexloAPI {

class LvlWriter;

namespace Detail {

// Re-encodes one camera file from its images and queues it in the writer under camFile.
//
// The file's current chunks come from the writer's queue, else from its source archive, else
// the file starts empty. A file the source archive lists but that cannot be read throws
// IOReadException(camFile). A picture replaces the "Bits" chunk of the camera's id with the raw
// form; every layer chunk is removed, and the non-empty layer images become one layer chunk in
// the library's form, id (picture id << 8) | 0xFF; extraChunks whose ids the file lacks are
// added. buffer is scratch space for the file's bytes.
//
// An image that is not a 640 x 240 PNG, and a chunk of another type that holds the id of the new
// picture or layer chunk, throw CorruptDataException(camFile). A file that did not exist and
// would hold no chunk is not queued.
void ImportCameraAndFG1(std::vector<u8>& buffer, LvlWriter& writer, const std::string& camFile,
                        const CameraImageAndLayers& images, bool allowFullBlocks,
                        const std::vector<LvlFileChunk>& extraChunks);

void ImportCameraAndFG1(std::vector<u8>& buffer, LvlWriter& writer, const std::string& camFile,
                        const CameraImageAndLayers& images, bool allowFullBlocks);

} // namespace Detail
} // namespace VexloAPI
