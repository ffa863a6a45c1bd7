#include "ZentorLibCommon/CamDecompressor.hpp"
#include "ZentorLibCommon/CamVlcTable.hpp"

#include "TestSupport/StripEncoder.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using TestSupport::StripBitWriter;
using TestSupport::StripChannels;

// Every code of the strip format as a bit string with the code word it decodes to (-1: escape),
// made from the test support's own copy of the code list.
std::vector<std::pair<std::string, int>> AllCodes()
{
    std::vector<std::pair<std::string, int>> codes = {{"0111", -1}, {"011001", 63 << 7}};
    for (const auto& [key, prefix] : TestSupport::StripCodePrefixes()) {
        const auto [run, magnitude] = key;
        codes.push_back({std::string(prefix) + "0", run << 7 | (magnitude & 0x7F)});
        codes.push_back({std::string(prefix) + "1", run << 7 | (-magnitude & 0x7F)});
    }
    return codes;
}

struct Decoded {
    std::vector<u16> mCodeWords;
    std::unique_ptr<CamDecompressor> mDecompressor = std::make_unique<CamDecompressor>();
};

// Decodes a strip payload: the code words, then the rebuilt strip.
Decoded DecodeStrip(const std::vector<u8>& payload)
{
    Decoded decoded;
    std::vector<u16> scratch(CamDecompressor::kCodeWordCapacity);
    const std::size_t count = decoded.mDecompressor->vlc_decode(payload, scratch);
    decoded.mCodeWords.assign(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(count));
    decoded.mDecompressor->process_segment(decoded.mCodeWords, 0);
    return decoded;
}

std::vector<u16> VlcDecode(const std::vector<u8>& payload, std::size_t capacity = CamDecompressor::kCodeWordCapacity)
{
    CamDecompressor decompressor;
    std::vector<u16> scratch(capacity);
    const std::size_t count = decompressor.vlc_decode(payload, scratch);
    scratch.resize(count);
    return scratch;
}

TEST(StripCode, IsCompletePrefixFreeAndHasTheListedLengths)
{
    const auto codes = AllCodes();
    ASSERT_EQ(codes.size(), 104U);
    double kraft = 0;
    std::map<std::size_t, int> lengths;
    for (const auto& [bits, word] : codes) {
        kraft += 1.0 / static_cast<double>(1U << bits.size());
        ++lengths[bits.size()];
        for (const auto& [other, otherWord] : codes) {
            if (&other != &bits) {
                EXPECT_NE(other.rfind(bits, 0), 0U) << bits << " is a prefix of " << other;
            }
        }
    }
    EXPECT_DOUBLE_EQ(kraft, 1.0);
    const std::map<std::size_t, int> expected = {{3, 2}, {4, 5}, {5, 4}, {6, 5}, {7, 14},
                                                 {8, 14}, {9, 20}, {10, 24}, {11, 16}};
    EXPECT_EQ(lengths, expected);
}

// Each row of the decode table against decoding its 11 bits code by code with the separately
// written code list.
TEST(StripCode, DecodeTableRowsMatchSequentialDecoding)
{
    const auto codes = AllCodes();
    for (unsigned index = 0; index < Brindlib::kVlcTabRows; ++index) {
        std::string bits;
        for (int i = 10; i >= 0; --i) {
            bits += ((index >> i) & 1) ? '1' : '0';
        }
        Brindlib::VlcTabRow expected{};
        std::size_t used = 0;
        for (std::size_t place = 1; place <= 3; ++place) {
            const auto code = std::find_if(codes.begin(), codes.end(), [&](const auto& c) {
                return bits.compare(used, c.first.size(), c.first) == 0 && used + c.first.size() <= bits.size();
            });
            if (code == codes.end()) {
                break;
            }
            used += code->first.size();
            expected[place] = static_cast<s16>(code->second);
            if (code->second == -1) {
                break;
            }
        }
        expected[0] = static_cast<s16>(used);
        ASSERT_EQ(Brindlib::g_VlcTab[index], expected) << "row " << index;
    }
}

struct BitVectorCase {
    const char* mName;
    friend void PrintTo(const BitVectorCase& c, std::ostream* os) { *os << c.mName; }
    std::string mBits; // codes, spaces between them
    std::vector<u16> mCodeWords;
};

class StripBitVectors : public testing::TestWithParam<BitVectorCase> {};

TEST_P(StripBitVectors, DecodeToTheirCodeWords)
{
    const BitVectorCase& c = GetParam();
    EXPECT_EQ(VlcDecode(StripBitWriter().Bits(c.mBits).Payload()), c.mCodeWords);
}

constexpr const char* kEnd = " 0111 0000000000001";

INSTANTIATE_TEST_SUITE_P(
    HandAssembled, StripBitVectors,
    testing::Values(BitVectorCase{"EndLiteralAlone", "0111 0000000000001", {1}},
                    BitVectorCase{"RunZeroPlusOne", std::string("110 110 110") + kEnd, {1, 1, 1, 1}},
                    BitVectorCase{"RunZeroMinusOne", std::string("111") + kEnd, {127, 1}},
                    BitVectorCase{"SixtyFourZeros", std::string("011001") + kEnd, {8064, 1}},
                    BitVectorCase{"RunOnePlusOne", std::string("1010") + kEnd, {129, 1}},
                    BitVectorCase{"RunTwoMinusFourteen", std::string("10000000111") + kEnd, {(2 << 7) | 0x72, 1}},
                    BitVectorCase{"LiteralRunFiveMinusThree", std::string("0111 0001011111101") + kEnd,
                                  {(5 << 7) | 0x7D, 1}},
                    // The literal's six-bit run and seven-bit value at their extremes.
                    BitVectorCase{"LiteralsAtTheExtremes", std::string("0111 1111111000000 0111 0000000111111") + kEnd,
                                  {(63 << 7) | 0x40, 0x3F, 1}},
                    // Only the literal 1 ends a strip; the literal 0 is one value 0.
                    BitVectorCase{"LiteralZeroIsAnOrdinaryWord", std::string("0111 0000000000000 110") + kEnd,
                                  {0, 1, 1}},
                    BitVectorCase{"ThreeCodesInOneWindow", std::string("110 111 1010 011001") + kEnd,
                                  {1, 127, 129, 8064, 1}}),
    [](const auto& info) { return std::string(info.param.mName); });

// The packing itself, written out by hand: the 17 bits 0111 0000000000001 fill word 0 with 0x7000
// and start word 1 with a 1 bit (0x8000); each word is stored low byte first.
TEST(StripBitVectors, WordsAreLittleEndianWithBitsMostSignificantFirst)
{
    EXPECT_EQ(VlcDecode({0x00, 0x70, 0x00, 0x80}), (std::vector<u16>{1}));
    // 110 then the end: 1100 1110 0000 0000 | 0001 0000 0000 0000
    EXPECT_EQ(VlcDecode({0x00, 0xCE, 0x00, 0x10}), (std::vector<u16>{1, 1}));
}

TEST(StripBitVectors, StreamsWithoutTheirEndThrow)
{
    EXPECT_THROW(VlcDecode({}), VexloAPI::IOReadPastEOFException);
    EXPECT_THROW(VlcDecode({0x00}), VexloAPI::IOReadPastEOFException);
    EXPECT_THROW(VlcDecode(StripBitWriter().Bits("110 110").Payload(4)), VexloAPI::IOReadPastEOFException);
    // The end literal's bits cut short.
    EXPECT_THROW(VlcDecode({0x00, 0x70}), VexloAPI::IOReadPastEOFException);
}

TEST(StripBitVectors, CodeWordsBeyondTheScratchListThrow)
{
    const auto payload = StripBitWriter().Bits(std::string("110 110 110") + kEnd).Payload();
    EXPECT_EQ(VlcDecode(payload, 4).size(), 4U);
    EXPECT_THROW(VlcDecode(payload, 3), VexloAPI::IOReadPastEOFException);
}

TEST(StripValueStream, HandsOutRunsThenValues)
{
    CamDecompressor decompressor;
    const std::vector<u16> words = {5, 127, 129, (3 << 7) | 0x7E, 1};
    decompressor.begin_value_stream(words);
    std::vector<s32> values;
    for (int i = 0; i < 9; ++i) {
        values.push_back(decompressor.next_bits());
    }
    EXPECT_EQ(values, (std::vector<s32>{5, -1, 0, 1, 0, 0, 0, -2, 1}));
    EXPECT_THROW(decompressor.next_bits(), VexloAPI::IOReadPastEOFException);
}

// The low seven bits are a signed value from -64 to 63, the upper nine bits a run of zeros before
// it; every value, with the longest run a code word carries.
TEST(StripValueStream, EveryValueOfTheSignedSevenBitFieldComesOutAfterItsRun)
{
    for (int value = -64; value <= 63; ++value) {
        CamDecompressor decompressor;
        const std::vector<u16> words = {static_cast<u16>(63 << 7 | (value & 0x7F)), static_cast<u16>(value & 0x7F)};
        decompressor.begin_value_stream(words);
        for (int zero = 0; zero < 63; ++zero) {
            ASSERT_EQ(decompressor.next_bits(), 0) << value;
        }
        EXPECT_EQ(decompressor.next_bits(), value);
        EXPECT_EQ(decompressor.next_bits(), value);
    }
}

TEST(StripValueStream, AnEmptyListHasNoValue)
{
    CamDecompressor decompressor;
    decompressor.begin_value_stream({});
    EXPECT_THROW(decompressor.next_bits(), VexloAPI::IOReadPastEOFException);
}

struct LiftCase {
    const char* mName;
    friend void PrintTo(const LiftCase& c, std::ostream* os) { *os << c.mName; }
    s32 mPrediction;
    std::vector<u16> mWords; // d0, d1, d2
    std::array<s32, 4> mQ;
};

class StripLifting : public testing::TestWithParam<LiftCase> {};

TEST_P(StripLifting, RebuildsTheSquare)
{
    const LiftCase& c = GetParam();
    CamDecompressor decompressor;
    decompressor.begin_value_stream(c.mWords);
    s32 prediction = c.mPrediction;
    const Brindlib::BitsLogic logic(prediction, decompressor);
    EXPECT_EQ((std::array<s32, 4>{logic.q0, logic.q1, logic.q2, logic.q3}), c.mQ);
    EXPECT_EQ(prediction, c.mQ[3]);
}

constexpr u16 Word(int value) { return Brindlib::MakeCodeWord(0, value); }

INSTANTIATE_TEST_SUITE_P(
    Examples, StripLifting,
    testing::Values(LiftCase{"AllZero", 0, {Word(0), Word(0), Word(0)}, {0, 0, 0, 0}},
                    LiftCase{"FlatTen", 10, {Word(0), Word(0), Word(0)}, {10, 10, 10, 10}},
                    // f = 3 - 2 = 1, t = 5, l = 11: q0 = 11, q1 = 12, q2 = 11 - 2 - 2, q3 = 7 + 5
                    LiftCase{"Mixed", 10, {Word(4), Word(-2), Word(3)}, {11, 12, 7, 12}},
                    // -3 >> 1 is -2: f = 2, t = -1, l = 2: q0 = 1, q1 = 3, q2 = 2 + 1 - 3, q3 = -1
                    LiftCase{"NegativeShiftsRoundDown", 0, {Word(-3), Word(-3), Word(0)}, {1, 3, 0, -1}}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(StripColourTables, SaturateAt31AndLeaveTheGreenLowBitClear)
{
    for (std::size_t i = 0; i < 64; ++i) {
        const unsigned intensity = i < 31 ? static_cast<unsigned>(i) : 31;
        EXPECT_EQ(Brindlib::g_red_table[i], intensity << 11);
        EXPECT_EQ(Brindlib::g_green_table[i], intensity << 6);
        EXPECT_EQ(Brindlib::g_blue_table[i], intensity);
    }
    for (std::size_t i = 64; i < 72; ++i) {
        EXPECT_EQ(Brindlib::g_green_table[i], 0);
    }
}

TEST(StripColourTables, OutOfRangeChannelValuesClamp)
{
    CamDecompressor decompressor;
    const std::vector<u16> zeros(9, Word(0));
    decompressor.begin_value_stream(zeros);
    s32 r = 0;
    s32 g = 0;
    s32 b = 0;
    Brindlib::BitsLogic red(r, decompressor);
    Brindlib::BitsLogic green(g, decompressor);
    Brindlib::BitsLogic blue(b, decompressor);
    red.q0 = 31, green.q0 = 31, blue.q0 = 31;   // full intensity
    red.q1 = -5, green.q1 = -100, blue.q1 = -1; // below the tables: 0
    red.q2 = 64, green.q2 = 72, blue.q2 = 1000; // past the end: the last entry
    red.q3 = 40, green.q3 = 63, blue.q3 = 63;   // saturated entries
    decompressor.write_4_pixel_block(red, green, blue, 4, 238);
    const auto at = [&](int x, int y) { return decompressor.mDecompressedStrip[static_cast<std::size_t>(y * 16 + x)]; };
    EXPECT_EQ(at(4, 238), 0xFFDF);
    EXPECT_EQ(at(5, 238), 0x0000);
    EXPECT_EQ(at(4, 239), (31 << 11) | 0 | 31); // green entry 71 is 0
    EXPECT_EQ(at(5, 239), 0xFFDF);
}

// A flat strip built from code words by hand: per block the three predictions, then 765 zeros
// (all lifting values 0 copy the prediction to every pixel). The hidden sixteenth block follows.
std::vector<u16> FlatBlockWords(int blocks)
{
    std::vector<u16> words;
    for (int block = 0; block < blocks; ++block) {
        words.push_back(Word(block));          // red
        words.push_back(Word(31 - block));     // green
        words.push_back(Word(block % 7));      // blue
        for (int i = 0; i < 11; ++i) {
            words.push_back(Brindlib::kSixtyFourZerosWord);
        }
        words.push_back(Brindlib::MakeCodeWord(60, 0)); // 61 zeros: 11 * 64 + 61 = 765
    }
    words.push_back(1);
    return words;
}

TEST(StripProcessSegment, HandBuiltFlatStripGivesFlatBlocks)
{
    const std::vector<u16> words = FlatBlockWords(16);

    CamDecompressor decompressor;
    decompressor.process_segment(words, 0);
    for (int y = 0; y < 240; ++y) {
        const int block = y / 16;
        const u16 expected = static_cast<u16>(block << 11 | (31 - block) << 6 | (block % 7));
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(decompressor.mDecompressedStrip[static_cast<std::size_t>(y * 16 + x)], expected)
                << x << ", " << y;
        }
    }
    // The same strip from the encoder: its code words are these words.
    StripChannels channels;
    for (int y = 0; y < TestSupport::kStripCodedRows; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int block = y / 16;
            channels.At(StripChannels::Red, x, y) = block;
            channels.At(StripChannels::Green, x, y) = 31 - block;
            channels.At(StripChannels::Blue, x, y) = block % 7;
        }
    }
    EXPECT_EQ(TestSupport::StripValues(channels).size(), 16U * 768U);
    // The encoder writes the trailing zeros of the last block as one (63, 0) run less and a
    // literal; the values, not the words, must agree.
    const Decoded decoded = DecodeStrip(TestSupport::EncodeStrip(channels));
    EXPECT_EQ(decoded.mDecompressor->mDecompressedStrip, decompressor.mDecompressedStrip);
}

TEST(StripProcessSegment, TooFewValuesThrow)
{
    CamDecompressor decompressor;
    const std::vector<u16> words = {Word(3), Word(3), Word(3), Brindlib::kSixtyFourZerosWord, 1};
    EXPECT_THROW(decompressor.process_segment(words, 0), VexloAPI::IOReadPastEOFException);
    // The hidden sixteenth block is never shown, yet its values belong to the strip.
    EXPECT_THROW(decompressor.process_segment(FlatBlockWords(15), 0), VexloAPI::IOReadPastEOFException);
}

// Pictures through the encoder and back.
struct PictureCase {
    const char* mName;
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.mName; }
    int (*mValue)(int channel, int x, int y, std::mt19937& random);
    bool mShortCodes;
};

class StripRoundTrip : public testing::TestWithParam<PictureCase> {};

TEST_P(StripRoundTrip, DecodesExactlyWhatWasEncoded)
{
    const PictureCase& c = GetParam();
    std::mt19937 random(1234);
    StripChannels channels;
    for (int channel = 0; channel < 3; ++channel) {
        for (int y = 0; y < TestSupport::kStripCodedRows; ++y) {
            for (int x = 0; x < 16; ++x) {
                channels.At(channel, x, y) = c.mValue(channel, x, y, random);
            }
        }
    }
    TestSupport::StripEncoderOptions options;
    options.mUseShortCodes = c.mShortCodes;
    const Decoded decoded = DecodeStrip(TestSupport::EncodeStrip(channels, options));
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(decoded.mDecompressor->mDecompressedStrip[static_cast<std::size_t>(y * 16 + x)],
                      channels.Rgb565(x, y))
                << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, StripRoundTrip,
    testing::Values(
        PictureCase{"Black", [](int, int, int, std::mt19937&) { return 0; }, true},
        PictureCase{"White", [](int, int, int, std::mt19937&) { return 31; }, true},
        PictureCase{"Flat", [](int ch, int, int, std::mt19937&) { return 7 + 9 * ch; }, true},
        PictureCase{"HorizontalGradient", [](int ch, int x, int, std::mt19937&) { return (2 * x + ch) % 32; }, true},
        PictureCase{"VerticalGradient", [](int ch, int, int y, std::mt19937&) { return (y / 8 + ch * 5) % 32; }, true},
        PictureCase{"Checkerboard", [](int ch, int x, int y, std::mt19937&) { return ((x + y + ch) % 2) * 31; }, true},
        PictureCase{"CheckerboardLiterals",
                    [](int ch, int x, int y, std::mt19937&) { return ((x + y + ch) % 2) * 31; }, false},
        PictureCase{"Random", [](int, int, int, std::mt19937& r) { return static_cast<int>(r() % 32); }, true},
        PictureCase{"RandomLiterals", [](int, int, int, std::mt19937& r) { return static_cast<int>(r() % 32); },
                    false},
        PictureCase{"HiddenBlockNoise",
                    [](int ch, int x, int y, std::mt19937& r) {
                        return y >= 240 ? static_cast<int>(r() % 32) : (x * 3 + y + ch) % 32;
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.mName); });

// Every cut of a valid strip: it decodes to the same strip while the cut keeps every bit the
// codes use, and throws the library's exception otherwise.
TEST(StripRobustness, EveryTruncationThrowsOrDecodesTheSameStrip)
{
    std::mt19937 random(99);
    StripChannels channels;
    for (int channel = 0; channel < 3; ++channel) {
        for (int y = 0; y < TestSupport::kStripCodedRows; ++y) {
            for (int x = 0; x < 16; ++x) {
                // A noisy first block, then smooth blocks: about a thousand bytes in all.
                channels.At(channel, x, y) =
                    y < 16 ? static_cast<int>(random() % 32) : (y / 16 + channel + x / 8) % 32;
            }
        }
    }
    StripBitWriter bits;
    TestSupport::WriteStripValues(bits, TestSupport::StripValues(channels));
    const std::vector<u8> payload = bits.Payload(1);
    const Decoded full = DecodeStrip(payload);

    for (std::size_t length = 0; length < payload.size(); ++length) {
        const std::vector<u8> cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(length));
        const bool keepsEveryBit = (length / 2) * 16 >= bits.BitCount();
        if (keepsEveryBit) {
            EXPECT_EQ(DecodeStrip(cut).mDecompressor->mDecompressedStrip, full.mDecompressor->mDecompressedStrip);
        } else {
            EXPECT_THROW(DecodeStrip(cut), VexloAPI::IOReadPastEOFException) << "length " << length;
        }
    }
}

TEST(StripRobustness, RandomPayloadsEndInTheLibrarysException)
{
    std::mt19937 random(7);
    int decodedWholly = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<u8> payload(random() % 3000);
        for (u8& byte : payload) {
            byte = static_cast<u8>(random());
        }
        if (round % 2 == 1 && payload.size() > 8) {
            // Put an end of strip somewhere, so that the value stream is reached too.
            const auto end = StripBitWriter().EndOfStrip().Payload(0);
            const std::size_t at = (random() % (payload.size() / 2 - 2)) * 2;
            std::copy(end.begin(), end.end(), payload.begin() + static_cast<std::ptrdiff_t>(at));
        }
        try {
            DecodeStrip(payload);
            ++decodedWholly;
        } catch (const VexloAPI::Exception&) {
        }
    }
    // Random data rarely holds 12,288 values before its end; the point is that nothing escapes.
    EXPECT_LT(decodedWholly, 400);
}

TEST(StripRobustness, RandomValueStreamsDecodeWithClampedColours)
{
    std::mt19937 random(11);
    for (int round = 0; round < 8; ++round) {
        std::vector<int> values(16 * 768);
        for (int& value : values) {
            value = static_cast<int>(random() % 128) - 64;
        }
        const Decoded decoded = DecodeStrip(TestSupport::EncodeStripValues(values));
        EXPECT_EQ(decoded.mCodeWords.back(), 1);
    }
}

} // namespace
