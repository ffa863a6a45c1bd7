/*
 * Tests ResourceLocator against archives built in memory. MemoryFileIO holds the archive bytes and
 * counts how often each one is opened, which shows how lazily the locator opens archives. A table
 * of cases checks, per request, whether the file or chunk was found and what each Context set ends
 * up holding. A fixture with three archives checks search order and open counts, and the remaining
 * tests cover archives that fail, files that cannot be parsed and records without a file name.
 */
#include "TestSupport/ArchiveBuilder.hpp"
#include "TestSupport/LogCapture.hpp"
#include "TestSupport/MemoryFileIO.hpp"
#include "vexlo_api/Archive/ResourceLocator.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using TestSupport::ArchiveFile;
using TestSupport::BuildArchive;
using TestSupport::Bytes;
using TestSupport::ChunkStreamBuilder;
using TestSupport::MemoryFileIO;
using TestSupport::Pattern;
using VexloAPI::Context;
using VexloAPI::ResourceLocator;

namespace {

AnimRecord Record(const char* file, s32 resourceId, s32 id = 1)
{
    // The id comes first, the file name second and the resource id sixth; every other field is
    // zero.
    return AnimRecord{AnimId{id}, file, 0, 0, 0, resourceId, 0};
}

// An animation file holding "Anim" chunks 700 and 701.
Bytes ThuneFile(u8 salt = 0)
{
    // salt changes the payload bytes, so a test can tell which archive's copy was returned: chunk
    // 700 of ThuneFile(2) carries Pattern(12, 2).
    return ChunkStreamBuilder().Chunk("Anim", 700, Pattern(12, salt)).Chunk("Anim", 701, Pattern(6, salt)).End().Data();
}

// A file whose chunk 700 is a picture, not an animation.
Bytes WrongTypeFile()
{
    return ChunkStreamBuilder().Chunk("Bits", 700, Pattern(4)).End().Data();
}

// A level archive of the fixture: its files, or an index that cannot be read.
struct ArchiveSpec {
    std::string name;
    std::vector<ArchiveFile> files;
    // A truncated archive is installed as 20 pattern bytes instead of a built archive; the locator
    // records such an archive in mLvlsFailedToOpen rather than throwing.
    bool truncated = false;
};

void Install(MemoryFileIO& io, const std::vector<ArchiveSpec>& archives)
{
    for (const ArchiveSpec& archive : archives) {
        io.Put(archive.name, archive.truncated ? Pattern(20) : BuildArchive(archive.files));
    }
}

std::vector<std::string> Names(const std::vector<ArchiveSpec>& archives)
{
    std::vector<std::string> names;
    for (const ArchiveSpec& archive : archives) {
        names.push_back(archive.name);
    }
    return names;
}

// A request of the locator and what it leaves in the Context.
struct LocatorCase {
    const char* name;
    std::vector<ArchiveSpec> archives;
    // True calls FindChunk, false FindFile; found and the four expected sets are checked after
    // that one call.
    bool chunkRequest;
    const char* file;
    s32 resourceId;
    bool found;
    std::set<std::string> missingFiles;
    std::set<std::string> missingFilesForChunks;
    // File name to the chunk ids reported missing through LvlChunkMissingForCam.
    std::map<std::string, std::set<u32>> missingChunks;
    std::set<std::string> lvlsFailedToOpen;
};

const ArchiveSpec kHoldsThune{"one.lvl", {{"THUNE.BND", ThuneFile()}}};
const ArchiveSpec kTruncated{"bad.lvl", {}, true};

// Each row is one request on a fresh locator. With an empty list, the miss lands in mMissingFiles
// or mMissingFilesForChunks, depending on the request. A found file whose chunk is absent, or
// present only with another type, lands in mMissingChunks instead. In the last row two.lvl holds
// chunk 702, but one.lvl already has THUNE.BND, so two.lvl is never opened and the chunk counts as
// missing.
const LocatorCase kLocatorCases[] = {
    {"EmptyListMissesTheFile", {}, false, "THUNE.BND", 700, false, {"THUNE.BND"}, {}, {}, {}},
    {"EmptyListMissesTheFileOfTheChunk", {}, true, "THUNE.BND", 700, false, {}, {"THUNE.BND"}, {}, {}},
    {"FindsTheFile", {kHoldsThune}, false, "THUNE.BND", 700, true, {}, {}, {}, {}},
    {"FindsTheChunk", {kHoldsThune}, true, "THUNE.BND", 701, true, {}, {}, {}, {}},
    {"FileWithoutTheChunk", {kHoldsThune}, true, "THUNE.BND", 702, false, {}, {}, {{"THUNE.BND", {702}}}, {}},
    {"ChunkOfAnotherType", {{"one.lvl", {{"WRONG.BAN", WrongTypeFile()}}}}, true, "WRONG.BAN", 700, false, {}, {}, {{"WRONG.BAN", {700}}}, {}},
    {"AnimChunkAfterAChunkOfAnotherTypeWithTheId",
     {{"one.lvl", {{"MIXED.BAN", ChunkStreamBuilder().Chunk("Bits", 700, Pattern(4)).Chunk("Anim", 700, Pattern(12)).End().Data()}}}},
     true, "MIXED.BAN", 700, true, {}, {}, {}, {}},
    {"FileInNoArchive", {{"one.lvl", {{"OTHER.BAN", ThuneFile()}}}}, false, "THUNE.BND", 700, false, {"THUNE.BND"}, {}, {}, {}},
    {"FailedArchiveIsRecordedAndTheSearchGoesOn", {kTruncated, kHoldsThune}, false, "THUNE.BND", 700, true, {}, {}, {}, {"bad.lvl"}},
    {"FailedArchiveAloneFindsNothing", {kTruncated}, true, "THUNE.BND", 700, false, {}, {"THUNE.BND"}, {}, {"bad.lvl"}},
    {"TheFirstArchiveWithTheFileDecidesAboutTheChunk",
     {kHoldsThune, {"two.lvl", {{"THUNE.BND", ChunkStreamBuilder().Chunk("Anim", 702, Pattern(3)).Data()}}}},
     true, "THUNE.BND", 702, false, {}, {}, {{"THUNE.BND", {702}}}, {}},
};

class LocatorRequest : public testing::TestWithParam<LocatorCase> {};

TEST_P(LocatorRequest, RecordsWhatItDidNotFind)
{
    const LocatorCase& row = GetParam();
    MemoryFileIO io;
    Install(io, row.archives);
    Context context;
    // Names keeps the order of row.archives, so a truncated archive listed first is reached before
    // the one that holds the file.
    ResourceLocator locator(io, Names(row.archives), context);

    const AnimRecord rec = Record(row.file, row.resourceId);
    if (row.chunkRequest) {
        const auto chunk = locator.FindChunk(rec);
        EXPECT_EQ(chunk.has_value(), row.found);
        if (chunk) {
            EXPECT_EQ(chunk->mId, static_cast<u32>(row.resourceId));
            EXPECT_EQ(chunk->mType, VexloAPI::kChunkTagAnim);
        }
    } else {
        const auto file = locator.FindFile(rec);
        EXPECT_EQ(file.has_value(), row.found);
        if (file) {
            // Every row that finds a file uses an unsalted ThuneFile, so the whole file's bytes
            // can be compared.
            EXPECT_EQ(file->Data(), ThuneFile());
        }
    }
    EXPECT_EQ(context.mMissingFiles, row.missingFiles);
    EXPECT_EQ(context.mMissingFilesForChunks, row.missingFilesForChunks);
    EXPECT_EQ(context.mMissingChunks, row.missingChunks);
    EXPECT_EQ(context.mLvlsFailedToOpen, row.lvlsFailedToOpen);
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LocatorRequest, testing::ValuesIn(kLocatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LocatorSearchOrder : public testing::Test {
protected:
    void SetUp() override
    {
        // The archives differ by salt, and BOTH.BAN is in both two.lvl and three.lvl, so the bytes
        // returned show which archive answered.
        Install(mIo, {{"one.lvl", {{"ONE.BAN", ThuneFile(1)}}},
                      {"two.lvl", {{"TWO.BAN", ThuneFile(2)}, {"BOTH.BAN", ThuneFile(2)}}},
                      {"three.lvl", {{"THREE.BAN", ThuneFile(3)}, {"BOTH.BAN", ThuneFile(3)}, {"MORE.BAN", ThuneFile(4)}}}});
    }

    std::vector<int> OpenCounts() const
    {
        return {mIo.OpenCount("one.lvl"), mIo.OpenCount("two.lvl"), mIo.OpenCount("three.lvl")};
    }

    MemoryFileIO mIo;
    Context mContext;
    // Declared after mIo and mContext, so both exist before the locator that holds references to
    // them is built.
    ResourceLocator mLocator{mIo, {"one.lvl", "two.lvl", "three.lvl"}, mContext};
};

TEST_F(LocatorSearchOrder, OpensArchivesOnlyUntilOneHoldsTheFile)
{
    ASSERT_TRUE(mLocator.FindFile(Record("ONE.BAN", 700)));
    // ONE.BAN is in the first archive, so the other two are never opened.
    EXPECT_EQ(OpenCounts(), (std::vector<int>{1, 0, 0}));
}

TEST_F(LocatorSearchOrder, TwoRequestsForTheThirdArchiveOpenEachArchiveOnce)
{
    ASSERT_TRUE(mLocator.FindFile(Record("THREE.BAN", 700)));
    // THREE.BAN forces all three archives open. MORE.BAN is then found among the open archives
    // without reopening any, and its chunk 701 is Pattern(6, 4) because it was built with salt 4.
    EXPECT_EQ(OpenCounts(), (std::vector<int>{1, 1, 1}));
    const auto chunk = mLocator.FindChunk(Record("MORE.BAN", 701));
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->mData, Pattern(6, 4));
    EXPECT_EQ(OpenCounts(), (std::vector<int>{1, 1, 1}));
}

TEST_F(LocatorSearchOrder, ArchivesOpenedEarlierAreSearchedFirst)
{
    ASSERT_TRUE(mLocator.FindFile(Record("THREE.BAN", 700)));
    const auto chunk = mLocator.FindChunk(Record("BOTH.BAN", 700));
    ASSERT_TRUE(chunk);
    // two.lvl was opened before three.lvl, so BOTH.BAN comes from two.lvl: chunk 700 with salt 2.
    EXPECT_EQ(chunk->mData, Pattern(12, 2));
}

TEST_F(LocatorSearchOrder, OpenNextLvlConsumesTheListInOrder)
{
    VexloAPI::LvlReader* first = mLocator.OpenNextLvl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FileNameAt(0), "ONE.BAN");
    ASSERT_NE(mLocator.OpenNextLvl(), nullptr);
    ASSERT_NE(mLocator.OpenNextLvl(), nullptr);
    // A fourth call finds the list used up.
    EXPECT_EQ(mLocator.OpenNextLvl(), nullptr);
    // The opened archives stay open for later requests.
    EXPECT_TRUE(mLocator.FindFile(Record("TWO.BAN", 700)));
    EXPECT_EQ(OpenCounts(), (std::vector<int>{1, 1, 1}));
}

TEST(LocatorFailures, AnArchiveThatDoesNotExistThrowsWithItsNameWhenReached)
{
    MemoryFileIO io;
    Install(io, {kHoldsThune});
    Context context;
    // missing.lvl is never installed, and it is reached only by the second request, because the
    // first file is in one.lvl.
    ResourceLocator locator(io, {"one.lvl", "missing.lvl"}, context);
    EXPECT_TRUE(locator.FindFile(Record("THUNE.BND", 700)));
    try {
        locator.FindFile(Record("OTHER.BAN", 700));
        ADD_FAILURE() << "nothing was thrown";
    } catch (const VexloAPI::IOReadException& e) {
        EXPECT_EQ(e.Name(), "missing.lvl");
    }
    // The name was taken off the list: the next request searches what is left.
    EXPECT_FALSE(locator.FindFile(Record("OTHER.BAN", 700)));
    EXPECT_EQ(context.mMissingFiles, (std::set<std::string>{"OTHER.BAN"}));
}

TEST(LocatorFailures, AFailedArchiveIsNotOpenedAgain)
{
    MemoryFileIO io;
    Install(io, {kTruncated, kHoldsThune});
    Context context;
    ResourceLocator locator(io, {"bad.lvl", "one.lvl"}, context);
    EXPECT_TRUE(locator.FindFile(Record("THUNE.BND", 700)));
    EXPECT_FALSE(locator.FindFile(Record("OTHER.BAN", 700)));
    // bad.lvl was opened once, by the first request; the second request searches only one.lvl, the
    // one archive kept.
    EXPECT_EQ(io.OpenCount("bad.lvl"), 1);
    EXPECT_EQ(context.mLvlsFailedToOpen, (std::set<std::string>{"bad.lvl"}));
}

TEST(LocatorFailures, AFileThatIsNotAChunkStreamThrows)
{
    MemoryFileIO io;
    Install(io, {{"one.lvl", {{"BROKEN.BAN", Pattern(10)}}}});
    Context context;
    ResourceLocator locator(io, {"one.lvl"}, context);
    // The ten bytes are listed and read from the archive, but parsing them as a chunk stream runs
    // past their end.
    EXPECT_THROW(locator.FindChunk(Record("BROKEN.BAN", 700)), VexloAPI::IOReadPastEOFException);
}

TEST(LocatorFailures, ARecordWithoutAFileIsAWarningAndNotFound)
{
    MemoryFileIO io;
    Install(io, {kHoldsThune});
    Context context;
    ResourceLocator locator(io, {"one.lvl"}, context);
    TestSupport::LogCapture log;
    EXPECT_FALSE(locator.FindFile(Record(nullptr, 700, 4)));
    EXPECT_FALSE(locator.FindChunk(Record(nullptr, 700, 4)));
    EXPECT_TRUE(log.Contains(" [W] Animation 4 has no resource file in this game"));
    // HasFileName returns before Search, so no archive is opened and no miss is recorded; the
    // warning carries the record's id, 4.
    EXPECT_EQ(io.OpenCount("one.lvl"), 0);
    EXPECT_TRUE(context.mMissingFiles.empty());
    EXPECT_TRUE(context.mMissingFilesForChunks.empty());
}

} // namespace
