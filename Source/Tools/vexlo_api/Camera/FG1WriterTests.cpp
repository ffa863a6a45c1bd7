/*
 * Tests MakeFG1Layer on whole RGBA images. They check the byte layout of full and partial blocks,
 * the counting threshold on a single pixel, and the layer index written for each layer. They cover
 * the fatal and throwing paths, and a round trip of four layers through a library-form layer chunk
 * back to masks. Make captures the stream bytes together with the returned partial count, so each
 * test can check both.
 */
#include "vexlo_api/Camera/FG1Writer.hpp"

#include "CameraTestHelpers.hpp"
#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/CameraBuilder.hpp"
#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Camera/ApiFG1Reader.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Fatal.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace CameraTests;
using TestSupport::ReadLE;

using Rgba = std::vector<u8>;

Rgba SolidRgba(u8 r, u8 g, u8 b, u8 a = 255)
{
    Rgba rgba(VexloAPI::kCameraRgbaBytes);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = a;
    }
    return rgba;
}

void SetPixel(Rgba& rgba, int x, int y, u8 r, u8 g, u8 b)
{
    // Only the colour bytes change; the alpha that SolidRgba set stays, and the writer ignores it
    // anyway.
    const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 4;
    rgba[at] = r, rgba[at + 1] = g, rgba[at + 2] = b;
}

Rgba MaskToRgba(const LayerMask& mask)
{
    // Mask pixels become white and all others black, so the pixels the writer counts are exactly
    // the mask's set pixels.
    Rgba rgba = SolidRgba(0, 0, 0);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (mask[i]) {
            SetPixel(rgba, static_cast<int>(i % 640), static_cast<int>(i / 640), 255, 255, 255);
        }
    }
    return rgba;
}

struct Written {
    std::vector<u8> mBytes;
    int mPartialBlocks;
};

Written Make(const Rgba& rgba, Layer layer, bool allowFullBlocks)
{
    std::stringstream stream;
    const int count = VexloAPI::MakeFG1Layer(stream, rgba, layer, allowFullBlocks);
    const std::string bytes = stream.str();
    return Written{std::vector<u8>(bytes.begin(), bytes.end()), count};
}

// Column by column, each column top to bottom.
std::pair<int, int> BlockPosition(std::size_t index)
{
    // A column holds 240 / 16 = 15 blocks, so index 16 is column 1, row 1, at (32, 16).
    return {static_cast<int>(index / 15) * 32, static_cast<int>(index % 15) * 16};
}

TEST(LayerWriter, AllWhiteWithFullBlocksWrites300FullBlocksInColumnOrder)
{
    const Written written = Make(SolidRgba(255, 255, 255), Layer::Layer_37, true);
    EXPECT_EQ(written.mPartialBlocks, 0);
    // 20 block columns times 15 block rows make 300 blocks, each a bare 12-byte header when full
    // blocks are allowed.
    ASSERT_EQ(written.mBytes.size(), 300U * 12U);
    for (std::size_t i = 0; i < 300; ++i) {
        const auto [x, y] = BlockPosition(i);
        const std::size_t at = i * 12;
        // Each header field is 2 bytes little-endian: type, layer index (3 for Layer_37), x, y,
        // width, height.
        ASSERT_EQ(ReadLE(written.mBytes, at, 2), 0xFFFEU);
        ASSERT_EQ(ReadLE(written.mBytes, at + 2, 2), 3U);
        ASSERT_EQ(ReadLE(written.mBytes, at + 4, 2), static_cast<u32>(x));
        ASSERT_EQ(ReadLE(written.mBytes, at + 6, 2), static_cast<u32>(y));
        ASSERT_EQ(ReadLE(written.mBytes, at + 8, 2), 32U);
        ASSERT_EQ(ReadLE(written.mBytes, at + 10, 2), 16U);
    }
}

TEST(LayerWriter, AllWhiteWithoutFullBlocksWrites300PartialBlocks)
{
    const Written written = Make(SolidRgba(255, 255, 255), Layer::Layer_4, false);
    EXPECT_EQ(written.mPartialBlocks, 300);
    // 76 bytes per block: the 12-byte header plus 16 row masks of 4 bytes.
    ASSERT_EQ(written.mBytes.size(), 300U * 76U);
    for (std::size_t i = 0; i < 300; ++i) {
        const auto [x, y] = BlockPosition(i);
        const std::size_t at = i * 76;
        // Type 0 marks a partial block, and Layer_4 has layer index 0.
        ASSERT_EQ(ReadLE(written.mBytes, at, 2), 0U);
        ASSERT_EQ(ReadLE(written.mBytes, at + 2, 2), 0U);
        ASSERT_EQ(ReadLE(written.mBytes, at + 4, 2), static_cast<u32>(x));
        ASSERT_EQ(ReadLE(written.mBytes, at + 6, 2), static_cast<u32>(y));
        for (std::size_t row = 0; row < 16; ++row) {
            ASSERT_EQ(ReadLE(written.mBytes, at + 12 + 4 * row, 4), 0xFFFFFFFFU);
        }
    }
}

TEST(LayerWriter, AllBlackWritesNothingEvenForAnInvalidLayer)
{
    for (const Layer layer : {Layer::Layer_18, Layer::Layer_5}) {
        // (7, 3, 7) is the brightest colour whose RGB565 value is still 0. Layer_5 is not a valid
        // layer, but no block is written, so it is never looked up.
        const Written written = Make(SolidRgba(7, 3, 7), layer, true);
        EXPECT_EQ(written.mPartialBlocks, 0);
        EXPECT_TRUE(written.mBytes.empty());
    }
}

struct ThresholdCase {
    const char* mName;
    u8 mR, mG, mB;
    bool mCounts;
    friend void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.mName; }
};

class LayerWriterThreshold : public testing::TestWithParam<ThresholdCase> {};

// One pixel at (33, 17): the block at (32, 16), row 1, bit 1.
TEST_P(LayerWriterThreshold, APixelCountsWhenItsRgb565ValueIsNotZero)
{
    const ThresholdCase& c = GetParam();
    Rgba rgba = SolidRgba(0, 0, 0, 255);
    SetPixel(rgba, 33, 17, c.mR, c.mG, c.mB);
    const Written written = Make(rgba, Layer::Layer_23, false);
    if (!c.mCounts) {
        EXPECT_TRUE(written.mBytes.empty());
        return;
    }
    // A partial header for Layer_23 (index 2) at (32, 16), then row 0 mask 0, row 1 mask 0x2 and
    // 14 zero rows.
    const std::vector<u8> expected = TestSupport::ByteBuilder()
                                         .U16(0).U16(2).S16(32).S16(16).U16(32).U16(16)
                                         .U32(0).U32(0x2).Fill(14 * 4)
                                         .Data();
    EXPECT_EQ(written.mBytes, expected);
    EXPECT_EQ(written.mPartialBlocks, 1);
}

// Each counting case holds the smallest value of one channel that survives the RGB565 packing.
INSTANTIATE_TEST_SUITE_P(Pixels, LayerWriterThreshold,
                         testing::Values(ThresholdCase{"Red8", 8, 0, 0, true},
                                         ThresholdCase{"Green4", 0, 4, 0, true},
                                         ThresholdCase{"Blue8", 0, 0, 8, true},
                                         ThresholdCase{"AlmostBlack", 7, 3, 7, false}),
                         [](const auto& info) { return std::string(info.param.mName); });

struct LayerIndexCase {
    Layer mLayer;
    u32 mIndex;
};

TEST(LayerWriter, EachRenderLayerWritesItsLayerIndex)
{
    for (const LayerIndexCase c : {LayerIndexCase{Layer::Layer_4, 0}, LayerIndexCase{Layer::Layer_18, 1},
                                   LayerIndexCase{Layer::Layer_23, 2}, LayerIndexCase{Layer::Layer_37, 3}}) {
        Rgba rgba = SolidRgba(0, 0, 0);
        SetPixel(rgba, 0, 0, 255, 255, 255);
        // Offset 2 of the first block's header is its layer index.
        EXPECT_EQ(ReadLE(Make(rgba, c.mLayer, true).mBytes, 2, 2), c.mIndex);
    }
}

struct FatalMessage {
    std::string mText;
};

void ThrowFatal(const char* message) { throw FatalMessage{message}; }

TEST(LayerWriter, AnInvalidLayerWithAPixelIsFatal)
{
    // The callback turns the fatal stop into a catchable exception; it is cleared afterwards so
    // later tests get the default behaviour.
    VexloAPI::SetZentorFatalCallBack(&ThrowFatal);
    Rgba rgba = SolidRgba(0, 0, 0);
    // (639, 239) lies in the last of the 300 blocks, so the invalid layer is looked up only after
    // every other block has been found empty.
    SetPixel(rgba, 639, 239, 8, 0, 0);
    try {
        Make(rgba, Layer::Layer_5, true);
        ADD_FAILURE() << "not fatal";
    } catch (const FatalMessage& fatal) {
        EXPECT_EQ(fatal.mText, "Not a valid FG1 layer");
    }
    VexloAPI::SetZentorFatalCallBack(nullptr);
}

TEST(LayerWriter, PixelsOfAnotherSizeThrow)
{
    std::stringstream stream;
    // 100 bytes is not the camera's RGBA size, so the size check throws before any block is
    // scanned.
    EXPECT_THROW(VexloAPI::MakeFG1Layer(stream, Rgba(100), Layer::Layer_4, true), VexloAPI::CorruptDataException);
}

class LayerWriterRoundTrip : public testing::TestWithParam<bool> {};

// The four layers written as the import writes them, read back from a library-form chunk.
TEST_P(LayerWriterRoundTrip, LibraryFormComesBackToTheSameImages)
{
    const bool allowFullBlocks = GetParam();
    // A fixed seed makes the scattered pixels, and so the expected masks, the same on every run.
    std::mt19937 random(31);
    std::array<LayerMask, 4> masks{EmptyMask(), EmptyMask(), EmptyMask(), EmptyMask()};
    for (std::size_t i = 0; i < 4; ++i) {
        // The rectangle starts on a multiple of 32, is 96 wide and runs from y 16 to 80. So it
        // covers whole blocks, which become full blocks when those are allowed.
        SetRect(masks[i], 64 * static_cast<int>(i), 16, 64 * static_cast<int>(i) + 96, 80); // some whole blocks
        for (int n = 0; n < 500; ++n) {
            Set(masks[i], static_cast<int>(random() % 640), static_cast<int>(random() % 240));
        }
    }
    // masks[0] goes to Layer_18 and is checked against the background image below. Likewise
    // Layer_4 is the background well, Layer_37 the foreground and Layer_23 the foreground well.
    const Layer layers[] = {Layer::Layer_18, Layer::Layer_4, Layer::Layer_37, Layer::Layer_23};
    std::stringstream stream;
    int partialBlocks = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        partialBlocks += VexloAPI::MakeFG1Layer(stream, MaskToRgba(masks[i]), layers[i], allowFullBlocks);
    }
    const std::string blocks = stream.str();
    // The chunk data is the tag, the summed partial count, all four layers' blocks, and an end
    // block of 0xFFFF followed by ten zero bytes.
    const std::vector<u8> data = TestSupport::ByteBuilder()
                                     .Tag("FG1 ")
                                     .U32(static_cast<u32>(partialBlocks))
                                     .Bytes(std::vector<u8>(blocks.begin(), blocks.end()))
                                     .U16(0xFFFF)
                                     .Fill(10)
                                     .Data();
    const VexloAPI::ChunkedLvlFile file(TestSupport::ChunkStreamBuilder().Chunk("FG1 ", 0x5DDFF, data).End().Data());
    VexloAPI::CameraImageAndLayers images;
    VexloAPI::MergeFG1BlocksAndConvertToPng(file, VexloAPI::BaseFG1Reader::FG1Format::PixelValues, images);
    EXPECT_EQ(ImageToMask(images.mBackgroundLayer), masks[0]);
    EXPECT_EQ(ImageToMask(images.mBackgroundWellLayer), masks[1]);
    EXPECT_EQ(ImageToMask(images.mForegroundLayer), masks[2]);
    EXPECT_EQ(ImageToMask(images.mForegroundWellLayer), masks[3]);
    // Blocks with no counting pixel add nothing, so the partial count stays below the 1200 blocks
    // of four layers.
    EXPECT_LT(partialBlocks, 4 * 300);
}

INSTANTIATE_TEST_SUITE_P(FullBlocks, LayerWriterRoundTrip, testing::Bool(),
                         [](const auto& info) { return info.param ? "Allowed" : "NotAllowed"; });

} // namespace
