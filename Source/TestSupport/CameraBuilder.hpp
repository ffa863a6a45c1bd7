#pragma once

#include "TestSupport/ArchiveBuilder.hpp"
#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/LayerCompressor.hpp"
#include "TestSupport/StripEncoder.hpp"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Builders for camera files in tests: pictures, "Bits" chunk data in both forms and layer block
// lists in every form (chunk streams come from ArchiveBuilder's ChunkStreamBuilder). Written with
// ByteBuilder, apart from the library.
namespace TestSupport {

inline constexpr int kCameraWidth = 640;
inline constexpr int kCameraHeight = 240;
inline constexpr int kCameraStrips = kCameraWidth / kStripWidth;

// A 640 x 240 RGB565 picture, row-major.
using Picture = std::vector<std::uint16_t>;

inline Picture MakePicture(std::uint16_t (*pixel)(int x, int y))
{
    Picture picture(static_cast<std::size_t>(kCameraWidth * kCameraHeight));
    for (int y = 0; y < kCameraHeight; ++y) {
        for (int x = 0; x < kCameraWidth; ++x) {
            picture[static_cast<std::size_t>(y * kCameraWidth + x)] = pixel(x, y);
        }
    }
    return picture;
}

// Columns 16s to 16s + 15 of a picture as a 16 x 240 strip.
inline std::vector<std::uint16_t> StripOf(const Picture& picture, int strip)
{
    std::vector<std::uint16_t> pixels;
    for (int y = 0; y < kCameraHeight; ++y) {
        for (int x = 0; x < kStripWidth; ++x) {
            pixels.push_back(picture.at(static_cast<std::size_t>(y * kCameraWidth + strip * kStripWidth + x)));
        }
    }
    return pixels;
}

// "Bits" data in the raw form: 40 strips of a length word 7680 and 240 rows of 16 pixels.
inline std::vector<std::uint8_t> RawBitsData(const Picture& picture)
{
    ByteBuilder bits;
    for (int strip = 0; strip < kCameraStrips; ++strip) {
        bits.U16(7680);
        for (const std::uint16_t pixel : StripOf(picture, strip)) {
            bits.U16(pixel);
        }
    }
    return bits.Data();
}

// "Bits" data in the compressed form; the strips listed in blackStrips are stored with length 0.
// A first strip of exactly 7680 bytes would read as the raw form, so it gets one more zero word.
inline std::vector<std::uint8_t> CompressedBitsData(const Picture& picture, const StripEncoderOptions& options = {},
                                                    const std::set<int>& blackStrips = {})
{
    ByteBuilder bits;
    for (int strip = 0; strip < kCameraStrips; ++strip) {
        if (blackStrips.count(strip) != 0) {
            bits.U16(0);
            continue;
        }
        std::vector<std::uint8_t> payload = EncodeStrip(StripChannels::FromRgb565(StripOf(picture, strip)), options);
        if (strip == 0 && payload.size() == 7680) {
            payload.insert(payload.end(), 2, 0);
        }
        bits.U16(static_cast<std::uint32_t>(payload.size())).Bytes(payload);
    }
    return bits.Data();
}

// A list of layer blocks, in the order they are added.
class Fg1Blocks {
public:
    // Any block header, without payload.
    Fg1Blocks& Header(std::uint32_t type, std::uint32_t layer, int x, int y, std::uint32_t width, std::uint32_t height)
    {
        mBytes.U16(type).U16(layer).S16(x).S16(y).U16(width).U16(height);
        return *this;
    }
    // A format-0 partial block: width x height 16-bit values, row by row.
    Fg1Blocks& PixelBlock(std::uint32_t layer, int x, int y, std::uint32_t width, std::uint32_t height,
                          const std::vector<std::uint16_t>& values)
    {
        Header(0x0000, layer, x, y, width, height);
        for (const std::uint16_t value : values) {
            mBytes.U16(value);
        }
        return *this;
    }
    // A format-1 partial block: one 32-bit mask per row.
    Fg1Blocks& MaskBlock(std::uint32_t layer, int x, int y, std::uint32_t width, std::uint32_t height,
                         const std::vector<std::uint32_t>& masks)
    {
        Header(0x0000, layer, x, y, width, height);
        for (const std::uint32_t mask : masks) {
            mBytes.U32(mask);
        }
        return *this;
    }
    Fg1Blocks& FullBlock(std::uint32_t layer, int x, int y, std::uint32_t width, std::uint32_t height)
    {
        return Header(0xFFFE, layer, x, y, width, height);
    }
    // The end of the blocks inside a compressed run.
    Fg1Blocks& EndRun() { return Header(0xFFFC, 0, 0, 0, 0, 0); }
    // The end of the block list.
    Fg1Blocks& End() { return Header(0xFFFF, 0, 0, 0, 0, 0); }
    // A compressed run holding the inner blocks followed by an end-of-run block.
    Fg1Blocks& CompressedRun(const Fg1Blocks& inner, const LayerCompressorOptions& options = {})
    {
        std::vector<std::uint8_t> unpacked = inner.Data();
        Fg1Blocks endRun;
        endRun.EndRun();
        unpacked.insert(unpacked.end(), endRun.Data().begin(), endRun.Data().end());
        const std::vector<std::uint8_t> packed = CompressLayerData(unpacked, options);
        Header(0xFFFD, static_cast<std::uint32_t>(unpacked.size()), static_cast<int>(packed.size()), 0, 0, 0);
        mBytes.Bytes(packed);
        return *this;
    }
    Fg1Blocks& Bytes(const std::vector<std::uint8_t>& bytes)
    {
        mBytes.Bytes(bytes);
        return *this;
    }

    const std::vector<std::uint8_t>& Data() const { return mBytes.Data(); }

    // The data of a layer chunk in the games' form: a count, then the blocks.
    std::vector<std::uint8_t> GameChunk(std::uint32_t count = 0) const
    {
        return ByteBuilder().U32(count).Bytes(Data()).Data();
    }
    // The data of a layer chunk in the library's form: "FG1 ", the partial-block count, the blocks.
    std::vector<std::uint8_t> LibraryChunk(std::uint32_t count) const
    {
        return ByteBuilder().Tag("FG1 ").U32(count).Bytes(Data()).Data();
    }

private:
    ByteBuilder mBytes;
};

} // namespace TestSupport
