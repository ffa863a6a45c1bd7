#pragma once

#include <cstddef>
#include <cstdint>

// Fixed-width integer names used throughout the library and the engine tables.
using u8 = std::uint8_t;
using s8 = std::int8_t;
using u16 = std::uint16_t;
using s16 = std::int16_t;
using u32 = std::uint32_t;
using s32 = std::int32_t;
using u64 = std::uint64_t;
using s64 = std::int64_t;

// Bound checks on file data compute sizes and offsets from 32-bit file fields in std::size_t and
// convert checked 64-bit offsets to it: both need a 64-bit size_t.
static_assert(sizeof(std::size_t) == sizeof(u64), "the library needs a 64-bit std::size_t");
