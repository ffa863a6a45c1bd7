#include "vexlo_api/Camera/Base64.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using VexloAPI::FromBase64;
using VexloAPI::ToBase64;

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
    std::mt19937 random(17);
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

TEST(Base64Encoding, IndexTableGivesEachCharacterItsValue)
{
    for (std::size_t i = 0; i < VexloAPI::base64_table.size(); ++i) {
        EXPECT_EQ(VexloAPI::B64index[static_cast<unsigned char>(VexloAPI::base64_table[i])], static_cast<s32>(i));
    }
    EXPECT_EQ(VexloAPI::B64index['='], 0);
    EXPECT_EQ(VexloAPI::B64index[0xFF], 0);
}

} // namespace
