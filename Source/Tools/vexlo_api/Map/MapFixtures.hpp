#pragma once

// Fixtures shared by the lookup, robustness and resource tests: per-game settings, archives holding
// one path, the engine's path records read through its getters, and running export and import
// over in-memory files.

#include "vexlo_api/Map/MapTestSupport.hpp"

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/VexloAPI.hpp"
#include "ZentorLibTZ/PathData.hpp"
#include "ZentorLibWN/PathData.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace MapTest {

// Per game: its name in the map, a path bundle of it and the grid size import writes.
struct GameSetup {
    std::string game;
    std::string bundle;
    int gridWidth;
    int gridHeight;
    friend void PrintTo(const GameSetup& setup, std::ostream* os) { *os << setup.game; }
};

inline const GameSetup kSetupTZ{"TZ", "MIPATH.BND", 375, 260};
inline const GameSetup kSetupWN{"WN", "R1PATH.BND", 1024, 480};

inline const GameSetup& SetupOf(const std::string& game) { return game == "WN" ? kSetupWN : kSetupTZ; }

// A camera name of the bundle's level: "MIP07C02" for path 7, camera 2.
inline std::string CameraName(const GameSetup& setup, int pathId, int camera)
{
    char name[16];
    std::snprintf(name, sizeof(name), "%.2sP%02dC%02d", setup.bundle.c_str(), pathId % 100, camera % 100);
    return name;
}

// The "id" export writes for a camera name made by CameraName.
inline int CameraId(const std::string& name)
{
    return name.empty() ? 0 : std::stoi(name.substr(3, 2)) * 100 + std::stoi(name.substr(6, 2));
}

// The path-info chunk import writes for a path laid out as built.
inline PathInfoPlan InfoFor(const GameSetup& setup, int pathId, const PathPlan& plan, const BuiltPath& built)
{
    PathInfoPlan info;
    info.blyName = setup.bundle.substr(0, 2) + "P" + std::to_string(pathId) + ".BLY";
    info.pathId = pathId;
    info.xSize = plan.xSize;
    info.ySize = plan.ySize;
    info.lineCount = built.lineCount;
    info.objectOffset = built.objectOffset;
    info.indexTableOffset = built.indexTableOffset;
    info.collisionOffset = built.collisionOffset;
    info.gridWidth = setup.gridWidth;
    info.gridHeight = setup.gridHeight;
    return info;
}

// A level archive whose bundle holds the path's resource and path-info chunk, then "End!", and
// the given further files.
inline Bytes PathArchive(const GameSetup& setup, int pathId, const Bytes& resource, const Bytes& pathInfo,
                         const std::vector<ArchiveFile>& others = {})
{
    std::vector<ArchiveFile> files{
        {setup.bundle, Bundle({{"Path", static_cast<std::uint32_t>(pathId), resource},
                               {"dtxP", static_cast<std::uint32_t>(pathId) * 257u, pathInfo}})}};
    files.insert(files.end(), others.begin(), others.end());
    return BuildArchive(files);
}

// The chunks of a bundle stored in an archive of io.
inline VexloAPI::ChunkedLvlFile BundleOf(MemoryFileIO& io, const std::string& archive, const std::string& bundle)
{
    VexloAPI::LvlReader reader(io, archive.c_str());
    std::vector<std::uint8_t> bytes;
    if (!reader.ReadFileInto(bytes, bundle.c_str())) {
        throw std::runtime_error("no " + bundle + " in " + archive);
    }
    return VexloAPI::ChunkedLvlFile(bytes);
}

// The data of the first chunk with this id, or nothing.
inline std::optional<Bytes> ChunkData(const VexloAPI::ChunkedLvlFile& file, std::uint32_t id)
{
    const auto chunk = file.ChunkById(id);
    return chunk ? std::optional<Bytes>(chunk->mData) : std::nullopt;
}

// Exports path pathId of archive to "map.json" and parses it.
inline json ExportMap(MemoryFileIO& io, const std::string& archive, int pathId, VexloAPI::Context& context)
{
    VexloAPI::ExportPathBinaryToJson(io, "map.json", archive, pathId, context);
    const Bytes& text = io.Get("map.json");
    return json::parse(text.begin(), text.end());
}

// Imports "map.json" into a copy of archive without the camera step and returns the "Path" chunk
// of pathId in the copy.
inline std::optional<Bytes> ReimportedPath(MemoryFileIO& io, const std::string& archive, const GameSetup& setup,
                                           int pathId, VexloAPI::Context& context)
{
    std::vector<std::uint8_t> buffer;
    VexloAPI::Detail::ImportPathJsonToBinary(buffer, io, "map.json", archive, "reimported.lvl", {}, true, context);
    return ChunkData(BundleOf(io, "reimported.lvl", setup.bundle), static_cast<std::uint32_t>(pathId));
}

inline void PutText(MemoryFileIO& io, const std::string& file, const json& document)
{
    const std::string text = document.dump();
    io.Put(file, Bytes(text.begin(), text.end()));
}

// A valid map of one camera cell, without objects or lines.
inline json MinimalMap(const GameSetup& setup, int pathId)
{
    return {{"api_version", 4},
            {"game", setup.game},
            {"map",
             {{"path_bnd", setup.bundle},
              {"path_id", pathId},
              {"x_grid_size", setup.gridWidth},
              {"y_grid_size", setup.gridHeight},
              {"x_size", 1},
              {"y_size", 1},
              {"ixo_start_xpos", 0},
              {"ixo_start_ypos", 0},
              {"num_vrns_in_path", 0},
              {"total_vrns", 0},
              {"num_vrns_for_bad_ending", 0},
              {"num_vrns_for_good_ending", 0},
              {"lcdscreen_messages", json::array()},
              {"hintfly_messages", json::array()},
              {"collisions", {{"structure", json::array()}, {"items", json::array()}}},
              {"cameras", json::array()}}},
            {"schema", json::object()}};
}

// A path as the engine tables describe it, read through the engine's getters.
struct EnginePath {
    int levelIndex = -1;
    int xSize = 0;
    int ySize = 0;
    int gridWidth = 0;
    int gridHeight = 0;
    int lineCount = 0;
    int collisionOffset = 0;
    int objectOffset = 0;
    int indexTableOffset = 0;
    int ixoStartX = 0;
    int ixoStartY = 0;
};

template <typename Record>
EnginePath FromEngineRecord(int levelIndex, const Record& record)
{
    EnginePath path;
    path.levelIndex = levelIndex;
    path.gridWidth = record.mPathData->mGridWidth;
    path.gridHeight = record.mPathData->mGridHeight;
    path.xSize = (record.mPathData->mRight - record.mPathData->mLeft) / path.gridWidth;
    path.ySize = (record.mPathData->mBottom - record.mPathData->mTop) / path.gridHeight;
    path.lineCount = static_cast<int>(record.mCollisionInfo->mNumCollisionItems);
    path.collisionOffset = static_cast<int>(record.mCollisionInfo->mCollisionOffset);
    path.objectOffset = static_cast<int>(record.mPathData->mObjectOffset);
    path.indexTableOffset = static_cast<int>(record.mPathData->mIndexTableOffset);
    return path;
}

// The first level record of the game whose bundle is bundle; -1 when there is none.
inline int EngineLevelOf(const std::string& game, const std::string& bundle)
{
    const int count = game == "WN" ? WN::Path_Get_Paths_Count() : Path_Get_Paths_Count();
    for (int i = 0; i < count; ++i) {
        const char* name = game == "WN" ? WN::Path_Get_PathRoot(i)->mBndName : Path_Get_PathRoot(i)->mBndName;
        if (name && bundle == name) {
            return i;
        }
    }
    return -1;
}

// Whether the engine tables hold path pathId of bundle's level.
inline bool EngineHasPath(const std::string& game, const std::string& bundle, int pathId)
{
    const int level = EngineLevelOf(game, bundle);
    if (level < 0) {
        return false;
    }
    if (game == "WN") {
        const auto* records = WN::Path_Get_PathRoot(level)->mBlyRecords;
        return records && records[pathId].mBlyName;
    }
    const auto* records = Path_Get_PathRoot(level)->mBlyRecords;
    return records && records[pathId].mBlyName;
}

// The engine's record of path pathId of bundle's level; the path must exist.
inline EnginePath EnginePathOf(const std::string& game, const std::string& bundle, int pathId)
{
    if (!EngineHasPath(game, bundle, pathId)) {
        throw std::runtime_error("the engine tables have no path " + std::to_string(pathId) + " of " + bundle);
    }
    const int level = EngineLevelOf(game, bundle);
    if (game == "WN") {
        return FromEngineRecord(level, WN::Path_Get_PathRoot(level)->mBlyRecords[pathId]);
    }
    const PathBlyRec& record = Path_Get_PathRoot(level)->mBlyRecords[pathId];
    EnginePath path = FromEngineRecord(level, record);
    path.ixoStartX = record.mPathData->mIxoStartX;
    path.ixoStartY = record.mPathData->mIxoStartY;
    return path;
}

// The ids of bundle's level that the engine tables list, ascending.
inline std::vector<int> EnginePathIds(const std::string& game, const std::string& bundle)
{
    std::vector<int> ids;
    for (int id = 1; id <= 98; ++id) {
        if (EngineHasPath(game, bundle, id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace MapTest
