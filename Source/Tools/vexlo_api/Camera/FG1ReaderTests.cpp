/*
 * Tests ApiFG1Reader's block walk and its conversion of layers into images, building chunks block
 * by block with TestSupport::Fg1Blocks. Parameterised suites check which pixels each block kind
 * paints on the 640 by 240 layer masks, which malformed chunks throw CorruptDataException carrying
 * the given name and which throw IOReadPastEOFException, and which image each layer index lands in
 * per format. Robustness tests cut and randomly damage one chunk that holds every block type.
 * Merge tests build whole camera files and check that layer chunks are walked in file order and
 * that the library form always uses row masks.
 */
#include "vexlo_api/Camera/ApiFG1Reader.hpp"

#include "CameraTestHelpers.hpp"
#include "TestSupport/CameraBuilder.hpp"
#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace CameraTests;
using TestSupport::Fg1Blocks;
using VexloAPI::ApiFG1Reader;
using Format = VexloAPI::BaseFG1Reader::FG1Format;

using LayerMasks = std::array<LayerMask, 4>;

// One empty mask per layer index; each case sets into these only the pixels it expects painted.
LayerMasks EmptyMasks() { return {EmptyMask(), EmptyMask(), EmptyMask(), EmptyMask()}; }

// A pixel counts as painted only when it is 0xFFFF; any other nonzero value fails the expectation
// and still counts as unpainted.
LayerMask MaskOf(const ApiFG1Reader& reader, u32 layer)
{
    const std::span<const u16> pixels = reader.LayerPixels(layer);
    LayerMask mask(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        EXPECT_TRUE(pixels[i] == 0 || pixels[i] == 0xFFFF);
        mask[i] = pixels[i] == 0xFFFF;
    }
    return mask;
}

// One game-form chunk and the layers it paints.
struct BlockCase {
    const char* mName;
    Format mFormat;
    // The test appends the end block itself, so a case's blocks never include it.
    std::function<Fg1Blocks()> mBlocks; // without the end block
    std::function<void(LayerMasks&)> mExpected;
    // Expected LayerUsed per index; it can be true for a layer that paints no pixel.
    std::array<bool, 4> mUsed;
    friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.mName; }
};

class LayerBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(LayerBlocks, PaintTheirPixels)
{
    const BlockCase& c = GetParam();
    ApiFG1Reader reader(c.mFormat);
    // The case's blocks are closed with End() before the chunk is built, and the reader starts
    // fresh for each case.
    reader.Iterate(c.mBlocks().End().GameChunk());
    LayerMasks expected = EmptyMasks();
    c.mExpected(expected);
    for (u32 layer = 0; layer < 4; ++layer) {
        EXPECT_EQ(reader.LayerUsed(layer), c.mUsed[layer]) << "layer " << layer;
        EXPECT_EQ(MaskOf(reader, layer), expected[layer]) << "layer " << layer;
    }
}

// One all-ones row mask for each of the 16 rows of a 16-row mask block.
const std::vector<u32> kAllOnes16(16, 0xFFFFFFFF);

INSTANTIATE_TEST_SUITE_P(
    Blocks, LayerBlocks,
    testing::Values(
        BlockCase{"MasksMarkColumnsFromTheLowestBit", Format::RowMasks,
                  [] { return Fg1Blocks().MaskBlock(1, 32, 16, 32, 2, {0x00000001, 0x80000005}); },
                  [](LayerMasks& m) {
                      Set(m[1], 32, 16);
                      // Mask 0x80000005 on row 17 has bits 0, 2 and 31 set; bit 0 is the block's
                      // first column, so they land at x = 32, 34 and 63.
                      Set(m[1], 32, 17), Set(m[1], 34, 17), Set(m[1], 63, 17);
                  },
                  {false, true, false, false}},
        BlockCase{"MasksClipAtTheRightEdge", Format::RowMasks,
                  [] { return Fg1Blocks().MaskBlock(0, 620, 0, 32, 1, {0xFFFFFFFF}); },
                  [](LayerMasks& m) { SetRect(m[0], 620, 0, 640, 1); }, {true, false, false, false}},
        BlockCase{"MasksClipAtTheBottomEdge", Format::RowMasks,
                  [] { return Fg1Blocks().MaskBlock(2, 0, 230, 32, 16, kAllOnes16); },
                  [](LayerMasks& m) { SetRect(m[2], 0, 230, 32, 240); }, {false, false, true, false}},
        BlockCase{"MasksRepeatBeyond32Columns", Format::RowMasks,
                  [] { return Fg1Blocks().MaskBlock(3, 0, 0, 70, 1, {0x3}); },
                  [](LayerMasks& m) {
                      // Mask 0x3 sets columns 0 and 1 of each 32-column span, so a 70-wide block
                      // repeats it at 32-33 and 64-65 and leaves 66-69 clear.
                      for (const int x : {0, 1, 32, 33, 64, 65}) {
                          Set(m[3], x, 0);
                      }
                  },
                  {false, false, false, true}},
        BlockCase{"NegativeXPaintsNothingButMarksTheLayerUsed", Format::RowMasks,
                  [] { return Fg1Blocks().MaskBlock(3, -4, 0, 32, 1, {0xFFFFFFFF}); }, [](LayerMasks&) {},
                  {false, false, false, true}},
        BlockCase{"PixelValuesMarkNonZeroPixels", Format::PixelValues,
                  [] { return Fg1Blocks().PixelBlock(0, 10, 5, 3, 2, {1, 0, 2, 0, 0x8000, 0}); },
                  [](LayerMasks& m) { Set(m[0], 10, 5), Set(m[0], 12, 5), Set(m[0], 11, 6); },
                  {true, false, false, false}},
        // The clipped pixels of row 0 still take their values, so row 1 reads its own.
        BlockCase{"PixelValuesAdvanceOverClippedPixels", Format::PixelValues,
                  [] { return Fg1Blocks().PixelBlock(1, 638, 0, 4, 2, {1, 0, 1, 1, 0, 1, 0, 0}); },
                  [](LayerMasks& m) { Set(m[1], 638, 0), Set(m[1], 639, 1); }, {false, true, false, false}},
        BlockCase{"PixelValuesClipAtTheBottomEdge", Format::PixelValues,
                  [] { return Fg1Blocks().PixelBlock(2, 5, 239, 1, 3, {1, 1, 1}); },
                  [](LayerMasks& m) { Set(m[2], 5, 239); }, {false, false, true, false}},
        BlockCase{"NegativeYConsumesItsValues", Format::PixelValues,
                  [] { return Fg1Blocks().PixelBlock(0, 0, -4, 2, 2, {1, 1, 1, 1}).PixelBlock(0, 5, 5, 1, 1, {1}); },
                  [](LayerMasks& m) { Set(m[0], 5, 5); }, {true, false, false, false}},
        BlockCase{"FullBlocksClipAtBothEdges", Format::RowMasks,
                  [] { return Fg1Blocks().FullBlock(2, 600, 230, 100, 100).FullBlock(1, 0, 0, 32, 16); },
                  [](LayerMasks& m) { SetRect(m[2], 600, 230, 640, 240), SetRect(m[1], 0, 0, 32, 16); },
                  {false, true, true, false}},
        BlockCase{"FullBlockWithNegativeCornerPaintsNothing", Format::PixelValues,
                  [] { return Fg1Blocks().FullBlock(0, 10, -1, 8, 8); }, [](LayerMasks&) {},
                  {true, false, false, false}},
        BlockCase{"CompressedRunThenMoreBlocks", Format::PixelValues,
                  [] {
                      // 256 values for a 16 by 16 pixel block.
                      std::vector<u16> values(16 * 16);
                      for (std::size_t i = 0; i < values.size(); ++i) {
                          // Every third value is zero, so indexes 0, 3, 6 and so on stay unpainted
                          // and the rest are painted.
                          values[i] = static_cast<u16>(i % 3 == 0 ? 0 : 0x1234);
                      }
                      Fg1Blocks inner;
                      inner.PixelBlock(1, 100, 100, 16, 16, values).FullBlock(3, 0, 0, 8, 8);
                      // Full blocks before and after the run check that the chunk resumes past the
                      // packed bytes and that blocks inside the run are handed on like any other.
                      return Fg1Blocks().FullBlock(0, 630, 0, 10, 1).CompressedRun(inner).FullBlock(2, 300, 200, 4, 4);
                  },
                  [](LayerMasks& m) {
                      // x 630 plus width 10 reaches exactly the right edge at 640, so nothing is
                      // clipped.
                      SetRect(m[0], 630, 0, 640, 1);
                      for (int i = 0; i < 256; ++i) {
                          if (i % 3 != 0) {
                              // Value i sits at column i % 16 and row i / 16 of the block at (100,
                              // 100); for example i = 17 paints (101, 101).
                              Set(m[1], 100 + i % 16, 100 + i / 16);
                          }
                      }
                      SetRect(m[3], 0, 0, 8, 8);
                      SetRect(m[2], 300, 200, 304, 204);
                  },
                  {true, true, true, true}},
        BlockCase{"CompressedRunOfLiterals", Format::PixelValues,
                  [] {
                      TestSupport::LayerCompressorOptions literalsOnly;
                      // The same blocks are packed once without back-references and once with
                      // default options; both runs must unpack to the same two pixels.
                      literalsOnly.mUseBackReferences = false;
                      Fg1Blocks inner;
                      inner.PixelBlock(2, 1, 2, 2, 1, {7, 7});
                      return Fg1Blocks().CompressedRun(inner, literalsOnly).CompressedRun(inner);
                  },
                  [](LayerMasks& m) { Set(m[2], 1, 2), Set(m[2], 2, 2); }, {false, false, true, false}}),
    [](const auto& info) { return std::string(info.param.mName); });

// Blocks that leave the chunk, break its structure or use what the format lacks.
struct MalformedCase {
    const char* mName;
    Format mFormat;
    std::function<std::vector<u8>()> mChunk;
    // Which of the two exceptions the case expects; a CorruptDataException must also carry the
    // name passed to Iterate.
    bool mCorrupt; // CorruptDataException, else IOReadPastEOFException
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.mName; }
};

class MalformedLayerChunks : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLayerChunks, ThrowTheLibrarysException)
{
    const MalformedCase& c = GetParam();
    ApiFG1Reader reader(c.mFormat);
    if (c.mCorrupt) {
        try {
            reader.Iterate(c.mChunk(), "R1P01C01.CAM");
            // Reached only when Iterate returns; an exception of another type escapes the catch
            // and also fails the test.
            FAIL() << "no exception";
        } catch (const VexloAPI::CorruptDataException& e) {
            EXPECT_EQ(e.Name(), "R1P01C01.CAM");
        }
    } else {
        // Only the exception type is checked here, not the name.
        EXPECT_THROW(reader.Iterate(c.mChunk(), "R1P01C01.CAM"), VexloAPI::IOReadPastEOFException);
    }
}

// A start-of-run block whose packed size is given, followed by that many bytes of a valid run.
std::vector<u8> RunWithPackedSize(int packedSize)
{
    // A single full block inside the run, so the rest of the chunk is valid and only the patched
    // size differs.
    Fg1Blocks inner;
    inner.FullBlock(0, 0, 0, 1, 1);
    const std::vector<u8> valid = Fg1Blocks().CompressedRun(inner).End().GameChunk();
    std::vector<u8> chunk = valid;
    // The packed size is mXPos, 4 bytes into the header that follows the 4-byte count; only 2
    // bytes are written, so -12 becomes 0xFFF4, read back as the signed -12, and 30000 is larger
    // than what is left of the chunk.
    TestSupport::PatchLE(chunk, 4 + 4, static_cast<u32>(packedSize), 2);
    return chunk;
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, MalformedLayerChunks,
    testing::Values(
        MalformedCase{"LayerFiveInAPartialBlock", Format::RowMasks,
                      [] { return Fg1Blocks().MaskBlock(5, 0, 0, 32, 1, {1}).End().GameChunk(); }, true},
        MalformedCase{"LayerFourInAFullBlock", Format::PixelValues,
                      [] { return Fg1Blocks().FullBlock(4, 0, 0, 1, 1).End().GameChunk(); }, true},
        MalformedCase{"UnknownBlockType", Format::PixelValues,
                      [] { return Fg1Blocks().Header(0x1234, 0, 0, 0, 0, 0).End().GameChunk(); }, true},
        MalformedCase{"EndOfRunWithoutAStart", Format::PixelValues,
                      [] { return Fg1Blocks().EndRun().End().GameChunk(); }, true},
        MalformedCase{"EndOfRunInFormat1", Format::RowMasks,
                      [] { return Fg1Blocks().EndRun().End().GameChunk(); }, true},
        MalformedCase{"RunInFormat1", Format::RowMasks, [] { return RunWithPackedSize(17); }, true},
        MalformedCase{"NegativePackedSize", Format::PixelValues, [] { return RunWithPackedSize(-12); }, true},
        MalformedCase{"ZeroPackedSize", Format::PixelValues, [] { return RunWithPackedSize(0); }, true},
        MalformedCase{"PackedSizePastTheChunk", Format::PixelValues, [] { return RunWithPackedSize(30000); }, true},
        MalformedCase{"RunInsideARun", Format::PixelValues,
                      [] {
                          // The inner run's unpacked blocks start another run, which must be
                          // rejected while the outer one is still open.
                          Fg1Blocks innermost;
                          innermost.FullBlock(0, 0, 0, 1, 1);
                          Fg1Blocks inner;
                          inner.CompressedRun(innermost);
                          return Fg1Blocks().CompressedRun(inner).End().GameChunk();
                      },
                      true},
        MalformedCase{"EndOfBlocksInsideARun", Format::PixelValues,
                      [] {
                          // The end-of-blocks block sits inside the unpacked run, where it is
                          // corrupt rather than the end of the walk.
                          Fg1Blocks inner;
                          inner.End();
                          return Fg1Blocks().CompressedRun(inner).End().GameChunk();
                      },
                      true},
        MalformedCase{"RunWithoutItsEnd", Format::PixelValues,
                      [] {
                          // These blocks have no end-of-run block, so the walk runs off the
                          // unpacked buffer and the error is a read past the end, not corruption.
                          const std::vector<u8> blocks = Fg1Blocks().FullBlock(0, 0, 0, 1, 1).Data();
                          const std::vector<u8> packed = TestSupport::CompressLayerData(blocks);
                          return Fg1Blocks()
                              .Header(0xFFFD, static_cast<u32>(blocks.size()), static_cast<int>(packed.size()), 0, 0, 0)
                              .Bytes(packed)
                              .End()
                              .GameChunk();
                      },
                      false},
        MalformedCase{"UnpackedSizeTooSmall", Format::PixelValues,
                      [] {
                          Fg1Blocks inner;
                          inner.FullBlock(0, 0, 0, 1, 1);
                          std::vector<u8> chunk = Fg1Blocks().CompressedRun(inner).End().GameChunk();
                          // The unpacked size is mLayer, 2 bytes into the header after the 4-byte
                          // count.
                          TestSupport::PatchLE(chunk, 4 + 2, 13, 2); // 24 bytes unpack into 13
                          return chunk;
                      },
                      false},
        MalformedCase{"NoEndBlock", Format::RowMasks, [] { return Fg1Blocks().FullBlock(0, 0, 0, 1, 1).GameChunk(); },
                      false},
        MalformedCase{"MasksPastTheChunk", Format::RowMasks,
                      [] { return Fg1Blocks().Header(0, 0, 0, 0, 32, 100).End().GameChunk(); }, false},
        MalformedCase{"PixelValuesPastTheChunk", Format::PixelValues,
                      [] { return Fg1Blocks().Header(0, 0, 0, 0, 65535, 65535).End().GameChunk(); }, false},
        MalformedCase{"NoCount", Format::PixelValues, [] { return std::vector<u8>{0, 0}; }, false},
        MalformedCase{"NothingAfterTheCount", Format::PixelValues, [] { return Fg1Blocks().GameChunk(); }, false}),
    [](const auto& info) { return std::string(info.param.mName); });

// A format-0 chunk with every block type, for the robustness tests.
std::vector<u8> RichFormat0Chunk()
{
    // Inner run: a 4 by 4 pixel block and a 40 by 40 full block.
    Fg1Blocks inner;
    inner.PixelBlock(1, 20, 20, 4, 4, std::vector<u16>(16, 3)).FullBlock(2, 50, 50, 40, 40);
    // The 16 by 16 pixel block at (630, 230) and the 64 by 64 full block at (600, 200) both clip
    // at the right and bottom edges.
    return Fg1Blocks()
        .PixelBlock(0, 630, 230, 16, 16, std::vector<u16>(256, 1))
        .CompressedRun(inner)
        .FullBlock(3, 600, 200, 64, 64)
        .End()
        .GameChunk();
}

TEST(LayerChunkRobustness, EveryTruncationThrowsUntilTheEndBlockIsWhole)
{
    const std::vector<u8> chunk = RichFormat0Chunk();
    // The walk reads only the type of the end block.
    const std::size_t needed = chunk.size() - 12 + 2;
    // One reader for every walk: what the walks paint does not matter here.
    ApiFG1Reader reader(Format::PixelValues);
    // Every length from empty to one byte short of the whole chunk; the full chunk is left to the
    // other tests.
    for (std::size_t length = 0; length < chunk.size(); ++length) {
        // A view into the same bytes, so each length is tried without copying.
        const std::span<const u8> cut(chunk.data(), length);
        if (length >= needed) {
            EXPECT_NO_THROW(reader.Iterate(cut));
        } else {
            // Any VexloAPI::Exception passes, since which read fails first depends on where the
            // cut falls.
            EXPECT_THROW(reader.Iterate(cut), VexloAPI::Exception) << "length " << length;
        }
    }
}

TEST(LayerChunkRobustness, RandomlyDamagedChunksEndInTheLibrarysException)
{
    // A fixed seed makes the damage the same on every run.
    std::mt19937 random(21);
    const std::vector<u8> chunk = RichFormat0Chunk();
    int failures = 0;
    ApiFG1Reader format0(Format::PixelValues);
    ApiFG1Reader format1(Format::RowMasks);
    for (int round = 0; round < 400; ++round) {
        std::vector<u8> damaged = chunk;
        // One to four bytes are overwritten, the count cycling with the round.
        for (int i = 0; i < 1 + round % 4; ++i) {
            damaged[random() % damaged.size()] = static_cast<u8>(random());
        }
        // The same damaged chunk goes through both formats, 800 walks in all; an exception outside
        // VexloAPI::Exception escapes and fails the test.
        for (ApiFG1Reader* reader : {&format0, &format1}) {
            try {
                reader->Iterate(damaged);
            } catch (const VexloAPI::Exception&) {
                ++failures;
            }
        }
    }
    // The undamaged walk in format 1 already fails at the run; most damage is found too.
    EXPECT_GT(failures, 400);
}

TEST(LayerPixels, ConvertPixelIsZeroOnlyForZeroAndMovesEveryField)
{
    EXPECT_EQ(ApiFG1Reader::ConvertPixel(0), 0);
    // The low five bits move to the top five: 0x001F becomes 0xF800.
    EXPECT_EQ(ApiFG1Reader::ConvertPixel(0x001F), 0xF800);
    // The middle five bits move up one place: 0x03E0 becomes 0x07C0.
    EXPECT_EQ(ApiFG1Reader::ConvertPixel(0x03E0), 0x07C0);
    // The top field moves to the bottom: 0x7C00 becomes 0x001F.
    EXPECT_EQ(ApiFG1Reader::ConvertPixel(0x7C00), 0x001F);
    // Bit 15 lands on bit 5, the one bit the shifted middle field leaves free.
    EXPECT_EQ(ApiFG1Reader::ConvertPixel(0x8000), 0x0020);
    // A u32 counter, because a u16 counter would wrap at 0xFFFF and never leave the loop.
    for (u32 pixel = 1; pixel <= 0xFFFF; ++pixel) {
        ASSERT_NE(ApiFG1Reader::ConvertPixel(static_cast<u16>(pixel)), 0);
    }
}

TEST(LayerPixels, BltRectMergedWithoutPayloadPaintsTheWholeRectangle)
{
    ApiFG1Reader reader(Format::RowMasks);
    // The rectangle runs from (630, 235) to (650, 250) and is clipped to the picture, leaving 630
    // to 640 by 235 to 240.
    reader.BltRectMerged(630, 235, 650, 250, 1, std::nullopt, std::nullopt);
    LayerMask expected = EmptyMask();
    SetRect(expected, 630, 235, 640, 240);
    EXPECT_EQ(MaskOf(reader, 1), expected);
    // Layer index 4 is outside 0 to 3.
    EXPECT_THROW(reader.BltRectMerged(0, 0, 1, 1, 4, std::nullopt, std::nullopt), VexloAPI::CorruptDataException);
}

// LayersToPng: which image each layer index lands in, per format.
struct MappingCase {
    const char* mName;
    Format mFormat;
    // The image members expected to hold each index's rectangle (several indexes may share one).
    std::array<std::string VexloAPI::CameraImageAndLayers::*, 4> mImages;
    friend void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.mName; }
};

class LayerImageMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(LayerImageMapping, PutsEachLayerInItsImageAndMergesShared)
{
    const MappingCase& c = GetParam();
    ApiFG1Reader reader(c.mFormat);
    // Index i gets a 10 by 10 block at x = 100 * i, so each index's rectangle can be told apart in
    // a shared image.
    reader.Iterate(Fg1Blocks()
                       .FullBlock(0, 0, 0, 10, 10)
                       .FullBlock(1, 100, 0, 10, 10)
                       .FullBlock(2, 200, 0, 10, 10)
                       .FullBlock(3, 300, 0, 10, 10)
                       .End()
                       .GameChunk());
    VexloAPI::CameraImageAndLayers images;
    reader.LayersToPng(images);
    // Layer chunks never write the camera image itself.
    EXPECT_TRUE(images.mCameraImage.empty());

    for (const auto member : {&VexloAPI::CameraImageAndLayers::mForegroundLayer,
                              &VexloAPI::CameraImageAndLayers::mBackgroundLayer,
                              &VexloAPI::CameraImageAndLayers::mForegroundWellLayer,
                              &VexloAPI::CameraImageAndLayers::mBackgroundWellLayer}) {
        // The union of the rectangles of every index mapped to this image; an image no index maps
        // to must stay empty.
        LayerMask expected = EmptyMask();
        bool mapped = false;
        for (u32 layer = 0; layer < 4; ++layer) {
            if (c.mImages[layer] == member) {
                mapped = true;
                SetRect(expected, 100 * static_cast<int>(layer), 0, 100 * static_cast<int>(layer) + 10, 10);
                // BufferForLayer must return the very member, not a copy.
                EXPECT_EQ(&reader.BufferForLayer(images, layer), &(images.*member));
            }
        }
        if (mapped) {
            EXPECT_EQ(ImageToMask(images.*member), expected);
        } else {
            EXPECT_TRUE((images.*member).empty());
        }
    }
    // An index outside 0 to 3 falls back to the background image.
    EXPECT_EQ(&reader.BufferForLayer(images, 9), &images.mBackgroundLayer);
}

using Images = VexloAPI::CameraImageAndLayers;

// Format 1 follows the kFg1Layers table (0 background well, 1 background, 2 foreground well, 3
// foreground); format 0 puts index 0 in the foreground and merges 1 to 3 into the background.
INSTANTIATE_TEST_SUITE_P(
    Formats, LayerImageMapping,
    testing::Values(MappingCase{"Format1",
                                Format::RowMasks,
                                {&Images::mBackgroundWellLayer, &Images::mBackgroundLayer,
                                 &Images::mForegroundWellLayer, &Images::mForegroundLayer}},
                    MappingCase{"Format0MergesLayersOneToThree",
                                Format::PixelValues,
                                {&Images::mForegroundLayer, &Images::mBackgroundLayer, &Images::mBackgroundLayer,
                                 &Images::mBackgroundLayer}}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(LayerImageMapping, AUsedLayerThatPaintsNothingMakesNoImage)
{
    ApiFG1Reader reader(Format::RowMasks);
    // The first block starts at x = -4 and paints nothing; the second has an all-zero mask.
    reader.Iterate(Fg1Blocks().MaskBlock(1, -4, 0, 32, 1, {1}).MaskBlock(2, 0, 0, 32, 1, {0}).End().GameChunk());
    ASSERT_TRUE(reader.LayerUsed(1) && reader.LayerUsed(2));
    Images images{"cam", "fg", "bg", "fgwell", "bgwell"};
    reader.LayersToPng(images);
    // Used layers with no painted pixel leave the existing image strings unchanged.
    EXPECT_EQ(images, (Images{"cam", "fg", "bg", "fgwell", "bgwell"}));
}

VexloAPI::ChunkedLvlFile CameraFile(const TestSupport::ChunkStreamBuilder& stream)
{
    return VexloAPI::ChunkedLvlFile(stream.Data());
}

TEST(MergeLayerChunks, AFileWithoutLayerChunksLeavesTheImagesUntouched)
{
    Images images{"cam", "fg", "bg", "fgwell", "bgwell"};
    // Only a non-layer chunk, so no walk happens and the images stay as they were.
    const auto file = CameraFile(TestSupport::ChunkStreamBuilder().Chunk("Bits", 1, {1, 2}).End());
    VexloAPI::MergeFG1BlocksAndConvertToPng(file, Format::PixelValues, images);
    EXPECT_EQ(images, (Images{"cam", "fg", "bg", "fgwell", "bgwell"}));
}

struct GameFormCase {
    const char* mName;
    Format mFormat;
    std::string Images::*mLayer0Image;
    friend void PrintTo(const GameFormCase& c, std::ostream* os) { *os << c.mName; }
};

class MergeGameFormChunks : public testing::TestWithParam<GameFormCase> {};

// Layers 0 and 1, spread over two chunks that are both walked, in file order.
TEST_P(MergeGameFormChunks, WalksEveryLayerChunkInThePicturesFormat)
{
    const GameFormCase& c = GetParam();
    // Two layer chunks with an unrelated chunk between them; both layer chunks must be walked.
    const auto file = CameraFile(TestSupport::ChunkStreamBuilder()
                                     .Chunk("FG1 ", 7, Fg1Blocks().FullBlock(0, 0, 0, 32, 16).End().GameChunk())
                                     .Chunk("Anim", 8, {1, 2, 3})
                                     .Chunk("FG1 ", 9, Fg1Blocks().FullBlock(1, 32, 16, 32, 16).End().GameChunk())
                                     .End());
    Images images;
    VexloAPI::MergeFG1BlocksAndConvertToPng(file, c.mFormat, images);
    LayerMask layer0 = EmptyMask();
    SetRect(layer0, 0, 0, 32, 16);
    LayerMask layer1 = EmptyMask();
    SetRect(layer1, 32, 16, 64, 32);
    EXPECT_EQ(ImageToMask(images.*c.mLayer0Image), layer0);
    // Index 1 lands in the background image in both formats.
    EXPECT_EQ(ImageToMask(images.mBackgroundLayer), layer1);
    int imagesSet = 0;
    for (const auto member : {&Images::mCameraImage, &Images::mForegroundLayer, &Images::mBackgroundLayer,
                              &Images::mForegroundWellLayer, &Images::mBackgroundWellLayer}) {
        imagesSet += (images.*member).empty() ? 0 : 1;
    }
    // Only layer 0's image and the background image are set.
    EXPECT_EQ(imagesSet, 2);
}

INSTANTIATE_TEST_SUITE_P(Formats, MergeGameFormChunks,
                         testing::Values(GameFormCase{"Format0", Format::PixelValues, &Images::mForegroundLayer},
                                         GameFormCase{"Format1", Format::RowMasks, &Images::mBackgroundWellLayer}),
                         [](const auto& info) { return std::string(info.param.mName); });

TEST(MergeLayerChunks, TheLibraryFormIsReadAloneAndAlwaysWithRowMasks)
{
    // A library-form chunk followed by a game-form chunk; only the library one is read.
    const auto file = CameraFile(
        TestSupport::ChunkStreamBuilder()
            .Chunk("FG1 ", 1, Fg1Blocks().MaskBlock(3, 64, 32, 32, 2, {0x1, 0x2}).End().LibraryChunk(1))
            .Chunk("FG1 ", 2, Fg1Blocks().FullBlock(0, 0, 0, 32, 16).End().GameChunk())
            .End());
    Images images;
    // The picture's format says 16-bit pixel values; the library form overrides it.
    VexloAPI::MergeFG1BlocksAndConvertToPng(file, Format::PixelValues, images);
    LayerMask expected = EmptyMask();
    // Row 32 has mask 0x1 and row 33 has mask 0x2, so x = 64 and x = 65; index 3 maps to the
    // foreground as in format 1.
    Set(expected, 64, 32), Set(expected, 65, 33);
    EXPECT_EQ(ImageToMask(images.mForegroundLayer), expected);
    // Empty because the game-form chunk's index 0 block was not read.
    EXPECT_TRUE(images.mBackgroundWellLayer.empty());
}

TEST(MergeLayerChunks, ALayerChunkTooShortForItsCountThrows)
{
    // Two bytes, shorter than the 4-byte count that starts every layer chunk.
    const auto file = CameraFile(TestSupport::ChunkStreamBuilder().Chunk("FG1 ", 1, {'F', 'G'}).End());
    Images images;
    EXPECT_THROW(VexloAPI::MergeFG1BlocksAndConvertToPng(file, Format::RowMasks, images),
                 VexloAPI::IOReadPastEOFException);
}

} // namespace
