#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A compressor for the data of compressed foreground-layer runs, for building test data: a
// little-endian u32 unpacked size, then commands. A control byte c below 0x80 copies the next
// c + 1 bytes; a control byte c of 0x80 or more and the byte d after it copy
// ((c >> 2) & 0x1F) + 3 bytes from (((c & 3) << 8) | d) + 1 bytes back, one byte at a time.
namespace TestSupport {

struct LayerCompressorOptions {
    // Look for earlier copies of the data; without it every byte is a literal.
    bool mUseBackReferences = true;
};

inline constexpr std::size_t kLayerMaxLiteralRun = 128;
inline constexpr std::size_t kLayerMinCopy = 3;
inline constexpr std::size_t kLayerMaxCopy = 34;
inline constexpr std::size_t kLayerMaxDistance = 1024;

// The command that copies length bytes from distance bytes back.
inline void AppendLayerCopy(std::vector<std::uint8_t>& out, std::size_t length, std::size_t distance)
{
    out.push_back(static_cast<std::uint8_t>(0x80 | ((length - kLayerMinCopy) << 2) | ((distance - 1) >> 8)));
    out.push_back(static_cast<std::uint8_t>((distance - 1) & 0xFF));
}

inline std::vector<std::uint8_t> CompressLayerData(const std::vector<std::uint8_t>& data,
                                                   const LayerCompressorOptions& options = {})
{
    std::vector<std::uint8_t> out;
    const std::size_t size = data.size();
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    }

    std::vector<std::uint8_t> literals;
    const auto flushLiterals = [&] {
        if (!literals.empty()) {
            out.push_back(static_cast<std::uint8_t>(literals.size() - 1));
            out.insert(out.end(), literals.begin(), literals.end());
            literals.clear();
        }
    };

    std::size_t at = 0;
    while (at < size) {
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        if (options.mUseBackReferences) {
            for (std::size_t distance = 1; distance <= std::min(at, kLayerMaxDistance); ++distance) {
                // The copy may overlap the bytes it writes, as the decompressor copies forwards.
                std::size_t length = 0;
                while (length < kLayerMaxCopy && at + length < size &&
                       data[at + length] == data[at + length - distance]) {
                    ++length;
                }
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                }
            }
        }
        if (bestLength >= kLayerMinCopy) {
            flushLiterals();
            AppendLayerCopy(out, bestLength, bestDistance);
            at += bestLength;
            continue;
        }
        literals.push_back(data[at++]);
        if (literals.size() == kLayerMaxLiteralRun) {
            flushLiterals();
        }
    }
    flushLiterals();
    return out;
}

} // namespace TestSupport
