#pragma once

#include "TestSupport/CameraBuilder.hpp"
#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Camera/PngConversion.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Conversions between the images of CameraImageAndLayers and plain pixel lists, for the camera
// tests.
namespace CameraTests {

using TestSupport::Picture;

// A layer: true where a pixel belongs to it.
using LayerMask = std::vector<bool>;

inline LayerMask EmptyMask() { return LayerMask(VexloAPI::kCameraPixels, false); }

inline void Set(LayerMask& mask, int x, int y)
{
    mask.at(static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) = true;
}

// Marks the rectangle [left, right) x [top, bottom), clipped to the picture.
inline void SetRect(LayerMask& mask, int left, int top, int right, int bottom)
{
    for (int y = std::max(top, 0); y < std::min(bottom, 240); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, 640); ++x) {
            Set(mask, x, y);
        }
    }
}

inline std::uint16_t Rgb565Of(const std::vector<std::uint8_t>& rgba, std::size_t pixel)
{
    return static_cast<std::uint16_t>(((rgba[4 * pixel] & 0xF8) << 8) | ((rgba[4 * pixel + 1] & 0xFC) << 3) |
                                      (rgba[4 * pixel + 2] >> 3));
}

inline Picture ImageToPicture(const std::string& image)
{
    const std::vector<std::uint8_t> rgba = VexloAPI::Base64Png2RawPixels(image);
    Picture picture(VexloAPI::kCameraPixels);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        picture[i] = Rgb565Of(rgba, i);
    }
    return picture;
}

inline std::string PictureToImage(const Picture& picture)
{
    return VexloAPI::RGB565ToBase64PngString(
        std::span<const std::uint16_t, VexloAPI::kCameraPixels>(picture.data(), picture.size()));
}

// A layer image as a mask; every pixel of a layer image is white or black.
inline LayerMask ImageToMask(const std::string& image)
{
    const Picture picture = ImageToPicture(image);
    LayerMask mask(picture.size());
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] != 0 && picture[i] != 0xFFFF) {
            throw std::runtime_error("a layer image that is not black and white");
        }
        mask[i] = picture[i] == 0xFFFF;
    }
    return mask;
}

inline std::string MaskToImage(const LayerMask& mask)
{
    Picture picture(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        picture[i] = mask[i] ? 0xFFFF : 0;
    }
    return PictureToImage(picture);
}

} // namespace CameraTests
