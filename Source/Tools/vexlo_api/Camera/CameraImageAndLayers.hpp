#pragma once

#include <cstddef>
#include <string>

namespace VexloAPI {

// A camera picture and its layers are 640 x 240 pixels.
inline constexpr unsigned kCameraWidth = 640;
inline constexpr unsigned kCameraHeight = 240;
inline constexpr std::size_t kCameraPixels = std::size_t{kCameraWidth} * kCameraHeight;
// Size of a decoded image in 8-bit RGBA.
inline constexpr std::size_t kCameraRgbaBytes = kCameraPixels * 4;

// One camera's picture and its four layers, each the Base64 text of a PNG file, or empty when the
// camera has no such image.
struct CameraImageAndLayers {
    std::string mCameraImage;
    std::string mForegroundLayer;
    std::string mBackgroundLayer;
    std::string mForegroundWellLayer;
    std::string mBackgroundWellLayer;

    bool operator==(const CameraImageAndLayers&) const = default;
};

} // namespace VexloAPI
