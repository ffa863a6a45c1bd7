/*
 * Scans a layer image in 32 x 16 blocks, block column by block column, and appends each block that
 * has a counting pixel to the caller's stream. Each such block is written as a format-1 header,
 * followed by its 16 row masks unless it is written full. The number of partial blocks is returned
 * for the chunk header.
 */
#include "vexlo_api/Camera/FG1Writer.hpp"

#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Camera/FG1Blocks.hpp"
#include "vexlo_api/Camera/FG1LayerTable.hpp"
#include "vexlo_api/Core/ByteStream.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Fatal.hpp"

#include <array>
#include <optional>

namespace VexloAPI {
namespace {

constexpr u16 kBlockWidth = 32;
constexpr u16 kBlockHeight = 16;
constexpr unsigned kBlockPixels = kBlockWidth * kBlockHeight;

// The pixel's RGB565 value is not 0.
bool PixelCounts(const std::vector<u8>& rgba, std::size_t x, std::size_t y)
{
    const std::size_t at = (y * kCameraWidth + x) * 4;
    // Dropping the low bits leaves zero for red and blue up to 7 and for green up to 3. So (7, 3,
    // 7) does not count, while (8, 0, 0) or (0, 4, 0) does.
    return rgba[at] > 7 || rgba[at + 1] > 3 || rgba[at + 2] > 7;
}

} // namespace

int MakeFG1Layer(std::stringstream& stream, const std::vector<u8>& rgbaPixels, Layer layer, bool allowFullBlocks)
{
    if (rgbaPixels.size() != kCameraRgbaBytes) {
        throw CorruptDataException(std::string{});
    }
    ByteStream blocks;
    std::optional<Fg1LayerRow> row;
    int partialBlocks = 0;
    for (u16 x = 0; x < kCameraWidth; x += kBlockWidth) {
        for (u16 y = 0; y < kCameraHeight; y += kBlockHeight) {
            std::array<u32, kBlockHeight> masks{};
            unsigned counting = 0;
            for (u16 r = 0; r < kBlockHeight; ++r) {
                for (u16 k = 0; k < kBlockWidth; ++k) {
                    if (PixelCounts(rgbaPixels, x + k, y + r)) {
                        masks[r] |= u32{1} << k;
                        ++counting;
                    }
                }
            }
            if (counting == 0) {
                continue;
            }
            // The layer is looked up only at the first non-empty block, so an image with no
            // counting pixel writes nothing and is never fatal, even for an invalid layer.
            if (!row) {
                row = Fg1LayerRowFor(layer);
                if (!row) {
                    ZENTOR_FATAL("Not a valid FG1 layer");
                }
            }
            // A block is full only when all 512 of its pixels count. A full block is the 12-byte
            // header alone; a partial block adds 64 bytes of masks.
            const bool full = allowFullBlocks && counting == kBlockPixels;
            WriteFg1Chunk(blocks, Fg1Chunk{full ? eFullChunk : ePartialChunk, row->mIndex, static_cast<s16>(x),
                                           static_cast<s16>(y), kBlockWidth, kBlockHeight});
            if (!full) {
                for (const u32 mask : masks) {
                    blocks.Write(mask);
                }
                ++partialBlocks;
            }
        }
    }
    const std::vector<u8>& bytes = blocks.Data();
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return partialBlocks;
}

} // namespace VexloAPI
