#pragma once

#include "ZentorLibTZ/Collisions.hpp"
#include "ZentorLibTZ/LevelIds.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <array>
#include <cstddef>

// The second game's level and path tables: one level record per level, and per level up to 99
// path records with each path's geometry and the places of its collision lines and object records
// inside the path's "Path" chunk.

// The engine's object factory functions; every table of them here is all null.
using ObjectFactoryFn = void (*)();
using ObjectFactoryTable = std::array<ObjectFactoryFn, 256>;
extern const ObjectFactoryTable kObjectFactory;

// The second game's camera cell, in world units.
inline constexpr s16 kGridWidth = 375;
inline constexpr s16 kGridHeight = 260;

// One path's geometry. The path spans (right - left) / grid width cameras across and
// (bottom - top) / grid height cameras down.
struct PathData {
    s16 mLeft;
    s16 mTop;
    s16 mRight;
    s16 mBottom;
    s16 mGridWidth;
    s16 mGridHeight;
    s16 mFurtherWidth; // equal to the grid width
    s16 mFurtherHeight; // equal to the grid height
    u32 mObjectOffset; // offset of the object records in the "Path" chunk
    u32 mIndexTableOffset; // offset of the per-camera index table
    s16 mIxoStartX; // the protagonist's start position
    s16 mIxoStartY;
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
    s16 mExtraValue;
    s32 mOverlayIdx;
    const char* mCdLvlName; // disc level file
    s32 mUnusedValue1;
    const char* mOverlayName;
    s32 mUnusedValue2;
    const char* mMovieName;
    const char* mIdxName;
    const char* mBndName; // the level's path bundle inside a level archive; null in an empty level
};

static_assert(offsetof(PathData, mLeft) == 0 && offsetof(PathData, mGridWidth) == 8 &&
              offsetof(PathData, mObjectOffset) == 16 && offsetof(PathData, mIndexTableOffset) == 20 &&
              offsetof(PathData, mIxoStartX) == 24 && offsetof(PathData, mIxoStartY) == 26 &&
              offsetof(PathData, mObjectFactory) == 32);
static_assert(offsetof(CollisionInfo, mLeft) == 8 && offsetof(CollisionInfo, mCollisionOffset) == 16 &&
              offsetof(CollisionInfo, mNumCollisionItems) == 20 && sizeof(CollisionInfo) == 32);
static_assert(sizeof(PathBlyRec) == 32);

inline constexpr int kLevelCount = 17;
inline constexpr int kPathsPerLevel = 99;
// Levels with a row of creature counts: 0 to 14.
inline constexpr int kVrnsLevelCount = 15;

// The creature-count table's rows: one value for every path of a level.
struct ArrayOf99 {
    constexpr explicit ArrayOf99(s16 value)
    {
        for (s16& element : mValues) {
            element = value;
        }
    }
    s16 mValues[kPathsPerLevel] = {};
};

// The level records, in level order.
extern const std::array<PathRoot, kLevelCount> sPathData_559660;
// The creature counts per level and path.
extern ArrayOf99 sVrnsInLevelCount_55CFAC[kVrnsLevelCount];

// The number of level records: 17.
int Path_Get_Paths_Count();
// Level record index, for index 0 to 16; null outside.
const PathRoot* Path_Get_PathRoot(int index);
// The creature count of a level (0 to 14) and path (0 to 98); 0 outside those ranges.
s16 Path_GetVrnsInLevel(LevelIds level, u32 path);
// Stores the low 16 bits of count as a creature count; ignored outside the table.
void Path_SetVrnsInLevel(LevelIds level, u32 path, u32 count);

// The getters below are the engine's; nothing in the library calls them. A level id outside the
// level records ends the process through ZENTOR_FATAL.

// The path record of a level and path id; a level without path records, or a path id above 98,
// is logged and ends the process through ZENTOR_FATAL("Path record not found").
const PathBlyRec* Path_Get_Bly_Record_460F30(LevelIds level, u16 path);
// An entry of the level's movie table; null, since no movie table is supplied.
const FmvInfo* Path_Get_FMV_Record_460F70(LevelIds level, u16 fmvId);
// Writes "<level code>P<path>C<camera>.CAM" (two digits each, e.g. "MIP01C03.CAM") into buffer,
// which must hold kCameraNameBufferSize characters.
inline constexpr std::size_t kCameraNameBufferSize = 32;
void Path_Format_CameraName_460FB0(char* buffer, LevelIds level, s16 path, s16 camera);
const char* Path_Get_Lvl_Name(LevelIds level);
const char* CdLvlName(LevelIds level);
const char* Path_Get_BndName(LevelIds level);
const SoundBlockInfo* Path_Get_MusicInfo(LevelIds level);
s16 Path_Get_Reverb(LevelIds level);
const char* Path_Get_BsqFileName(LevelIds level);
s16 Path_Get_BackGroundMusicId(LevelIds level);
s16 Path_Get_Unknown(LevelIds level);
// 99 path records per level.
int Path_Get_Num_Paths(LevelIds level);
// A level's CollisionInfo array and PathData array (its paths with data, in path id order); null
// for a level without paths or an index outside 0 to 16.
const CollisionInfo* GetCollisions(int level);
const PathData* GetPathData(int level);
