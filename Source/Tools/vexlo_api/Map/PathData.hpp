#pragma once

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/IFileIO.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/Core/ByteStream.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <memory>
#include <string>
#include <vector>

namespace VexloAPI {

// Which game's engine tables to search. Every value other than eWN is the second game.
enum class Game : s32 {
    eWN = 0,
    eTZ = 1,
};

// One path's geometry and settings: from its path-info chunk when the bundle has one, else from
// the engine tables.
struct PathInfo {
    s32 xGridSize = 0;
    s32 xSize = 0;
    s32 yGridSize = 0;
    s32 ySize = 0;
    s32 objectOffset = 0;
    s32 indexTableOffset = 0;
    s32 numCollisionItems = 0;
    s32 collisionOffset = 0;
    s32 ixoStartX = 0;
    s32 ixoStartY = 0;
    s32 vrnsInPath = 0;
    s32 totalVrns = 0;
    s32 badEndingVrns = 0;
    s32 goodEndingVrns = 0;
    std::vector<std::string> lcdScreenMessages;
    std::vector<std::string> hintFlyMessages;
    bool operator==(const PathInfo&) const = default;
};

// A path bundle found in a level archive.
struct PathBND {
    std::string bndName;      // the bundle's file name in the archive, e.g. "R1PATH.BND"
    std::vector<s32> pathIds; // ascending; filled only when listing
    std::vector<u8> pathBytes; // the chosen path's resource, or the whole bundle when listing
    PathInfo info;
};

// Path ids a bundle can hold. Id 0 is never a path, and ids from 99 up would collide with the
// path-info chunk ids of other paths.
inline constexpr s32 kMinPathId = 1;
inline constexpr s32 kMaxPathId = 98;
inline bool IsValidPathId(s32 pathId) { return pathId >= kMinPathId && pathId <= kMaxPathId; }

// The id of a path's path-info ("dtxP") chunk.
inline constexpr u32 PathInfoChunkId(s32 pathId) { return static_cast<u32>(pathId) | (static_cast<u32>(pathId) << 8); }

// The size of the path-info chunk's fixed part, before its two string tables.
inline constexpr s32 kPathInfoFixedSize = 116;

// Appends a string table: u64 count, u64 (length + 1) per string, then each string and a NUL.
void WriteStringTable(const std::vector<std::string>& strings, ByteStream& stream);

// Fills info from a path-info chunk's data. Anything that does not fit the chunk throws
// IOReadPastEOFException.
void ReadPathInfoChunk(const std::vector<u8>& data, PathInfo& info);

namespace Detail {

// The results of OpenPathBndGeneric.
inline constexpr int kPathBndOpened = 0;
inline constexpr int kPathNotOpened = 1;
inline constexpr int kPathBndNotFound = 2;

// Finds the given game's path bundle in archive. With pathId, opens that path (bundle name, path
// resource and PathInfo); without, lists the bundle's path ids. Returns kPathBndOpened,
// kPathNotOpened (bundle found, path not openable) or kPathBndNotFound. buffer receives the raw
// bundle.
int OpenPathBndGeneric(std::vector<u8>& buffer, PathBND& bnd, LvlReader& archive, Game game, int* pathId);

// The whole path bundle of an archive, whichever game's it is; OpenPathException when neither is.
std::unique_ptr<ChunkedLvlFile> OpenPathBnd(IFileIO& io, const std::string& lvlFile, std::vector<u8>& buffer);

// Opens one path the way export does: the second game's tables first, then the first game's.
// Returns the game that holds it; OpenPathException when neither does.
Game OpenPathForExport(std::vector<u8>& buffer, PathBND& bnd, LvlReader& archive, int pathId);

} // namespace Detail
} // namespace VexloAPI
