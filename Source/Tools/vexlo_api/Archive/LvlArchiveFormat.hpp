#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace VexloAPI {

// The level archive (.LVL): a 32-byte header, then one 24-byte record per file, then the files'
// data, each file starting on a 2048-byte sector. All integers are little-endian.
inline constexpr std::size_t kLvlSectorSize = 2048;
inline constexpr std::size_t kLvlHeaderSize = 32;
inline constexpr std::size_t kLvlFileRecordSize = 24;
inline constexpr std::size_t kLvlFileNameSize = 12;
// The fewest sectors a written header occupies, whatever its file count.
inline constexpr u32 kLvlMinHeaderSectors = 5;
// "Indx" read as a little-endian u32.
inline constexpr u32 kLvlIndexTag = 0x78646E49;

// The archive header as it is stored.
struct LvlHeader {
    u32 mFirstFileOffset = 0; // header sectors x 2048; written, never read back
    u32 mReserved1 = 0;
    u32 mIndexTag = 0; // "Indx"; written, never read back
    u32 mReserved2 = 0;
    s32 mFileCount = 0;
    u32 mHeaderSectors = 0; // written, never read back
    u32 mReserved3 = 0;
    u32 mReserved4 = 0;
};

// One file's record in the archive index. A name of exactly 12 characters has no terminator.
struct LvlFileRecord {
    char mFileName[kLvlFileNameSize] = {};
    s32 mStartSector = 0;
    s32 mNumSectors = 0; // written, never read back
    s32 mFileSize = 0;
};

// A record's name: its characters up to the first NUL, at most 12.
inline std::string LvlRecordName(const LvlFileRecord& record)
{
    return std::string(record.mFileName, strnlen(record.mFileName, kLvlFileNameSize));
}

// The sectors a header with count file records occupies: max(5, ceil((32 + 24 x count) / 2048)).
inline u64 LvlHeaderSectors(u64 count)
{
    const u64 bytes = kLvlHeaderSize + kLvlFileRecordSize * count;
    return std::max<u64>(kLvlMinHeaderSectors, (bytes + kLvlSectorSize - 1) / kLvlSectorSize);
}

static_assert(sizeof(LvlHeader) == kLvlHeaderSize);
static_assert(sizeof(LvlFileRecord) == kLvlFileRecordSize);

} // namespace VexloAPI
