/*
 * Checks the Base64 coder with fixed pairs that must encode and decode both ways, texts that only
 * need to decode, and sweeps over random lengths and over every byte value. Two references,
 * BitwiseBase64 for encoding and CharacterValue for decoding, work out the expected results
 * without the lookup tables. A wrong table entry therefore shows up as a mismatch. Each case
 * struct prints its name through PrintTo, and the name generators use the same name as the test
 * suffix.
 */
#include "vexlo_api/Camera/Base64.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using VexloAPI::FromBase64;
using VexloAPI::ToBase64;

// Each char becomes one byte, so test data can be written as string literals with \x escapes.
std::vector<u8> BytesOf(const std::string& text) { return std::vector<u8>(text.begin(), text.end()); }

struct Base64Case {
    const char* mName;
    std::string mBytes;
    std::string mText;
    friend void PrintTo(const Base64Case& c, std::ostream* os) { *os << c.mName; }
};

class Base64Encoding : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Encoding, EncodesAndDecodesBack)
{
    const Base64Case& c = GetParam();
    EXPECT_EQ(ToBase64(BytesOf(c.mBytes)), c.mText);
    EXPECT_EQ(FromBase64(c.mText), BytesOf(c.mBytes));
}

INSTANTIATE_TEST_SUITE_P(Vectors, Base64Encoding,
                         testing::Values(Base64Case{"Empty", "", ""}, Base64Case{"ThreeBytes", "abc", "YWJj"},
                                         Base64Case{"TwoBytes", "ab", "YWI="}, Base64Case{"OneByte", "a", "YQ=="},
                                         Base64Case{"TwoGroups", "foobar", "Zm9vYmFy"},
                                         Base64Case{"HighBytes", "\xFF\xFE\x80", "//6A"},
                                         Base64Case{"HighBytesPadded", "\xFB\xEF", "++8="}),
                         [](const auto& info) { return std::string(info.param.mName); });

struct DecodeCase {
    const char* mName;
    std::string mText;
    std::string mBytes;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.mName; }
};

class Base64LenientDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Base64LenientDecoding, Decodes)
{
    EXPECT_EQ(FromBase64(GetParam().mText), BytesOf(GetParam().mBytes));
}

// These texts need not be what ToBase64 would produce, so only decoding is checked. For example,
// "YW\nj" reads the line break as 0, giving sextets 24, 22, 0 and 35, which pack to 0x61 0x60
// 0x23.
INSTANTIATE_TEST_SUITE_P(
    Texts, Base64LenientDecoding,
    testing::Values(DecodeCase{"TwoBytesWithoutPadding", "YWI", "ab"}, DecodeCase{"OneByteWithoutPadding", "YQ", "a"},
                    // '-' and '.' stand for '+'; '_' and ',' for '/'.
                    DecodeCase{"UrlSafeCharacters", "--8=", "\xFB\xEF"}, DecodeCase{"DotForPlus", "..8=", "\xFB\xEF"},
                    DecodeCase{"UnderscoreForSlash", "__6A", "\xFF\xFE\x80"},
                    DecodeCase{"CommaForSlash", ",,6A", "\xFF\xFE\x80"},
                    // Characters outside the alphabet count as 0 where they stand.
                    DecodeCase{"LineBreakCountsAsZero", "YW\nj", "a\x60\x23"},
                    DecodeCase{"LoneCharacter", "Y", std::string("\x60", 1)},
                    DecodeCase{"FiveCharacters", "YWJjY", "abc`"}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(Base64Encoding, RandomBytesOfEveryLengthUpTo200SurviveTheRoundTrip)
{
    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(17);
    // Lengths 0 to 200 cover every remainder modulo 3 many times, so all three shapes of final
    // group are encoded and decoded.
    for (std::size_t length = 0; length <= 200; ++length) {
        std::vector<u8> bytes(length);
        for (u8& byte : bytes) {
            byte = static_cast<u8>(random());
        }
        const std::string text = ToBase64(bytes);
        EXPECT_EQ(text.size(), 4 * ((length + 2) / 3));
        EXPECT_EQ(FromBase64(text), bytes);
    }
}

// Base64 written out bit by bit: six bits a character, zero bits to fill the last one, then "="
// up to a multiple of four characters.
std::string BitwiseBase64(const std::vector<u8>& bytes)
{
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The bytes are laid out as single bits, most significant first, so sextets can be cut at any
    // bit offset.
    std::vector<bool> bits;
    for (const u8 byte : bytes) {
        for (int i = 7; i >= 0; --i) {
            bits.push_back(((byte >> i) & 1) != 0);
        }
    }
    std::string text;
    for (std::size_t at = 0; at < bits.size(); at += 6) {
        unsigned sextet = 0;
        for (std::size_t i = at; i < at + 6; ++i) {
            // Bits past the end read as 0 and fill out the last sextet. One byte 0x61 gives 011000
            // and 010000, which is "YQ", and then "==" pads the text to four characters.
            sextet = sextet << 1 | (i < bits.size() && bits[i] ? 1U : 0U);
        }
        text += alphabet[sextet];
    }
    while (text.size() % 4 != 0) {
        text += '=';
    }
    return text;
}

// Every byte value at each of the three places of a group, and as the last byte of a text with
// one or two bytes in its last group.
TEST(Base64Encoding, EveryByteValueInEveryPlaceEncodesAndDecodesBack)
{
    std::vector<u8> bytes;
    for (unsigned value = 0; value < 256; ++value) {
        // Three bytes for each of the 256 values make 768 bytes, a whole number of groups.
        bytes.insert(bytes.end(), {static_cast<u8>(value), static_cast<u8>(255 - value), static_cast<u8>(value ^ 0x5A)});
    }
    // Cutting 0, 1 or 2 bytes from the 768 leaves a last group of three, two or one bytes; the
    // trim is printed with any failure.
    for (const std::size_t trim : {0, 1, 2}) {
        const std::vector<u8> input(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(trim));
        const std::string text = ToBase64(input);
        EXPECT_EQ(text, BitwiseBase64(input)) << trim;
        EXPECT_EQ(FromBase64(text), input) << trim;
    }
}

// The value a character stands for: the alphabet, "-" and "." for 62, "_" and "," for 63, and 0
// for every other byte value, "=" and the bytes 0x80 to 0xFF included.
unsigned CharacterValue(unsigned c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+' || c == '-' || c == '.') {
        return 62;
    }
    if (c == '/' || c == '_' || c == ',') {
        return 63;
    }
    return 0;
}

TEST(Base64LenientDecoding, EveryByteValueDecodesAsItsValueInPlace)
{
    for (unsigned c = 0; c < 256; ++c) {
        // The character under test comes first, and the three 'A's are 0, so its value alone fills
        // the top six bits of the first byte. For example, 'Y' (24) gives 24 << 2 = 96 and two
        // zero bytes. The last character is not '=', so the group always counts as whole.
        const std::string text = {static_cast<char>(c), 'A', 'A', 'A'};
        EXPECT_EQ(FromBase64(text), (std::vector<u8>{static_cast<u8>(CharacterValue(c) << 2), 0, 0})) << c;
    }
}

TEST(Base64Encoding, IndexTableGivesEachCharacterItsValue)
{
    for (std::size_t i = 0; i < VexloAPI::base64_table.size(); ++i) {
        EXPECT_EQ(VexloAPI::B64index[static_cast<unsigned char>(VexloAPI::base64_table[i])], static_cast<s32>(i));
    }
    // '=' and a byte above 0x7F get no value from BuildB64index, so their entries keep the 0 they
    // started with.
    EXPECT_EQ(VexloAPI::B64index['='], 0);
    EXPECT_EQ(VexloAPI::B64index[0xFF], 0);
}

} // namespace
