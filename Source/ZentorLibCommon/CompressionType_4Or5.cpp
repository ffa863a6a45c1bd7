/*
 * Expands a size-prefixed stream of literal runs and back-references into out, one command per
 * loop pass, never writing past the smaller of the stated size and the buffer.
 */
#include "ZentorLibCommon/CompressionType_4Or5.hpp"

#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <algorithm>

std::size_t CompressionType_4Or5_Decompress(std::span<const u8> in, std::span<u8> out)
{
    VexloAPI::ByteReader reader(in);
    const std::size_t end = std::min<std::size_t>(reader.ReadU32(), out.size());
    std::size_t o = 0;
    while (o < end) {
        const u8 control = reader.ReadU8();
        if (control < 0x80) {
            const std::span<const u8> literal = reader.ReadBytes(control + 1U);
            const std::size_t count = std::min(literal.size(), end - o);
            std::copy_n(literal.begin(), count, out.begin() + static_cast<std::ptrdiff_t>(o));
            // Advances by the full run even when it overshoots end; the loop then stops and the
            // return clamps o.
            o += literal.size();
            continue;
        }
        const u8 low = reader.ReadU8();
        const std::size_t length = ((control >> 2) & 0x1FU) + 3;
        // E.g. control 0xFF with low byte 0xFF gives length 34 and distance 1024.
        const std::size_t distance = ((static_cast<std::size_t>(control & 3) << 8) | low) + 1;
        if (distance > o) {
            throw VexloAPI::IOReadPastEOFException();
        }
        for (std::size_t i = 0; i < length && o < end; ++i, ++o) {
            out[o] = out[o - distance];
        }
    }
    return std::min(o, end);
}
