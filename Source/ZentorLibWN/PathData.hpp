#pragma once

#include "ZentorLibWN/Collisions.hpp"
#include "ZentorLibWN/LevelIds.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <array>
#include <cstddef>

// The first game's level and path tables: one level record per level, and per level up to 99 path
// records with each path's geometry and the places of its collision lines and object records
// inside the path's "Path" chunk.
namespace WN {

// The engine's object factory functions; every table of them here is all null.
using ObjectFactoryFn = void (*)();
using ObjectFactoryTable = std::array<ObjectFactoryFn, 256>;
extern const ObjectFactoryTable kObjectFactory;

// The function every PathData points to: it takes nothing and returns 0.
s32 sub_402560();

// The first game's camera cell, in world units.
inline constexpr s16 kGridWidth = 1024;
inline constexpr s16 kGridHeight = 480;

// One path's geometry. The path spans (right - left) / grid width cameras across and
// (bottom - top) / grid height cameras down.
struct PathData {
    s32 (*mFunction)();
    s16 mLeft;
    s16 mTop;
    s16 mRight;
    s16 mBottom;
    s16 mGridWidth;
    s16 mGridHeight;
    s16 mFurtherWidth; // 1024 or 360; not the grid
    s16 mFurtherHeight; // 480 or 280
    u32 mObjectOffset; // offset of the object records in the "Path" chunk
    u32 mIndexTableOffset; // offset of the per-camera index table
    ObjectFactoryTable mObjectFactory;
};

// Where a path's collision lines lie in its "Path" chunk.
struct CollisionInfo {
    void (*mFactory)(const CollisionInfo*, const u8*);
    s16 mLeft;
    s16 mTop;
    s16 mRight;
    s16 mBottom;
    u32 mCollisionOffset;
    u32 mNumCollisionItems; // 20-byte lines
    u32 mGridWidth;
    u32 mGridHeight;
};

// One path record. A path exists when its BLY name is not null; path id 0 never holds a path.
struct PathBlyRec {
    const char* mBlyName;
    const PathData* mPathData;
    const CollisionInfo* mCollisionInfo;
    u32 mUnused1;
    u32 mUnused2;
};

// A level's movie table entry and sound block. The library supplies neither table: nothing reads
// them, and every level record holds null for both.
struct FmvInfo {
    const char* mFileName;
    s32 mValue;
};
struct SoundBlockInfo {
    const char* mFileName;
    s32 mValue;
};

// One level record.
struct PathRoot {
    const PathBlyRec* mBlyRecords; // 99 path records indexed by path id; null in an empty level
    const FmvInfo* mFmvRecords;
    const SoundBlockInfo* mSoundBlock;
    const char* mBsqFileName; // sequence file
    s16 mReverb;
    s16 mBgMusicId;
    const char* mLvlName; // the two-character level code that starts the level's camera names
    s16 mHighestPathId;
    s16 mExtraValue; // 0 in every first-game level
    s32 mOverlayIdx;
    const char* mCdLvlName; // disc level file
    s32 mUnusedValue1;
    const char* mOverlayName;
    s32 mUnusedValue2;
    const char* mMovieName;
    const char* mIdxName;
    const char* mBndName; // the level's path bundle inside a level archive; null in an empty level
};

static_assert(offsetof(PathData, mLeft) == 8 && offsetof(PathData, mGridWidth) == 16 &&
              offsetof(PathData, mObjectOffset) == 24 && offsetof(PathData, mIndexTableOffset) == 28 &&
              offsetof(PathData, mObjectFactory) == 32);
static_assert(offsetof(CollisionInfo, mLeft) == 8 && offsetof(CollisionInfo, mCollisionOffset) == 16 &&
              offsetof(CollisionInfo, mNumCollisionItems) == 20 && sizeof(CollisionInfo) == 32);
static_assert(sizeof(PathBlyRec) == 32);

inline constexpr int kLevelCount = 16;
inline constexpr int kPathsPerLevel = 99;

// The level records, in level order.
extern const std::array<PathRoot, kLevelCount> gMapData_4CAB58;

// The number of level records: 16.
int Path_Get_Paths_Count();
// Level record index, for index 0 to 15; null outside.
const PathRoot* Path_Get_PathRoot(int index);

// The getters below are the engine's; nothing in the library calls them. A level id outside the
// level records ends the process through ZENTOR_FATAL.

// The path record of a level and path id; null for a level without path records or a path id
// above 98.
const PathBlyRec* Path_Get_Bly_Record_434650(LevelIds level, u16 path);
// An entry of the level's movie table; null, since no movie table is supplied.
const FmvInfo* Path_Get_FMV_Record_434680(LevelIds level, u16 fmvId);
// Writes "<level code>P<path>C<camera>.CAM" (two digits each, e.g. "R1P15C01.CAM") into buffer,
// which must hold kCameraNameBufferSize characters.
inline constexpr std::size_t kCameraNameBufferSize = 32;
void Path_Format_CameraName_4346B0(char* buffer, LevelIds level, s16 path, s16 camera);
const char* Path_Get_Lvl_Name(LevelIds level);
const char* CdLvlName(LevelIds level);
const char* Path_Get_BndName(LevelIds level);
const SoundBlockInfo* Path_Get_MusicInfo(LevelIds level);
s16 Path_Get_Reverb(LevelIds level);
const char* Path_Get_BsqFileName(LevelIds level);
s16 Path_Get_BackGroundMusicId(LevelIds level);
s16 Path_Get_Unknown(LevelIds level);
s32 Path_Get_OverlayIdx(LevelIds level);
// 99 path records per level.
int Path_Get_Num_Paths(LevelIds level);
// A level's CollisionInfo array and PathData array (its paths with data, in path id order); null
// for a level without paths or an index outside 0 to 15.
const CollisionInfo* GetCollisions(int level);
const PathData* GetPathData(int level);

} // namespace WN
