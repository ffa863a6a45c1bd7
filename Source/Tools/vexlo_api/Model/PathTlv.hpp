#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <cstddef>

// The header at the start of every object record. Records are plain structures laid out as in the
// level files (little-endian, natural alignment), so a record's bytes are its memory.

// Second game: 16 bytes.
struct Path_TLV {
    u8 mFlags;        // bit 0x04 marks the last record of a camera's object stream
    u8 mUnknown1;     // carried unchanged
    u16 mLength;      // record length, header included
    s16 mTlvType;     // type id
    u16 mUnknown6;    // carried unchanged
    s16 mTopLeftX;
    s16 mTopLeftY;
    s16 mBottomRightX; // the width while the object exists
    s16 mBottomRightY; // the height while the object exists
};
static_assert(sizeof(Path_TLV) == 16);
static_assert(offsetof(Path_TLV, mLength) == 2 && offsetof(Path_TLV, mTlvType) == 4);
static_assert(offsetof(Path_TLV, mTopLeftX) == 8 && offsetof(Path_TLV, mBottomRightY) == 14);

namespace WN {
// First game: 24 bytes.
struct Path_TLV {
    u8 mFlags;        // bit 0x04 marks the last record of a camera's object stream
    u8 mUnknown1;     // carried unchanged
    u16 mLength;      // record length, header included
    s16 mTlvType;     // type id
    u16 mUnknown6;    // carried unchanged
    s32 mUnknown8;    // carried unchanged; the stream reader tests it on a stream's first record
    s16 mTopLeftXCopy; // set to the left edge whenever an instance is read from JSON
    s16 mTopLeftYCopy; // set to the top edge likewise
    s16 mTopLeftX;
    s16 mTopLeftY;
    s16 mBottomRightX; // the width while the object exists
    s16 mBottomRightY; // the height while the object exists
};
static_assert(sizeof(Path_TLV) == 24);
static_assert(offsetof(Path_TLV, mUnknown8) == 8 && offsetof(Path_TLV, mTopLeftXCopy) == 12);
static_assert(offsetof(Path_TLV, mTopLeftX) == 16 && offsetof(Path_TLV, mBottomRightY) == 22);
} // namespace WN

// Bit 0x04 of a record's flags byte: the last record of a camera's object stream.
inline constexpr u8 kTlvFlagEndOfCamera = 0x04;
