/*
 * Converts bytes to padded Base64 text and back. ToBase64 packs each three bytes into four 6-bit
 * indexes into base64_table and pads a short last group with '='. FromBase64 reads each character
 * through Sextet and the compile-time B64index table. It decodes the whole groups first, then at
 * most one short final group. Positions past the end and unknown characters read as 0, so decoding
 * accepts any text.
 */
#include "vexlo_api/Camera/Base64.hpp"

namespace VexloAPI {
namespace {

constexpr std::array<s32, 256> BuildB64index()
{
    std::array<s32, 256> index{};
    for (std::size_t i = 0; i < base64_table.size(); ++i) {
        index[static_cast<unsigned char>(base64_table[i])] = static_cast<s32>(i);
    }
    for (const char c : {'-', '.'}) {
        index[static_cast<unsigned char>(c)] = 62;
    }
    for (const char c : {'_', ','}) {
        index[static_cast<unsigned char>(c)] = 63;
    }
    return index;
}

u32 Sextet(const std::string& text, std::size_t position)
{
    if (position >= text.size()) {
        return 0;
    }
    return static_cast<u32>(B64index[static_cast<unsigned char>(text[position])]);
}

} // namespace

constexpr std::array<s32, 256> B64index = BuildB64index();

std::string ToBase64(const std::vector<u8>& bytes)
{
    const std::size_t n = bytes.size();
    // Four characters for each started group of three bytes: 5 bytes give 4 * (7 / 3) = 8.
    const std::size_t length = 4 * ((n + 2) / 3);
    // If the size computation wraps around and comes out below n, an empty text is returned.
    if (length < n) {
        return {};
    }
    std::string text;
    text.reserve(length);
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // The three bytes form one 24-bit value, which is cut into four sextets from the top:
        // "abc" is 0x616263, giving 24, 22, 9 and 35, which is "YWJj".
        const u32 v = (u32{bytes[i]} << 16) | (u32{bytes[i + 1]} << 8) | bytes[i + 2];
        text += base64_table[v >> 18];
        text += base64_table[(v >> 12) & 0x3F];
        text += base64_table[(v >> 6) & 0x3F];
        text += base64_table[v & 0x3F];
    }
    if (i + 1 == n) {
        const u32 v = u32{bytes[i]} << 16;
        text += base64_table[v >> 18];
        text += base64_table[(v >> 12) & 0x3F];
        text += "==";
    } else if (i + 2 == n) {
        const u32 v = (u32{bytes[i]} << 16) | (u32{bytes[i + 1]} << 8);
        text += base64_table[v >> 18];
        text += base64_table[(v >> 12) & 0x3F];
        text += base64_table[(v >> 6) & 0x3F];
        text += '=';
    }
    return text;
}

std::vector<u8> FromBase64(const std::string& text)
{
    const std::size_t n = text.size();
    // A text whose length is not a multiple of four, or that ends in '=', has a short final group
    // that the loop leaves out. For "YWJjY", n = 5, so full = (2 - 1) * 4 = 4, and the "Y" is
    // decoded after the loop.
    const std::size_t pad = (n > 0 && (n % 4 != 0 || text[n - 1] == '=')) ? 1 : 0;
    const std::size_t full = ((n + 3) / 4 - pad) * 4;

    std::vector<u8> bytes;
    bytes.reserve(full / 4 * 3 + 2);
    for (std::size_t i = 0; i < full; i += 4) {
        const u32 v = Sextet(text, i) << 18 | Sextet(text, i + 1) << 12 | Sextet(text, i + 2) << 6 |
                      Sextet(text, i + 3);
        bytes.push_back(static_cast<u8>(v >> 16));
        bytes.push_back(static_cast<u8>(v >> 8));
        bytes.push_back(static_cast<u8>(v));
    }
    if (pad) {
        u32 v = Sextet(text, full) << 18 | Sextet(text, full + 1) << 12;
        bytes.push_back(static_cast<u8>(v >> 16));
        // The character at full + 3 is never looked at.
        if (n > full + 2 && text[full + 2] != '=') {
            // A third character that exists and is not '=' carries a second byte: "YWI=" gives two
            // bytes, "YQ==" gives one.
            v |= Sextet(text, full + 2) << 6;
            bytes.push_back(static_cast<u8>(v >> 8));
        }
    }
    return bytes;
}

} // namespace VexloAPI
