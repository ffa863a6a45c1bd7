/*
 * Checks the generated tables against fixed facts: which ids exist, how rows split between the
 * games, the exact fields of chosen rows, the rows that object types need, and how the lookups and
 * offset searches answer. The AnimTables fixture installs a fatal callback that throws
 * FatalCalled, so a lookup that would end the process unwinds into FatalMessageOf, which returns
 * the message instead. The parameterised suites inherit this fixture. LogCapture lets a test check
 * the line that a failed search writes.
 */
#include "ZentorLibCommon/AnimResources.hpp"

#include "TestSupport/LogCapture.hpp"
#include "vexlo_api/Core/Fatal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The message a fatal-error callback received; thrown so that the test survives the call.
struct FatalCalled {
    std::string message;
};

// Throwing unwinds out of the lookup and back to the test that made it.
void ThrowOnFatal(const char* message)
{
    throw FatalCalled{message};
}

// Sets the throwing fatal callback for the life of a test.
class AnimTables : public testing::Test {
protected:
    // The throwing callback is installed before each test and reset to null afterwards, so it
    // never outlives the fixture.
    void SetUp() override { VexloAPI::SetZentorFatalCallBack(&ThrowOnFatal); }
    void TearDown() override { VexloAPI::SetZentorFatalCallBack(nullptr); }

    // When body returns normally, this returns the sentinel "(no fatal error)", so a missing fatal
    // call shows up as a string mismatch.
    template <typename Body>
    static std::string FatalMessageOf(Body&& body)
    {
        try {
            body();
        } catch (const FatalCalled& fatal) {
            return fatal.message;
        }
        return "(no fatal error)";
    }
};

// Mapping null to "(null)" makes EXPECT_EQ compare strings rather than pointers and print the
// missing case readably.
std::string FileOf(const AnimRecord& record)
{
    return record.mFileName ? record.mFileName : "(null)";
}

// There are 916 values from 0 to 915; removing the four absent ids leaves the 912 rows. The insert
// check also catches an id listed twice, which FindAnim would hide by returning the first match.
TEST_F(AnimTables, TheKeysAreZeroTo915WithoutFourIdsEachOnce)
{
    std::set<s32> keys;
    for (const AnimTableRow& row : kAnimRecords) {
        EXPECT_TRUE(keys.insert(static_cast<s32>(row.mId)).second) << "repeated id " << static_cast<s32>(row.mId);
    }
    std::set<s32> expected;
    for (s32 id = 0; id <= 915; ++id) {
        if (id != 278 && id != 301 && id != 347 && id != 582) {
            expected.insert(id);
        }
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(kAnimRecords.size(), 912u);
}

// The four buckets sum to 289 + 378 + 244 + 1 = 912, so each row lands in exactly one. The row
// with no file in either game is id 0, as kExactRows shows.
TEST_F(AnimTables, TheRowsHaveTheComposition)
{
    int both = 0, secondOnly = 0, firstOnly = 0, neither = 0;
    for (const AnimTableRow& row : kAnimRecords) {
        const bool second = row.mSecondGame.mFileName != nullptr;
        const bool first = row.mFirstGame.mFileName != nullptr;
        both += second && first;
        secondOnly += second && !first;
        firstOnly += !second && first;
        neither += !second && !first;
    }
    EXPECT_EQ(both, 289);
    EXPECT_EQ(secondOnly, 378);
    EXPECT_EQ(firstOnly, 244);
    EXPECT_EQ(neither, 1);
    EXPECT_EQ(kAnimRecords.back().mId, AnimId{915});
}

// A row given in full: the record of each game, or a null file where the game lacks it.
struct ExactRow {
    s32 id;
    bool secondGame;
    const char* file;
    s32 frameTableOffset;
    s16 maxW;
    s16 maxH;
    s32 resourceId;
    s32 palOverride;
};

// Id 1 has a different offset in each game. Ids 4 to 6 exist only in the second game and carry pal
// override 1. Id 0 has no file in either game, and id 915 uses a different file and chunk in each.
const ExactRow kExactRows[] = {
    {1, true, "IXOBLOW.BAN", 7732, 50, 25, 25, 0},
    {1, false, "IXOBLOW.BAN", 7208, 50, 25, 25, 0},
    {4, true, "IXOBLOW.BAN", 7732, 50, 25, 25, 1},
    {5, true, "IXOBLOW.BAN", 7772, 50, 25, 25, 1},
    {6, true, "IXOBLOW.BAN", 7812, 50, 25, 25, 1},
    {4, false, nullptr, 0, 0, 0, 0, 0},
    {5, false, nullptr, 0, 0, 0, 0, 0},
    {6, false, nullptr, 0, 0, 0, 0, 0},
    {0, true, nullptr, 0, 0, 0, 0, 0},
    {0, false, nullptr, 0, 0, 0, 0, 0},
    {915, true, "DROBZ.BND", 2832, 126, 44, 344, 0},
    {915, false, "RLIFT.BND", 24240, 124, 37, 1001, 0},
};

// Inheriting AnimTables keeps the throwing fatal callback active for every parameter.
class ExactAnimRow : public AnimTables, public testing::WithParamInterface<ExactRow> {};

TEST_P(ExactAnimRow, IsTheEngines)
{
    const ExactRow& row = GetParam();
    // secondGame selects AnimRec or WN::AnimRec, so one list covers both games.
    const AnimRecord record = row.secondGame ? AnimRec(AnimId{row.id}) : WN::AnimRec(AnimId{row.id});
    EXPECT_EQ(record.mAnimId, AnimId{row.id});
    EXPECT_EQ(FileOf(record), row.file ? row.file : "(null)");
    EXPECT_EQ(record.mFrameTableOffset, row.frameTableOffset);
    EXPECT_EQ(record.mMaxW, row.maxW);
    EXPECT_EQ(record.mMaxH, row.maxH);
    EXPECT_EQ(record.mResourceId, row.resourceId);
    EXPECT_EQ(record.mPalOverride, row.palOverride);
}

// Instance names come out as, for example, SecondGame_Id915, which identifies the failing row.
INSTANTIATE_TEST_SUITE_P(Rows, ExactAnimRow, testing::ValuesIn(kExactRows), [](const auto& info) {
    return std::string(info.param.secondGame ? "Second" : "First") + "Game_Id" + std::to_string(info.param.id);
});

// The rows the object types of both games require: file, "Anim" chunk id and the ids.
struct RequiredGroup {
    const char* file;
    s32 resourceId;
    std::vector<s32> ids;
};

const RequiredGroup kSecondGameRequired[] = {
    {"BAYROLL.BAN", 6013, {249, 250, 251, 252, 253, 254, 255}},
    {"BONEBAG.BAN", 590, {665, 666, 667}},
    {"BRUXXAL.BND", 800, {194}},
    {"BTHROW.BND", 591, {664}},
    {"CDRBBUTN.BAN", 1057, {514, 515}},
    {"CRAWLDRB.BND", 449, {455, 456, 457, 458, 459, 460, 461, 462, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472}},
    {"DOORLOCK.BAN", 374, {729, 730}},
    {"EXPLO2.BAN", 301, {756}},
    {"GMACHINE.BND", 6008, {776, 777}},
    {"GMACHINE.BND", 6009, {778, 779}},
    {"GROMBLOW.BAN", 580, {19, 20}},
    {"GROMEL.BAN", 900, {98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 113, 114, 115, 116}},
    {"GRUSK.BND", 806, {219}},
    {"GTHROW.BND", 6005, {775}},
    {"IXOSTONE.BAN", 21, {45, 46, 47}},
    {"KELMO.BND", 802, {144}},
    {"LOCKER.BAN", 448, {709, 710}},
    {"MEATSACK.BAN", 4002, {789, 790}},
    {"MFLARE.BAN", 6002, {795}},
    {"MOTION.BAN", 6001, {796}},
    {"MTHROW.BND", 2023, {788}},
    {"PIBBO.BAN", 306, {605, 606, 607}},
    {"ROCKBAG.BAN", 1002, {806, 807, 808}},
    {"RTHROW.BND", 350, {805}},
    {"SECDOOR.BAN", 6027, {817, 818}},
    {"SKIVVANE.BND", 600, {391, 392, 393, 394, 395, 396, 398, 399, 405, 407, 408, 409, 410, 411, 412, 413, 414, 416}},
    {"SKIVVANE.BND", 601, {389}},
    {"SKIVVANE.BND", 604, {383, 384, 385, 386, 387, 388, 417}},
    {"SKIVVANE.BND", 605, {400, 402, 403, 404, 418, 419}},
    {"SKIVVANE.BND", 609, {379}},
    {"SKIVVANE.BND", 610, {401}},
    {"SKIVVANE.BND", 614, {397}},
    {"SKIVVANE.BND", 615, {390}},
    {"SMEXP.BAN", 372, {758}},
    {"TEARS.BAN", 375, {858}},
    {"THUNE.BND", 700, {425, 426, 428, 429, 430, 432, 433, 436, 437, 438, 439, 440, 441, 442, 443, 444, 452}},
    {"THUNE.BND", 701, {423, 424}},
    {"THUNE.BND", 702, {447}},
    {"THUNE.BND", 703, {427}},
    {"THUNE.BND", 704, {453, 454}},
    {"THUNE.BND", 705, {434, 435}},
    {"THUNE.BND", 706, {421}},
    {"THUNE.BND", 708, {422}},
    {"THUNE.BND", 709, {431}},
    {"THUNE.BND", 711, {420, 446}},
    {"THUNE.BND", 713, {448}},
    {"TRAINDOR.BAN", 2013, {735, 736}},
    {"TULLAN.BND", 804, {169}},
    {"VRNTORT.BAN", 518, {855}},
    {"WEB.BAN", 2034, {798}},
};

// Some ids map to different files in the two games; 789 and 790, for example, use D2TOOV.BAN here
// and MEATSACK.BAN in the second game. That is why each list goes through its own game's lookup.
const RequiredGroup kFirstGameRequired[] = {
    {"BRUXXAL.BND", 800, {608, 609, 610, 611}},
    {"CHIMES.BAN", 2005, {673}},
    {"D1P01C03.CAM", 1019, {612, 613}},
    {"D2TOOV.BAN", 4002, {789, 790}},
    {"DOGBLOW.BAN", 576, {30, 31}},
    {"DOGKNFD.BAN", 573, {583}},
    {"E1P02C03.CAM", 1002, {806, 807, 808}},
    {"ELECWALL.BAN", 6000, {755}},
    {"F2CHMBAL.BAN", 2024, {679}},
    {"F2ZBALL.BAN", 2001, {835, 836, 837}},
    {"GMACHINE.BND", 6008, {776, 777}},
    {"GMACHINE.BND", 6009, {778, 779}},
    {"GTHROW.BND", 6005, {775}},
    {"HASK.BND", 571, {581}},
    {"HINTFLY.BAN", 62, {780}},
    {"HIVE.BND", 1013, {783, 784, 785, 786}},
    {"IXOBLOW.BAN", 25, {1, 2, 3}},
    {"IXOKNOKZ.BAN", 28, {38, 39}},
    {"IXOSTONE.BAN", 21, {45, 46, 47}},
    {"MFLARE.BAN", 6002, {795}},
    {"MOTION.BAN", 6001, {796}},
    {"MTHROW.BND", 2023, {788}},
    {"R1METSAW.BAN", 6003, {791, 792, 793}},
    {"R1SDOS.BAN", 6027, {816}},
    {"RTHROW.BND", 350, {805}},
    {"SKIVVANE.BND", 615, {390}},
    {"THUNE.BND", 702, {447}},
    {"TOVBASIC.BAN", 200, {615}},
    {"TOVBLOW.BAN", 217, {21, 22, 23}},
    {"TOVFALL.BAN", 216, {628}},
    {"TOVWASP.BAN", 204, {636}},
    {"VRNSLING.BAN", 508, {284, 285, 286, 287, 288, 289}},
};

// The count increases once per listed id, so the closing check guards the list itself against ids
// being added or dropped.
TEST_F(AnimTables, EveryRowTheSecondGameRequiresNamesItsFileAndChunk)
{
    int count = 0;
    for (const RequiredGroup& group : kSecondGameRequired) {
        for (const s32 id : group.ids) {
            const AnimRecord record = AnimRec(AnimId{id});
            EXPECT_EQ(FileOf(record), group.file) << "id " << id;
            EXPECT_EQ(record.mResourceId, group.resourceId) << "id " << id;
            EXPECT_EQ(record.mPalOverride, 0) << "id " << id;
            ++count;
        }
    }
    EXPECT_EQ(count, 155);
}

TEST_F(AnimTables, EveryRowTheFirstGameRequiresNamesItsFileAndChunk)
{
    int count = 0;
    for (const RequiredGroup& group : kFirstGameRequired) {
        for (const s32 id : group.ids) {
            const AnimRecord record = WN::AnimRec(AnimId{id});
            EXPECT_EQ(FileOf(record), group.file) << "id " << id;
            EXPECT_EQ(record.mResourceId, group.resourceId) << "id " << id;
            EXPECT_EQ(record.mPalOverride, 0) << "id " << id;
            ++count;
        }
    }
    EXPECT_EQ(count, 61);
}

// 278 is one of the ids the key test shows as absent, and 916 is one past the last row, so each
// game's lookup reaches the fatal path once.
TEST_F(AnimTables, AnIdWithoutARowEndsTheProcess)
{
    EXPECT_EQ(FatalMessageOf([] { AnimRec(AnimId{278}); }), "Missing animation entry");
    EXPECT_EQ(FatalMessageOf([] { WN::AnimRec(AnimId{916}); }), "Missing animation entry");
}

// EXPECT_EQ on char pointers compares addresses, so this checks that the lookups hand out the
// table's own file pointers. The ASSERT stops the test if the table has no second-game-only row.
TEST_F(AnimTables, BackgroundAnimationsAreLookedUpPerGame)
{
    EXPECT_EQ(kBgAnimRecords.size(), 117u);
    const BgAnimTableRow& row = kBgAnimRecords.front();
    EXPECT_EQ(BgAnimRec(row.mId).mFileName, row.mSecondGame.mFileName);
    EXPECT_EQ(WN::BgAnimRec(row.mId).mFileName, row.mFirstGame.mFileName);
    EXPECT_EQ(BgAnimRec(row.mId).mBgAnimId, row.mId);
    // A row that only the second game has gives the first game no file.
    const auto secondOnly = std::find_if(kBgAnimRecords.begin(), kBgAnimRecords.end(), [](const BgAnimTableRow& r) {
        return r.mSecondGame.mFileName && !r.mFirstGame.mFileName;
    });
    ASSERT_NE(secondOnly, kBgAnimRecords.end());
    EXPECT_STREQ(BgAnimRec(secondOnly->mId).mFileName, secondOnly->mSecondGame.mFileName);
    EXPECT_EQ(WN::BgAnimRec(secondOnly->mId).mFileName, nullptr);
}

// 9999 has no background row. The log must hold the Error line that FindBgAnim writes before its
// fatal call, with the id appended.
TEST_F(AnimTables, AMissingBackgroundAnimationIsLoggedAndEndsTheProcess)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(FatalMessageOf([] { BgAnimRec(9999); }), "missing background animation entry for anim id");
    EXPECT_TRUE(log.Contains(" [E] couldn't find bg anim id 9999"));
}

// Id 1 is the only palette, and its first-game values are a null file and resource id 0. Ids 2 and
// 0 reach the fatal path.
TEST_F(AnimTables, PaletteOneIsTheOnlyPalette)
{
    const PalRecord second = PalRec(PalId{1});
    EXPECT_EQ(second.mPalId, PalId{1});
    EXPECT_STREQ(second.mFileName, "VRNPAL.BND");
    EXPECT_EQ(second.mResourceId, 533);
    const PalRecord first = WN::PalRec(PalId{1});
    EXPECT_EQ(first.mFileName, nullptr);
    EXPECT_EQ(first.mResourceId, 0);
    EXPECT_EQ(FatalMessageOf([] { PalRec(PalId{2}); }), "Missing pal entry");
    EXPECT_EQ(FatalMessageOf([] { WN::PalRec(PalId{0}); }), "Missing pal entry");
}

struct OffsetCase {
    const char* name;
    int offset;
    bool secondGame;
    bool withSize;
    int maxW;
    int maxH;
    bool exists;
    const char* log;
};

// The offsets come from kExactRows: 7732 and 7208 are id 1's per game, 7772 is id 5's second-game
// offset searched in the first game, and 2832 at 126x44 is id 915's. A null log means no log
// output at all is expected.
const OffsetCase kOffsetCases[] = {
    {"SecondGameOffset", 7732, true, false, 0, 0, true, nullptr},
    {"FirstGameOffset", 7208, false, false, 0, 0, true, nullptr},
    {"OffsetOfTheOtherGame", 7772, false, false, 0, 0, false, " [I] couldn't find AnimId for framtableoffset: 7772"},
    {"OffsetAndSize", 2832, true, true, 126, 44, true, nullptr},
    {"OffsetWithAnotherSize", 2832, true, true, 126, 45, false,
     " [I] couldn't find AnimId for framtableoffset: 2832 maxW 126 maxH 45"},
};

class FrameTableOffset : public AnimTables, public testing::WithParamInterface<OffsetCase> {};

// withSize selects the overload. On a match the search must log nothing, which the empty
// Messages() check enforces.
TEST_P(FrameTableOffset, IsSearchedInTheGamesRows)
{
    const OffsetCase& row = GetParam();
    TestSupport::LogCapture log;
    const bool exists = row.withSize ? FrameTableOffsetExists(row.offset, row.secondGame, row.maxW, row.maxH)
                                     : FrameTableOffsetExists(row.offset, row.secondGame);
    EXPECT_EQ(exists, row.exists);
    if (row.log) {
        EXPECT_TRUE(log.Contains(row.log));
    } else {
        EXPECT_TRUE(log.Messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTableOffset, testing::ValuesIn(kOffsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
