#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <array>
#include <cstddef>
#include <span>

class CamDecompressor;

namespace Brindlib {

// The channel tables: a 5-bit intensity placed in its RGB565 field; indexes 32 to 63 saturate at
// 31. Green lands in the upper five bits of its six-bit field, so the field's low bit stays 0.
extern const std::array<u16, 64> g_red_table;
extern const std::array<u16, 72> g_green_table;
extern const std::array<u16, 64> g_blue_table;

// One lifting step of one colour channel: reads three values of the value stream and turns the
// channel's prediction into the four values of a 2 x 2 square (top-left, top-right, bottom-left,
// bottom-right). The prediction becomes the bottom-right value.
class BitsLogic {
public:
    BitsLogic(s32& prediction, CamDecompressor& decompressor);

    s32 q0 = 0;
    s32 q1 = 0;
    s32 q2 = 0;
    s32 q3 = 0;
};

} // namespace Brindlib

// Decodes one compressed camera strip of 16 x 240 pixels. One decompressor serves every strip of
// a picture; each strip rewrites the whole output.
//
// Every read is bounded: the bit stream by the payload, the code-word list by its capacity and by
// the number of words decoded, the colour tables by clamping. Data that runs out throws
// VexloAPI::IOReadPastEOFException.
class CamDecompressor {
public:
    static constexpr int kStripWidth = 16;
    static constexpr int kStripHeight = 240;
    // The scratch list the code words of one strip are decoded into (0x7E00 bytes).
    static constexpr std::size_t kCodeWordCapacity = 0x7E00 / 2;

    // Decodes the strip payload (little-endian 16-bit words, bits read most significant first)
    // into code words, up to and including the terminating literal 1. Returns the number of code
    // words written. A stream that ends before its terminator, or whose words do not fit in
    // codeWords, throws IOReadPastEOFException.
    std::size_t vlc_decode(std::span<const u8> payload, std::span<u16> codeWords);

    // Rebuilds the strip from the code words vlc_decode wrote (exactly those, not the whole
    // scratch list). The start column is 0 for every strip of a picture; pixels that would fall
    // outside the strip are not written.
    void process_segment(std::span<const u16> codeWords, s32 startColumn);

    // Starts the value stream at the first of the given code words (process_segment does this).
    void begin_value_stream(std::span<const u16> codeWords);

    // The next value of the value stream: each code word stands for a run of zeros followed by
    // its value. Consuming a value after the last code word throws IOReadPastEOFException.
    s32 next_bits();

    // Decodes one square block of the quadtree with the given channel predictions.
    void vlc_decoder(s32 red, s32 green, s32 blue, s32 size, s32 x, s32 y);

    // Writes one 2 x 2 block from the lifting results of its three channels.
    void write_4_pixel_block(const Brindlib::BitsLogic& red, const Brindlib::BitsLogic& green,
                             const Brindlib::BitsLogic& blue, s32 x, s32 y);

    // The decoded strip, pixel (x, y) at y * 16 + x, RGB565.
    std::array<u16, kStripWidth * kStripHeight> mDecompressedStrip{};

private:
    void LoadCodeWord();
    void WritePixel(s32 x, s32 y, s32 red, s32 green, s32 blue);

    s32 mRunCounter = 0;
    s32 mPendingValue = 0;
    // The code words of the strip being rebuilt and the position of the next one to load.
    std::span<const u16> mCodeWords;
    std::size_t mReadPosition = 0;
    // False once the value after the last code word would be needed.
    bool mHavePendingValue = false;
};
