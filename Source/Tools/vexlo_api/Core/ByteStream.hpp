#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace VexloAPI {

// A growable byte vector with a write position: writing n bytes places them at the position,
// grows the vector to position + n when it is shorter and advances the position. Numbers are
// written little-endian. The twin of ByteReader for everything the library writes.
class ByteStream {
public:
    ByteStream() = default;
    explicit ByteStream(std::size_t reserve) { mData.reserve(reserve); }

    std::size_t Position() const { return mPos; }
    void Seek(std::size_t position) { mPos = position; }

    template <typename T>
    void Write(T value)
    {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        // underlying_type is only formed for enumerations: it is ill-formed for plain integers.
        using U = std::make_unsigned_t<
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type>;
        const U bits = static_cast<U>(value);
        u8 bytes[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bytes[i] = static_cast<u8>(bits >> (8 * i));
        }
        WriteBytes(bytes);
    }

    void WriteBytes(std::span<const u8> bytes)
    {
        if (mData.size() < mPos + bytes.size()) {
            mData.resize(mPos + bytes.size());
        }
        std::copy(bytes.begin(), bytes.end(), mData.begin() + static_cast<std::ptrdiff_t>(mPos));
        mPos += bytes.size();
    }

    const std::vector<u8>& Data() const { return mData; }
    std::vector<u8> Take() { return std::move(mData); }

private:
    std::vector<u8> mData;
    std::size_t mPos = 0;
};

} // namespace VexloAPI
