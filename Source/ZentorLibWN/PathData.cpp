/*
 * Builds the first game's level tables as compile-time constants. Each line of PathGeometry.def
 * becomes a row of kPathGeometry. From that row, kPathData and kCollisionInfo take the entry at
 * the same index, using the PathTableBuilder helpers. BlyRecords spreads those entries into a
 * 99-record array per level, and the two root tables point at each level's first row.
 * gMapData_4CAB58 joins those records with the LevelDesc values. The getters reach it through
 * LevelRecord, which ends the process through ZENTOR_FATAL for a level id outside the table.
 */
#include "ZentorLibWN/PathData.hpp"

#include "ZentorLibCommon/PathTableBuilder.hpp"
#include "vexlo_api/Core/Fatal.hpp"

#include <cstdio>

namespace WN {

// Value-initialized, so every factory entry is null; each PathData below copies it.
constexpr ObjectFactoryTable kObjectFactory{};

// Returns 0; its address is the first value of every PathData built below.
s32 sub_402560()
{
    return 0;
}

namespace {

using PathTableBuilder::BlyRecords;
using PathTableBuilder::CollisionOffset;
using PathTableBuilder::Extent;
using PathTableBuilder::FirstRowOf;
using PathTableBuilder::HighestPathId;
using PathTableBuilder::IndexTableOffset;
using PathTableBuilder::ObjectOffset;

// Makes the build fail if this library's per-level record count differs from the builder's.
static_assert(kPathsPerLevel == PathTableBuilder::kPathsPerLevel);


// One path's row: the level, path id and name, its camera counts across and down, and its line
// count, from which the helpers derive extents and chunk offsets.
struct PathGeometry {
    LevelIds mLevel;
    s16 mPathId;
    const char* mBlyName;
    s16 mAcross;
    s16 mDown;
    u32 mLines;
    u32 mRecordBytes;
    s16 mFurtherWidth;
    s16 mFurtherHeight;
};

// Row order sets the index that a path's PathData and CollisionInfo share in the arrays below.
constexpr PathGeometry kPathGeometry[] = {
#define VEXLO_WN_PATH(level, pathId, blyName, across, down, lines, recordBytes, furtherWidth, furtherHeight)          \
    {LevelIds::level, pathId, blyName, across, down, lines, recordBytes, furtherWidth, furtherHeight},
#include "ZentorLibWN/PathGeometry.def"
#undef VEXLO_WN_PATH
};
constexpr std::size_t kPathCount = std::size(kPathGeometry);

// Entry i is derived only from kPathGeometry[i], so the geometry table must be complete before
// this initializer runs.
constexpr std::array<PathData, kPathCount> kPathData = [] {
    std::array<PathData, kPathCount> data{};
    for (std::size_t i = 0; i < kPathCount; ++i) {
        const PathGeometry& row = kPathGeometry[i];
        data[i] = PathData{&sub_402560,
                           0,
                           0,
                           Extent(row.mAcross, kGridWidth),
                           Extent(row.mDown, kGridHeight),
                           kGridWidth,
                           kGridHeight,
                           row.mFurtherWidth,
                           row.mFurtherHeight,
                           ObjectOffset(row),
                           IndexTableOffset(row),
                           kObjectFactory};
    }
    return data;
}();

// Every entry holds the empty Factory_40CEC0 and repeats the grid size as u32.
constexpr std::array<CollisionInfo, kPathCount> kCollisionInfo = [] {
    std::array<CollisionInfo, kPathCount> collisions{};
    for (std::size_t i = 0; i < kPathCount; ++i) {
        const PathGeometry& row = kPathGeometry[i];
        collisions[i] = CollisionInfo{&Collisions::Factory_40CEC0,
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

// The level records' own values; a level without paths has mHasPaths false and, apart from its
// reverb and music id, only zero members. The sequence, disc, overlay, movie and index file names,
// reverb, music id and overlay index are PLACEHOLDERS in the engine's forms: nothing in the
// library reads them.
struct LevelDesc {
    bool mHasPaths;
    const char* mCode;
    const char* mBsqFileName;
    s16 mReverb;
    s16 mBgMusicId;
    s32 mOverlayIdx;
    const char* mCdLvlName;
    const char* mOverlayName;
    const char* mMovieName;
    const char* mIdxName;
    const char* mBndName;
};

// Entries are indexed by LevelIds value; entries 7 and 11 have no paths, only a reverb of 16 and a
// music id of 5. E2 reuses E1's disc, overlay, movie and index names but has its own bundle.
constexpr LevelDesc kLevels[kLevelCount] = {
    {true, "S1", "S1SEQ.BSQ", 16, 0, 0, "S1.LVL;1", "S1.OVL;1", "S1.MOV;1", "S1.IDX", "S1PATH.BND"},
    {true, "R1", "R1SEQ.BSQ", 23, 1, 1, "R1.LVL;1", "R1.OVL;1", "R1.MOV;1", "R1.IDX", "R1PATH.BND"},
    {true, "L1", "L1SEQ.BSQ", 24, 2, 2, "L1.LVL;1", "L1.OVL;1", "L1.MOV;1", "L1.IDX", "L1PATH.BND"},
    {true, "F1", "F1SEQ.BSQ", 32, 3, 3, "F1.LVL;1", "F1.OVL;1", "F1.MOV;1", "F1.IDX", "F1PATH.BND"},
    {true, "F2", "F2SEQ.BSQ", 32, 4, 4, "F2.LVL;1", "F2.OVL;1", "F2.MOV;1", "F2.IDX", "F2PATH.BND"},
    {true, "E1", "E1SEQ.BSQ", 23, 6, 5, "E1.LVL;1", "E1.OVL;1", "E1.MOV;1", "E1.IDX", "E1PATH.BND"},
    {true, "E2", "E2SEQ.BSQ", 23, 7, 6, "E1.LVL;1", "E1.OVL;1", "E1.MOV;1", "E1.IDX", "E2PATH.BND"},
    {false, nullptr, nullptr, 16, 5, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {true, "D1", "D1SEQ.BSQ", 24, 8, 8, "D1.LVL;1", "D1.OVL;1", "D1.MOV;1", "D1.IDX", "D1PATH.BND"},
    {true, "D2", "D2SEQ.BSQ", 32, 9, 9, "D2.LVL;1", "D2.OVL;1", "D2.MOV;1", "D2.IDX", "D2PATH.BND"},
    {true, "C1", "C1SEQ.BSQ", 16, 10, 10, "C1.LVL;1", "C1.OVL;1", "C1.MOV;1", "C1.IDX", "C1PATH.BND"},
    {false, nullptr, nullptr, 16, 5, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {true, "R6", "R6SEQ.BSQ", 16, 12, 12, "\\R6.LVL;1", "\\R6.OVL;1", "\\R6.MOV;1", "R6.IDX", "R6PATH.BND"},
    {true, "R2", "R2SEQ.BSQ", 23, 13, 13, "\\R2.LVL;1", "\\R2.OVL;1", "\\R2.MOV;1", "R2.IDX", "R2PATH.BND"},
    {true, "F4", "F4SEQ.BSQ", 32, 14, 14, "\\F4.LVL;1", "\\F4.OVL;1", "\\F4.MOV;1", "F4.IDX", "F4PATH.BND"},
    {true, "D7", "D7SEQ.BSQ", 24, 15, 15, "\\D7.LVL;1", "\\D7.OVL;1", "\\D7.MOV;1", "D7.IDX", "D7PATH.BND"},
};

// A plain cast, so eNone becomes -1, which LevelRecord rejects.
constexpr int IndexOf(LevelIds level)
{
    return static_cast<int>(level);
}

// An array is built for every level, but gMapData_4CAB58 points only at those whose LevelDesc has
// mHasPaths set.
constexpr std::array<std::array<PathBlyRec, kPathsPerLevel>, kLevelCount> kBlyRecords = [] {
    std::array<std::array<PathBlyRec, kPathsPerLevel>, kLevelCount> records{};
    for (int level = 0; level < kLevelCount; ++level) {
        records[level] = BlyRecords<PathBlyRec>(kPathGeometry, kPathData, kCollisionInfo, static_cast<LevelIds>(level));
    }
    return records;
}();

// The level-indexed tables of each level's PathData and CollisionInfo arrays.
constexpr std::array<const PathData*, kLevelCount> sPathDataRoots = [] {
    std::array<const PathData*, kLevelCount> roots{};
    for (int level = 0; level < kLevelCount; ++level) {
        const std::size_t first = FirstRowOf(kPathGeometry, static_cast<LevelIds>(level));
        // FirstRowOf's result is compared with kPathCount, and a result of kPathCount or more
        // leaves that level's root null.
        roots[level] = first < kPathCount ? &kPathData[first] : nullptr;
    }
    return roots;
}();

constexpr std::array<const CollisionInfo*, kLevelCount> sCollisionRoots = [] {
    std::array<const CollisionInfo*, kLevelCount> roots{};
    for (int level = 0; level < kLevelCount; ++level) {
        const std::size_t first = FirstRowOf(kPathGeometry, static_cast<LevelIds>(level));
        roots[level] = first < kPathCount ? &kCollisionInfo[first] : nullptr;
    }
    return roots;
}();

const PathRoot& LevelRecord(LevelIds level)
{
    const int index = IndexOf(level);
    // Catches eNone and any value past the level table before it is used as an index.
    if (index < 0 || index >= kLevelCount) {
        ZENTOR_FATAL("Level id out of range");
    }
    return gMapData_4CAB58[static_cast<std::size_t>(index)];
}

} // namespace

// The movie and sound block pointers and the three unused values are null or 0 in every level
// record.
constexpr std::array<PathRoot, kLevelCount> gMapData_4CAB58 = [] {
    std::array<PathRoot, kLevelCount> roots{};
    for (int level = 0; level < kLevelCount; ++level) {
        const LevelDesc& desc = kLevels[level];
        roots[level] = PathRoot{desc.mHasPaths ? kBlyRecords[level].data() : nullptr,
                                nullptr,
                                nullptr,
                                desc.mBsqFileName,
                                desc.mReverb,
                                desc.mBgMusicId,
                                desc.mCode,
                                HighestPathId(kPathGeometry, static_cast<LevelIds>(level)),
                                0,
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

int Path_Get_Paths_Count()
{
    return kLevelCount;
}

const PathRoot* Path_Get_PathRoot(int index)
{
    // Out of range returns null rather than ending the process.
    return index >= 0 && index < kLevelCount ? &gMapData_4CAB58[static_cast<std::size_t>(index)] : nullptr;
}

const PathBlyRec* Path_Get_Bly_Record_434650(LevelIds level, u16 path)
{
    const PathBlyRec* records = LevelRecord(level).mBlyRecords;
    // Null when the level has no record array or the path id is 99 or more.
    return records && path < kPathsPerLevel ? &records[path] : nullptr;
}

const FmvInfo* Path_Get_FMV_Record_434680(LevelIds level, u16 fmvId)
{
    const FmvInfo* records = LevelRecord(level).mFmvRecords;
    // Null whenever the level record holds no movie table, and gMapData_4CAB58 stores null there
    // for every level.
    return records ? &records[fmvId] : nullptr;
}

void Path_Format_CameraName_4346B0(char* buffer, LevelIds level, s16 path, s16 camera)
{
    const char* code = LevelRecord(level).mLvlName;
    // For code "R1", path 1 and camera 3 this writes "R1P01C03.CAM"; a level without a code gives
    // "P01C03.CAM". snprintf cuts the result to the buffer size.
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

s32 Path_Get_OverlayIdx(LevelIds level)
{
    return LevelRecord(level).mOverlayIdx;
}

int Path_Get_Num_Paths(LevelIds)
{
    // Ignores the level: every level reports 99, even one without paths.
    return kPathsPerLevel;
}

const CollisionInfo* GetCollisions(int level)
{
    // Null for an index outside the table and for a level without geometry rows.
    return level >= 0 && level < kLevelCount ? sCollisionRoots[static_cast<std::size_t>(level)] : nullptr;
}

const PathData* GetPathData(int level)
{
    // Same rules as GetCollisions; for a level with paths this is the PathData of its first row.
    return level >= 0 && level < kLevelCount ? sPathDataRoots[static_cast<std::size_t>(level)] : nullptr;
}

} // namespace WN
