#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <cstddef>
#include <span>

// Decompresses one block of compressed foreground-layer data: a little-endian u32 unpacked size,
// then commands. A control byte below 0x80 copies the next (c + 1) bytes; any other control byte
// and the byte after it copy 3 to 34 bytes from 1 to 1024 bytes back in the output, one byte at a
// time, so an overlapping copy repeats a pattern.
//
// Output stops at the stream's size or at the end of out, whichever comes first; the rest of out
// is left as it was. Returns the number of bytes written. Input that runs out and a copy from
// before the start of the output throw VexloAPI::IOReadPastEOFException.
std::size_t CompressionType_4Or5_Decompress(std::span<const u8> in, std::span<u8> out);
