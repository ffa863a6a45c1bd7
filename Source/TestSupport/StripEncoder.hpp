#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An encoder for compressed camera strips, for building test data. It is written apart from the
// library's decoder (its own code table, its own bit packing), so that a misreading of the format
// shared by both cannot hide; tests pair it with hand-assembled bit streams.
//
// A strip is 16 x 240 pixels, stored as sixteen 16 x 16 blocks per colour channel (the sixteenth
// lies below the picture and is decoded but never shown). Each block is a quadtree of 2 x 2
// lifting steps; the encoder inverts the lifting exactly, so any picture with 5-bit channels
// comes back unchanged.
namespace TestSupport {

inline constexpr int kStripWidth = 16;
inline constexpr int kStripRows = 240;
// Rows including the hidden sixteenth block.
inline constexpr int kStripCodedRows = 256;

// The three 5-bit channels of one strip, including the hidden rows 240 to 255.
struct StripChannels {
    enum Channel { Red = 0, Green = 1, Blue = 2 };
    std::array<std::vector<int>, 3> mValues{std::vector<int>(kStripWidth * kStripCodedRows),
                                            std::vector<int>(kStripWidth * kStripCodedRows),
                                            std::vector<int>(kStripWidth * kStripCodedRows)};

    int& At(int channel, int x, int y) { return mValues[channel][y * kStripWidth + x]; }
    int At(int channel, int x, int y) const { return mValues[channel][y * kStripWidth + x]; }

    // The RGB565 pixel the decoder makes of (x, y): the green field's lowest bit is 0.
    std::uint16_t Rgb565(int x, int y) const
    {
        return static_cast<std::uint16_t>(At(Red, x, y) << 11 | At(Green, x, y) << 6 | At(Blue, x, y));
    }

    // Channels of 16 x 240 RGB565 pixels (row-major, 16 a row); the hidden rows stay 0. The
    // green field's lowest bit is dropped.
    static StripChannels FromRgb565(const std::vector<std::uint16_t>& pixels)
    {
        StripChannels channels;
        for (int y = 0; y < kStripRows; ++y) {
            for (int x = 0; x < kStripWidth; ++x) {
                const std::uint16_t p = pixels.at(static_cast<std::size_t>(y * kStripWidth + x));
                channels.At(Red, x, y) = p >> 11;
                channels.At(Green, x, y) = (p >> 6) & 0x1F;
                channels.At(Blue, x, y) = p & 0x1F;
            }
        }
        return channels;
    }
};

// Collects bits most significant first and packs them into 16-bit words stored little-endian.
class StripBitWriter {
public:
    StripBitWriter& Bits(std::string_view bits)
    {
        for (const char c : bits) {
            if (c != '0' && c != '1') {
                if (c == ' ') {
                    continue; // spaces only separate codes for the reader
                }
                throw std::invalid_argument("bit string");
            }
            mBits.push_back(c == '1');
        }
        return *this;
    }

    StripBitWriter& Number(unsigned value, unsigned width)
    {
        for (unsigned i = width; i-- > 0;) {
            mBits.push_back(((value >> i) & 1U) != 0);
        }
        return *this;
    }

    // The escape followed by a 13-bit literal code word.
    StripBitWriter& Literal(unsigned run, int value)
    {
        return Bits("0111").Number(run << 7 | (static_cast<unsigned>(value) & 0x7F), 13);
    }

    // The literal 1 that ends a strip.
    StripBitWriter& EndOfStrip() { return Bits("0111").Number(1, 13); }

    std::size_t BitCount() const { return mBits.size(); }

    // The payload: the bits zero-filled to a whole word, then extraZeroWords zero words.
    std::vector<std::uint8_t> Payload(std::size_t extraZeroWords = 1) const
    {
        const std::size_t words = (mBits.size() + 15) / 16 + extraZeroWords;
        std::vector<std::uint8_t> bytes;
        for (std::size_t w = 0; w < words; ++w) {
            unsigned word = 0;
            for (std::size_t i = 0; i < 16; ++i) {
                const std::size_t at = w * 16 + i;
                word = word << 1 | ((at < mBits.size() && mBits[at]) ? 1U : 0U);
            }
            bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        }
        return bytes;
    }

private:
    std::vector<bool> mBits;
};

// The (run, magnitude) codes without their sign bit, as the format lists them.
inline const std::map<std::pair<int, int>, std::string_view>& StripCodePrefixes()
{
    static const std::map<std::pair<int, int>, std::string_view> prefixes = {
        {{0, 1}, "11"},          {{0, 2}, "001"},        {{0, 3}, "0101"},       {{0, 4}, "00001"},
        {{0, 5}, "100011"},      {{0, 6}, "010001"},     {{0, 7}, "0000001"},    {{0, 8}, "0100001"},
        {{0, 9}, "00011001"},    {{0, 10}, "01100000"},  {{0, 11}, "000000001"}, {{0, 12}, "010000010"},
        {{0, 13}, "1000001000"}, {{0, 14}, "0000000000"},
        {{1, 1}, "101"},         {{1, 2}, "01001"},      {{1, 3}, "011010"},     {{1, 4}, "10000011"},
        {{1, 5}, "01100001"},    {{1, 6}, "000100000"},  {{1, 7}, "1000000010"},
        {{2, 1}, "1001"},        {{2, 2}, "100001"},     {{2, 3}, "0000011"},    {{2, 4}, "0001101"},
        {{2, 5}, "00010011"},    {{2, 6}, "100000101"},  {{2, 7}, "00010001"},   {{2, 8}, "00011000"},
        {{2, 9}, "000000010"},   {{2, 12}, "010000001"}, {{2, 13}, "010000000"}, {{2, 14}, "1000000011"},
        {{3, 1}, "100010"},      {{3, 2}, "01100011"},   {{3, 3}, "0000000001"},
        {{4, 1}, "000101"},      {{4, 2}, "000100001"},
        {{5, 1}, "011011"},      {{5, 2}, "010000011"},
        {{6, 1}, "0000010"},     {{6, 2}, "1000000001"},
        {{7, 1}, "0001111"},     {{8, 1}, "0001110"},    {{9, 1}, "10000001"},   {{10, 1}, "01100010"},
        {{11, 1}, "000000011"},  {{12, 1}, "000100100"}, {{13, 1}, "1000001001"}, {{14, 1}, "1000000000"},
        {{15, 1}, "000100101"},
    };
    return prefixes;
}

struct StripEncoderOptions {
    // Use the short codes where one exists; otherwise every pair is written as a literal (except
    // run 0, value +1, whose literal would end the strip).
    bool mUseShortCodes = true;
    // Zero words after the last bit.
    std::size_t mExtraZeroWords = 1;
};

// One lifting step inverted: the prediction and the three values that rebuild q0..q3.
struct LiftedSquare {
    int mPrediction;
    int mD0;
    int mD1;
    int mD2;
};

inline LiftedSquare LiftSquare(int q0, int q1, int q2, int q3)
{
    const int f = q1 - q0;
    const int t = q3 - q2;
    const int d0 = t - f;
    const int d2 = f + (d0 >> 1);
    const int l = q0 + (f >> 1);
    const int d1 = q2 - l + (t >> 1);
    return LiftedSquare{l + (d1 >> 1), d0, d1, d2};
}

namespace StripEncoderDetail {

// The value of a quadtree node: the prediction its parent hands down.
inline int NodeValue(const StripChannels& channels, int channel, int x, int y, int size)
{
    if (size == 1) {
        return channels.At(channel, x, y);
    }
    const int h = size / 2;
    return LiftSquare(NodeValue(channels, channel, x, y, h), NodeValue(channels, channel, x + h, y, h),
                      NodeValue(channels, channel, x, y + h, h), NodeValue(channels, channel, x + h, y + h, h))
        .mPrediction;
}

inline void EmitNode(const StripChannels& channels, int x, int y, int size, std::vector<int>& values)
{
    const int h = size / 2;
    for (int channel = 0; channel < 3; ++channel) {
        const LiftedSquare square =
            LiftSquare(NodeValue(channels, channel, x, y, h), NodeValue(channels, channel, x + h, y, h),
                       NodeValue(channels, channel, x, y + h, h), NodeValue(channels, channel, x + h, y + h, h));
        values.push_back(square.mD0);
        values.push_back(square.mD1);
        values.push_back(square.mD2);
    }
    if (size > 2) {
        EmitNode(channels, x, y, h, values);
        EmitNode(channels, x + h, y, h, values);
        EmitNode(channels, x, y + h, h, values);
        EmitNode(channels, x + h, y + h, h, values);
    }
}

} // namespace StripEncoderDetail

// The value stream of a strip in the decoder's order: per 16 x 16 block, the three channel
// predictions, then each quadtree node depth-first with three values per channel.
inline std::vector<int> StripValues(const StripChannels& channels)
{
    std::vector<int> values;
    for (int y = 0; y < kStripCodedRows; y += 16) {
        for (int channel = 0; channel < 3; ++channel) {
            values.push_back(StripEncoderDetail::NodeValue(channels, channel, 0, y, 16));
        }
        StripEncoderDetail::EmitNode(channels, 0, y, 16, values);
    }
    return values;
}

// Writes a value stream as codes: each non-zero value with the zeros before it, then the
// trailing zeros, then the end of the strip.
inline void WriteStripValues(StripBitWriter& bits, const std::vector<int>& values,
                             const StripEncoderOptions& options = {})
{
    const auto writeLongRuns = [&](int& run) {
        while (run >= 64) {
            bits.Bits("011001"); // sixty-four zeros
            run -= 64;
        }
    };
    int run = 0;
    for (const int value : values) {
        if (value == 0) {
            ++run;
            continue;
        }
        if (value < -64 || value > 63) {
            throw std::out_of_range("strip value");
        }
        writeLongRuns(run);
        const int magnitude = value < 0 ? -value : value;
        const auto code = StripCodePrefixes().find({run, magnitude});
        const bool mustUseCode = run == 0 && value == 1;
        if (code != StripCodePrefixes().end() && (options.mUseShortCodes || mustUseCode)) {
            bits.Bits(code->second).Bits(value < 0 ? "1" : "0");
        } else {
            bits.Literal(static_cast<unsigned>(run), value);
        }
        run = 0;
    }
    writeLongRuns(run);
    if (run > 0) {
        bits.Literal(static_cast<unsigned>(run - 1), 0); // run - 1 zeros, then the value 0
    }
    bits.EndOfStrip();
}

// The payload of a value stream.
inline std::vector<std::uint8_t> EncodeStripValues(const std::vector<int>& values,
                                                   const StripEncoderOptions& options = {})
{
    StripBitWriter bits;
    WriteStripValues(bits, values, options);
    return bits.Payload(options.mExtraZeroWords);
}

// The payload of a strip.
inline std::vector<std::uint8_t> EncodeStrip(const StripChannels& channels, const StripEncoderOptions& options = {})
{
    return EncodeStripValues(StripValues(channels), options);
}

} // namespace TestSupport
