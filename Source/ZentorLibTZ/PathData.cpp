/*
 * Builds the second game's level and path tables at compile time from the rows in PathGeometry.def
 * and the per-level descriptions, then serves them through lookup functions. Each geometry row
 * yields one PathData and one CollisionInfo at the same index. The per-level path records point
 * into those arrays. Each level's PathRoot takes its records from the level named by mPathsOf, so
 * levels that share another level's paths reuse its records. Only the count table behind
 * Path_GetVrnsInLevel and Path_SetVrnsInLevel can change at run time; every other table is
 * constexpr.
 */
#include "ZentorLibTZ/PathData.hpp"

#include "ZentorLibCommon/PathTableBuilder.hpp"
#include "vexlo_api/Core/Fatal.hpp"
#include "vexlo_api/Core/Logging.hpp"

#include <cstdio>

// One default object factory, passed to every PathData built below.
constexpr ObjectFactoryTable kObjectFactory{};

namespace {

using PathTableBuilder::BlyRecords;
using PathTableBuilder::CollisionOffset;
using PathTableBuilder::Extent;
using PathTableBuilder::FirstRowOf;
using PathTableBuilder::HighestPathId;
using PathTableBuilder::IndexTableOffset;
using PathTableBuilder::ObjectOffset;

// BlyRecords returns arrays of the builder's size, which must match the size of this file's
// PathBlyRec arrays.
static_assert(kPathsPerLevel == PathTableBuilder::kPathsPerLevel);

// One row of PathGeometry.def. The builder reads the level, id, name, grid size, line count and
// record bytes; mStartX and mStartY pass straight into PathData.
struct PathGeometry {
    LevelIds mLevel;
    s16 mPathId;
    const char* mBlyName;
    s16 mAcross;
    s16 mDown;
    u32 mLines;
    u32 mRecordBytes;
    s16 mStartX;
    s16 mStartY;
};

// Expanding the .def through VEXLO_TZ_PATH keeps its row order, and the PathData and CollisionInfo
// arrays and the level roots all index by that order.
constexpr PathGeometry kPathGeometry[] = {
#define VEXLO_TZ_PATH(level, pathId, blyName, across, down, lines, recordBytes, startX, startY)                        \
    {LevelIds::level, pathId, blyName, across, down, lines, recordBytes, startX, startY},
#include "ZentorLibTZ/PathGeometry.def"
#undef VEXLO_TZ_PATH
};
constexpr std::size_t kPathCount = std::size(kPathGeometry);

// Per-row offsets follow the chunk layout. With 4 cameras across, 3 down and 10 lines, objects
// start at 8*4*3 + 20*10 = 296, and the index table starts at 296 plus the record bytes. Extent
// throws when a size falls outside 1 to 32767, which in a constant expression fails the build.
constexpr std::array<PathData, kPathCount> kPathData = [] {
    std::array<PathData, kPathCount> data{};
    for (std::size_t i = 0; i < kPathCount; ++i) {
        const PathGeometry& row = kPathGeometry[i];
        data[i] = PathData{0,           0,           Extent(row.mAcross, kGridWidth), Extent(row.mDown, kGridHeight),
                           kGridWidth,  kGridHeight, kGridWidth,                      kGridHeight,
                           ObjectOffset(row), IndexTableOffset(row), row.mStartX,       row.mStartY,
                           kObjectFactory};
    }
    return data;
}();

// Collision lines start right after the camera-name grid, at 8 * across * down bytes into the
// chunk, and carry the row's line count.
constexpr std::array<CollisionInfo, kPathCount> kCollisionInfo = [] {
    std::array<CollisionInfo, kPathCount> collisions{};
    for (std::size_t i = 0; i < kPathCount; ++i) {
        const PathGeometry& row = kPathGeometry[i];
        collisions[i] = CollisionInfo{&Collisions::Factory_4188A0,
                                      0,
                                      0,
                                      Extent(row.mAcross, kGridWidth),
                                      Extent(row.mDown, kGridHeight),
                                      CollisionOffset(row),
                                      row.mLines,
                                      static_cast<u32>(kGridWidth),
                                      static_cast<u32>(kGridHeight)};
    }
    return collisions;
}();

// The level records' own values. Levels 7 and 11 to 14 use the path records, path bundle and
// files of another level (mPathsOf) with a sequence file of their own. The sequence, disc,
// overlay, movie and index file names, reverb, music id, extra value and overlay index are
// PLACEHOLDERS in the engine's forms: nothing in the library reads them.
struct LevelDesc {
    // The level whose geometry rows, path records and file names this level uses; it is its own id
    // when the level owns them.
    LevelIds mPathsOf;
    const char* mCode;
    const char* mBsqFileName;
    s16 mReverb;
    s16 mBgMusicId;
    s16 mExtraValue;
    s32 mOverlayIdx;
    const char* mCdLvlName;
    const char* mOverlayName;
    const char* mMovieName;
    const char* mIdxName;
    const char* mBndName;
};

// Indexed by level id. Row 7 is eLindowethVault_Ender, which takes its paths and file names from
// eLindowethVault but has its own SESEQ.BSQ.
constexpr LevelDesc kLevels[kLevelCount] = {
    {LevelIds::eMenu, "ST", "STSEQ.BSQ", 16, 0, 0, 0, "\\ST.LVL;1", "\\ST.OVL;1", "\\ST.MOV;1", "ST.IDX", "STPATH.BND"},
    {LevelIds::eMines, "MI", "MISEQ.BSQ", 23, 1, 0, 1, "\\MI.LVL;1", "\\MI.OVL;1", "\\MI.MOV;1", "MI.IDX", "MIPATH.BND"},
    {LevelIds::eOstrel, "NE", "NESEQ.BSQ", 24, 2, 0, 2, "\\NE.LVL;1", "\\NE.OVL;1", "\\NE.MOV;1", "NE.IDX", "NEPATH.BND"},
    {LevelIds::eHarvelVault, "PV", "PVSEQ.BSQ", 32, 3, 1, 3, "\\PV.LVL;1", "\\PV.OVL;1", "\\PV.MOV;1", "PV.IDX", "PVPATH.BND"},
    {LevelIds::eLindowethVault, "SV", "SVSEQ.BSQ", 32, 4, 1, 4, "\\SV.LVL;1", "\\SV.OVL;1", "\\SV.MOV;1", "SV.IDX", "SVPATH.BND"},
    {LevelIds::eBraskDepot, "FD", "FDSEQ.BSQ", 23, 5, 1, 5, "\\FD.LVL;1", "\\FD.OVL;1", "\\FD.MOV;1", "FD.IDX", "FDPATH.BND"},
    {LevelIds::eBarracks, "BA", "BASEQ.BSQ", 24, 6, 1, 6, "\\BA.LVL;1", "\\BA.OVL;1", "\\BA.MOV;1", "BA.IDX", "BAPATH.BND"},
    {LevelIds::eLindowethVault, "SV", "SESEQ.BSQ", 32, 7, 2, 4, "\\SV.LVL;1", "\\SV.OVL;1", "\\SV.MOV;1", "SV.IDX", "SVPATH.BND"},
    {LevelIds::eCrantoffs, "BW", "BWSEQ.BSQ", 16, 8, 1, 8, "\\BW.LVL;1", "\\BW.OVL;1", "\\BW.MOV;1", "BW.IDX", "BWPATH.BND"},
    {LevelIds::eBrewery, "BR", "BRSEQ.BSQ", 23, 9, 1, 9, "\\BR.LVL;1", "\\BR.OVL;1", "\\BR.MOV;1", "BR.IDX", "BRPATH.BND"},
    {LevelIds::eBrewery_Ender, "BM", "BMSEQ.BSQ", 24, 10, 2, 10, "\\BM.LVL;1", "\\BM.OVL;1", "\\BM.MOV;1", "BM.IDX", "BMPATH.BND"},
    {LevelIds::eHarvelVault, "PV", "PESEQ.BSQ", 32, 11, 2, 3, "\\PV.LVL;1", "\\PV.OVL;1", "\\PV.MOV;1", "PV.IDX", "PVPATH.BND"},
    {LevelIds::eBraskDepot, "FD", "FESEQ.BSQ", 23, 12, 2, 5, "\\FD.LVL;1", "\\FD.OVL;1", "\\FD.MOV;1", "FD.IDX", "FDPATH.BND"},
    {LevelIds::eBarracks, "BA", "B2SEQ.BSQ", 24, 13, 2, 6, "\\BA.LVL;1", "\\BA.OVL;1", "\\BA.MOV;1", "BA.IDX", "BAPATH.BND"},
    {LevelIds::eCrantoffs, "BW", "B3SEQ.BSQ", 16, 14, 2, 8, "\\BW.LVL;1", "\\BW.OVL;1", "\\BW.MOV;1", "BW.IDX", "BWPATH.BND"},
    {LevelIds::eNotUsed, "TL", "TLSEQ.BSQ", 16, 15, 0, 15, "\\TL.LVL;1", "\\TL.OVL;1", "\\TL.MOV;1", "TL.IDX", "TLPATH.BND"},
    {LevelIds::eCredits, "CR", "CRSEQ.BSQ", 16, 16, 0, 16, "\\CR.LVL;1", "\\CR.OVL;1", "\\CR.MOV;1", "CR.IDX", "CRPATH.BND"},
};

// Level ids equal their index in the level tables. eNone gives -1, which the run-time lookups
// reject as out of range.
constexpr int IndexOf(LevelIds level)
{
    return static_cast<int>(level);
}

// Path records of every level that owns geometry rows; the levels sharing them point here too.
constexpr std::array<std::array<PathBlyRec, kPathsPerLevel>, kLevelCount> kBlyRecords = [] {
    std::array<std::array<PathBlyRec, kPathsPerLevel>, kLevelCount> records{};
    for (int level = 0; level < kLevelCount; ++level) {
        // A level with no geometry rows gets 99 empty records. A path id outside 1 to 98, or one
        // used twice in a level, throws inside BlyRecords and fails the build.
        records[level] = BlyRecords<PathBlyRec>(kPathGeometry, kPathData, kCollisionInfo, static_cast<LevelIds>(level));
    }
    return records;
}();

// The level-indexed tables of each level's PathData and CollisionInfo arrays.
constexpr std::array<const PathData*, kLevelCount> sPathDataRoots = [] {
    std::array<const PathData*, kLevelCount> roots{};
    for (int level = 0; level < kLevelCount; ++level) {
        // Points at the owner level's first geometry row, or is null when the owner has none, so
        // sharing levels get the owner's arrays.
        const std::size_t first = FirstRowOf(kPathGeometry, kLevels[level].mPathsOf);
        roots[level] = first < kPathCount ? &kPathData[first] : nullptr;
    }
    return roots;
}();

constexpr std::array<const CollisionInfo*, kLevelCount> sCollisionRoots = [] {
    std::array<const CollisionInfo*, kLevelCount> roots{};
    for (int level = 0; level < kLevelCount; ++level) {
        // Uses the same lookup as sPathDataRoots, so both roots of a level start at the same row
        // index.
        const std::size_t first = FirstRowOf(kPathGeometry, kLevels[level].mPathsOf);
        roots[level] = first < kPathCount ? &kCollisionInfo[first] : nullptr;
    }
    return roots;
}();

const PathRoot& LevelRecord(LevelIds level)
{
    const int index = IndexOf(level);
    // Shared guard for the name and value getters below: an id outside the level table, such as
    // eNone, stops the program instead of reading past the array.
    if (index < 0 || index >= kLevelCount) {
        ZENTOR_FATAL("Level id out of range");
    }
    return sPathData_559660[static_cast<std::size_t>(index)];
}

} // namespace

// The engine copies its level table into this one before main; as a constant table it is the
// level table itself.
constexpr std::array<PathRoot, kLevelCount> sPathData_559660 = [] {
    std::array<PathRoot, kLevelCount> roots{};
    for (int level = 0; level < kLevelCount; ++level) {
        const LevelDesc& desc = kLevels[level];
        const int owner = IndexOf(desc.mPathsOf);
        // The records and the highest path id come from the owner level, so a level that shares
        // paths hands out the very same PathBlyRec array.
        roots[level] = PathRoot{kBlyRecords[owner].data(),
                                nullptr,
                                nullptr,
                                desc.mBsqFileName,
                                desc.mReverb,
                                desc.mBgMusicId,
                                desc.mCode,
                                HighestPathId(kPathGeometry, desc.mPathsOf),
                                desc.mExtraValue,
                                desc.mOverlayIdx,
                                desc.mCdLvlName,
                                0,
                                desc.mOverlayName,
                                0,
                                desc.mMovieName,
                                desc.mIdxName,
                                desc.mBndName};
    }
    return roots;
}();

// Rows are indexed by level id and, unlike every other table here, are changed at run time by
// Path_SetVrnsInLevel.
constinit ArrayOf99 sVrnsInLevelCount_55CFAC[kVrnsLevelCount] = {
    ArrayOf99(0),  ArrayOf99(75), ArrayOf99(10), ArrayOf99(5),  ArrayOf99(14), ArrayOf99(26), ArrayOf99(49), ArrayOf99(14),
    ArrayOf99(31), ArrayOf99(90), ArrayOf99(90), ArrayOf99(5),  ArrayOf99(26), ArrayOf99(49), ArrayOf99(31),
};

// Returns the number of level records, not the number of paths in a level.
int Path_Get_Paths_Count()
{
    return kLevelCount;
}

const PathRoot* Path_Get_PathRoot(int index)
{
    return index >= 0 && index < kLevelCount ? &sPathData_559660[static_cast<std::size_t>(index)] : nullptr;
}

s16 Path_GetVrnsInLevel(LevelIds level, u32 path)
{
    const int row = IndexOf(level);
    // Out-of-range levels or paths read as 0 instead of failing, and the setter below ignores them
    // the same way.
    if (row < 0 || row >= kVrnsLevelCount || path >= static_cast<u32>(kPathsPerLevel)) {
        return 0;
    }
    return sVrnsInLevelCount_55CFAC[row].mValues[path];
}

void Path_SetVrnsInLevel(LevelIds level, u32 path, u32 count)
{
    const int row = IndexOf(level);
    if (row < 0 || row >= kVrnsLevelCount || path >= static_cast<u32>(kPathsPerLevel)) {
        return;
    }
    // The count is narrowed to s16, so 40000 is stored as 40000 - 65536 = -25536.
    sVrnsInLevelCount_55CFAC[row].mValues[path] = static_cast<s16>(count);
}

const PathBlyRec* Path_Get_Bly_Record_460F30(LevelIds level, u16 path)
{
    const int index = IndexOf(level);
    // Path 0 and ids without a geometry row pass this check; they return an empty record whose
    // path data pointer is null.
    if (index < 0 || index >= kLevelCount || !sPathData_559660[static_cast<std::size_t>(index)].mBlyRecords ||
        path >= kPathsPerLevel) {
        VEXLO_LOG_ERROR << "path record not found for lvl " << index << " pathId " << path;
        ZENTOR_FATAL("Path record not found");
    }
    return &sPathData_559660[static_cast<std::size_t>(index)].mBlyRecords[path];
}

const FmvInfo* Path_Get_FMV_Record_460F70(LevelIds level, u16 fmvId)
{
    const FmvInfo* records = LevelRecord(level).mFmvRecords;
    // Returns null when the level has no FMV table.
    return records ? &records[fmvId] : nullptr;
}

void Path_Format_CameraName_460FB0(char* buffer, LevelIds level, s16 path, s16 camera)
{
    const char* code = LevelRecord(level).mLvlName;
    // Builds names like MIP03C12.CAM for code "MI", path 3 and camera 12. A null code leaves only
    // the P and C parts, and snprintf truncates to the buffer size.
    std::snprintf(buffer, kCameraNameBufferSize, "%sP%02dC%02d.CAM", code ? code : "", path, camera);
}

const char* Path_Get_Lvl_Name(LevelIds level)
{
    return LevelRecord(level).mLvlName;
}

const char* CdLvlName(LevelIds level)
{
    return LevelRecord(level).mCdLvlName;
}

const char* Path_Get_BndName(LevelIds level)
{
    return LevelRecord(level).mBndName;
}

const SoundBlockInfo* Path_Get_MusicInfo(LevelIds level)
{
    return LevelRecord(level).mSoundBlock;
}

s16 Path_Get_Reverb(LevelIds level)
{
    return LevelRecord(level).mReverb;
}

const char* Path_Get_BsqFileName(LevelIds level)
{
    return LevelRecord(level).mBsqFileName;
}

s16 Path_Get_BackGroundMusicId(LevelIds level)
{
    return LevelRecord(level).mBgMusicId;
}

s16 Path_Get_Unknown(LevelIds level)
{
    return LevelRecord(level).mExtraValue;
}

int Path_Get_Num_Paths(LevelIds)
{
    // Every level has the same 99 record slots, so the level argument is ignored.
    return kPathsPerLevel;
}

const CollisionInfo* GetCollisions(int level)
{
    // Returns null for an index outside the level table, or for a level whose owner has no
    // geometry rows.
    return level >= 0 && level < kLevelCount ? sCollisionRoots[static_cast<std::size_t>(level)] : nullptr;
}

const PathData* GetPathData(int level)
{
    // Has the same bounds and null cases as GetCollisions.
    return level >= 0 && level < kLevelCount ? sPathDataRoots[static_cast<std::size_t>(level)] : nullptr;
}
