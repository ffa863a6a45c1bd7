/*
 * Paints the blocks of a camera file's layer chunks into four layer buffers, turns them into
 * base64 PNG images, and saves or loads those images as debug PNG files.
 * MergeFG1BlocksAndConvertToPng passes chunk data to Iterate. The block overrides mark their layer
 * as used and paint through BltRectMerged, which only ever sets pixels, so blocks from many chunks
 * build up in the same buffers. LayersToPng runs once, after every chunk, and joins the used
 * layers that map to the same image member for the format.
 */
#include "vexlo_api/Camera/ApiFG1Reader.hpp"

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"

#include "vexlo_api/Camera/Base64.hpp"
#include "vexlo_api/Camera/FG1LayerTable.hpp"
#include "vexlo_api/Camera/PngConversion.hpp"
#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <lodepng.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace VexloAPI {
namespace {

// The value of every pixel that belongs to a layer; other pixels keep the zero the allocation
// starts with.
constexpr u16 kPainted = 0xFFFF;

// In format 0 the first layer is the foreground and the other three are merged into the
// background.
constexpr std::string CameraImageAndLayers::*kFormat0Images[kFg1LayerCount] = {
    &CameraImageAndLayers::mForegroundLayer,
    &CameraImageAndLayers::mBackgroundLayer,
    &CameraImageAndLayers::mBackgroundLayer,
    &CameraImageAndLayers::mBackgroundLayer,
};

// An index of 4 or more falls back to the background image. In format PixelValues the table above
// maps layers 1, 2 and 3 all to mBackgroundLayer; any other format uses the image kFg1Layers names
// for the layer.
std::string CameraImageAndLayers::*ImageFor(BaseFG1Reader::FG1Format format, u32 layer)
{
    if (layer >= kFg1LayerCount) {
        return &CameraImageAndLayers::mBackgroundLayer;
    }
    if (format == BaseFG1Reader::FG1Format::PixelValues) {
        return kFormat0Images[layer];
    }
    return kFg1Layers[layer].mImage;
}

// The debug PNG file of each image, in the order they are saved and read.
struct DebugFile {
    std::string CameraImageAndLayers::*mImage;
    const char* mSuffix;
};
// DebugSave and DebugRead both walk this table, so one prefix always gives the same five file
// names.
constexpr DebugFile kDebugFiles[] = {
    {&CameraImageAndLayers::mCameraImage, "_cam.png"},
    {&CameraImageAndLayers::mBackgroundLayer, "_bg.png"},
    {&CameraImageAndLayers::mForegroundLayer, "_fg.png"},
    {&CameraImageAndLayers::mBackgroundWellLayer, "_bg_well.png"},
    {&CameraImageAndLayers::mForegroundWellLayer, "_fg_well.png"},
};

// Debug file names come from archive entries: only a bare name in the working directory is used.
bool IsBareFileName(const std::string& prefix)
{
    // "cam01" and the empty prefix pass, giving "cam01_cam.png" or "_cam.png"; "a/b", "a\b" and
    // ".hidden" fail, and the leading-dot rule also rejects "..".
    return prefix.find_first_of("/\\") == std::string::npos && (prefix.empty() || prefix.front() != '.');
}

} // namespace

ApiFG1Reader::ApiFG1Reader(FG1Format format)
    : BaseFG1Reader(format), mLayers(std::make_unique<u16[]>(std::size_t{kFg1LayerCount} * kCameraPixels))
{
}

void ApiFG1Reader::OnPartialChunk(const Fg1Chunk& block, std::span<const u8> payload)
{
    MarkUsed(block.mLayer);
    // Right and bottom are exclusive: a block at x 10 with width 5 covers columns 10 to 14.
    const s32 right = s32{block.mXPos} + block.mWidth;
    const s32 bottom = s32{block.mYPos} + block.mHeight;
    // The payload is read as 16-bit pixel values in format PixelValues, and as one 32-bit mask per
    // row in any other format.
    if (mFormat == FG1Format::PixelValues) {
        BltRectMerged(block.mXPos, block.mYPos, right, bottom, block.mLayer, payload, std::nullopt);
    } else {
        BltRectMerged(block.mXPos, block.mYPos, right, bottom, block.mLayer, std::nullopt, payload);
    }
}

void ApiFG1Reader::OnFullChunk(const Fg1Chunk& block)
{
    MarkUsed(block.mLayer);
    BltRectMerged(block.mXPos, block.mYPos, s32{block.mXPos} + block.mWidth, s32{block.mYPos} + block.mHeight,
                  block.mLayer, std::nullopt, std::nullopt);
}

void ApiFG1Reader::MarkUsed(u32 layer)
{
    if (layer >= kFg1LayerCount) {
        throw CorruptDataException(std::string{});
    }
    mLayerUsed[layer] = true;
}

std::unique_ptr<std::vector<u8>> ApiFG1Reader::Allocate(u32 size)
{
    return std::make_unique<std::vector<u8>>(size, 0);
}

void ApiFG1Reader::Deallocate(std::unique_ptr<std::vector<u8>> buffer)
{
    buffer.reset();
}

u16 ApiFG1Reader::ConvertPixel(u16 pixel)
{
    // Bits 0-4 move to 11-15, 5-9 to 6-10, 10-14 to 0-4 and 15 to 5. For example, 0x0001 becomes
    // 0x0800 and 0x8000 becomes 0x0020. Every bit lands in a distinct place, so only zero maps to
    // zero, and a pixel belongs after conversion exactly when it did before.
    return static_cast<u16>(((pixel & 0x1F) << 11) | (((pixel >> 5) & 0x1F) << 6) | ((pixel >> 10) & 0x1F) |
                            (((pixel >> 15) & 1) << 5));
}

void ApiFG1Reader::BltRectMerged(s32 left, s32 top, s32 right, s32 bottom, u32 layer,
                                 std::optional<std::span<const u8>> pixelValues,
                                 std::optional<std::span<const u8>> rowMasks)
{
    if (layer >= kFg1LayerCount) {
        throw CorruptDataException(std::string{});
    }
    // Coordinates are unsigned on the engine's side, so a negative corner lies beyond the picture.
    if (left < 0 || top < 0 || left >= s32{kCameraWidth} || top >= s32{kCameraHeight} || right <= left ||
        bottom <= top) {
        return;
    }
    // The payload stride uses the width before clipping: a block at x 630 with width 20 has 20
    // values per row, of which only the 10 up to column 639 are painted.
    const std::size_t width = static_cast<std::size_t>(right - left);
    const s32 clippedRight = std::min<s32>(right, kCameraWidth);
    const s32 clippedBottom = std::min<s32>(bottom, kCameraHeight);
    std::optional<ByteReader> values;
    std::optional<ByteReader> masks;
    if (pixelValues) {
        values.emplace(*pixelValues);
    }
    if (rowMasks) {
        masks.emplace(*rowMasks);
    }

    u16* const pixels = mLayers.get() + std::size_t{layer} * kCameraPixels;
    for (s32 y = top; y < clippedBottom; ++y) {
        u16* const row = pixels + static_cast<std::size_t>(y) * kCameraWidth;
        const std::size_t blockRow = static_cast<std::size_t>(y - top);
        if (!values && !masks) {
            std::fill(row + left, row + clippedRight, kPainted);
            continue;
        }
        u32 mask = 0;
        if (masks) {
            // One u32 per block row, found by seeking rather than by reading on, so the rows and
            // columns lost to clipping do not shift later reads.
            masks->Seek(blockRow * 4);
            mask = masks->ReadU32();
        }
        for (s32 x = left; x < clippedRight; ++x) {
            const std::size_t blockColumn = static_cast<std::size_t>(x - left);
            bool belongs = false;
            if (values) {
                // Two bytes per value, row after row across the block's full width.
                values->Seek((blockRow * width + blockColumn) * 2);
                belongs = ConvertPixel(values->ReadU16()) != 0;
            } else {
                // A row has only 32 mask bits, so column 33 of a block reuses bit 1.
                belongs = ((mask >> (blockColumn % 32)) & 1) != 0;
            }
            // A pixel that does not belong keeps whatever an earlier block painted; that is how
            // blocks merge.
            if (belongs) {
                row[x] = kPainted;
            }
        }
    }
}

std::span<const u16> ApiFG1Reader::LayerPixels(u32 layer) const
{
    if (layer >= kFg1LayerCount) {
        throw CorruptDataException(std::string{});
    }
    return std::span<const u16>(mLayers.get() + std::size_t{layer} * kCameraPixels, kCameraPixels);
}

std::string& ApiFG1Reader::BufferForLayer(CameraImageAndLayers& images, u32 layer) const
{
    return images.*ImageFor(mFormat, layer);
}

void ApiFG1Reader::LayersToPng(CameraImageAndLayers& images) const
{
    // Each image is the union of the layers that map to it; an image without a painted pixel is
    // not made, even when blocks marked its layer used.
    std::vector<std::string CameraImageAndLayers::*> imagesDone;
    std::vector<u16> merged(kCameraPixels);
    for (u32 layer = 0; layer < kFg1LayerCount; ++layer) {
        std::string CameraImageAndLayers::*const image = ImageFor(mFormat, layer);
        // In format PixelValues layers 1 to 3 all map to the background, so that image is built
        // once, at its first layer.
        if (std::find(imagesDone.begin(), imagesDone.end(), image) != imagesDone.end()) {
            continue;
        }
        imagesDone.push_back(image);

        std::fill(merged.begin(), merged.end(), 0);
        bool painted = false;
        // Starting at layer is enough: a smaller source index mapping to this image would have
        // been the image's first layer and put it in imagesDone already.
        for (u32 source = layer; source < kFg1LayerCount; ++source) {
            if (!mLayerUsed[source] || ImageFor(mFormat, source) != image) {
                continue;
            }
            const std::span<const u16> pixels = LayerPixels(source);
            for (std::size_t i = 0; i < kCameraPixels; ++i) {
                if (pixels[i] != 0) {
                    // Merged pixels are all or nothing, so the PNG shows only where some used
                    // layer was painted.
                    merged[i] = kPainted;
                    painted = true;
                }
            }
        }
        // An image with nothing painted keeps the value the member had before.
        if (painted) {
            images.*image = RGB565ToBase64PngString(std::span<const u16, kCameraPixels>(merged.data(), kCameraPixels));
        }
    }
}

void ApiFG1Reader::DebugSave(const std::string& prefix, const CameraImageAndLayers& images)
{
    if (!IsBareFileName(prefix)) {
        throw IOWriteException(prefix);
    }
    for (const DebugFile& file : kDebugFiles) {
        const std::string fileName = prefix + file.mSuffix;
        // A file left from an earlier save would otherwise be read back as this camera's image.
        std::error_code ignored;
        // Errors are ignored here, including those for a file that does not exist.
        std::filesystem::remove(fileName, ignored);
        const std::string& image = images.*file.mImage;
        // An empty image leaves no file behind, so a later DebugRead leaves that member as it was.
        if (image.empty()) {
            continue;
        }
        // The member holds a base64 PNG, so the decoded bytes are written as they are; a nonzero
        // result from save_file means the write failed.
        if (lodepng::save_file(FromBase64(image), fileName) != 0) {
            throw IOWriteException(fileName);
        }
    }
}

void ApiFG1Reader::DebugRead(const std::string& prefix, CameraImageAndLayers& images)
{
    if (!IsBareFileName(prefix)) {
        throw IOReadException(prefix);
    }
    for (const DebugFile& file : kDebugFiles) {
        const std::string fileName = prefix + file.mSuffix;
        std::error_code error;
        // exists reports problems through error instead of throwing, so only a real error fails; a
        // file that is simply absent is skipped.
        if (!std::filesystem::exists(fileName, error)) {
            if (error) {
                throw IOReadException(fileName);
            }
            continue;
        }
        if (!Detail::TryFileToBase64(images.*file.mImage, fileName)) {
            throw IOReadException(fileName);
        }
    }
}

void MergeFG1BlocksAndConvertToPng(const ChunkedLvlFile& camFile, BaseFG1Reader::FG1Format format,
                                   CameraImageAndLayers& images, const std::string& cameraName)
{
    // Only the first layer chunk decides which form is read.
    const std::optional<LvlFileChunk> first = camFile.ChunkByType(kChunkTagFG1);
    if (!first) {
        return;
    }
    static constexpr u8 kLibraryFormMark[] = {'F', 'G', '1', ' '};
    const std::span<const u8> firstData(first->mData);
    // The size is checked first, so a chunk shorter than the four mark bytes is read in the
    // picture's format.
    if (firstData.size() >= sizeof(kLibraryFormMark) &&
        std::equal(std::begin(kLibraryFormMark), std::end(kLibraryFormMark), firstData.begin())) {
        // The import's own form: that chunk alone, always with row masks.
        ApiFG1Reader reader(BaseFG1Reader::FG1Format::RowMasks);
        // The four mark bytes are skipped, and the file's other layer chunks are not read.
        reader.Iterate(firstData.subspan(sizeof(kLibraryFormMark)), cameraName);
        reader.LayersToPng(images);
        return;
    }
    ApiFG1Reader reader(format);
    // One reader covers every layer chunk, so all their blocks paint into the same layers before
    // the single conversion.
    for (const LvlFileChunk& chunk : camFile.mChunks) {
        if (chunk.mType == kChunkTagFG1) {
            reader.Iterate(chunk.mData, cameraName);
        }
    }
    reader.LayersToPng(images);
}

} // namespace VexloAPI
