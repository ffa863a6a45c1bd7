/*
 * Checks ChunkedLvlFile against streams assembled by ChunkStreamBuilder rather than by the
 * library's own writer. It covers rejection of malformed streams, which chunks survive a failed
 * read, round trips through Read and Data, where AddChunk places or replaces a chunk, and how the
 * two lookups choose. Chunk lists are compared as (type, id) pairs, and data comes from Pattern so
 * that each chunk's bytes can be told apart.
 */
#include "TestSupport/ArchiveBuilder.hpp"
#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using TestSupport::Bytes;
using TestSupport::ChunkStreamBuilder;
using TestSupport::Pattern;
using VexloAPI::ChunkedLvlFile;
using VexloAPI::IOReadPastEOFException;
using VexloAPI::LvlFileChunk;

namespace {

// A chunk's type and id, for comparing chunk lists.
using TypeAndId = std::pair<u32, u32>;

std::vector<TypeAndId> TypesAndIds(const ChunkedLvlFile& file)
{
    std::vector<TypeAndId> out;
    for (const LvlFileChunk& chunk : file.mChunks) {
        out.emplace_back(chunk.mType, chunk.mId);
    }
    return out;
}

// Builds a chunk with both reserved fields 0 and mDataSize matching the data, so it can be placed
// directly into mChunks without going through AddChunk.
LvlFileChunk MakeChunk(u32 type, u32 id, Bytes data)
{
    return LvlFileChunk{static_cast<u32>(data.size()), 0, 0, type, id, std::move(data)};
}

constexpr u32 kPath = VexloAPI::kChunkTagPath;
constexpr u32 kAnim = VexloAPI::kChunkTagAnim;
constexpr u32 kBits = VexloAPI::kChunkTagBits;
constexpr u32 kEnd = VexloAPI::kChunkTagEnd;

TEST(ChunkTags, AreTheFourCharactersFirstInTheLowestByte)
{
    EXPECT_EQ(VexloAPI::kChunkTagPath, 0x68746150u);
    EXPECT_EQ(VexloAPI::kChunkTagPathInfo, 0x50787464u);
    EXPECT_EQ(VexloAPI::kChunkTagBits, 0x73746942u);
    EXPECT_EQ(VexloAPI::kChunkTagFG1, 0x20314746u);
    EXPECT_EQ(VexloAPI::kChunkTagAnim, 0x6D696E41u);
    EXPECT_EQ(VexloAPI::kChunkTagEnd, 0x21646E45u);
}

// Streams that Read must reject.
struct MalformedCase {
    const char* name;
    Bytes stream;
};

// Empty and FifteenBytes fail on the first header. Sizes 8 and 15 fall in the forbidden range 1 to
// 15. A size of 116 promises 100 data bytes where only 99 follow, and 0xFFFFFFFF promises far more
// than the 10 present. In the last case, only 10 bytes remain after a complete chunk, too few for
// a 16-byte header.
const MalformedCase kMalformedCases[] = {
    {"Empty", {}},
    {"FifteenBytes", Bytes(15, 0)},
    {"SizeOfEight", ChunkStreamBuilder().Raw(8, "Anim", 1, {}).End().Data()},
    {"SizeOfFifteen", ChunkStreamBuilder().Raw(15, "Anim", 1, {}).End().Data()},
    {"SizeClaimsMoreThanRemains", ChunkStreamBuilder().Raw(16 + 100, "Anim", 1, Pattern(99)).Data()},
    {"LargestSize", ChunkStreamBuilder().Raw(0xFFFFFFFF, "Anim", 1, Pattern(10)).Data()},
    {"SecondHeaderCutShort", ChunkStreamBuilder().Chunk("Anim", 1, Pattern(4)).Trailing(Pattern(10)).Data()},
};

class MalformedChunkStream : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedChunkStream, ThrowsReadPastEOF)
{
    EXPECT_THROW(ChunkedLvlFile file(GetParam().stream), IOReadPastEOFException);
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedChunkStream, testing::ValuesIn(kMalformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first chunk is complete and gets appended; the second one's size of 8 throws, leaving only
// (Anim, 1).
TEST(ChunkStream, AFailedReadKeepsTheChunksBeforeTheBadOne)
{
    ChunkedLvlFile file;
    const Bytes stream = ChunkStreamBuilder().Chunk("Anim", 1, Pattern(4)).Raw(8, "Anim", 2, {}).Data();
    EXPECT_THROW(file.Read(stream), IOReadPastEOFException);
    EXPECT_EQ(TypesAndIds(file), (std::vector<TypeAndId>{{kAnim, 1}}));
}

TEST(ChunkStream, ChunksOfSizeZeroAndSixteenHaveNoData)
{
    const Bytes stream = ChunkStreamBuilder()
                             .Raw(0, "Anim", 1, {})
                             .Raw(16, "Anim", 2, {})
                             .Chunk("Path", 3, Pattern(3))
                             .End()
                             .Data();
    // Sizes 0 and 16 both read as empty data with mDataSize 0.
    const ChunkedLvlFile file(stream);
    ASSERT_EQ(file.mChunks.size(), 4u);
    EXPECT_EQ(file.mChunks[0].mDataSize, 0u);
    EXPECT_EQ(file.mChunks[1].mDataSize, 0u);
    EXPECT_TRUE(file.mChunks[1].mData.empty());
    EXPECT_EQ(file.mChunks[2].mData, Pattern(3));
    EXPECT_EQ(file.mChunks[2].mDataSize, 3u);
    // The size-16 chunk comes back with size 0.
    EXPECT_EQ(file.Data(), ChunkStreamBuilder()
                               .Raw(0, "Anim", 1, {})
                               .Raw(0, "Anim", 2, {})
                               .Chunk("Path", 3, Pattern(3))
                               .End()
                               .Data());
}

// Reading and then writing a stream of data-bearing chunks gives back the same bytes, the final
// End chunk's header included. The FG1 id 384511 needs more than 16 bits.
TEST(ChunkStream, ReadThenDataReproducesTheStream)
{
    const Bytes stream =
        ChunkStreamBuilder().Chunk("Bits", 1501, Pattern(300)).Chunk("FG1 ", 1501 * 256 + 255, Pattern(17)).End(7).Data();
    EXPECT_EQ(ChunkedLvlFile(stream).Data(), stream);
}

// Read stops at "End!", so the trailing bytes and the size-8 chunk after them, which would
// otherwise throw, are never parsed.
TEST(ChunkStream, BytesAfterEndAreIgnoredAndNotWrittenBack)
{
    const ChunkStreamBuilder valid = ChunkStreamBuilder().Chunk("Anim", 5, Pattern(8)).End();
    ChunkStreamBuilder withTrailing = valid;
    withTrailing.Trailing(Pattern(5)).Raw(8, "Anim", 9, {});
    const ChunkedLvlFile file(withTrailing.Data());
    EXPECT_EQ(TypesAndIds(file), (std::vector<TypeAndId>{{kAnim, 5}, {kEnd, 0}}));
    EXPECT_EQ(file.Data(), valid.Data());
}

// Offsets 4 and 6 are the first header's two reserved u16 fields. Read skips them, so the output
// matches the unpatched stream.
TEST(ChunkStream, ReservedFieldsAreReadAsZeroAndWrittenAsZero)
{
    const Bytes clean = ChunkStreamBuilder().Chunk("Anim", 5, Pattern(8)).End().Data();
    Bytes stream = clean;
    TestSupport::PatchLE(stream, 4, 0x1234, 2);
    TestSupport::PatchLE(stream, 6, 0xABCD, 2);
    EXPECT_EQ(ChunkedLvlFile(stream).Data(), clean);
}

// Without "End!", Read stops when the reader reaches the end, here right after the data-less
// second chunk's header.
TEST(ChunkStream, MayEndWithoutAnEndChunk)
{
    const Bytes stream = ChunkStreamBuilder().Chunk("Path", 1, Pattern(8)).Chunk("Path", 2, {}).Data();
    const ChunkedLvlFile file(stream);
    EXPECT_EQ(TypesAndIds(file), (std::vector<TypeAndId>{{kPath, 1}, {kPath, 2}}));
    EXPECT_EQ(file.Data(), stream);
}

// Read does not clear mChunks first, so the second stream's chunks follow the first one's.
TEST(ChunkStream, ReadAppendsToTheChunksAlreadyThere)
{
    ChunkedLvlFile file(ChunkStreamBuilder().Chunk("Path", 1, Pattern(2)).Data());
    file.Read(ChunkStreamBuilder().Chunk("Path", 2, Pattern(2)).End().Data());
    EXPECT_EQ(TypesAndIds(file), (std::vector<TypeAndId>{{kPath, 1}, {kPath, 2}, {kEnd, 0}}));
}

TEST(ChunkStream, AnEmptyFileWritesNothing)
{
    EXPECT_TRUE(ChunkedLvlFile().Data().empty());
}

// AddChunk: the list before, the chunk added, the list after.
struct AddCase {
    const char* name;
    std::vector<TypeAndId> before;
    TypeAndId added;
    std::vector<TypeAndId> after;
};

// Each row covers one branch of AddChunk. There is a plain append on an empty list or on one not
// ending in "End!", an insertion before a last "End!", and a replacement by id that ignores the
// type and touches only the first match.
const AddCase kAddCases[] = {
    {"IntoAnEmptyFileAppendsWithoutEnd", {}, {kAnim, 7}, {{kAnim, 7}}},
    {"BeforeAFinalEnd", {{kPath, 1}, {kEnd, 0}}, {kAnim, 7}, {{kPath, 1}, {kAnim, 7}, {kEnd, 0}}},
    {"AfterTheLastChunkWithoutEnd", {{kPath, 1}}, {kAnim, 7}, {{kPath, 1}, {kAnim, 7}}},
    {"AfterAnEndThatIsNotLast", {{kEnd, 0}, {kPath, 1}}, {kAnim, 7}, {{kEnd, 0}, {kPath, 1}, {kAnim, 7}}},
    {"ReplacingTheSameIdInPlace", {{kAnim, 7}, {kPath, 1}, {kEnd, 0}}, {kAnim, 7}, {{kAnim, 7}, {kPath, 1}, {kEnd, 0}}},
    {"ReplacingAChunkOfAnotherTypeWithTheSameId", {{kPath, 1}, {kBits, 7}, {kEnd, 0}}, {kAnim, 7}, {{kPath, 1}, {kAnim, 7}, {kEnd, 0}}},
    {"ReplacingOnlyTheFirstOfTwoWithTheId", {{kPath, 7}, {kBits, 7}}, {kAnim, 7}, {{kAnim, 7}, {kBits, 7}}},
};

class AddChunk : public testing::TestWithParam<AddCase> {};

// The existing chunks are pushed straight into mChunks. ChunkByType then finds the added chunk,
// because in every row it is the only Anim after the call, including where it replaces (Anim, 7).
TEST_P(AddChunk, PlacesOrReplacesTheChunk)
{
    const AddCase& row = GetParam();
    ChunkedLvlFile file;
    for (const auto& [type, id] : row.before) {
        file.mChunks.push_back(MakeChunk(type, id, Pattern(4, static_cast<u8>(id))));
    }
    file.AddChunk(MakeChunk(row.added.first, row.added.second, Pattern(9, 99)));
    EXPECT_EQ(TypesAndIds(file), row.after);
    const auto added = file.ChunkByType(row.added.first);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->mData, Pattern(9, 99));
    EXPECT_EQ(added->mDataSize, 9u);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddChunk, testing::ValuesIn(kAddCases), [](const auto& info) { return std::string(info.param.name); });

// Id 40 is held by both a Bits and an FG1 chunk, and type Anim by ids 41 and 42. Each time, the
// first chunk in list order wins.
TEST(ChunkLookup, ByIdIgnoresTheTypeAndByTypeTakesTheFirst)
{
    const ChunkedLvlFile file(ChunkStreamBuilder()
                                  .Chunk("Bits", 40, Pattern(3, 1))
                                  .Chunk("Anim", 41, Pattern(3, 2))
                                  .Chunk("Anim", 42, Pattern(3, 3))
                                  .Chunk("FG1 ", 40, Pattern(3, 4))
                                  .End()
                                  .Data());
    ASSERT_TRUE(file.ChunkById(40));
    EXPECT_EQ(file.ChunkById(40)->mType, kBits);
    ASSERT_TRUE(file.ChunkByType(kAnim));
    EXPECT_EQ(file.ChunkByType(kAnim)->mId, 41u);
    EXPECT_FALSE(file.ChunkById(43));
    EXPECT_FALSE(file.ChunkByType(kPath));
}

// Editing the returned copy must leave the stored chunk's data unchanged.
TEST(ChunkLookup, ReturnsIndependentCopies)
{
    const ChunkedLvlFile file(ChunkStreamBuilder().Chunk("Anim", 1, Pattern(3)).Data());
    auto copy = file.ChunkById(1);
    ASSERT_TRUE(copy);
    copy->mData[0] = 0xEE;
    EXPECT_EQ(file.mChunks[0].mData, Pattern(3));
}

} // namespace
