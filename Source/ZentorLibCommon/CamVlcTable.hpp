#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <array>
#include <cstddef>
#include <string_view>

// The variable-length code of compressed camera strips and the decode table built from it.
namespace Brindlib {

// One entry of the code list. A (run, value) code is its prefix followed by one sign bit (0 for
// +magnitude, 1 for -magnitude), so each entry stands for two codes. The escape and the 64-zero
// code are listed separately below.
struct VlcPrefix {
    u16 mRun;
    u16 mMagnitude;
    std::string_view mPrefix; // bits, most significant first
};

// The escape: a 13-bit literal code word (6-bit run, 7-bit value) follows it in the stream.
inline constexpr std::string_view kVlcEscape = "0111";
// Run 63, value 0: sixty-four zeros.
inline constexpr std::string_view kVlcSixtyFourZeros = "011001";
inline constexpr u16 kSixtyFourZerosWord = (63 << 7) | 0;
inline constexpr unsigned kLiteralBits = 13;

// The (run, magnitude) prefixes, by run, then by magnitude.
inline constexpr VlcPrefix kVlcPrefixes[] = {
    {0, 1, "11"},
    {0, 2, "001"},
    {0, 3, "0101"},
    {0, 4, "00001"},
    {0, 5, "100011"},
    {0, 6, "010001"},
    {0, 7, "0000001"},
    {0, 8, "0100001"},
    {0, 9, "00011001"},
    {0, 10, "01100000"},
    {0, 11, "000000001"},
    {0, 12, "010000010"},
    {0, 13, "1000001000"},
    {0, 14, "0000000000"},
    {1, 1, "101"},
    {1, 2, "01001"},
    {1, 3, "011010"},
    {1, 4, "10000011"},
    {1, 5, "01100001"},
    {1, 6, "000100000"},
    {1, 7, "1000000010"},
    {2, 1, "1001"},
    {2, 2, "100001"},
    {2, 3, "0000011"},
    {2, 4, "0001101"},
    {2, 5, "00010011"},
    {2, 6, "100000101"},
    {2, 7, "00010001"},
    {2, 8, "00011000"},
    {2, 9, "000000010"},
    {2, 12, "010000001"},
    {2, 13, "010000000"},
    {2, 14, "1000000011"},
    {3, 1, "100010"},
    {3, 2, "01100011"},
    {3, 3, "0000000001"},
    {4, 1, "000101"},
    {4, 2, "000100001"},
    {5, 1, "011011"},
    {5, 2, "010000011"},
    {6, 1, "0000010"},
    {6, 2, "1000000001"},
    {7, 1, "0001111"},
    {8, 1, "0001110"},
    {9, 1, "10000001"},
    {10, 1, "01100010"},
    {11, 1, "000000011"},
    {12, 1, "000100100"},
    {13, 1, "1000001001"},
    {14, 1, "1000000000"},
    {15, 1, "000100101"},
};

// The longest code, and so the width of the decode table's index.
inline constexpr unsigned kVlcMaxBits = 11;
inline constexpr std::size_t kVlcTabRows = std::size_t{1} << kVlcMaxBits;

// Symbol of the escape in a decode-table row; 0 marks an unused place.
inline constexpr s16 kVlcEscapeSymbol = -1;

// A code word: run zeros followed by a signed 7-bit value.
constexpr u16 MakeCodeWord(unsigned run, int value)
{
    return static_cast<u16>((run << 7) | (static_cast<unsigned>(value) & 0x7F));
}

// One decode-table row: the number of bits its codes take, then up to three symbols.
using VlcTabRow = std::array<s16, 4>;

// Indexed by the next 11 bits of the stream: decodes whole codes one after another while they
// lie within the 11 bits, at most three, stopping after an escape.
extern const std::array<VlcTabRow, kVlcTabRows> g_VlcTab;

} // namespace Brindlib
