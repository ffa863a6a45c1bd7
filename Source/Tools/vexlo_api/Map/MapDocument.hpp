#pragma once

#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Core/Types.hpp"
#include "vexlo_api/Model/Json.hpp"

#include <string>
#include <vector>

// The JSON map document, version 4: the root's "api_version", "game", "map" and "schema".
namespace VexloAPI {

// The map format version the library writes and accepts.
inline constexpr int kApiVersion = 4;

inline constexpr const char* kGameWN = "WN";
inline constexpr const char* kGameTZ = "TZ";

struct MapRootInfo {
    s32 version = 0;
    std::string game;
};

// The path's fields of "map".
struct MapInfo {
    std::string pathBnd;
    s32 pathId = 0;
    s32 xGridSize = 0;
    s32 xSize = 0;
    s32 yGridSize = 0;
    s32 ySize = 0;
    s32 ixoStartX = 0;
    s32 ixoStartY = 0;
    s32 vrnsInPath = 0;
    s32 totalVrns = 0;
    s32 badEndingVrns = 0;
    s32 goodEndingVrns = 0;
    std::vector<std::string> lcdScreenMessages;
    std::vector<std::string> hintFlyMessages;
};

// One cell of a path's camera grid.
struct CameraObject {
    std::string name; // 8 characters, or empty for a cell without camera
    s32 id = 0;
    s32 x = 0;
    s32 y = 0;

    // The camera's JSON object; images appear only when not empty.
    Json::Value ToJsonObject(Json::Value mapObjects, const CameraImageAndLayers& images) const;
};

// The camera resource id a camera name stands for: the digits at positions 3-4 and 6-7.
s32 CameraIdFromName(const std::string& name);

} // namespace VexloAPI
