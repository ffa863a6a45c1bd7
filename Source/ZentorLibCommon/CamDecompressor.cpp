#include "ZentorLibCommon/CamDecompressor.hpp"

#include "ZentorLibCommon/CamVlcTable.hpp"
#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <algorithm>

namespace Brindlib {
namespace {

template <std::size_t N>
constexpr std::array<u16, N> MakeChannelTable(unsigned shift, std::size_t saturatedEntries)
{
    std::array<u16, N> table{};
    for (std::size_t i = 0; i < saturatedEntries; ++i) {
        table[i] = static_cast<u16>(std::min<std::size_t>(i, 31) << shift);
    }
    return table;
}

} // namespace

constexpr std::array<u16, 64> g_red_table = MakeChannelTable<64>(11, 64);
// Entries 64 to 71 are 0.
constexpr std::array<u16, 72> g_green_table = MakeChannelTable<72>(6, 64);
constexpr std::array<u16, 64> g_blue_table = MakeChannelTable<64>(0, 64);

BitsLogic::BitsLogic(s32& prediction, CamDecompressor& decompressor)
{
    const s32 d0 = decompressor.next_bits();
    const s32 d1 = decompressor.next_bits();
    const s32 d2 = decompressor.next_bits();
    // Right shifts of negative values are arithmetic (C++20).
    const s32 f = d2 - (d0 >> 1);
    const s32 t = d0 + f;
    const s32 l = prediction - (d1 >> 1);
    q0 = l - (f >> 1);
    q1 = q0 + f;
    q2 = l - (t >> 1) + d1;
    q3 = q2 + t;
    prediction = q3;
}

} // namespace Brindlib

namespace {

// The strip payload as a most-significant-first bit stream over little-endian 16-bit words. The
// window refill looks up to two words ahead of the bits in use, so words past the payload read as
// 0; only consuming a bit beyond the payload's whole words is an error. An odd payload's last byte
// belongs to no whole word and is not read.
class StripBitReader {
public:
    explicit StripBitReader(std::span<const u8> payload)
        : mPayload(payload), mWordCount(payload.size() / 2), mWindow(Word(0) << 16 | Word(1))
    {
    }

    u32 Window() const { return mWindow; }

    void Consume(unsigned bits)
    {
        mTotalBits += bits;
        if (mTotalBits > mWordCount * 16) {
            throw VexloAPI::IOReadPastEOFException();
        }
        mWindow <<= bits;
        mConsumed += bits;
        if (mConsumed >= 16) {
            mConsumed -= 16;
            mWindow |= Word(mNextWord) << mConsumed;
            ++mNextWord;
        }
    }

private:
    u32 Word(std::size_t index) const
    {
        if (index >= mWordCount) {
            return 0;
        }
        VexloAPI::ByteReader reader(mPayload);
        reader.Seek(index * 2);
        return reader.ReadU16();
    }

    std::span<const u8> mPayload;
    std::size_t mWordCount;
    u32 mWindow;
    std::size_t mNextWord = 2;
    unsigned mConsumed = 0;
    std::size_t mTotalBits = 0;
};

constexpr u16 kEndOfStripLiteral = 1;

template <std::size_t N>
u16 ClampedEntry(const std::array<u16, N>& table, s32 index)
{
    return table[static_cast<std::size_t>(std::clamp<s32>(index, 0, static_cast<s32>(N) - 1))];
}

} // namespace

std::size_t CamDecompressor::vlc_decode(std::span<const u8> payload, std::span<u16> codeWords)
{
    StripBitReader bits(payload);
    std::size_t written = 0;
    auto store = [&](u16 word) {
        if (written >= codeWords.size()) {
            throw VexloAPI::IOReadPastEOFException();
        }
        codeWords[written++] = word;
    };

    for (;;) {
        const Brindlib::VlcTabRow& row = Brindlib::g_VlcTab[bits.Window() >> (32 - Brindlib::kVlcMaxBits)];
        bits.Consume(static_cast<unsigned>(row[0]));
        for (std::size_t place = 1; place <= 3; ++place) {
            const s16 symbol = row[place];
            if (symbol == 0) {
                break;
            }
            if (symbol != Brindlib::kVlcEscapeSymbol) {
                store(static_cast<u16>(symbol));
                continue;
            }
            // A 13-bit literal code word follows the escape; the literal 1 ends the strip.
            const u16 literal = static_cast<u16>(bits.Window() >> (32 - Brindlib::kLiteralBits));
            bits.Consume(Brindlib::kLiteralBits);
            store(literal);
            if (literal == kEndOfStripLiteral) {
                return written;
            }
            break;
        }
    }
}

void CamDecompressor::LoadCodeWord()
{
    if (mReadPosition >= mCodeWords.size()) {
        mHavePendingValue = false;
        return;
    }
    const u16 word = mCodeWords[mReadPosition++];
    mRunCounter = word >> 7;
    // The low seven bits as a signed number, -64 to 63.
    mPendingValue = static_cast<s32>(word & 0x7F) - ((word & 0x40) ? 0x80 : 0);
    mHavePendingValue = true;
}

s32 CamDecompressor::next_bits()
{
    if (mRunCounter > 0) {
        --mRunCounter;
        return 0;
    }
    if (!mHavePendingValue) {
        throw VexloAPI::IOReadPastEOFException();
    }
    const s32 value = mPendingValue;
    LoadCodeWord();
    return value;
}

void CamDecompressor::begin_value_stream(std::span<const u16> codeWords)
{
    mCodeWords = codeWords;
    mReadPosition = 0;
    mRunCounter = 0;
    LoadCodeWord();
}

void CamDecompressor::process_segment(std::span<const u16> codeWords, s32 startColumn)
{
    begin_value_stream(codeWords);
    // Sixteen blocks of 16 rows: the last one lies below the picture and is decoded but not
    // written, since its values are part of the stream.
    for (s32 y = 0; y <= kStripHeight; y += 16) {
        const s32 red = next_bits();
        const s32 green = next_bits();
        const s32 blue = next_bits();
        vlc_decoder(red, green, blue, 16, startColumn, y);
    }
}

void CamDecompressor::vlc_decoder(s32 red, s32 green, s32 blue, s32 size, s32 x, s32 y)
{
    const Brindlib::BitsLogic r(red, *this);
    const Brindlib::BitsLogic g(green, *this);
    const Brindlib::BitsLogic b(blue, *this);
    if (size <= 2) {
        write_4_pixel_block(r, g, b, x, y);
        return;
    }
    const s32 half = size / 2;
    vlc_decoder(r.q0, g.q0, b.q0, half, x, y);
    vlc_decoder(r.q1, g.q1, b.q1, half, x + half, y);
    vlc_decoder(r.q2, g.q2, b.q2, half, x, y + half);
    vlc_decoder(r.q3, g.q3, b.q3, half, x + half, y + half);
}

void CamDecompressor::write_4_pixel_block(const Brindlib::BitsLogic& red, const Brindlib::BitsLogic& green,
                                          const Brindlib::BitsLogic& blue, s32 x, s32 y)
{
    WritePixel(x, y, red.q0, green.q0, blue.q0);
    WritePixel(x + 1, y, red.q1, green.q1, blue.q1);
    WritePixel(x, y + 1, red.q2, green.q2, blue.q2);
    WritePixel(x + 1, y + 1, red.q3, green.q3, blue.q3);
}

void CamDecompressor::WritePixel(s32 x, s32 y, s32 red, s32 green, s32 blue)
{
    if (x < 0 || x >= kStripWidth || y < 0 || y >= kStripHeight) {
        return;
    }
    // A lifted value outside a table clamps to its nearest entry.
    mDecompressedStrip[static_cast<std::size_t>(y * kStripWidth + x)] = static_cast<u16>(
        ClampedEntry(Brindlib::g_red_table, red) | ClampedEntry(Brindlib::g_green_table, green) |
        ClampedEntry(Brindlib::g_blue_table, blue));
}
