#pragma once

#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <span>
#include <string>
#include <vector>

namespace VexloAPI {

// A 640 x 240 RGB565 picture as the Base64 text of an 8-bit RGB PNG file. Each 5- or 6-bit field
// widens to 8 bits by rounding, so the RGB565 value comes back from the top bits of each channel.
// A PNG encoder error writes "encoder error <n>: <text>" to standard output and throws
// CorruptDataException.
std::string RGB565ToBase64PngString(std::span<const u16, kCameraPixels> picture);

// Decodes the Base64 text of a PNG file to 640 x 240 8-bit RGBA pixels (4 bytes a pixel, row by
// row from the top). Text that is not a PNG, or a PNG of another size, throws
// CorruptDataException carrying cameraName.
std::vector<u8> Base64Png2RawPixels(const std::string& base64Png, const std::string& cameraName = {});

// Sets out to the Base64 text of the whole file's bytes; a file that cannot be loaded leaves out
// as it was.
void FileToBase64(std::string& out, const std::string& fileName);

namespace Detail {
// FileToBase64 that tells whether the file was loaded.
bool TryFileToBase64(std::string& out, const std::string& fileName);
} // namespace Detail

} // namespace VexloAPI
