/*
 * Tests CamConverter end to end. Each camera file is built with ChunkStreamBuilder around "Bits"
 * data made from a known picture, then converted. The resulting PNG images are decoded back with
 * ImageToPicture or ImageToMask and compared pixel by pixel. The cases cover how the first strip's
 * length word picks the raw or compressed form, and how length words place the next strip. They
 * also cover how that form picks the layer format, what happens without a picture, exceptions on
 * cut or damaged data, and ids taken from camera names.
 */
#include "vexlo_api/Camera/CamConverter.hpp"

#include "CameraTestHelpers.hpp"
#include "TestSupport/ArchiveBuilder.hpp"
#include "TestSupport/CameraBuilder.hpp"
#include "TestSupport/LogCapture.hpp"
#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace CameraTests;
using TestSupport::ByteBuilder;
using TestSupport::ChunkStreamBuilder;
using TestSupport::Fg1Blocks;
using Images = VexloAPI::CameraImageAndLayers;

// A picture with something different in every strip and row. The compressed form keeps 5 bits of
// green, so pictures meant for it have the green field's lowest bit clear.
Picture VariedPicture(bool forCompressedForm)
{
    Picture picture = TestSupport::MakePicture([](int x, int y) {
        // Red, green and blue use different mixes of x and y, so a strip put in the wrong column
        // or row changes pixels. For example, (1, 0) has red 7, green 0 and blue 1.
        return static_cast<u16>((x * 7 + y * 3) % 32 << 11 | (x / 3 + y) % 64 << 5 | ((x ^ y) % 32));
    });
    if (forCompressedForm) {
        for (u16& pixel : picture) {
            // 0x0020 is bit 5 of an RGB565 word, the lowest of the six green bits.
            pixel &= static_cast<u16>(~0x0020);
        }
    }
    return picture;
}

// Converts a copy of the given images and returns it, so tests can check which members the
// constructor changed.
Images Convert(const std::vector<u8>& fileBytes, Images images = {})
{
    VexloAPI::CamConverter(VexloAPI::ChunkedLvlFile(fileBytes), images);
    return images;
}

TEST(CamConverter, ConvertsTheRawForm)
{
    const Picture picture = VariedPicture(false);
    // The prefilled members are not images. The test expects the layers to keep them, because the
    // file has a picture but no layer chunk.
    const Images images =
        Convert(ChunkStreamBuilder().Chunk("Bits", 1501, TestSupport::RawBitsData(picture)).End().Data(),
                Images{"old", "fg", "bg", "fgwell", "bgwell"});
    EXPECT_EQ(ImageToPicture(images.mCameraImage), picture);
    EXPECT_EQ(images.mForegroundLayer, "fg");
    EXPECT_EQ(images.mBackgroundWellLayer, "bgwell");
}

TEST(CamConverter, ConvertsTheCompressedFormWithBlackStrips)
{
    Picture picture = VariedPicture(true);
    // The first, a middle and the last of the 40 strips are made black. The expected picture is
    // blanked in the same 16-column bands before comparing.
    const std::set<int> blackStrips = {0, 17, 39};
    const std::vector<u8> bits = TestSupport::CompressedBitsData(picture, {}, blackStrips);
    const Images images = Convert(ChunkStreamBuilder().Chunk("Bits", 1501, bits).End().Data());
    for (int y = 0; y < 240; ++y) {
        for (const int strip : blackStrips) {
            for (int x = 16 * strip; x < 16 * strip + 16; ++x) {
                picture[static_cast<std::size_t>(y * 640 + x)] = 0;
            }
        }
    }
    EXPECT_EQ(ImageToPicture(images.mCameraImage), picture);
}

// Strips whose length words say more than 7680 (or an odd number) in the raw form: each strip still
// gives 7680 bytes of pixels, and the next begins (L / 2 + 1) words after this one's length word.
TEST(CamConverter, TheFirstLengthAloneChoosesTheRawForm)
{
    const Picture picture = VariedPicture(false);
    ByteBuilder bits;
    for (int strip = 0; strip < 40; ++strip) {
        // Strip 3 says 7684, and its two extra words are stepped over, since the next strip starts
        // 7684 / 2 + 1 = 3843 words on. Strip 4 says 7681, which gives 7681 / 2 + 1 = 3841 words,
        // the same as 7680, so no extra byte is written for it.
        const u32 length = strip == 3 ? 7684 : strip == 4 ? 7681 : 7680;
        bits.U16(length);
        for (const u16 pixel : TestSupport::StripOf(picture, strip)) {
            bits.U16(pixel);
        }
        if (length == 7684) {
            bits.U16(0xDEAD).U16(0xBEEF);
        }
    }
    const Images images = Convert(ChunkStreamBuilder().Chunk("Bits", 1, bits.Data()).Data());
    EXPECT_EQ(ImageToPicture(images.mCameraImage), picture);
}

// The compressed form with a first strip padded to the given length; an odd length's last byte is
// the next strip's first.
std::vector<u8> CompressedBitsWithFirstLength(const Picture& picture, u32 firstLength)
{
    ByteBuilder bits;
    for (int strip = 0; strip < 40; ++strip) {
        std::vector<u8> payload =
            TestSupport::EncodeStrip(TestSupport::StripChannels::FromRgb565(TestSupport::StripOf(picture, strip)));
        if (strip == 0) {
            // The payload is resized to the length rounded down to an even number. With an odd
            // length, the decoder reads one byte of the next strip's length word, and NextStrip
            // still lands on that word.
            payload.resize(firstLength / 2 * 2, 0);
            bits.U16(firstLength);
        } else {
            bits.U16(static_cast<u32>(payload.size()));
        }
        bits.Bytes(payload);
    }
    return bits.Data();
}

class CamConverterForms : public testing::TestWithParam<u32> {};

// Only a first length of exactly 7680 is the raw form; one less or one more is compressed.
TEST_P(CamConverterForms, TheFirstStripLengthChoosesTheForm)
{
    // 7680 is 16 x 240 pixels of two bytes each, and it is the only first length that selects the
    // raw form.
    const Picture picture = VariedPicture(true);
    const u32 firstLength = GetParam();
    const std::vector<u8> bits =
        firstLength == 7680 ? TestSupport::RawBitsData(picture) : CompressedBitsWithFirstLength(picture, firstLength);
    const Images images = Convert(ChunkStreamBuilder().Chunk("Bits", 1, bits).Data());
    EXPECT_EQ(ImageToPicture(images.mCameraImage), picture);
}

INSTANTIATE_TEST_SUITE_P(FirstLengths, CamConverterForms, testing::Values(7679U, 7680U, 7681U));

TEST(CamConverter, AnOddCompressedLengthLeavesItsLastByteToTheNextStrip)
{
    const Picture picture = VariedPicture(true);
    ByteBuilder bits;
    for (int strip = 0; strip < 40; ++strip) {
        const std::vector<u8> payload =
            TestSupport::EncodeStrip(TestSupport::StripChannels::FromRgb565(TestSupport::StripOf(picture, strip)));
        // The odd length takes in the low byte of the next strip's length word.
        bits.U16(static_cast<u32>(payload.size() + 1)).Bytes(payload);
    }
    // The last strip's odd length also reads one byte past its payload, so a final byte is
    // appended for it.
    bits.U8(0);
    const Images images = Convert(ChunkStreamBuilder().Chunk("Bits", 1, bits.Data()).Data());
    EXPECT_EQ(ImageToPicture(images.mCameraImage), picture);
}

TEST(CamConverter, AFileWithoutAPictureLeavesEveryImageUntouched)
{
    const Images images = Convert(
        ChunkStreamBuilder().Chunk("FG1 ", 1, Fg1Blocks().FullBlock(0, 0, 0, 32, 16).End().GameChunk()).End().Data(),
        Images{"cam", "fg", "bg", "fgwell", "bgwell"});
    EXPECT_EQ(images, (Images{"cam", "fg", "bg", "fgwell", "bgwell"}));
}

struct LayerFormatCase {
    const char* mName;
    bool mCompressedPicture;
    // The member where the layer-0 block is expected; a pointer to member lets one test body check
    // different members.
    std::string Images::*mLayer0Image;
    friend void PrintTo(const LayerFormatCase& c, std::ostream* os) { *os << c.mName; }
};

class CamConverterLayers : public testing::TestWithParam<LayerFormatCase> {};

TEST_P(CamConverterLayers, TheFormOfThePictureChoosesTheLayerFormat)
{
    const LayerFormatCase& c = GetParam();
    const Picture picture = VariedPicture(true);
    const std::vector<u8> bits =
        c.mCompressedPicture ? TestSupport::CompressedBitsData(picture) : TestSupport::RawBitsData(picture);
    const Images images =
        Convert(ChunkStreamBuilder()
                    .Chunk("Bits", 1501, bits)
                    .Chunk("FG1 ", 1501, Fg1Blocks().FullBlock(0, 608, 224, 32, 16).End().GameChunk())
                    .End()
                    .Data());
    LayerMask expected = EmptyMask();
    SetRect(expected, 608, 224, 640, 240);
    // The expected mask is the bottom-right 32 x 16 corner, 608 to 640 by 224 to 240.
    EXPECT_EQ(ImageToMask(images.*c.mLayer0Image), expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, CamConverterLayers,
                         testing::Values(LayerFormatCase{"RawPictureFormat0", false, &Images::mForegroundLayer},
                                         LayerFormatCase{"CompressedPictureFormat1", true,
                                                         &Images::mBackgroundWellLayer}),
                         [](const auto& info) { return std::string(info.param.mName); });

struct BitsCase {
    const char* mName;
    // A function rather than data, so each case builds its bytes when the test runs.
    std::vector<u8> (*mBits)();
    std::size_t mSampledCuts;
    friend void PrintTo(const BitsCase& c, std::ostream* os) { *os << c.mName; }
};

class CamConverterTruncatedPictures : public testing::TestWithParam<BitsCase> {};

// Every strip, and in the compressed form every payload byte, is needed: any cut throws.
TEST_P(CamConverterTruncatedPictures, ThrowAtEveryCut)
{
    const std::vector<u8> bits = GetParam().mBits();
    std::mt19937 random(3);
    // Fixed cuts at both ends, plus cuts from a seeded generator. Each cut keeps only the first
    // cut bytes, so every data chunk ends early; cut 0 leaves it empty.
    std::vector<std::size_t> cuts = {0, 1, 2, bits.size() - 1, bits.size() - 2};
    for (std::size_t i = 0; i < GetParam().mSampledCuts; ++i) {
        cuts.push_back(random() % bits.size());
    }
    for (const std::size_t cut : cuts) {
        const std::vector<u8> data(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Convert(ChunkStreamBuilder().Chunk("Bits", 1, data).Data()), VexloAPI::Exception) << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CamConverterTruncatedPictures,
    testing::Values(BitsCase{"Raw", [] { return TestSupport::RawBitsData(VariedPicture(false)); }, 60},
                    BitsCase{"Compressed", [] { return TestSupport::CompressedBitsData(VariedPicture(true)); }, 20}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(CamConverter, RandomlyDamagedCompressedPicturesEndInTheLibrarysException)
{
    const std::vector<u8> bits = TestSupport::CompressedBitsData(VariedPicture(true));
    std::mt19937 random(8);
    int converted = 0;
    for (int round = 0; round < 12; ++round) {
        std::vector<u8> damaged = bits;
        // Three random bytes are overwritten per round, from a fixed seed, so the rounds repeat
        // exactly.
        for (int i = 0; i < 3; ++i) {
            damaged[random() % damaged.size()] = static_cast<u8>(random());
        }
        // A damaged picture may still decode, and then it must give an image. Only the library's
        // exception type is caught; any other exception fails the test.
        try {
            const Images images = Convert(ChunkStreamBuilder().Chunk("Bits", 1, damaged).Data());
            EXPECT_FALSE(images.mCameraImage.empty());
            ++converted;
        } catch (const VexloAPI::Exception&) {
        }
    }
    // At least one of the 12 rounds must have thrown.
    EXPECT_LT(converted, 12);
}

struct IdCase {
    const char* mName;
    std::string mCameraName;
    u32 mId;
    friend void PrintTo(const IdCase& c, std::ostream* os) { *os << c.mName; }
};

class CameraIds : public testing::TestWithParam<IdCase> {};

TEST_P(CameraIds, ComeFromFourCharactersOfTheName)
{
    TestSupport::LogCapture log;
    // The capture shows that names of eight or more characters log nothing.
    EXPECT_EQ(VexloAPI::CamConverter::CamBitsIdFromName(GetParam().mCameraName), GetParam().mId);
    EXPECT_TRUE(log.Messages().empty());
}

// Characters 3, 4, 6 and 7 are weighted 1000, 100, 10 and 1. For example, "R1P01C15" gives 0 + 100
// + 10 + 5 = 115.
INSTANTIATE_TEST_SUITE_P(
    Names, CameraIds,
    testing::Values(IdCase{"PathFifteenCameraOne", "R1P15C01", 1501}, IdCase{"PathOneCameraFifteen", "R1P01C15", 115},
                    IdCase{"FileName", "R1P15C01.CAM", 1501},
                    // ('A' - 48) * 1000 + ('B' - 48) * 100 + ('D' - 48) * 10 + ('E' - 48)
                    IdCase{"LettersAreTakenAsTheyAre", "R1PABCDE", 19021},
                    // (-1 - 48) * 1111 wraps as an unsigned 32-bit value.
                    IdCase{"HighCharactersAreSigned", "R1P\xFF\xFF" "C\xFF\xFF", static_cast<u32>(-49 * 1111)}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(CameraIds, AShortNameLogsAWarningAndGivesZero)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(VexloAPI::CamConverter::CamBitsIdFromName("R1P15C0"), 0U);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{" [W] Bad camera name, can't get resource id R1P15C0"}));
}

} // namespace
