#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace VexloAPI {

// The 64 encoding characters of standard Base64.
inline constexpr std::string_view base64_table =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's 6-bit value by character code. The URL-safe and comma forms decode like '+'
// and '/'; every other character, '=' included, counts as 0.
extern const std::array<s32, 256> B64index;

// Standard Base64 with '=' padding; no bytes give an empty text.
std::string ToBase64(const std::vector<u8>& bytes);

// Decodes Base64 text. Never fails: characters outside the alphabet count as 0 where they stand,
// and a missing final group is tolerated.
std::vector<u8> FromBase64(const std::string& text);

} // namespace VexloAPI
