/*
 * Builds one camera cell's JSON object, adding each image key only when its string is non-empty,
 * and turns four digit characters of a camera name into a numeric id.
 */
#include "vexlo_api/Map/MapDocument.hpp"

namespace VexloAPI {

Json::Value CameraObject::ToJsonObject(Json::Value mapObjects, const CameraImageAndLayers& images) const
{
    Json::Value camera = {{"name", name}, {"x", x}, {"y", y}, {"id", id}, {"map_objects", std::move(mapObjects)}};
    const std::pair<const char*, const std::string*> imageKeys[] = {
        {"image", &images.mCameraImage},
        {"foreground_layer", &images.mForegroundLayer},
        {"foreground_well_layer", &images.mForegroundWellLayer},
        {"background_layer", &images.mBackgroundLayer},
        {"background_well_layer", &images.mBackgroundWellLayer},
    };
    for (const auto& [key, image] : imageKeys) {
        if (!image->empty()) {
            camera[key] = *image;
        }
    }
    return camera;
}

s32 CameraIdFromName(const std::string& name)
{
    const auto code = [&name](std::size_t at) { return static_cast<s32>(static_cast<signed char>(name.at(at))); };
    // For "MIP07C02" the characters at 3, 4, 6 and 7 are '0', '7', '0', '2', giving 48000 + 5500 +
    // 480 + 50 - 53328 = 702; at() throws std::out_of_range for names shorter than 8.
    return 1000 * code(3) + 100 * code(4) + 10 * code(6) + code(7) - 53328;
}

} // namespace VexloAPI
