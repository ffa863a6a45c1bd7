#include "vexlo_api/Camera/PngConversion.hpp"

#include "vexlo_api/Camera/Base64.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <lodepng.h>

#include <iostream>

namespace VexloAPI {
namespace {

// Widens a 5- or 6-bit field to 8 bits, rounding to the nearest value.
constexpr u8 Widen5(unsigned value) { return static_cast<u8>((value * 527 + 23) >> 6); }
constexpr u8 Widen6(unsigned value) { return static_cast<u8>((value * 259 + 33) >> 6); }

// Large enough for the inflated rows of any 640 x 240 PNG (16-bit RGBA with filter bytes, or
// interlaced); stops a crafted stream from inflating without bound.
constexpr std::size_t kMaxInflatedBytes = 2 * 1024 * 1024;

} // namespace

std::string RGB565ToBase64PngString(std::span<const u16, kCameraPixels> picture)
{
    std::vector<u8> rgba(kCameraRgbaBytes);
    for (std::size_t i = 0; i < kCameraPixels; ++i) {
        const unsigned pixel = picture[i];
        rgba[4 * i + 0] = Widen5(pixel >> 11);
        rgba[4 * i + 1] = Widen6((pixel >> 5) & 0x3F);
        rgba[4 * i + 2] = Widen5(pixel & 0x1F);
        rgba[4 * i + 3] = 0;
    }

    lodepng::State state;
    state.info_raw.colortype = LCT_RGBA;
    state.info_raw.bitdepth = 8;
    state.info_png.color.colortype = LCT_RGB;
    state.info_png.color.bitdepth = 8;
    state.encoder.auto_convert = 0;

    std::vector<u8> png;
    const unsigned error = lodepng::encode(png, rgba, kCameraWidth, kCameraHeight, state);
    if (error) {
        std::cout << "encoder error " << error << ": " << lodepng_error_text(error) << std::endl;
        throw CorruptDataException(std::string{});
    }
    return ToBase64(png);
}

std::vector<u8> Base64Png2RawPixels(const std::string& base64Png, const std::string& cameraName)
{
    const std::vector<u8> png = FromBase64(base64Png);

    // Check the size in the header before anything is allocated for the pixels.
    unsigned width = 0;
    unsigned height = 0;
    lodepng::State state;
    if (lodepng_inspect(&width, &height, &state, png.data(), png.size()) != 0 || width != kCameraWidth ||
        height != kCameraHeight) {
        throw CorruptDataException(cameraName);
    }

    state.info_raw.colortype = LCT_RGBA;
    state.info_raw.bitdepth = 8;
    state.decoder.zlibsettings.max_output_size = kMaxInflatedBytes;
    std::vector<u8> pixels;
    if (lodepng::decode(pixels, width, height, state, png) != 0 || width != kCameraWidth ||
        height != kCameraHeight || pixels.size() != kCameraRgbaBytes) {
        throw CorruptDataException(cameraName);
    }
    return pixels;
}

void FileToBase64(std::string& out, const std::string& fileName)
{
    Detail::TryFileToBase64(out, fileName);
}

namespace Detail {
bool TryFileToBase64(std::string& out, const std::string& fileName)
{
    std::vector<u8> bytes;
    if (lodepng::load_file(bytes, fileName) != 0) {
        return false;
    }
    out = ToBase64(bytes);
    return true;
}
} // namespace Detail

} // namespace VexloAPI
