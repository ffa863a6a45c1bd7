/*
 * Runs each IFile behaviour test on in-memory storage and on disk storage through
 * value-parameterized suites, so both storages' IFileIO are held to the same expectations. The
 * fixture builds its Storage from the parameter when it is constructed. Put and Get set and read a
 * file's bytes by name, and PathOf gives the path handed to Open. The PadEOF suite crosses the
 * same two storages with a table of write-then-pad cases at an alignment of 2048.
 */
#include "TestSupport/ArchiveBuilder.hpp"
#include "vexlo_api/Archive/ArchiveTestStorage.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace ArchiveTests;
using TestSupport::Bytes;
using TestSupport::Pattern;
using VexloAPI::IFileIO;

namespace {

class FileInterface : public testing::TestWithParam<StorageKind> {
protected:
    std::unique_ptr<Storage> mStorage = MakeStorage(GetParam());
};

TEST_P(FileInterface, OpenRefusesAModeOutsideTheFour)
{
    mStorage->Put("a.bin", Pattern(10));
    // 4 is one past ReadText's value of 3; the ReadText open that follows succeeds on the same
    // file, so the refusal comes from the mode, not the file.
    EXPECT_EQ(mStorage->Io().Open(mStorage->PathOf("a.bin"), static_cast<IFileIO::Mode>(4)), nullptr);
    EXPECT_NE(mStorage->Io().Open(mStorage->PathOf("a.bin"), IFileIO::Mode::ReadText), nullptr);
}

TEST_P(FileInterface, OpenForReadingGivesNullForAMissingFile)
{
    EXPECT_EQ(mStorage->Io().Open(mStorage->PathOf("missing.bin"), IFileIO::Mode::ReadBytes), nullptr);
}

TEST_P(FileInterface, ReadIntoReadsTheWholeFreshlyOpenedFile)
{
    mStorage->Put("a.bin", Pattern(3000, 5));
    auto file = mStorage->Io().Open(mStorage->PathOf("a.bin"), IFileIO::Mode::ReadBytes);
    ASSERT_NE(file, nullptr);
    std::string text;
    ASSERT_TRUE(file->ReadInto(text));
    EXPECT_EQ(Bytes(text.begin(), text.end()), Pattern(3000, 5));
}

TEST_P(FileInterface, ReadIntoOfAnEmptyFileGivesAnEmptyStringAndTrue)
{
    mStorage->Put("empty.bin", {});
    auto file = mStorage->Io().Open(mStorage->PathOf("empty.bin"), IFileIO::Mode::ReadText);
    ASSERT_NE(file, nullptr);
    std::string text = "old";
    EXPECT_TRUE(file->ReadInto(text));
    EXPECT_EQ(text, "");
}

TEST_P(FileInterface, ReadIntoFromALaterPositionAsksForTooMuchAndFails)
{
    mStorage->Put("a.bin", Pattern(100));
    auto file = mStorage->Io().Open(mStorage->PathOf("a.bin"), IFileIO::Mode::ReadBytes);
    ASSERT_NE(file, nullptr);
    u8 first = 0;
    // After one byte is read the position is 1, so ReadInto asks for all 100 bytes with only 99
    // left.
    ASSERT_TRUE(file->Read(&first, 1));
    std::string text;
    EXPECT_FALSE(file->ReadInto(text));
}

TEST_P(FileInterface, ReadPastTheEndFails)
{
    const Bytes data = Pattern(10);
    mStorage->Put("a.bin", data);
    auto file = mStorage->Io().Open(mStorage->PathOf("a.bin"), IFileIO::Mode::ReadBytes);
    ASSERT_NE(file, nullptr);
    // Eleven bytes hold the read that asks for one byte more than the 10-byte file holds; the read
    // after Seek(4) takes exactly the 6 remaining bytes.
    Bytes buffer(11);
    EXPECT_TRUE(file->Seek(4));
    EXPECT_TRUE(file->Read(buffer.data(), 6));
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 6), Bytes(data.begin() + 4, data.end()));
    EXPECT_TRUE(file->Seek(0));
    EXPECT_FALSE(file->Read(buffer.data(), 11));
    // The short read leaves the reported length at 10.
    EXPECT_EQ(file->Length(), std::optional<u64>(10));
}

TEST_P(FileInterface, WriteTextCreatesTheFile)
{
    {
        auto file = mStorage->Io().Open(mStorage->PathOf("map.json"), IFileIO::Mode::WriteText);
        ASSERT_NE(file, nullptr);
        const std::string text = "{}";
        EXPECT_TRUE(file->Write(reinterpret_cast<const u8*>(text.data()), text.size()));
    }
    EXPECT_EQ(mStorage->Get("map.json"), Bytes({'{', '}'}));
}

INSTANTIATE_TEST_SUITE_P(Storages, FileInterface, testing::Values(StorageKind::Memory, StorageKind::Disk),
                         [](const auto& info) { return StorageName(info.param); });

// PadEOF: the bytes written, where the position is moved to before padding, and the length after.
struct PadCase {
    const char* name;
    std::size_t written;
    std::optional<std::size_t> seekTo;
    std::size_t expectedLength;
};

// Worked rows at alignment 2048: 10 bytes then Seek(3000) rounds 3000 up to 4096; 5000 bytes then
// Seek(100) rounds to 2048, which is below the length of 5000, so nothing changes; 2048 bytes
// written leave the position on a boundary and add nothing.
const PadCase kPadCases[] = {
    {"OneByteGrowsToASector", 1, std::nullopt, 2048},
    {"LastByteBeforeABoundaryGetsOneZero", 2047, std::nullopt, 2048},
    {"ExactlyOnABoundaryAddsNothing", 2048, std::nullopt, 2048},
    {"PositionPastTheEndExtendsToIt", 2048, 4096, 4096},
    {"PositionPastTheEndRoundsUp", 10, 3000, 4096},
    {"PositionBeforeTheEndChangesNothing", 5000, 100, 5000},
    {"EmptyFileStaysEmpty", 0, std::nullopt, 0},
};

class PadEOF : public testing::TestWithParam<std::tuple<StorageKind, PadCase>> {};

TEST_P(PadEOF, ExtendsWithZerosToTheRoundedPosition)
{
    const auto [kind, row] = GetParam();
    auto storage = MakeStorage(kind);
    {
        auto file = storage->Io().Open(storage->PathOf("pad.bin"), IFileIO::Mode::WriteBytes);
        ASSERT_NE(file, nullptr);
        const Bytes data = Pattern(row.written, 1);
        ASSERT_TRUE(file->Write(data.data(), data.size()));
        if (row.seekTo) {
            ASSERT_TRUE(file->Seek(*row.seekTo));
        }
        ASSERT_TRUE(file->PadEOF(2048));
    }
    const Bytes result = storage->Get("pad.bin");
    // Beyond the length, the next checks require the written prefix to be intact and every byte
    // after it, including the gap between the old end and a seek position, to be zero.
    ASSERT_EQ(result.size(), row.expectedLength);
    const Bytes written = Pattern(row.written, 1);
    EXPECT_TRUE(std::equal(written.begin(), written.end(), result.begin()));
    EXPECT_TRUE(std::all_of(result.begin() + static_cast<std::ptrdiff_t>(row.written), result.end(),
                            [](u8 byte) { return byte == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Cases, PadEOF,
                         testing::Combine(testing::Values(StorageKind::Memory, StorageKind::Disk), testing::ValuesIn(kPadCases)),
                         [](const auto& info) {
                             return std::string(StorageName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
