/*
 * Checks LvlWriter and LvlReader against the level archive layout. The writer copies a source
 * archive's files, replaces or appends queued files and saves a new archive, and the reader finds
 * files by name in its index. Expected bytes come from BuildArchive and from offsets computed by
 * hand at 2048-byte sectors, read back with ReadLE and RecordFieldOffset. Layout and writer suites
 * run on memory and disk storage. Fault and malformed-archive cases use MemoryFileIO's per-file
 * Faults or patch index fields in place.
 */
#include "TestSupport/ArchiveBuilder.hpp"
#include "vexlo_api/Archive/ArchiveTestStorage.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/Archive/LvlWriter.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace ArchiveTests;
using TestSupport::ArchiveFile;
using TestSupport::BuildArchive;
using TestSupport::Bytes;
using TestSupport::Pattern;
using TestSupport::PatchLE;
using TestSupport::ReadLE;
using TestSupport::RecordFieldOffset;
using VexloAPI::IOReadException;
using VexloAPI::IOWriteException;
using VexloAPI::LvlReader;
using VexloAPI::LvlWriter;

namespace {

// Runs body and expects it to throw Exception carrying name.
template <typename Exception, typename Body>
void ExpectThrowsWithName(Body&& body, const std::string& name)
{
    // Only Exception is caught; an exception of another type leaves this function and fails the
    // test through gtest, and a body that returns normally is recorded as a failure.
    try {
        body();
        ADD_FAILURE() << "nothing was thrown";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Name(), name);
    }
}

// The record fields of entry index of an archive's bytes.
struct RecordFields {
    std::string name;
    std::uint32_t firstSector;
    std::uint32_t sectorCount;
    std::uint32_t size;
};

// The name field is cut at its first NUL, or kept at all 12 bytes when it has none, as
// LvlRecordName does; the three 32-bit fields follow at +12, +16 and +20.
RecordFields RecordAt(const Bytes& archive, std::size_t index)
{
    const std::size_t at = RecordFieldOffset(index, 0);
    std::string name(archive.begin() + static_cast<std::ptrdiff_t>(at), archive.begin() + static_cast<std::ptrdiff_t>(at + 12));
    name.resize(name.find('\0') == std::string::npos ? 12 : name.find('\0'));
    return {name, ReadLE(archive, at + 12, 4), ReadLE(archive, at + 16, 4), ReadLE(archive, at + 20, 4)};
}

// ---------------------------------------------------------------------------------------------
// Save layouts, on real temporary files and in memory.

// A source archive holding FIRST.DAT (3 bytes); the writer adds SIZED.DAT of the row's size and,
// when the row says so, LAST.DAT (5 bytes) after it.
struct LayoutCase {
    const char* name;
    std::size_t size;
    bool lastFileFollows;
    std::uint32_t sizedSectorCount;
    std::uint32_t lastFileSector; // when lastFileFollows
    std::size_t archiveLength;
};

// Worked layout: the header takes sectors 0 to 4 (10240 bytes) and FIRST.DAT's 3 bytes take sector
// 5, so SIZED.DAT starts at sector 6. A size of 2049 needs sectors 6 and 7, putting LAST.DAT at 8
// and the end at 9 x 2048 = 18432; an empty SIZED.DAT has 0 sectors, so LAST.DAT also starts at 6.
const LayoutCase kLayoutCases[] = {
    {"Empty_Last", 0, false, 0, 0, 12288},
    {"Empty_SharesItsSectorWithTheNext", 0, true, 0, 6, 14336},
    {"OneByte_Last", 1, false, 1, 0, 14336},
    {"OneByte_Followed", 1, true, 1, 7, 16384},
    {"OneShortOfASector_Last", 2047, false, 1, 0, 14336},
    {"OneShortOfASector_Followed", 2047, true, 1, 7, 16384},
    {"ExactlyASector_Last", 2048, false, 1, 0, 14336},
    {"ExactlyASector_FollowedDirectly", 2048, true, 1, 7, 16384},
    {"OneOverASector_Last", 2049, false, 2, 0, 16384},
    {"OneOverASector_Followed", 2049, true, 2, 8, 18432},
};

class SaveLayout : public testing::TestWithParam<std::tuple<StorageKind, LayoutCase>> {};

TEST_P(SaveLayout, MatchesTheFormatByteForByte)
{
    const auto [kind, row] = GetParam();
    auto storage = MakeStorage(kind);
    const ArchiveFile first{"FIRST.DAT", Pattern(3, 1)};
    const ArchiveFile sized{"SIZED.DAT", Pattern(row.size, 2)};
    const ArchiveFile last{"LAST.DAT", Pattern(5, 3)};
    // The source holds only FIRST.DAT, so every queued name is new and is expected after it in
    // queue order.
    storage->Put("src.lvl", BuildArchive({first}));

    std::vector<ArchiveFile> expectedFiles = {first, sized};
    LvlWriter writer(storage->Io(), storage->PathOf("src.lvl").c_str());
    writer.AddFile("SIZED.DAT", sized.data);
    if (row.lastFileFollows) {
        writer.AddFile("LAST.DAT", last.data);
        expectedFiles.push_back(last);
    }
    std::vector<u8> scratch;
    ASSERT_TRUE(writer.Save(storage->Io(), scratch, storage->PathOf("out.lvl").c_str()));

    const Bytes output = storage->Get("out.lvl");
    EXPECT_EQ(output, BuildArchive(expectedFiles));
    // The same layout, computed by hand.
    ASSERT_EQ(output.size(), row.archiveLength);
    // Offset 0 is the first file offset, 5 header sectors x 2048; offsets 8 and 20 hold the index
    // tag and the header sector count, which stays 5 because three records fit well inside the
    // minimum.
    EXPECT_EQ(ReadLE(output, 0, 4), 10240u);
    EXPECT_EQ(ReadLE(output, 8, 4), 0x78646E49u);
    EXPECT_EQ(ReadLE(output, 16, 4), expectedFiles.size());
    EXPECT_EQ(ReadLE(output, 20, 4), 5u);
    EXPECT_EQ(RecordAt(output, 0).firstSector, 5u);
    EXPECT_EQ(RecordAt(output, 1).firstSector, 6u);
    EXPECT_EQ(RecordAt(output, 1).sectorCount, row.sizedSectorCount);
    EXPECT_EQ(RecordAt(output, 1).size, row.size);
    if (row.lastFileFollows) {
        EXPECT_EQ(RecordAt(output, 2).firstSector, row.lastFileSector);
    }
    EXPECT_EQ(scratch, first.data); // the last file copied from the source

    LvlReader reader(storage->Io(), storage->PathOf("out.lvl").c_str());
    ASSERT_TRUE(reader.IsOpen());
    // Reading back through LvlReader checks that the written index points at the right data, not
    // only that the bytes match BuildArchive.
    EXPECT_EQ(reader.ReadFile("SIZED.DAT"), sized.data);
    EXPECT_EQ(reader.ReadFile("FIRST.DAT"), first.data);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaveLayout,
                         testing::Combine(testing::Values(StorageKind::Memory, StorageKind::Disk), testing::ValuesIn(kLayoutCases)),
                         [](const auto& info) {
                             return std::string(StorageName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

// 425 records fit 5 header sectors; 426 need 6; 596 fill exactly 7 (32 + 24 x 596 = 7 x 2048).
struct HeaderCase {
    std::size_t files;
    std::uint32_t headerSectors;
    std::uint32_t firstDataOffset;
};

class SaveHeaderSectors : public testing::TestWithParam<HeaderCase> {};

TEST_P(SaveHeaderSectors, GrowWithTheFileCount)
{
    const HeaderCase row = GetParam();
    MemoryStorage storage;
    std::vector<ArchiveFile> files;
    // Builds files - 1 source entries and queues NEW.DAT last, so the saved count equals
    // row.files; sizes cycle through 1 to 3 bytes, so each file takes one sector.
    for (std::size_t i = 0; i + 1 < row.files; ++i) {
        files.push_back({"F" + std::to_string(i) + ".DAT", Pattern(1 + i % 3, static_cast<u8>(i))});
    }
    storage.Put("src.lvl", BuildArchive(files));
    LvlWriter writer(storage.Io(), "src.lvl");
    files.push_back({"NEW.DAT", Pattern(7, 9)});
    writer.AddFile("NEW.DAT", files.back().data);
    std::vector<u8> scratch;
    ASSERT_TRUE(writer.Save(storage.Io(), scratch, "out.lvl"));

    const Bytes output = storage.Get("out.lvl");
    EXPECT_EQ(ReadLE(output, 16, 4), row.files);
    EXPECT_EQ(ReadLE(output, 20, 4), row.headerSectors);
    // Offset 0 and the first record's sector x 2048 must agree: e.g. 426 files give 6 header
    // sectors, so data starts at 12288.
    EXPECT_EQ(ReadLE(output, 0, 4), row.firstDataOffset);
    EXPECT_EQ(RecordAt(output, 0).firstSector * 2048, row.firstDataOffset);
    EXPECT_EQ(output, BuildArchive(files));
}

INSTANTIATE_TEST_SUITE_P(Counts, SaveHeaderSectors,
                         testing::Values(HeaderCase{425, 5, 10240}, HeaderCase{426, 6, 12288}, HeaderCase{596, 7, 14336}),
                         [](const auto& info) { return std::to_string(info.param.files) + "Files"; });

// ---------------------------------------------------------------------------------------------
// Replacing and adding files.

class ArchiveWriter : public testing::TestWithParam<StorageKind> {
protected:
    // Source layout: A.DAT (100 bytes) in sector 5, B.DAT (3000 bytes) in sectors 6 and 7, C.DAT
    // (10 bytes) in sector 8.
    void SetUp() override { mStorage->Put("src.lvl", BuildArchive({mA, mB, mC})); }

    Bytes Save(LvlWriter& writer)
    {
        std::vector<u8> scratch;
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function and
        // this helper returns Bytes; after a failed save the test still reads out.lvl back.
        EXPECT_TRUE(writer.Save(mStorage->Io(), scratch, mStorage->PathOf("out.lvl").c_str()));
        return mStorage->Get("out.lvl");
    }

    std::unique_ptr<Storage> mStorage = MakeStorage(GetParam());
    const ArchiveFile mA{"A.DAT", Pattern(100, 1)};
    const ArchiveFile mB{"B.DAT", Pattern(3000, 2)};
    const ArchiveFile mC{"C.DAT", Pattern(10, 3)};
};

TEST_P(ArchiveWriter, ReplacingAFileKeepsItsPlaceAndMovesTheFollowingFiles)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    const ArchiveFile newB{"B.DAT", Pattern(5000, 4)};
    writer.AddFile("B.DAT", newB.data);
    ASSERT_EQ(writer.QueuedFiles().size(), 1u);
    // A queued name already in the source is marked as edited, which keeps the entry in its index
    // slot instead of appending it.
    EXPECT_TRUE(writer.QueuedFiles()[0].mEditedFile);

    const Bytes output = Save(writer);
    EXPECT_EQ(output, BuildArchive({mA, newB, mC}));
    // The new B.DAT's 5000 bytes take 3 sectors, so C.DAT moves from sector 8 to 5 + 1 + 3 = 9.
    EXPECT_EQ(RecordAt(output, 2).firstSector, 5u + 1u + 3u);
}

TEST_P(ArchiveWriter, ANameThatDiffersInCaseOrIsAPrefixIsANewFile)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    const ArchiveFile lower{"b.dat", Pattern(4, 5)};
    const ArchiveFile prefix{"B.DA", Pattern(6, 6)};
    writer.AddFile(lower.name.c_str(), lower.data);
    writer.AddFile(prefix.name.c_str(), prefix.data);
    // Matching is exact and case-sensitive: neither b.dat nor the prefix B.DA counts as an edit of
    // B.DAT, so both are appended in queue order.
    EXPECT_FALSE(writer.QueuedFiles()[0].mEditedFile);
    EXPECT_FALSE(writer.QueuedFiles()[1].mEditedFile);
    EXPECT_EQ(Save(writer), BuildArchive({mA, mB, mC, lower, prefix}));
}

TEST_P(ArchiveWriter, ANameAddedAgainKeepsItsQueuePlaceAndTakesTheLastBytes)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    writer.AddFile("NEW.DAT", Pattern(10, 6));
    writer.AddFile("OTHER.DAT", Pattern(20, 7));
    writer.AddFile("NEW.DAT", Pattern(30, 8));
    // The second AddFile of NEW.DAT replaces its bytes in place, so the queue keeps two entries
    // and NEW.DAT stays ahead of OTHER.DAT.
    ASSERT_EQ(writer.QueuedFiles().size(), 2u);
    EXPECT_EQ(writer.QueuedFiles()[0].mFileName, "NEW.DAT");
    EXPECT_EQ(Save(writer), BuildArchive({mA, mB, mC, {"NEW.DAT", Pattern(30, 8)}, {"OTHER.DAT", Pattern(20, 7)}}));
}

TEST_P(ArchiveWriter, ATwelveCharacterNameIsWrittenWithoutTerminatorAndFoundAgain)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    writer.AddFile("ABCDEFGH.BAN", Pattern(50, 9));
    const Bytes output = Save(writer);

    // Record 3 is the first appended entry, after the source's three; all 12 name bytes are
    // characters, with no NUL.
    const std::size_t nameAt = RecordFieldOffset(3, 0);
    EXPECT_EQ(std::string(output.begin() + static_cast<std::ptrdiff_t>(nameAt),
                          output.begin() + static_cast<std::ptrdiff_t>(nameAt + 12)),
              "ABCDEFGH.BAN");
    LvlReader reader(mStorage->Io(), mStorage->PathOf("out.lvl").c_str());
    EXPECT_EQ(reader.FileNameAt(3), "ABCDEFGH.BAN");
    EXPECT_EQ(reader.ReadFile("ABCDEFGH.BAN"), Pattern(50, 9));
    // Lookups compare the first 12 characters: all of them, and no more.
    EXPECT_EQ(reader.ReadFile("ABCDEFGH.BANX"), Pattern(50, 9));
    EXPECT_EQ(reader.ReadFile("ABCDEFGH.BAX"), std::nullopt);
}

TEST_P(ArchiveWriter, ANameOfThirteenCharactersIsRefused)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    ExpectThrowsWithName<IOWriteException>([&] { writer.AddFile("ABCDEFGHI.BAN", Pattern(5)); }, "ABCDEFGHI.BAN");
    // The refused name leaves the queue unchanged, and the exception carries that name.
    EXPECT_TRUE(writer.QueuedFiles().empty());
}

TEST_P(ArchiveWriter, SavingWithAnEmptyQueueWritesNothing)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    std::vector<u8> scratch;
    EXPECT_TRUE(writer.Save(mStorage->Io(), scratch, mStorage->PathOf("out.lvl").c_str()));
    // An empty queue makes Save succeed without creating out.lvl.
    EXPECT_FALSE(mStorage->Exists("out.lvl"));
}

TEST_P(ArchiveWriter, SavingTwiceWritesTheSameArchive)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    writer.AddFile("NEW.DAT", Pattern(10));
    const Bytes once = Save(writer);
    // The queue survives Save, so a second save to the same path gives the same bytes.
    EXPECT_EQ(Save(writer), once);
}

TEST_P(ArchiveWriter, SavingOverTheSourceIsRefusedAndLeavesItIntact)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    writer.AddFile("NEW.DAT", Pattern(10));
    std::vector<u8> scratch;
    const std::string source = mStorage->PathOf("src.lvl");
    // An output path equal to the source path is refused with an IOWriteException carrying that
    // path, and the source bytes stay as built.
    ExpectThrowsWithName<IOWriteException>([&] { writer.Save(mStorage->Io(), scratch, source.c_str()); }, source);
    EXPECT_EQ(mStorage->Get("src.lvl"), BuildArchive({mA, mB, mC}));
}

TEST_P(ArchiveWriter, ReadFileLooksAtTheQueueFirst)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    // A queued empty file counts as present: ReadFile gives empty bytes, not the source's A.DAT
    // and not nothing.
    writer.AddFile("A.DAT", {});
    EXPECT_EQ(writer.ReadFile("A.DAT"), Bytes());
    EXPECT_EQ(writer.ReadFile("B.DAT"), mB.data);
    EXPECT_EQ(writer.ReadFile("NONE.DAT"), std::nullopt);
}

TEST_P(ArchiveWriter, AClosedSourceIsNotOpenAndCannotBeCopied)
{
    LvlWriter writer(mStorage->Io(), mStorage->PathOf("src.lvl").c_str());
    writer.AddFile("NEW.DAT", Pattern(10));
    writer.Close();
    EXPECT_FALSE(writer.IsOpen());
    std::vector<u8> scratch;
    // After Close, Save throws an IOReadException named after A.DAT, the first source entry to
    // copy.
    ExpectThrowsWithName<IOReadException>(
        [&] { writer.Save(mStorage->Io(), scratch, mStorage->PathOf("out.lvl").c_str()); }, "A.DAT");
}

INSTANTIATE_TEST_SUITE_P(Storages, ArchiveWriter, testing::Values(StorageKind::Memory, StorageKind::Disk),
                         [](const auto& info) { return StorageName(info.param); });

// ---------------------------------------------------------------------------------------------
// Sources that hold one name more than once.

TEST(ArchiveWriterDuplicates, EveryEntryIsCopiedFromItsOwnRecord)
{
    // Two entries named DUP.DAT and two with an empty name, each pair of different sizes.
    const std::vector<ArchiveFile> source = {
        {"DUP.DAT", Pattern(100, 1)}, {"", Pattern(10, 2)}, {"DUP.DAT", Pattern(3000, 3)}, {"", Pattern(2500, 4)}};
    // The two entries of each pair differ in size, so copying an entry from the other record of
    // its pair would change the bytes; matching BuildArchive(expected) shows every entry,
    // empty-named ones included, keeps its own data.
    MemoryStorage storage;
    storage.Put("src.lvl", BuildArchive(source));
    LvlWriter writer(storage.Io(), "src.lvl");
    const ArchiveFile added{"NEW.DAT", Pattern(7, 5)};
    writer.AddFile(added.name.c_str(), added.data);
    std::vector<u8> scratch;
    ASSERT_TRUE(writer.Save(storage.Io(), scratch, "out.lvl"));

    std::vector<ArchiveFile> expected = source;
    expected.push_back(added);
    EXPECT_EQ(storage.Get("out.lvl"), BuildArchive(expected));
}

// A source of two entries of one name, the second with a record that cannot be read.
struct UnreadableDuplicateCase {
    const char* name;
    const char* fileName;
    std::uint32_t firstSector;
    std::uint32_t size;
};

// NegativeSize stores -5 in the signed size field; EmptyNameDataPastTheEnd points the second
// empty-named entry at sector 1000, byte 2048000, far past the 7-sector archive.
const UnreadableDuplicateCase kUnreadableDuplicateCases[] = {
    {"NegativeSize", "DUP.DAT", 6, static_cast<std::uint32_t>(-5)},
    {"EmptyNameDataPastTheEnd", "", 1000, 10},
};

class ArchiveWriterUnreadableDuplicate : public testing::TestWithParam<UnreadableDuplicateCase> {};

TEST_P(ArchiveWriterUnreadableDuplicate, MakesSaveThrowWithItsName)
{
    const UnreadableDuplicateCase& row = GetParam();
    Bytes archive = BuildArchive({{row.fileName, Pattern(10, 1)}, {row.fileName, Pattern(10, 2)}});
    // Only the second record (index 1) is patched, at field offsets 12 (first sector) and 20
    // (size); the first entry of the same name stays readable.
    PatchLE(archive, RecordFieldOffset(1, 12), row.firstSector, 4);
    PatchLE(archive, RecordFieldOffset(1, 20), row.size, 4);
    MemoryStorage storage;
    storage.Put("src.lvl", archive);
    LvlWriter writer(storage.Io(), "src.lvl");
    writer.AddFile("NEW.DAT", Pattern(7));
    std::vector<u8> scratch;
    // The exception carries the entry's name, which is the empty string in the second row.
    ExpectThrowsWithName<IOReadException>([&] { writer.Save(storage.Io(), scratch, "out.lvl"); }, row.fileName);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchiveWriterUnreadableDuplicate, testing::ValuesIn(kUnreadableDuplicateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveWriterOnDisk, SavingOverTheSourceUnderAnotherSpellingIsRefused)
{
    DiskStorage storage;
    const Bytes source = BuildArchive({{"A.DAT", Pattern(10)}});
    storage.Put("src.lvl", source);
    LvlWriter writer(storage.Io(), storage.PathOf("src.lvl").c_str());
    writer.AddFile("NEW.DAT", Pattern(10));
    std::vector<u8> scratch;
    // dir/./src.lvl names the same file as the source through a different string, so comparing the
    // two path strings alone would not match them.
    const std::string otherSpelling = (storage.Dir() / "." / "src.lvl").string();
    ExpectThrowsWithName<IOWriteException>([&] { writer.Save(storage.Io(), scratch, otherSpelling.c_str()); },
                                           otherSpelling);
    EXPECT_EQ(storage.Get("src.lvl"), source);
}

TEST(ArchiveWriterSource, AnArchiveThatCannotBeOpenedThrowsWithItsPath)
{
    MemoryStorage storage;
    // A missing archive makes either constructor throw, with the path as the name.
    ExpectThrowsWithName<IOReadException>([&] { LvlWriter writer(storage.Io(), "missing.lvl"); }, "missing.lvl");
    ExpectThrowsWithName<IOReadException>([&] { LvlReader reader(storage.Io(), "missing.lvl"); }, "missing.lvl");
}

TEST(ArchiveWriterSource, FilesAddedToAWriterWhoseSourceIsNotOpenAreNotReportedAsSaved)
{
    MemoryStorage storage;
    // 20 bytes is shorter than the 32-byte header; unlike a missing file, the writer is built
    // without throwing but is not open.
    storage.Put("short.lvl", Pattern(20));
    LvlWriter writer(storage.Io(), "short.lvl");
    EXPECT_FALSE(writer.IsOpen());
    std::vector<u8> scratch;
    EXPECT_TRUE(writer.Save(storage.Io(), scratch, "out.lvl")); // nothing was added yet
    writer.AddFile("NEW.DAT", Pattern(10));
    // AddFile on a writer that is not open drops the file, and Save then returns false and creates
    // no output, so the dropped file is not reported as saved.
    EXPECT_TRUE(writer.QueuedFiles().empty());
    EXPECT_FALSE(writer.Save(storage.Io(), scratch, "out.lvl"));
    EXPECT_FALSE(storage.Exists("out.lvl"));
}

// ---------------------------------------------------------------------------------------------
// Failures while saving, in memory.

enum class FaultOn { Output, Source };

struct SaveFaultCase {
    const char* name;
    FaultOn on;
    TestSupport::MemoryFileIO::Faults faults;
    enum { ReturnsFalse, ThrowsWriteOutput, ThrowsReadFirstFile } expect;
};

// Captureless lambdas in the table convert to this function pointer, so each row sets one field of
// a default Faults.
TestSupport::MemoryFileIO::Faults Fault(void (*set)(TestSupport::MemoryFileIO::Faults&))
{
    TestSupport::MemoryFileIO::Faults faults;
    set(faults);
    return faults;
}

// Offsets follow the output layout: 10 lies in the 32-byte header, 10290 in FIRST.DAT's data at
// sector 5 (10240), and 12288 is where NEW.DAT starts at sector 6. In the source, FIRST.DAT's data
// also starts at 10240.
const SaveFaultCase kSaveFaultCases[] = {
    {"OutputCannotBeOpened", FaultOn::Output, Fault([](auto& f) { f.failOpen = true; }), SaveFaultCase::ReturnsFalse},
    {"OutputIsNotOpen", FaultOn::Output, Fault([](auto& f) { f.openGivesClosedFile = true; }), SaveFaultCase::ReturnsFalse},
    {"HeaderWriteFails", FaultOn::Output, Fault([](auto& f) { f.failWriteFrom = 10; }), SaveFaultCase::ThrowsWriteOutput},
    {"DataWriteFails", FaultOn::Output, Fault([](auto& f) { f.failWriteFrom = 10240 + 50; }), SaveFaultCase::ThrowsWriteOutput},
    {"SecondFileWriteFails", FaultOn::Output, Fault([](auto& f) { f.failWriteFrom = 12288; }), SaveFaultCase::ThrowsWriteOutput},
    {"SeekFails", FaultOn::Output, Fault([](auto& f) { f.failSeekFrom = 10240; }), SaveFaultCase::ThrowsWriteOutput},
    {"PaddingFails", FaultOn::Output, Fault([](auto& f) { f.failPad = true; }), SaveFaultCase::ThrowsWriteOutput},
    {"SourceReadFails", FaultOn::Source, Fault([](auto& f) { f.failReadFrom = 10240 + 5; }), SaveFaultCase::ThrowsReadFirstFile},
    {"SourceSeekFails", FaultOn::Source, Fault([](auto& f) { f.failSeekFrom = 10240; }), SaveFaultCase::ThrowsReadFirstFile},
};

class SaveFaults : public testing::TestWithParam<SaveFaultCase> {};

TEST_P(SaveFaults, AreReported)
{
    const SaveFaultCase& row = GetParam();
    MemoryStorage storage;
    storage.Put("src.lvl", BuildArchive({{"FIRST.DAT", Pattern(100)}}));
    LvlWriter writer(storage.Io(), "src.lvl");
    writer.AddFile("NEW.DAT", Pattern(3000));
    // Faults are set after the writer is built, so the source's index was read without them and
    // only Save meets them.
    storage.Memory().FaultsOf(row.on == FaultOn::Output ? "out.lvl" : "src.lvl") = row.faults;

    std::vector<u8> scratch;
    // An output that cannot be opened or is not open gives false; a failing write, seek or pad on
    // the output throws named after out.lvl; a failing source read or seek throws named after
    // FIRST.DAT.
    switch (row.expect) {
    case SaveFaultCase::ReturnsFalse:
        EXPECT_FALSE(writer.Save(storage.Io(), scratch, "out.lvl"));
        break;
    case SaveFaultCase::ThrowsWriteOutput:
        ExpectThrowsWithName<IOWriteException>([&] { writer.Save(storage.Io(), scratch, "out.lvl"); }, "out.lvl");
        break;
    case SaveFaultCase::ThrowsReadFirstFile:
        ExpectThrowsWithName<IOReadException>([&] { writer.Save(storage.Io(), scratch, "out.lvl"); }, "FIRST.DAT");
        // The header and the index were written before the copy failed.
        EXPECT_GE(storage.Get("out.lvl").size(), 32u + 2 * 24u);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFaults, testing::ValuesIn(kSaveFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Reading malformed archives.

// An archive holding A.DAT and B.DAT (10 bytes each), changed by the row.
struct IndexCase {
    const char* name;
    void (*corrupt)(Bytes&);
    bool opens;
};

// Against a 14336-byte archive: -1 and 0x80000000 are negative as signed counts; 1000000 records
// need 24000032 index bytes and 0x7FFFFFFF records need more than 2^32; IndexCutShort keeps 66
// bytes, one full record and 10 bytes of the second.
const IndexCase kIndexCases[] = {
    {"Intact", [](Bytes&) {}, true},
    {"HeaderTooShort", [](Bytes& a) { a.resize(20); }, false},
    {"EmptyFile", [](Bytes& a) { a.clear(); }, false},
    {"CountMinusOne", [](Bytes& a) { PatchLE(a, 16, 0xFFFFFFFF, 4); }, false},
    {"CountMostNegative", [](Bytes& a) { PatchLE(a, 16, 0x80000000, 4); }, false},
    {"CountBeyondTheFile", [](Bytes& a) { PatchLE(a, 16, 1000000, 4); }, false},
    {"CountOfABillion", [](Bytes& a) { PatchLE(a, 16, 1000000000, 4); }, false},
    {"CountLargestPositive", [](Bytes& a) { PatchLE(a, 16, 0x7FFFFFFF, 4); }, false},
    {"IndexCutShort", [](Bytes& a) { a.resize(32 + 24 + 10); }, false},
    {"CountZero", [](Bytes& a) { PatchLE(a, 16, 0, 4); }, true},
};

class ArchiveIndex : public testing::TestWithParam<std::tuple<bool, IndexCase>> {};

TEST_P(ArchiveIndex, IsTrustedOnlyWhenItFitsTheFile)
{
    // With lengthHidden each case is also run on a file that gives no Length, where only failing
    // reads can reject an index that does not fit.
    const auto [lengthHidden, row] = GetParam();
    MemoryStorage storage;
    Bytes archive = BuildArchive({{"A.DAT", Pattern(10, 1)}, {"B.DAT", Pattern(10, 2)}});
    row.corrupt(archive);
    storage.Put("a.lvl", archive);
    storage.Memory().FaultsOf("a.lvl").hideLength = lengthHidden;

    LvlReader reader(storage.Io(), "a.lvl");
    EXPECT_EQ(reader.IsOpen(), row.opens);
    // A reader that did not open reports no files and finds nothing through either read method.
    if (!row.opens) {
        EXPECT_EQ(reader.FileCount(), 0);
        EXPECT_EQ(reader.ReadFile("A.DAT"), std::nullopt);
        std::vector<u8> out;
        EXPECT_FALSE(reader.ReadFileInto(out, "A.DAT"));
    } else if (reader.FileCount() == 2) {
        EXPECT_EQ(reader.ReadFile("A.DAT"), Pattern(10, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchiveIndex, testing::Combine(testing::Bool(), testing::ValuesIn(kIndexCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "LengthHidden_" : "LengthKnown_") +
                                    std::get<1>(info.param).name;
                         });

// B.DAT's record (index 1) gets the row's first sector and size; A.DAT stays readable.
struct RecordCase {
    const char* name;
    std::uint32_t firstSector;
    std::uint32_t size;
    bool lengthHidden;
};

// B.DAT starts at sector 6 (12288) of a 14336-byte archive: size 2049 ends at 14337, one past the
// end; sector 1000 starts at 2048000; -1 and -5 are negative in their signed fields.
const RecordCase kRecordCases[] = {
    {"SizeReachesOnePastTheEnd", 6, 2049, false},
    {"SizeOfTwoGigabytes", 6, 0x7FFFFFFF, false},
    {"SizeOfTwoGigabytesLengthHidden", 6, 0x7FFFFFFF, true},
    {"NegativeSize", 6, static_cast<std::uint32_t>(-5), false},
    {"SectorPastTheEnd", 1000, 10, false},
    {"SectorPastTheEndLengthHidden", 1000, 10, true},
    {"EmptyFileSectorPastTheEnd", 1000, 0, false},
    {"NegativeSector", static_cast<std::uint32_t>(-1), 10, false},
    {"LargestSector", 0x7FFFFFFF, 10, false},
    // B.DAT would start at sector x 2048 = 2^32 + 10240, whose low 32 bits are A.DAT's start.
    {"SectorBeyond32BitOffsetsLengthHidden", 0x200005, 10, true},
};

class ArchiveRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(ArchiveRecord, PointingOutsideTheArchiveIsNotFound)
{
    const RecordCase& row = GetParam();
    MemoryStorage storage;
    Bytes archive = BuildArchive({{"A.DAT", Pattern(10, 1)}, {"B.DAT", Pattern(10, 2)}});
    // 7 sectors: 5 header sectors, then A.DAT and B.DAT in one sector each.
    ASSERT_EQ(archive.size(), 7u * 2048u);
    PatchLE(archive, RecordFieldOffset(1, 12), row.firstSector, 4);
    PatchLE(archive, RecordFieldOffset(1, 20), row.size, 4);
    storage.Put("a.lvl", archive);
    storage.Memory().FaultsOf("a.lvl").hideLength = row.lengthHidden;

    LvlReader reader(storage.Io(), "a.lvl");
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.ReadFile("B.DAT"), std::nullopt);
    std::vector<u8> out;
    EXPECT_FALSE(reader.ReadFileInto(out, "B.DAT"));
    // A bad record for B.DAT must not stop the reader from serving A.DAT afterwards.
    EXPECT_EQ(reader.ReadFile("A.DAT"), Pattern(10, 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchiveRecord, testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveReader, FindsFilesWhateverTheirSectorLayout)
{
    // PLOP.DAT is stored after OTHER.DAT although it comes first in the index, with unused sectors
    // between and after the files.
    TestSupport::ByteBuilder bytes;
    bytes.U32(10240).U32(0).Tag("Indx").U32(0).S32(2).U32(5).U32(0).U32(0);
    bytes.Text("PLOP.DAT", 12).S32(9).S32(1).S32(700);
    bytes.Text("OTHER.DAT", 12).S32(6).S32(2).S32(3000);
    Bytes archive = bytes.Data();
    // Sector 5 stays zero; OTHER.DAT's 3000 bytes start at 12288 and PLOP.DAT's 700 at 9 x 2048 =
    // 18432, leaving sector 8 and sectors 10 to 11 unused up to the 24576-byte end.
    archive.resize(6 * 2048);
    const Bytes other = Pattern(3000, 4);
    archive.insert(archive.end(), other.begin(), other.end());
    archive.resize(9 * 2048);
    const Bytes plop = Pattern(700, 5);
    archive.insert(archive.end(), plop.begin(), plop.end());
    archive.resize(12 * 2048);

    MemoryStorage storage;
    storage.Put("a.lvl", archive);
    LvlReader reader(storage.Io(), "a.lvl");
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.FileCount(), 2);
    EXPECT_EQ(reader.ReadFile("PLOP.DAT"), plop);
    std::vector<u8> out;
    ASSERT_TRUE(reader.ReadFileInto(out, "OTHER.DAT"));
    EXPECT_EQ(out, other);
    // A strict prefix of a stored name is not a match.
    EXPECT_EQ(reader.ReadFile("PLOP.DA"), std::nullopt);
}

TEST(ArchiveReader, FileNameAtChecksItsIndex)
{
    MemoryStorage storage;
    storage.Put("a.lvl", BuildArchive({{"A.DAT", Pattern(1)}}));
    LvlReader reader(storage.Io(), "a.lvl");
    EXPECT_EQ(reader.FileNameAt(0), "A.DAT");
    // Index 1 is one past the single entry and -1 is negative; both give an empty name rather than
    // failing.
    EXPECT_EQ(reader.FileNameAt(1), "");
    EXPECT_EQ(reader.FileNameAt(-1), "");
}

TEST(ArchiveReader, CloseReleasesTheArchiveAndKeepsTheIndex)
{
    MemoryStorage storage;
    storage.Put("a.lvl", BuildArchive({{"A.DAT", Pattern(1)}}));
    LvlReader reader(storage.Io(), "a.lvl");
    reader.Close();
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.ReadFile("A.DAT"), std::nullopt);
    // The index read when the reader opened survives Close, so names are still served while data
    // reads are not.
    EXPECT_EQ(reader.FileNameAt(0), "A.DAT");
}

TEST(ArchiveReader, AFailingReadGivesNothing)
{
    MemoryStorage storage;
    storage.Put("a.lvl", BuildArchive({{"A.DAT", Pattern(100)}}));
    LvlReader reader(storage.Io(), "a.lvl");
    storage.Memory().FaultsOf("a.lvl").failReadFrom = 10240 + 50;
    EXPECT_EQ(reader.ReadFile("A.DAT"), std::nullopt);
    // Assigning {} clears the read fault, so the next read meets only the seek fault at A.DAT's
    // start, 10240.
    storage.Memory().FaultsOf("a.lvl") = {};
    storage.Memory().FaultsOf("a.lvl").failSeekFrom = 10240;
    EXPECT_EQ(reader.ReadFile("A.DAT"), std::nullopt);
}

} // namespace
