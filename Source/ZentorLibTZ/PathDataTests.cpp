/*
 * Parameterized tests check the second game's tables against expected values. Each LevelCase row
 * checks one level record's names, path records and any sharing with another level.
 * DistinctRecords gathers each path record with data once, so the counting and layout tests see
 * levels that share record arrays only once. Two known rows pin exact engine numbers, and the
 * creature-count tests read and write the shared global count table. The getter tests swap the
 * fatal callback for one that throws, so a fatal lookup can be caught.
 */
#include "ZentorLibTZ/PathData.hpp"

#include "TestSupport/LogCapture.hpp"
#include "vexlo_api/Core/Fatal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Expands inclusive ranges into a list, e.g. {{1, 3}, {7, 7}} gives 1, 2, 3, 7; a range with first
// above last adds nothing.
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

// One level record: its code and bundle, the paths with a BLY name, the records with data but no
// name, the level whose path records it shares (-1 for none) and its sequence file.
struct LevelCase {
    int index;
    const char* code;
    std::vector<int> named;
    std::vector<int> nameless;
    int sharesWith;
    const char* sequenceFile;
    // The expected mHighestPathId; in every row it equals the largest id among the named and
    // nameless paths, e.g. 16 for the barracks.
    s16 highestPathId;
};

// Named ids 1–5, 7, 9–11 and 13–16, which is 13 paths; the nameless 6, 8 and 12 fill the gaps, so
// ids 1 to 16 all hold data.
const std::vector<int> kBarracks = Ids({{1, 5}, {7, 7}, {9, 11}, {13, 16}});
// Named ids 1–4, 7, 9 and 11–14, which is 10 paths; the nameless 5, 6, 8 and 10 complete ids 1 to
// 14.
const std::vector<int> kCrantoffs = Ids({{1, 4}, {7, 7}, {9, 9}, {11, 14}});

// Rows 7, 11, 12, 13 and 14 reuse the path records of rows 4, 3, 5, 6 and 8, and only these
// sharing rows set a sequence file.
const LevelCase kLevels[] = {
    {0, "ST", {1}, {}, -1, nullptr, 1},
    {1, "MI", Ids({{1, 12}}), {}, -1, nullptr, 12},
    {2, "NE", Ids({{1, 7}}), {}, -1, nullptr, 7},
    {3, "PV", Ids({{1, 15}}), {}, -1, nullptr, 15},
    {4, "SV", Ids({{1, 14}}), {}, -1, nullptr, 14},
    {5, "FD", Ids({{1, 14}}), {}, -1, nullptr, 14},
    {6, "BA", kBarracks, {6, 8, 12}, -1, nullptr, 16},
    {7, "SV", Ids({{1, 14}}), {}, 4, "SESEQ.BSQ", 14},
    {8, "BW", kCrantoffs, {5, 6, 8, 10}, -1, nullptr, 14},
    {9, "BR", Ids({{1, 21}, {23, 29}}), {22}, -1, nullptr, 29},
    {10, "BM", {1}, {}, -1, nullptr, 1},
    {11, "PV", Ids({{1, 15}}), {}, 3, "PESEQ.BSQ", 15},
    {12, "FD", Ids({{1, 14}}), {}, 5, "FESEQ.BSQ", 14},
    {13, "BA", kBarracks, {6, 8, 12}, 6, "B2SEQ.BSQ", 16},
    {14, "BW", kCrantoffs, {5, 6, 8, 10}, 8, "B3SEQ.BSQ", 14},
    {15, "TL", {1, 2}, {}, -1, nullptr, 2},
    {16, "CR", {1, 2}, {}, -1, nullptr, 2},
};

class SecondGameLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(SecondGameLevel, HasTheSpecifiedPathRecords)
{
    const LevelCase& row = GetParam();
    const PathRoot* root = Path_Get_PathRoot(row.index);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->mBlyRecords, nullptr);
    EXPECT_STREQ(root->mLvlName, row.code);
    // The bundle name is the level code plus "PATH.BND", e.g. "MIPATH.BND".
    EXPECT_EQ(std::string(root->mBndName), std::string(row.code) + "PATH.BND");
    EXPECT_EQ(root->mHighestPathId, row.highestPathId);
    for (int id = 0; id < kPathsPerLevel; ++id) {
        const PathBlyRec& record = root->mBlyRecords[id];
        const bool named = std::count(row.named.begin(), row.named.end(), id) != 0;
        const bool nameless = std::count(row.nameless.begin(), row.nameless.end(), id) != 0;
        if (named) {
            ASSERT_NE(record.mBlyName, nullptr) << "path " << id;
            // BLY names do not pad the path id, e.g. "MIP1.BLY", unlike camera names.
            EXPECT_EQ(std::string(record.mBlyName), std::string(row.code) + "P" + std::to_string(id) + ".BLY");
        } else {
            EXPECT_EQ(record.mBlyName, nullptr) << "path " << id;
        }
        // A record has data exactly when the path is named or listed as nameless; a record either
        // has both PathData and CollisionInfo or neither.
        EXPECT_EQ(record.mPathData != nullptr, named || nameless) << "path " << id;
        EXPECT_EQ(record.mCollisionInfo != nullptr, named || nameless) << "path " << id;
    }
    // A sharing level points at the owner's very record array and bundle, yet has a sequence file
    // of its own.
    if (row.sharesWith >= 0) {
        const PathRoot* owner = Path_Get_PathRoot(row.sharesWith);
        EXPECT_EQ(root->mBlyRecords, owner->mBlyRecords);
        EXPECT_STREQ(root->mBndName, owner->mBndName);
        EXPECT_STREQ(root->mBsqFileName, row.sequenceFile);
        EXPECT_STRNE(root->mBsqFileName, owner->mBsqFileName);
        EXPECT_EQ(GetPathData(row.index), GetPathData(row.sharesWith));
    }
}

// Names each instance by index and code, e.g. "6_BA".
INSTANTIATE_TEST_SUITE_P(Levels, SecondGameLevel, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::to_string(info.param.index) + "_" + info.param.code; });

// Every path record with data, once each.
std::vector<const PathBlyRec*> DistinctRecords()
{
    std::vector<const PathBlyRec*> records;
    std::set<const PathData*> seen;
    for (int level = 0; level < Path_Get_Paths_Count(); ++level) {
        const PathRoot* root = Path_Get_PathRoot(level);
        for (int id = 0; root->mBlyRecords && id < kPathsPerLevel; ++id) {
            const PathBlyRec& record = root->mBlyRecords[id];
            // insert(...).second is true only the first time a PathData pointer is seen, so
            // records reached again through a sharing level are skipped.
            if (record.mPathData && seen.insert(record.mPathData).second) {
                records.push_back(&record);
            }
        }
    }
    return records;
}

TEST(SecondGameTables, CountSeventeenLevelsAnd127PathRowsOf119Named)
{
    EXPECT_EQ(Path_Get_Paths_Count(), 17);
    EXPECT_EQ(Path_Get_PathRoot(17), nullptr);
    EXPECT_EQ(Path_Get_PathRoot(-1), nullptr);
    const auto records = DistinctRecords();
    // The 12 non-sharing levels hold 1+12+7+15+14+14+16+14+29+1+2+2 = 127 records with data;
    // removing the 3 nameless barracks records, 4 crantoffs records and 1 brewery record leaves
    // 119 named ones.
    EXPECT_EQ(records.size(), 127u);
    EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const PathBlyRec* r) { return r->mBlyName != nullptr; }), 119);
}

TEST(SecondGameTables, EveryPathRowObeysTheLayoutRules)
{
    for (const PathBlyRec* record : DistinctRecords()) {
        const PathData& data = *record->mPathData;
        const CollisionInfo& collision = *record->mCollisionInfo;
        SCOPED_TRACE(record->mBlyName ? record->mBlyName : "nameless record");
        EXPECT_EQ(data.mLeft, 0);
        EXPECT_EQ(data.mTop, 0);
        EXPECT_EQ(data.mGridWidth, 375);
        EXPECT_EQ(data.mGridHeight, 260);
        EXPECT_EQ(data.mFurtherWidth, 375);
        EXPECT_EQ(data.mFurtherHeight, 260);
        ASSERT_GT(data.mRight, 0);
        ASSERT_GT(data.mBottom, 0);
        EXPECT_EQ(data.mRight % 375, 0);
        EXPECT_EQ(data.mBottom % 260, 0);
        // Camera counts across and down, e.g. MIP1 is 5625 / 375 = 15 across and 2340 / 260 = 9
        // down.
        const u32 across = static_cast<u32>(data.mRight / data.mGridWidth);
        const u32 down = static_cast<u32>(data.mBottom / data.mGridHeight);
        EXPECT_EQ(collision.mLeft, data.mLeft);
        EXPECT_EQ(collision.mTop, data.mTop);
        EXPECT_EQ(collision.mRight, data.mRight);
        EXPECT_EQ(collision.mBottom, data.mBottom);
        EXPECT_EQ(collision.mGridWidth, 375u);
        EXPECT_EQ(collision.mGridHeight, 260u);
        // 8 bytes for each camera come before the collision lines: for MIP1, 8 × 15 × 9 = 1080.
        EXPECT_EQ(collision.mCollisionOffset, 8 * across * down);
        // The object records follow the 20-byte lines: for MIP1, 1080 + 20 × 95 = 2980.
        EXPECT_EQ(data.mObjectOffset, collision.mCollisionOffset + 20 * collision.mNumCollisionItems);
        EXPECT_GE(data.mIndexTableOffset, data.mObjectOffset);
        EXPECT_EQ(collision.mFactory, &Collisions::Factory_4188A0);
        EXPECT_TRUE(std::all_of(data.mObjectFactory.begin(), data.mObjectFactory.end(), [](auto f) { return f == nullptr; }));
    }
}

struct TellingRow {
    int level;
    int path;
    const char* bly;
    s16 right, bottom;
    u32 objectOffset, indexTableOffset, collisionOffset, lines;
    s16 startX, startY;
};

// Both rows obey the layout rules: STP1 is 7 × 9 cameras, so 8 × 63 = 504, and with no lines its
// object offset is also 504.
const TellingRow kTellingRows[] = {
    {1, 1, "MIP1.BLY", 5625, 2340, 2980, 11796, 1080, 95, 1875, 0},
    {0, 1, "STP1.BLY", 2625, 2340, 504, 660, 504, 0, 375, 260},
};

class SecondGameTellingRow : public testing::TestWithParam<TellingRow> {};

TEST_P(SecondGameTellingRow, IsTheEngines)
{
    const TellingRow& row = GetParam();
    const PathBlyRec& record = Path_Get_PathRoot(row.level)->mBlyRecords[row.path];
    EXPECT_STREQ(record.mBlyName, row.bly);
    EXPECT_EQ(record.mPathData->mRight, row.right);
    EXPECT_EQ(record.mPathData->mBottom, row.bottom);
    EXPECT_EQ(record.mPathData->mObjectOffset, row.objectOffset);
    EXPECT_EQ(record.mPathData->mIndexTableOffset, row.indexTableOffset);
    EXPECT_EQ(record.mCollisionInfo->mCollisionOffset, row.collisionOffset);
    EXPECT_EQ(record.mCollisionInfo->mNumCollisionItems, row.lines);
    EXPECT_EQ(record.mPathData->mIxoStartX, row.startX);
    EXPECT_EQ(record.mPathData->mIxoStartY, row.startY);
}

INSTANTIATE_TEST_SUITE_P(Rows, SecondGameTellingRow, testing::ValuesIn(kTellingRows),
                         [](const auto& info) { return std::string(info.param.bly).substr(0, 4); });

TEST(SecondGameTables, TheCreatureCountsHoldOneValuePerLevel)
{
    // One count per level, indexed by level 0 to 14; every path of a level holds the same value.
    const s16 perLevel[] = {0, 75, 10, 5, 14, 26, 49, 14, 31, 90, 90, 5, 26, 49, 31};
    for (int level = 0; level < 15; ++level) {
        for (u32 path = 0; path < 99; ++path) {
            ASSERT_EQ(Path_GetVrnsInLevel(static_cast<LevelIds>(level), path), perLevel[level]) << level << " " << path;
        }
    }
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eMines, 40), 75);
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eCrantoffs_Ender, 0), 31);
}

// Levels outside rows 0 to 14, eNone, and path 99 all read 0, and a write to them changes nothing.
TEST(SecondGameTables, CreatureCountsOutsideTheTableAreZero)
{
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eNotUsed, 1), 0);
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eCredits, 1), 0);
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eNone, 1), 0);
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eMines, 99), 0);
    Path_SetVrnsInLevel(LevelIds::eCredits, 1, 5); // ignored
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eCredits, 1), 0);
}

TEST(SecondGameTables, SetVrnsInLevelStoresTheLow16Bits)
{
    // 0x10007 keeps only its low 16 bits, 7; the neighbouring path 4 keeps its level value 10.
    Path_SetVrnsInLevel(LevelIds::eOstrel, 3, 0x10007);
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eOstrel, 3), 7);
    EXPECT_EQ(Path_GetVrnsInLevel(LevelIds::eOstrel, 4), 10);
    // Restores the level's count so the test that reads all counts still sees one value per level.
    Path_SetVrnsInLevel(LevelIds::eOstrel, 3, 10);
}

TEST(SecondGameTables, LevelArraysStartWithTheLevelsFirstPath)
{
    // A level's arrays start at its first path with data, which for level 1 is path 1.
    EXPECT_EQ(GetPathData(1), Path_Get_PathRoot(1)->mBlyRecords[1].mPathData);
    EXPECT_EQ(GetCollisions(1), Path_Get_PathRoot(1)->mBlyRecords[1].mCollisionInfo);
    EXPECT_EQ(GetPathData(17), nullptr);
    EXPECT_EQ(GetCollisions(-1), nullptr);
}

class SecondGameGetters : public testing::Test {
protected:
    // Throwing turns ZENTOR_FATAL into a catchable exception instead of ending the test process;
    // TearDown removes the callback again.
    static void ThrowOnFatal(const char* message) { throw std::string(message); }
    void SetUp() override { VexloAPI::SetZentorFatalCallBack(&ThrowOnFatal); }
    void TearDown() override { VexloAPI::SetZentorFatalCallBack(nullptr); }
};

TEST_F(SecondGameGetters, ReadTheLevelRecord)
{
    EXPECT_STREQ(Path_Get_Lvl_Name(LevelIds::eMines), "MI");
    EXPECT_STREQ(Path_Get_BndName(LevelIds::eBrewery), "BRPATH.BND");
    EXPECT_STREQ(Path_Get_BsqFileName(LevelIds::eBarracks_Ender), "B2SEQ.BSQ");
    EXPECT_EQ(Path_Get_Num_Paths(LevelIds::eMines), 99);
    EXPECT_EQ(Path_Get_MusicInfo(LevelIds::eMines), nullptr);
    EXPECT_EQ(Path_Get_FMV_Record_460F70(LevelIds::eMines, 0), nullptr);
    for (int level = 0; level < kLevelCount; ++level) {
        const auto id = static_cast<LevelIds>(level);
        EXPECT_EQ(CdLvlName(id)[0], '\\');
        const s16 reverb = Path_Get_Reverb(id);
        // Every level's reverb is one of these four values, and its extra value lies in 0 to 2.
        EXPECT_TRUE(reverb == 16 || reverb == 23 || reverb == 24 || reverb == 32);
        EXPECT_GE(Path_Get_Unknown(id), 0);
        EXPECT_LE(Path_Get_Unknown(id), 2);
        EXPECT_GE(Path_Get_BackGroundMusicId(id), 0);
    }
    char name[kCameraNameBufferSize] = {};
    Path_Format_CameraName_460FB0(name, LevelIds::eMines, 1, 3);
    // Path 1 and camera 3 are written with two digits each after the level code.
    EXPECT_STREQ(name, "MIP01C03.CAM");
    Collisions::Factory_4188A0(nullptr, nullptr); // does nothing
}

TEST_F(SecondGameGetters, APathRecordOutsideTheTableEndsTheProcess)
{
    EXPECT_STREQ(Path_Get_Bly_Record_460F30(LevelIds::eMines, 1)->mBlyName, "MIP1.BLY");
    TestSupport::LogCapture log;
    // The inner catch checks the fatal message and rethrows it, so EXPECT_THROW still sees the
    // std::string.
    EXPECT_THROW(
        try { Path_Get_Bly_Record_460F30(LevelIds::eMines, 99); } catch (const std::string& message) {
            EXPECT_EQ(message, "Path record not found");
            throw;
        },
        std::string);
    // The path record lookup writes this error line before the fatal call.
    EXPECT_TRUE(log.Contains(" [E] path record not found for lvl 1 pathId 99"));
    // eNone lies outside the level records, so even a plain name getter reaches the fatal
    // callback.
    EXPECT_THROW(Path_Get_Lvl_Name(LevelIds::eNone), std::string);
}

} // namespace
