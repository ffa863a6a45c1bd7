#include "ZentorLibCommon/CamVlcTable.hpp"

namespace Brindlib {
namespace {

struct FirstCode {
    u8 mBits = 0;    // 0: no code starts with these bits (cannot happen: the code is complete)
    s16 mSymbol = 0;
};

constexpr unsigned ParseBits(std::string_view bits)
{
    unsigned value = 0;
    for (const char c : bits) {
        value = (value << 1) | (c == '1' ? 1U : 0U);
    }
    return value;
}

// Marks every 11-bit index that begins with the given code.
constexpr void AddCode(std::array<FirstCode, kVlcTabRows>& table, unsigned code, unsigned bits, s16 symbol)
{
    const unsigned shift = kVlcMaxBits - bits;
    for (unsigned index = code << shift; index < ((code + 1) << shift); ++index) {
        table[index] = FirstCode{static_cast<u8>(bits), symbol};
    }
}

// For every 11-bit window, the one code it begins with.
constexpr std::array<FirstCode, kVlcTabRows> BuildFirstCodes()
{
    std::array<FirstCode, kVlcTabRows> table{};
    AddCode(table, ParseBits(kVlcEscape), static_cast<unsigned>(kVlcEscape.size()), kVlcEscapeSymbol);
    AddCode(table, ParseBits(kVlcSixtyFourZeros), static_cast<unsigned>(kVlcSixtyFourZeros.size()),
            static_cast<s16>(kSixtyFourZerosWord));
    for (const VlcPrefix& prefix : kVlcPrefixes) {
        const unsigned bits = static_cast<unsigned>(prefix.mPrefix.size()) + 1;
        const unsigned code = ParseBits(prefix.mPrefix) << 1;
        const int magnitude = prefix.mMagnitude;
        AddCode(table, code, bits, static_cast<s16>(MakeCodeWord(prefix.mRun, magnitude)));
        AddCode(table, code | 1, bits, static_cast<s16>(MakeCodeWord(prefix.mRun, -magnitude)));
    }
    return table;
}

constexpr std::array<VlcTabRow, kVlcTabRows> BuildVlcTab()
{
    const std::array<FirstCode, kVlcTabRows> firstCodes = BuildFirstCodes();
    std::array<VlcTabRow, kVlcTabRows> rows{};
    for (unsigned index = 0; index < kVlcTabRows; ++index) {
        unsigned used = 0;
        for (std::size_t place = 1; place <= 3; ++place) {
            // The bits after the codes decoded so far, zero-filled on the right. A code that fits
            // in the remaining bits is found from real bits only, since the code is prefix-free.
            const unsigned window = (index << used) & (kVlcTabRows - 1);
            const FirstCode next = firstCodes[window];
            if (next.mBits == 0 || used + next.mBits > kVlcMaxBits) {
                break;
            }
            used += next.mBits;
            rows[index][place] = next.mSymbol;
            if (next.mSymbol == kVlcEscapeSymbol) {
                break;
            }
        }
        rows[index][0] = static_cast<s16>(used);
    }
    return rows;
}

} // namespace

constexpr std::array<VlcTabRow, kVlcTabRows> g_VlcTab = BuildVlcTab();

} // namespace Brindlib
