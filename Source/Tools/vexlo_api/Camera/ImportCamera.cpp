/*
 * Rebuilds one camera file from its images and queues it in the writer. The current chunks are
 * read from the writer and every layer chunk is dropped. A raw picture chunk is added when there
 * is a picture, then extra chunks under ids not yet present. Finally all non-empty layer images
 * are packed into one library-form layer chunk. Order matters: the picture and extras are placed
 * before the layer chunk, and id clashes with a chunk of another type throw before anything is
 * queued.
 */
#include "vexlo_api/Camera/ImportCamera.hpp"

#include "vexlo_api/Archive/LvlWriter.hpp"
#include "vexlo_api/Camera/CamConverter.hpp"
#include "vexlo_api/Camera/FG1Blocks.hpp"
#include "vexlo_api/Camera/FG1LayerTable.hpp"
#include "vexlo_api/Camera/FG1Writer.hpp"
#include "vexlo_api/Camera/PngConversion.hpp"
#include "vexlo_api/Core/ByteStream.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <algorithm>
#include <sstream>

namespace VexloAPI::Detail {
namespace {

constexpr unsigned kStripWidth = 16;
// 16 pixels × 240 rows × 2 bytes gives 7680 bytes of pixels per strip.
constexpr u16 kRawStripLength = kStripWidth * kCameraHeight * 2;

// The picture in the raw "Bits" form: 40 strips, each the length 7680 and 240 rows of 16 RGB565
// pixels.
std::vector<u8> RawBitsData(const std::vector<u8>& rgba)
{
    // The capacity is 40 strips of a 2-byte length plus 7680 bytes, 307280 bytes in all.
    ByteStream bits(kCameraWidth / kStripWidth * (2 + std::size_t{kRawStripLength}));
    for (unsigned strip = 0; strip < kCameraWidth / kStripWidth; ++strip) {
        bits.Write(kRawStripLength);
        for (unsigned y = 0; y < kCameraHeight; ++y) {
            // Within a strip, pixels run row by row across its 16 columns. Column 17 of row 0 is
            // thus strip 1, position 1, at byte 7682 + 2 + 2.
            for (unsigned x = strip * kStripWidth; x < (strip + 1) * kStripWidth; ++x) {
                const u8* pixel = &rgba[(std::size_t{y} * kCameraWidth + x) * 4];
                // Keeps the top 5 bits of red in bits 11 to 15, the top 6 of green in bits 5 to
                // 10, and the top 5 of blue in bits 0 to 4.
                bits.Write(static_cast<u16>(((pixel[0] & 0xF8) << 8) | ((pixel[1] & 0xFC) << 3) | (pixel[2] >> 3)));
            }
        }
    }
    return bits.Take();
}

// Adds a chunk under an id that no chunk of another type may already hold.
void AddOwnChunk(ChunkedLvlFile& file, LvlFileChunk&& chunk, const std::string& camFile)
{
    const std::optional<LvlFileChunk> holder = file.ChunkById(chunk.mId);
    // Only a clash with another type throws; a chunk of the same type under the id is passed on to
    // AddChunk.
    if (holder && holder->mType != chunk.mType) {
        throw CorruptDataException(camFile);
    }
    file.AddChunk(std::move(chunk));
}


// The layer chunk's data in the library's form, or nothing when no layer has a block.
std::optional<std::vector<u8>> LayerChunkData(const CameraImageAndLayers& images, bool allowFullBlocks,
                                              const std::string& camFile)
{
    std::stringstream blocks;
    int partialBlocks = 0;
    for (const Layer layer : kFg1ImportOrder) {
        // The layer's table row gives a member pointer that picks the matching image out of
        // images.
        const std::string& image = images.*Fg1LayerRowFor(layer)->mImage;
        if (!image.empty()) {
            partialBlocks += MakeFG1Layer(blocks, Base64Png2RawPixels(image, camFile), layer, allowFullBlocks);
        }
    }
    const std::string blockBytes = blocks.str();
    // With no block in any layer, no chunk is returned. The old layer chunks, already removed, are
    // then not replaced.
    if (blockBytes.empty()) {
        return std::nullopt;
    }
    // 8 bytes for the tag and the partial count, plus the end block's header.
    ByteStream data(8 + blockBytes.size() + kFg1BlockHeaderSize);
    data.WriteBytes(std::span<const u8>(reinterpret_cast<const u8*>("FG1 "), 4));
    data.Write(static_cast<u32>(partialBlocks));
    data.WriteBytes(std::span<const u8>(reinterpret_cast<const u8*>(blockBytes.data()), blockBytes.size()));
    WriteFg1Chunk(data, Fg1Chunk{eEndOfBlocks, 0, 0, 0, 0, 0});
    return data.Take();
}

} // namespace

void ImportCameraAndFG1(std::vector<u8>& buffer, LvlWriter& writer, const std::string& camFile,
                        const CameraImageAndLayers& images, bool allowFullBlocks,
                        const std::vector<LvlFileChunk>& extraChunks)
{
    const u32 pictureId = CamConverter::CamBitsIdFromName(camFile);

    ChunkedLvlFile file;
    const LvlLookup existing = writer.LookUpFileInto(buffer, camFile.c_str());
    if (existing == LvlLookup::ReadFailed) {
        // Starting anew would drop the file's other chunks.
        throw IOReadException(camFile);
    }
    const bool existed = existing == LvlLookup::Read;
    if (existed) {
        file.Read(buffer);
    }

    // The old layer chunks go first, so that none of them can stand in the way of the new picture.
    std::erase_if(file.mChunks, [](const LvlFileChunk& chunk) { return chunk.mType == kChunkTagFG1; });

    if (!images.mCameraImage.empty()) {
        std::vector<u8> bits = RawBitsData(Base64Png2RawPixels(images.mCameraImage, camFile));
        AddOwnChunk(file, MakeChunk(kChunkTagBits, pictureId, std::move(bits)), camFile);
    }

    // Extras are checked after the picture chunk is in place, so an extra under the picture's id
    // is skipped.
    for (const LvlFileChunk& extra : extraChunks) {
        if (!file.ChunkById(extra.mId)) {
            file.AddChunk(LvlFileChunk(extra));
        }
    }

    if (std::optional<std::vector<u8>> layers = LayerChunkData(images, allowFullBlocks, camFile)) {
        // The layer chunk id is the picture id shifted left by 8 with 0xFF below; picture 1501
        // gives 384511.
        AddOwnChunk(file, MakeChunk(kChunkTagFG1, (pictureId << 8) | 0xFF, std::move(*layers)), camFile);
    }

    // An existing file is queued even with no chunk left, so the removal of its layer chunks is
    // kept.
    if (!existed && file.mChunks.empty()) {
        return;
    }
    writer.AddFile(camFile.c_str(), file.Data());
}

void ImportCameraAndFG1(std::vector<u8>& buffer, LvlWriter& writer, const std::string& camFile,
                        const CameraImageAndLayers& images, bool allowFullBlocks)
{
    ImportCameraAndFG1(buffer, writer, camFile, images, allowFullBlocks, {});
}

} // namespace VexloAPI::Detail
