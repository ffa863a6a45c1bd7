/*
 * Tests how LvlReader and LvlWriter tell a name the index lacks from a listed file that cannot be
 * read. Each case is an in-memory archive of two files, with a seek or read fault set on the
 * MemoryFileIO, or bytes patched, before the reader opens it. LookupCase rows check LookUpFileInto
 * and the two plain lookups. IndexCase rows check which broken headers or indexes count as failed
 * reads.
 */
#include "TestSupport/ArchiveBuilder.hpp"
#include "TestSupport/MemoryFileIO.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/Archive/LvlWriter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Looking a file up by name tells a name the index lacks from a listed file that cannot be read;
// the plain lookups keep answering only whether the file was read.
namespace {

using TestSupport::BuildArchive;
using TestSupport::Bytes;
using TestSupport::MemoryFileIO;
using TestSupport::Pattern;
using TestSupport::PatchLE;
using TestSupport::RecordFieldOffset;
using VexloAPI::LvlLookup;
using VexloAPI::LvlReader;
using VexloAPI::LvlWriter;

// FIRST.DAT (3000 bytes) at sector 5, SECOND.DAT (10 bytes) at sector 7.
constexpr std::size_t kSecondStart = 7 * 2048;

Bytes TwoFiles()
{
    // With 2048-byte sectors the 3000 bytes of FIRST.DAT fill sectors 5 and 6, which puts
    // SECOND.DAT at sector 7.
    return BuildArchive({{"FIRST.DAT", Pattern(3000, 1)}, {"SECOND.DAT", Pattern(10, 2)}});
}

// A failed EXPECT_EQ then prints a readable name rather than a raw enum value; "?" is reached only
// for a value outside the three enumerators.
std::string Name(LvlLookup lookup)
{
    switch (lookup) {
    case LvlLookup::Read:
        return "Read";
    case LvlLookup::NotListed:
        return "NotListed";
    case LvlLookup::ReadFailed:
        return "ReadFailed";
    }
    return "?";
}

struct LookupCase {
    std::string name;
    // Runs before the archive is stored under a.lvl, so any bytes it patches are in place when the
    // reader opens it.
    std::function<void(MemoryFileIO&, Bytes&)> setUp;
    // Closing keeps the index, so a listed name still counts as listed but has no file to read
    // from.
    bool closeReader;
    std::string file;
    LvlLookup expected;
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

class Lookups : public testing::TestWithParam<LookupCase> {};

TEST_P(Lookups, TellAMissingNameFromAFailedRead)
{
    const LookupCase& c = GetParam();
    MemoryFileIO io;
    Bytes archive = TwoFiles();
    c.setUp(io, archive);
    io.Put("a.lvl", archive);
    LvlReader reader(io, "a.lvl");
    // No case stops the archive from opening; every fault lands after the index.
    ASSERT_TRUE(reader.IsOpen());
    if (c.closeReader) {
        reader.Close();
    }

    std::vector<std::uint8_t> out;
    EXPECT_EQ(Name(reader.LookUpFileInto(out, c.file.c_str())), Name(c.expected));
    // Every case that expects Read looks up SECOND.DAT.
    if (c.expected == LvlLookup::Read) {
        EXPECT_EQ(out, Pattern(10, 2));
    }
    // The plain lookups say only whether the file was read.
    std::vector<std::uint8_t> plain;
    EXPECT_EQ(reader.ReadFileInto(plain, c.file.c_str()), c.expected == LvlLookup::Read);
    EXPECT_EQ(reader.ReadFile(c.file.c_str()).has_value(), c.expected == LvlLookup::Read);
}

const auto kNoFault = [](MemoryFileIO&, Bytes&) {};

// ReadFails faults 4 bytes into SECOND.DAT, so the read starts but cannot finish.
// RecordRunsPastTheArchive writes 1048576 into record 1's size field, and ReadRecord refuses it
// before reading. ReaderClosedNameNotListed shows that the name search runs before the open check.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lookups,
    testing::Values(
        LookupCase{"Listed", kNoFault, false, "SECOND.DAT", LvlLookup::Read},
        LookupCase{"NotListed", kNoFault, false, "THIRD.DAT", LvlLookup::NotListed},
        LookupCase{"SeekFails", [](MemoryFileIO& io, Bytes&) { io.FaultsOf("a.lvl").failSeekFrom = kSecondStart; },
                   false, "SECOND.DAT", LvlLookup::ReadFailed},
        LookupCase{"ReadFails", [](MemoryFileIO& io, Bytes&) { io.FaultsOf("a.lvl").failReadFrom = kSecondStart + 4; },
                   false, "SECOND.DAT", LvlLookup::ReadFailed},
        LookupCase{"RecordRunsPastTheArchive",
                   [](MemoryFileIO&, Bytes& archive) { PatchLE(archive, RecordFieldOffset(1, 20), 1u << 20, 4); },
                   false, "SECOND.DAT", LvlLookup::ReadFailed},
        LookupCase{"ReaderClosed", kNoFault, true, "SECOND.DAT", LvlLookup::ReadFailed},
        LookupCase{"ReaderClosedNameNotListed", kNoFault, true, "THIRD.DAT", LvlLookup::NotListed}),
    [](const auto& info) { return info.param.name; });

// The writer's lookup takes a queued file first, whatever the source archive's copy.
TEST(WriterLookups, TakeTheQueueFirstThenTellMissingFromFailed)
{
    MemoryFileIO io;
    io.Put("a.lvl", TwoFiles());
    // A seek to FIRST.DAT at 10240 lies below kSecondStart, so only SECOND.DAT is unreadable.
    io.FaultsOf("a.lvl").failSeekFrom = kSecondStart;
    LvlWriter writer(io, "a.lvl");

    std::vector<std::uint8_t> out;
    EXPECT_EQ(Name(writer.LookUpFileInto(out, "SECOND.DAT")), "ReadFailed");
    EXPECT_EQ(Name(writer.LookUpFileInto(out, "NEW.DAT")), "NotListed");
    EXPECT_EQ(Name(writer.LookUpFileInto(out, "FIRST.DAT")), "Read");
    EXPECT_EQ(out, Pattern(3000, 1));

    // Queued files are answered before the source is consulted, so the faulted SECOND.DAT now
    // reads, and so does the empty NEW.DAT.
    writer.AddFile("SECOND.DAT", Pattern(6, 4));
    writer.AddFile("NEW.DAT", {});
    EXPECT_EQ(Name(writer.LookUpFileInto(out, "SECOND.DAT")), "Read");
    EXPECT_EQ(out, Pattern(6, 4));
    EXPECT_EQ(Name(writer.LookUpFileInto(out, "NEW.DAT")), "Read");
    // out held the 6 bytes of SECOND.DAT before this; the lookup replaces them rather than
    // appending.
    EXPECT_TRUE(out.empty());
}

struct IndexCase {
    std::string name;
    std::function<void(MemoryFileIO&, Bytes&)> setUp;
    bool open;
    bool indexReadFailed;
    friend void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }
};

class IndexReads : public testing::TestWithParam<IndexCase> {};

// A header or index that the file holds but that cannot be read is a failed read; a file too
// short for them is no level archive.
TEST_P(IndexReads, TellAFailedReadFromAFileThatIsNoArchive)
{
    const IndexCase& c = GetParam();
    MemoryFileIO io;
    Bytes archive = TwoFiles();
    c.setUp(io, archive);
    io.Put("a.lvl", archive);
    const LvlReader reader(io, "a.lvl");
    EXPECT_EQ(reader.IsOpen(), c.open);
    EXPECT_EQ(reader.IndexReadFailed(), c.indexReadFailed);
}

// Byte 10 lies inside the header, and byte 40 lies among the table's 24-byte records after the
// 32-byte header. The 20-byte file and the file count of 100000 at offset 16 are both rejected by
// length checks before any read.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexReads,
    testing::Values(
        IndexCase{"Readable", [](MemoryFileIO&, Bytes&) {}, true, false},
        IndexCase{"HeaderReadFails", [](MemoryFileIO& io, Bytes&) { io.FaultsOf("a.lvl").failReadFrom = 10; }, false,
                  true},
        IndexCase{"TableReadFails", [](MemoryFileIO& io, Bytes&) { io.FaultsOf("a.lvl").failReadFrom = 40; }, false,
                  true},
        IndexCase{"ShorterThanAHeader", [](MemoryFileIO&, Bytes& archive) { archive.resize(20); }, false, false},
        IndexCase{"TableLongerThanTheFile",
                  [](MemoryFileIO&, Bytes& archive) { PatchLE(archive, 16, 100000, 4); }, false, false},
        IndexCase{"LengthUnknownAndReadFails",
                  [](MemoryFileIO& io, Bytes&) {
                      io.FaultsOf("a.lvl").failReadFrom = 10;
                      // With no length the reader skips its size checks. The failed header read
                      // then cannot be told from a short file, so IndexReadFailed stays false.
                      io.FaultsOf("a.lvl").hideLength = true;
                  },
                  false, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
