/*
 * Checks the first game's level and path tables against a fixed description: which path ids each
 * of the 16 level records holds, how each path's geometry and chunk offsets relate, a few exact
 * rows, and the level getters. The level suite walks all 99 path ids of each level. AllRecords
 * gathers every path record that has PathData for the table-wide tests. The getter fixture
 * installs a fatal callback that throws, so an out-of-range level id can be caught instead of
 * ending the process.
 */
#include "ZentorLibWN/PathData.hpp"

#include "vexlo_api/Core/Fatal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace WN;

// Expands inclusive id ranges into one list, e.g. {{1, 5}, {7, 8}} gives 1 2 3 4 5 7 8; a range
// whose first is above its last adds nothing.
std::vector<int> Ids(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> ids;
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

// One level record: its code (null for an empty level) and its paths.
struct LevelCase {
    int index;
    const char* code;
    // Path ids that must have records, in ascending order, since the test takes back() as the
    // highest path id and front() as the path whose data GetPathData returns.
    std::vector<int> paths;
};

// One row per level index 0 to 15; levels 7 and 11 are the empty ones.
const LevelCase kLevels[] = {
    {0, "S1", {1}},
    {1, "R1", {15, 16, 18, 19, 20}},
    {2, "L1", {1, 2, 3, 5, 6}},
    {3, "F1", {1, 2, 5, 6, 7, 8, 9}},
    {4, "F2", Ids({{1, 8}})},
    {5, "E1", {1, 2, 3, 4, 6}},
    {6, "E2", {2, 3, 4}},
    {7, nullptr, {}},
    {8, "D1", {1, 2, 3, 4, 6, 7, 8, 9}},
    {9, "D2", Ids({{1, 10}})},
    {10, "C1", {1}},
    {11, nullptr, {}},
    {12, "R6", {6}},
    {13, "R2", Ids({{1, 5}, {7, 16}, {18, 20}})},
    {14, "F4", {9}},
    {15, "D7", {11}},
};

class FirstGameLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(FirstGameLevel, HasTheSpecifiedPathRecords)
{
    const LevelCase& row = GetParam();
    const PathRoot* root = Path_Get_PathRoot(row.index);
    ASSERT_NE(root, nullptr);
    // A null code marks an empty level; the path loop is skipped because mBlyRecords is null
    // there.
    if (!row.code) {
        // An empty level: every member zero except the reverb and the music id.
        EXPECT_EQ(root->mBlyRecords, nullptr);
        EXPECT_EQ(root->mBndName, nullptr);
        EXPECT_EQ(root->mLvlName, nullptr);
        EXPECT_EQ(root->mBsqFileName, nullptr);
        EXPECT_EQ(root->mCdLvlName, nullptr);
        EXPECT_EQ(root->mHighestPathId, 0);
        EXPECT_EQ(root->mOverlayIdx, 0);
        EXPECT_EQ(root->mReverb, 16);
        EXPECT_EQ(root->mBgMusicId, 5);
        EXPECT_EQ(GetPathData(row.index), nullptr);
        return;
    }
    ASSERT_NE(root->mBlyRecords, nullptr);
    EXPECT_STREQ(root->mLvlName, row.code);
    EXPECT_EQ(std::string(root->mBndName), std::string(row.code) + "PATH.BND");
    EXPECT_EQ(root->mHighestPathId, row.paths.back());
    EXPECT_EQ(root->mExtraValue, 0);
    // Every path id from 0 to 98 is checked, so an id absent from row.paths must have an all-null
    // record; path 0 is never listed and so is always checked as empty.
    for (int id = 0; id < kPathsPerLevel; ++id) {
        const PathBlyRec& record = root->mBlyRecords[id];
        if (std::count(row.paths.begin(), row.paths.end(), id) != 0) {
            ASSERT_NE(record.mBlyName, nullptr) << "path " << id;
            EXPECT_EQ(std::string(record.mBlyName), std::string(row.code) + "P" + std::to_string(id) + ".BLY");
            EXPECT_NE(record.mPathData, nullptr);
            EXPECT_NE(record.mCollisionInfo, nullptr);
        } else {
            EXPECT_EQ(record.mBlyName, nullptr) << "path " << id;
            EXPECT_EQ(record.mPathData, nullptr) << "path " << id;
            EXPECT_EQ(record.mCollisionInfo, nullptr) << "path " << id;
        }
    }
    // GetPathData and GetCollisions return arrays that start at the lowest-numbered path, so their
    // first element is that path's own data.
    EXPECT_EQ(GetPathData(row.index), root->mBlyRecords[row.paths.front()].mPathData);
    EXPECT_EQ(GetCollisions(row.index), root->mBlyRecords[row.paths.front()].mCollisionInfo);
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstGameLevel, testing::ValuesIn(kLevels), [](const auto& info) {
    // Produces test names such as 1_R1 or 7_Empty; the level code is used as it stands, so it must
    // remain valid in a test name.
    return std::to_string(info.param.index) + "_" + (info.param.code ? info.param.code : "Empty");
});

// Collects every path record with PathData across all levels, in level then path id order; the
// mBlyRecords test in the loop condition skips empty levels without dereferencing null.
std::vector<const PathBlyRec*> AllRecords()
{
    std::vector<const PathBlyRec*> records;
    for (int level = 0; level < Path_Get_Paths_Count(); ++level) {
        const PathRoot* root = Path_Get_PathRoot(level);
        for (int id = 0; root->mBlyRecords && id < kPathsPerLevel; ++id) {
            if (root->mBlyRecords[id].mPathData) {
                records.push_back(&root->mBlyRecords[id]);
            }
        }
    }
    return records;
}

TEST(FirstGameTables, CountSixteenLevelsAnd74NamedPaths)
{
    EXPECT_EQ(Path_Get_Paths_Count(), 16);
    EXPECT_EQ(Path_Get_PathRoot(16), nullptr);
    const auto records = AllRecords();
    // 74 is the sum of the path counts in kLevels: 1+5+5+7+8+5+3+8+10+1+1+18+1+1.
    EXPECT_EQ(records.size(), 74u);
    std::set<const PathData*> distinct;
    for (const PathBlyRec* record : records) {
        EXPECT_NE(record->mBlyName, nullptr);
        distinct.insert(record->mPathData);
    }
    // No two path records share a PathData object.
    EXPECT_EQ(distinct.size(), 74u);
}

TEST(FirstGameTables, EveryPathRowObeysTheLayoutRules)
{
    int narrowFurtherPairs = 0;
    for (const PathBlyRec* record : AllRecords()) {
        const PathData& data = *record->mPathData;
        const CollisionInfo& collision = *record->mCollisionInfo;
        SCOPED_TRACE(record->mBlyName);
        EXPECT_EQ(data.mFunction, &sub_402560);
        EXPECT_EQ(data.mLeft, 0);
        EXPECT_EQ(data.mTop, 0);
        EXPECT_EQ(data.mGridWidth, 1024);
        EXPECT_EQ(data.mGridHeight, 480);
        // Each path uses one of two further-size pairs, and the count checked after the loop
        // requires the 360 by 280 pair on more than one path.
        const bool wide = data.mFurtherWidth == 1024 && data.mFurtherHeight == 480;
        const bool narrow = data.mFurtherWidth == 360 && data.mFurtherHeight == 280;
        EXPECT_TRUE(wide || narrow);
        narrowFurtherPairs += narrow;
        ASSERT_GT(data.mRight, 0);
        ASSERT_GT(data.mBottom, 0);
        EXPECT_EQ(data.mRight % 1024, 0);
        EXPECT_EQ(data.mBottom % 480, 0);
        // Cameras across and down; mLeft and mTop are 0 here, so right and bottom alone give the
        // span.
        const u32 across = static_cast<u32>(data.mRight / data.mGridWidth);
        const u32 down = static_cast<u32>(data.mBottom / data.mGridHeight);
        EXPECT_EQ(collision.mLeft, data.mLeft);
        EXPECT_EQ(collision.mTop, data.mTop);
        EXPECT_EQ(collision.mRight, data.mRight);
        EXPECT_EQ(collision.mBottom, data.mBottom);
        EXPECT_EQ(collision.mGridWidth, 1024u);
        EXPECT_EQ(collision.mGridHeight, 480u);
        // Collision lines start after an 8-byte entry per camera, e.g. R1P19 is 3 across by 1
        // down, which gives 24.
        EXPECT_EQ(collision.mCollisionOffset, 8 * across * down);
        // Object records follow the 20-byte lines; for R1P19 that is 24 + 20 * 4 = 104.
        EXPECT_EQ(data.mObjectOffset, collision.mCollisionOffset + 20 * collision.mNumCollisionItems);
        EXPECT_GE(data.mIndexTableOffset, data.mObjectOffset);
        EXPECT_EQ(collision.mFactory, &Collisions::Factory_40CEC0);
        EXPECT_TRUE(std::all_of(data.mObjectFactory.begin(), data.mObjectFactory.end(), [](auto f) { return f == nullptr; }));
    }
    EXPECT_GT(narrowFurtherPairs, 1);
}

TEST(FirstGameTables, EveryPathFunctionReturnsZero)
{
    for (const PathBlyRec* record : AllRecords()) {
        EXPECT_EQ(record->mPathData->mFunction(), 0);
    }
    Collisions::Factory_40CEC0(nullptr, nullptr); // does nothing
}

struct TellingRow {
    int level;
    int path;
    const char* bly;
    s16 right, bottom, furtherWidth, furtherHeight;
    u32 objectOffset, indexTableOffset, collisionOffset, lines;
};

// Exact values for three paths, each consistent with the layout rules, e.g. F1P1 is 4 by 4
// cameras, so its lines start at 128 and its objects at 128 + 20 * 9 = 308; S1P1 has no lines, so
// both offsets are 320.
const TellingRow kTellingRows[] = {
    {1, 19, "R1P19.BLY", 3072, 480, 1024, 480, 104, 1032, 24, 4},
    {3, 1, "F1P1.BLY", 4096, 1920, 360, 280, 308, 1696, 128, 9},
    {0, 1, "S1P1.BLY", 4096, 4800, 1024, 480, 320, 524, 320, 0},
};

class FirstGameTellingRow : public testing::TestWithParam<TellingRow> {};

TEST_P(FirstGameTellingRow, IsTheEngines)
{
    const TellingRow& row = GetParam();
    const PathBlyRec& record = Path_Get_PathRoot(row.level)->mBlyRecords[row.path];
    EXPECT_STREQ(record.mBlyName, row.bly);
    EXPECT_EQ(record.mPathData->mRight, row.right);
    EXPECT_EQ(record.mPathData->mBottom, row.bottom);
    EXPECT_EQ(record.mPathData->mFurtherWidth, row.furtherWidth);
    EXPECT_EQ(record.mPathData->mFurtherHeight, row.furtherHeight);
    EXPECT_EQ(record.mPathData->mObjectOffset, row.objectOffset);
    EXPECT_EQ(record.mPathData->mIndexTableOffset, row.indexTableOffset);
    EXPECT_EQ(record.mCollisionInfo->mCollisionOffset, row.collisionOffset);
    EXPECT_EQ(record.mCollisionInfo->mNumCollisionItems, row.lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstGameTellingRow, testing::ValuesIn(kTellingRows), [](const auto& info) {
    const std::string bly = info.param.bly;
    // Names each case by its BLY name without the extension, e.g. R1P19.
    return bly.substr(0, bly.find('.'));
});

TEST(FirstGameTables, R1Path19IsThreeCamerasAcrossAndOneDown)
{
    const PathData& data = *Path_Get_PathRoot(1)->mBlyRecords[19].mPathData;
    // 3072 / 1024 gives 3 cameras across and 480 / 480 gives 1 down.
    EXPECT_EQ((data.mRight - data.mLeft) / data.mGridWidth, 3);
    EXPECT_EQ((data.mBottom - data.mTop) / data.mGridHeight, 1);
}

class FirstGameGetters : public testing::Test {
protected:
    // Throws the fatal message so that EXPECT_THROW can observe ZENTOR_FATAL instead of the
    // process ending.
    static void ThrowOnFatal(const char* message) { throw std::string(message); }
    void SetUp() override { VexloAPI::SetZentorFatalCallBack(&ThrowOnFatal); }
    // Clears the callback so the throwing handler does not outlive the fixture.
    void TearDown() override { VexloAPI::SetZentorFatalCallBack(nullptr); }
};

TEST_F(FirstGameGetters, ReadTheLevelRecord)
{
    EXPECT_STREQ(Path_Get_Lvl_Name(LevelIds::eGrindleFarms), "R1");
    EXPECT_STREQ(Path_Get_BndName(LevelIds::eDesertEscape), "D7PATH.BND");
    // Empty levels give null names but still report 16 for reverb and 5 for music id.
    EXPECT_EQ(Path_Get_BndName(LevelIds::eRemoved7), nullptr);
    EXPECT_EQ(Path_Get_Reverb(LevelIds::eRemoved11), 16);
    EXPECT_EQ(Path_Get_BackGroundMusicId(LevelIds::eRemoved11), 5);
    EXPECT_EQ(Path_Get_Unknown(LevelIds::eForest), 0);
    // The path count is 99 for any level, not the number of paths that have data.
    EXPECT_EQ(Path_Get_Num_Paths(LevelIds::eForest), 99);
    EXPECT_EQ(Path_Get_OverlayIdx(LevelIds::eRemoved7), 0);
    EXPECT_STREQ(Path_Get_Bly_Record_434650(LevelIds::eGrindleFarms, 15)->mBlyName, "R1P15.BLY");
    EXPECT_EQ(Path_Get_Bly_Record_434650(LevelIds::eRemoved7, 1), nullptr);
    // Path id 99 lies past the 99 records, so the getter returns null instead of reading beyond
    // them.
    EXPECT_EQ(Path_Get_Bly_Record_434650(LevelIds::eGrindleFarms, 99), nullptr);
    EXPECT_EQ(Path_Get_FMV_Record_434680(LevelIds::eGrindleFarms, 0), nullptr);
    EXPECT_EQ(Path_Get_MusicInfo(LevelIds::eGrindleFarms), nullptr);
    char name[kCameraNameBufferSize] = {};
    // Path 15 and camera 1 are each written with two digits.
    Path_Format_CameraName_4346B0(name, LevelIds::eGrindleFarms, 15, 1);
    EXPECT_STREQ(name, "R1P15C01.CAM");
    int backslashLevels = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        const char* disc = CdLvlName(static_cast<LevelIds>(level));
        // Counts levels whose disc name begins with a backslash; a null name, as in the empty
        // levels, does not count.
        backslashLevels += disc && disc[0] == '\\';
    }
    EXPECT_EQ(backslashLevels, 4);
    // eNone lies outside the level records, so the getter raises a fatal error, which the fixture
    // turns into a thrown string.
    EXPECT_THROW(Path_Get_Lvl_Name(LevelIds::eNone), std::string);
}

} // namespace
