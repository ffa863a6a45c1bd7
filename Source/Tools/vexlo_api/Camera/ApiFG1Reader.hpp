#pragma once

#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Camera/FG1Blocks.hpp"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace VexloAPI {

class ChunkedLvlFile;

// Paints the blocks of one camera's layer chunks into four 640 x 240 layer buffers (a pixel that
// belongs to a layer is 0xFFFF, every other pixel 0) and turns the painted layers into PNG images.
class ApiFG1Reader final : public BaseFG1Reader {
public:
    explicit ApiFG1Reader(FG1Format format);

    void OnPartialChunk(const Fg1Chunk& block, std::span<const u8> payload) override;
    void OnFullChunk(const Fg1Chunk& block) override;
    std::unique_ptr<std::vector<u8>> Allocate(u32 size) override;
    void Deallocate(std::unique_ptr<std::vector<u8>> buffer) override;

    // Sets the image member of every layer that has a painted pixel; the others keep their
    // values. In format 0, layers 1 to 3 are merged into one background image.
    void LayersToPng(CameraImageAndLayers& images) const;

    // The image member a layer index maps to in this reader's format; an index above 3 maps to
    // the background layer.
    std::string& BufferForLayer(CameraImageAndLayers& images, u32 layer) const;

    // A 16-bit pixel with its colour fields rotated; zero only for zero.
    static u16 ConvertPixel(u16 pixel);

    // Paints the rectangle [left, right) x [top, bottom) of a layer, clipped to the picture. A
    // pixel belongs when its 16-bit value (pixelValues, row by row) is not zero, or when its bit
    // (column - left) modulo 32 of its row's mask (rowMasks) is set; with neither, every pixel of
    // the rectangle belongs. A rectangle with a negative left or top paints nothing.
    void BltRectMerged(s32 left, s32 top, s32 right, s32 bottom, u32 layer,
                       std::optional<std::span<const u8>> pixelValues,
                       std::optional<std::span<const u8>> rowMasks);

    bool LayerUsed(u32 layer) const { return mLayerUsed.at(layer); }
    // Layer n's pixel (x, y) is at n * 153,600 + y * 640 + x.
    std::span<const u16> LayerPixels(u32 layer) const;

    // Saves the non-empty images as PNG files named prefix + "_cam.png", "_bg.png", "_fg.png",
    // "_bg_well.png" and "_fg_well.png", first removing any such file left from an earlier save.
    // The prefix is a bare file name: one holding '/' or '\\' or starting with '.' throws
    // IOWriteException(prefix); a file that cannot be saved throws IOWriteException(file name).
    static void DebugSave(const std::string& prefix, const CameraImageAndLayers& images);

    // Loads the files DebugSave writes into the matching members; a file that does not exist
    // leaves its member as it was. A prefix DebugSave would refuse throws IOReadException(prefix);
    // a file that exists but cannot be read throws IOReadException(file name).
    static void DebugRead(const std::string& prefix, CameraImageAndLayers& images);

private:
    // A layer index above 3 throws CorruptDataException.
    void MarkUsed(u32 layer);

    std::array<bool, kFg1LayerCount> mLayerUsed{};
    // The four layers in one zeroed allocation.
    std::unique_ptr<u16[]> mLayers;
};

// Converts a camera file's layer chunks to the layer images. A file without a layer chunk leaves
// the images untouched. When the first layer chunk is in the library's form (it begins with the
// characters "FG1 "), that chunk alone is read, always in format 1; otherwise every layer chunk is
// read, in file order, in the picture's format. cameraName is carried by the exceptions.
void MergeFG1BlocksAndConvertToPng(const ChunkedLvlFile& camFile, BaseFG1Reader::FG1Format format,
                                   CameraImageAndLayers& images, const std::string& cameraName = {});

} // namespace VexloAPI
