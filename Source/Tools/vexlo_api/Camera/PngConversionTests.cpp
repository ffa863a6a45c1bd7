/*
 * Tests for the PNG conversions. RGB565 pictures go through the test helpers to Base64 PNG text
 * and back, and the header of that PNG is inspected. Decoded channels are compared with the
 * rounding formula, both for chosen pixels and for every field value. Malformed or wrongly sized
 * images must throw CorruptDataException carrying the camera name, while other colour types of the
 * right size decode to RGBA. FileToBase64 is checked on a real file and on a missing one, each
 * test in its own temporary directory.
 */
#include "vexlo_api/Camera/PngConversion.hpp"

#include "CameraTestHelpers.hpp"
#include "vexlo_api/Camera/Base64.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>
#include <lodepng.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace CameraTests;
using VexloAPI::Base64Png2RawPixels;
using VexloAPI::kCameraPixels;

// Every one of the 65,536 RGB565 values, then a gradient for the rest of the picture.
Picture AllRgb565Values()
{
    // The camera picture holds 640 x 240 = 153,600 pixels, more than the 65,536 RGB565 values, so
    // the first 65,536 pixels take each value exactly once.
    Picture picture(kCameraPixels);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        // Past the first 65,536 pixels, i * 37 is cut to 16 bits. For example, i = 65536 gives
        // 2,424,832, which is 37 * 65536 and so wraps to 0, and i = 65537 gives 37.
        picture[i] = static_cast<u16>(i < 65536 ? i : i * 37);
    }
    return picture;
}

TEST(PngConversion, EveryRgb565ValueSurvivesPngAndBack)
{
    const Picture picture = AllRgb565Values();
    // An exact match on every value shows that widening keeps each 5- or 6-bit field in the top
    // bits of its 8-bit channel, so nothing is lost on the way back.
    EXPECT_EQ(ImageToPicture(PictureToImage(picture)), picture);
}

TEST(PngConversion, PngIsEightBitRgbOfTheCameraSize)
{
    const std::vector<u8> png = VexloAPI::FromBase64(PictureToImage(AllRgb565Values()));
    lodepng::State state;
    unsigned width = 0;
    unsigned height = 0;
    // ASSERT rather than EXPECT: if the inspection fails, width, height and the colour info are
    // not meaningful, and the checks below would only add noise.
    ASSERT_EQ(lodepng_inspect(&width, &height, &state, png.data(), png.size()), 0U);
    EXPECT_EQ(width, 640U);
    EXPECT_EQ(height, 240U);
    // The encoder's own choice of colour type is switched off, so the stored PNG must be plain
    // 8-bit RGB even though the raw pixels were handed over as RGBA.
    EXPECT_EQ(state.info_png.color.colortype, LCT_RGB);
    EXPECT_EQ(state.info_png.color.bitdepth, 8U);
}

// One pixel value and the four RGBA bytes it must decode to. PrintTo makes gtest show the case by
// its name instead of dumping raw bytes.
struct WidenCase {
    const char* mName;
    u16 mPixel;
    std::array<u8, 4> mRgba;
    friend void PrintTo(const WidenCase& c, std::ostream* os) { *os << c.mName; }
};

class PngChannelWidening : public testing::TestWithParam<WidenCase> {};

TEST_P(PngChannelWidening, GivesTheRoundedEightBitChannels)
{
    const WidenCase& c = GetParam();
    // Every pixel holds the same value, so pixel 0 and pixel 1000 must both decode to the expected
    // bytes.
    const std::vector<u8> rgba = Base64Png2RawPixels(PictureToImage(Picture(kCameraPixels, c.mPixel)));
    ASSERT_EQ(rgba.size(), kCameraPixels * 4);
    // The PNG has no alpha channel: decoding to RGBA makes every pixel opaque.
    EXPECT_EQ((std::array<u8, 4>{rgba[0], rgba[1], rgba[2], rgba[3]}), c.mRgba);
    EXPECT_EQ((std::array<u8, 4>{rgba[4 * 1000], rgba[4 * 1000 + 1], rgba[4 * 1000 + 2], rgba[4 * 1000 + 3]}),
              c.mRgba);
}

// Worked example, MiddleGrey 0x8410. Red is 0x8410 >> 11 = 16, and (16 * 527 + 23) >> 6 = 8455 >>
// 6 = 132. Green is (0x8410 >> 5) & 0x3F = 32, and (32 * 259 + 33) >> 6 = 8321 >> 6 = 130. Blue is
// 16, which gives 132. LowestGreen has field 1: (259 + 33) >> 6 = 4.
INSTANTIATE_TEST_SUITE_P(Values, PngChannelWidening,
                         testing::Values(WidenCase{"White", 0xFFFF, {255, 255, 255, 255}},
                                         WidenCase{"Black", 0x0000, {0, 0, 0, 255}},
                                         WidenCase{"PureRed", 0xF800, {255, 0, 0, 255}},
                                         WidenCase{"LowestGreen", 0x0020, {0, 4, 0, 255}},
                                         WidenCase{"LowestRed", 0x0800, {8, 0, 0, 255}},
                                         WidenCase{"LowestBlue", 0x0001, {0, 0, 8, 255}},
                                         WidenCase{"MiddleGrey", 0x8410, {132, 130, 132, 255}}),
                         [](const auto& info) { return std::string(info.param.mName); });

// Row 0 holds every 5-bit red and blue value and every 6-bit green value; each must widen to the
// rounded 8-bit value (v * 527 + 23) >> 6, or (v * 259 + 33) >> 6 for green.
TEST(PngChannelWidening, EveryFieldValueWidensByTheRoundingFormula)
{
    // Only the first 64 pixels are set; the rest stay zero.
    Picture picture(kCameraPixels);
    for (unsigned v = 0; v < 64; ++v) {
        // v runs over every 6-bit green value once. Red takes v % 32 and blue takes 31 - v % 32,
        // so each 5-bit value shows up twice in each of those channels. For example, v = 40 gives
        // red 8, green 40 and blue 23.
        picture[v] = static_cast<u16>((v % 32) << 11 | v << 5 | (31 - v % 32));
    }
    const std::vector<u8> rgba = Base64Png2RawPixels(PictureToImage(picture));
    ASSERT_EQ(rgba.size(), kCameraPixels * 4);
    // The formula is written out again here, apart from the library's helpers, so that a change to
    // those helpers shows up as a mismatch.
    const auto widen5 = [](unsigned v) { return static_cast<u8>((v * 527 + 23) >> 6); };
    const auto widen6 = [](unsigned v) { return static_cast<u8>((v * 259 + 33) >> 6); };
    for (unsigned v = 0; v < 64; ++v) {
        EXPECT_EQ(rgba[4 * v], widen5(v % 32)) << "red " << v % 32;
        EXPECT_EQ(rgba[4 * v + 1], widen6(v)) << "green " << v;
        EXPECT_EQ(rgba[4 * v + 2], widen5(31 - v % 32)) << "blue " << 31 - v % 32;
    }
}

// Builds a width x height PNG of the given colour type at 8 bits, with every sample 0x80. Any type
// other than RGBA or RGB is counted as one channel, so only grey is sized right besides those two.
// An encoder failure is recorded as a test failure, but the text is still returned.
std::string EncodePng(unsigned width, unsigned height, LodePNGColorType type = LCT_RGBA)
{
    const unsigned channels = type == LCT_RGBA ? 4 : type == LCT_RGB ? 3 : 1;
    std::vector<u8> pixels(std::size_t{width} * height * channels, 0x80);
    std::vector<u8> png;
    EXPECT_EQ(lodepng::encode(png, pixels, width, height, type, 8), 0U);
    return VexloAPI::ToBase64(png);
}

struct BadPngCase {
    const char* mName;
    // Made from captureless lambdas, which convert to this function pointer.
    std::string (*mImage)();
    friend void PrintTo(const BadPngCase& c, std::ostream* os) { *os << c.mName; }
};

class PngDecodingChecks : public testing::TestWithParam<BadPngCase> {};

TEST_P(PngDecodingChecks, ThrowsCorruptDataWithTheCameraName)
{
    // Only CorruptDataException is caught. Any other exception leaves the test and is reported by
    // gtest as a failure.
    try {
        Base64Png2RawPixels(GetParam().mImage(), "R1P15C01.CAM");
        FAIL() << "no exception";
    } catch (const VexloAPI::CorruptDataException& e) {
        EXPECT_EQ(e.Name(), "R1P15C01.CAM");
    }
}

// Empty and NotAPng fail header inspection. OneColumnShort, OneRowLong and Huge have valid headers
// of the wrong size, so they are rejected before pixel memory is allocated. Huge (1 x 100000 grey)
// would otherwise ask for a large buffer.
INSTANTIATE_TEST_SUITE_P(
    Images, PngDecodingChecks,
    testing::Values(BadPngCase{"Empty", [] { return std::string(); }},
                    BadPngCase{"NotAPng", [] { return std::string("SGVsbG8sIHdvcmxkIQ=="); }},
                    BadPngCase{"OneColumnShort", [] { return EncodePng(639, 240); }},
                    BadPngCase{"OneRowLong", [] { return EncodePng(640, 241); }},
                    BadPngCase{"Huge", [] { return EncodePng(1, 100000, LCT_GREY); }},
                    BadPngCase{"CutShort",
                               [] {
                                   // Cutting the file in half keeps the header intact, so
                                   // inspection passes and only the full decode fails.
                                   std::vector<u8> png = VexloAPI::FromBase64(EncodePng(640, 240));
                                   png.resize(png.size() / 2);
                                   return VexloAPI::ToBase64(png);
                               }},
                    BadPngCase{"BadChecksum",
                               [] {
                                   std::vector<u8> png = VexloAPI::FromBase64(EncodePng(640, 240));
                                   // Flipping every bit of a byte in the middle of the file leaves
                                   // the header check passing, so it is the full decode that must
                                   // reject the damaged data.
                                   png[png.size() / 2] ^= 0xFF;
                                   return VexloAPI::ToBase64(png);
                               }}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(PngDecodingChecks, OtherColourTypesOfTheCameraSizeDecodeToRgba)
{
    // A grey image of the camera size is accepted. Its 0x80 sample fills red, and alpha comes out
    // opaque.
    const std::vector<u8> rgba = Base64Png2RawPixels(EncodePng(640, 240, LCT_GREY));
    ASSERT_EQ(rgba.size(), kCameraPixels * 4);
    EXPECT_EQ(rgba[0], 0x80);
    EXPECT_EQ(rgba[3], 0xFF);
}

class FileToBase64Test : public testing::Test {
protected:
    void SetUp() override
    {
        // The directory name joins gtest's random seed and this fixture's address, so tests
        // running at the same time do not share a directory.
        mDirectory = std::filesystem::temp_directory_path() /
                     ("vexlo_camera_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(mDirectory);
    }
    // Removes the directory and everything in it, including files left by a failed test.
    void TearDown() override { std::filesystem::remove_all(mDirectory); }

    std::filesystem::path mDirectory;
};

TEST_F(FileToBase64Test, ReadsTheWholeFile)
{
    const std::string path = (mDirectory / "data.bin").string();
    // The length is given explicitly so that the 0x80 and 0xFF bytes are written as they are. The
    // temporary stream closes at the end of the statement, which flushes the file before it is
    // read.
    std::ofstream(path, std::ios::binary) << std::string("abc\x80\xFF", 5);
    std::string out = "old";
    VexloAPI::FileToBase64(out, path);
    // The check compares against ToBase64 of the same five bytes, so it does not depend on the
    // Base64 alphabet.
    EXPECT_EQ(out, VexloAPI::ToBase64({'a', 'b', 'c', 0x80, 0xFF}));
}

TEST_F(FileToBase64Test, AMissingFileLeavesTheOutputAsItWas)
{
    std::string out = "old";
    // The file is never created, so the load fails and the earlier text must remain.
    VexloAPI::FileToBase64(out, (mDirectory / "missing.png").string());
    EXPECT_EQ(out, "old");
}

} // namespace
