#include "vexlo_api/Camera/CamConverter.hpp"

#include "ZentorLibCommon/CamDecompressor.hpp"
#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Camera/ApiFG1Reader.hpp"
#include "vexlo_api/Camera/PngConversion.hpp"
#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/Logging.hpp"

#include <memory>
#include <vector>

namespace VexloAPI {
namespace {

constexpr unsigned kStripCount = kCameraWidth / CamDecompressor::kStripWidth;
// The payload length that marks the raw form: 16 x 240 pixels of 2 bytes.
constexpr u16 kRawStripLength = CamDecompressor::kStripWidth * CamDecompressor::kStripHeight * 2;

// Copies a 16 x 240 strip into columns 16s to 16s + 15 of the picture.
void PutStrip(std::vector<u16>& picture, unsigned strip, std::span<const u16> pixels)
{
    for (unsigned y = 0; y < kCameraHeight; ++y) {
        for (unsigned x = 0; x < CamDecompressor::kStripWidth; ++x) {
            picture[y * kCameraWidth + strip * CamDecompressor::kStripWidth + x] =
                pixels[y * CamDecompressor::kStripWidth + x];
        }
    }
}

// The next strip begins (L / 2 + 1) words after this strip's length word: an odd length's last
// byte is the next strip's first.
std::size_t NextStrip(std::size_t stripStart, u16 length)
{
    return stripStart + 2 * (std::size_t{length} / 2 + 1);
}

void DecodeRawPicture(ByteReader bits, std::vector<u16>& picture)
{
    std::vector<u16> strip(CamDecompressor::kStripWidth * CamDecompressor::kStripHeight);
    std::size_t stripStart = 0;
    for (unsigned s = 0; s < kStripCount; ++s) {
        bits.Seek(stripStart);
        const u16 length = bits.ReadU16();
        // Every strip holds a whole strip of pixels, whatever its own length says.
        for (u16& pixel : strip) {
            pixel = bits.ReadU16();
        }
        PutStrip(picture, s, strip);
        stripStart = NextStrip(stripStart, length);
    }
}

void DecodeCompressedPicture(ByteReader bits, std::vector<u16>& picture)
{
    std::vector<u16> codeWords(CamDecompressor::kCodeWordCapacity);
    const auto decompressor = std::make_unique<CamDecompressor>();
    std::size_t stripStart = 0;
    for (unsigned s = 0; s < kStripCount; ++s) {
        bits.Seek(stripStart);
        const u16 length = bits.ReadU16();
        if (length != 0) {
            const std::size_t count = decompressor->vlc_decode(bits.ReadBytes(length), codeWords);
            decompressor->process_segment(std::span<const u16>(codeWords).first(count), 0);
            PutStrip(picture, s, decompressor->mDecompressedStrip);
        }
        stripStart = NextStrip(stripStart, length);
    }
}

} // namespace

CamConverter::CamConverter(const ChunkedLvlFile& camFile, CameraImageAndLayers& images, const std::string& cameraName)
{
    const std::optional<LvlFileChunk> bitsChunk = camFile.ChunkByType(kChunkTagBits);
    if (!bitsChunk) {
        return;
    }
    std::vector<u16> picture(kCameraPixels, 0);
    const ByteReader bits(bitsChunk->mData);
    ByteReader firstLength = bits;
    const bool raw = firstLength.ReadU16() == kRawStripLength;
    if (raw) {
        DecodeRawPicture(bits, picture);
    } else {
        DecodeCompressedPicture(bits, picture);
    }
    images.mCameraImage = RGB565ToBase64PngString(std::span<const u16, kCameraPixels>(picture.data(), kCameraPixels));
    MergeFG1BlocksAndConvertToPng(camFile,
                                  raw ? BaseFG1Reader::FG1Format::PixelValues : BaseFG1Reader::FG1Format::RowMasks,
                                  images, cameraName);
}

u32 CamConverter::CamBitsIdFromName(const std::string& name)
{
    if (name.size() < 8) {
        VEXLO_LOG_WARNING << "Bad camera name, can't get resource id " << name;
        return 0;
    }
    // The characters' signed codes, digits or not, as the engine computes them.
    const auto digit = [&](std::size_t at) { return static_cast<s32>(static_cast<signed char>(name[at])) - '0'; };
    return static_cast<u32>(digit(3) * 1000 + digit(4) * 100 + digit(6) * 10 + digit(7));
}

} // namespace VexloAPI
