#pragma once

#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <cstddef>
#include <span>
#include <type_traits>

namespace VexloAPI {

// The one way file data is read: a cursor over a span of bytes that reads little-endian integers
// by value and throws IOReadPastEOFException instead of passing the end of the data.
class ByteReader {
public:
    explicit ByteReader(std::span<const u8> data) : mData(data) {}

    std::size_t Position() const { return mPos; }
    std::size_t Size() const { return mData.size(); }
    std::size_t Remaining() const { return mData.size() - mPos; }
    bool AtEnd() const { return mPos == mData.size(); }

    // Moves the cursor; a position past the end of the data throws.
    void Seek(std::size_t position)
    {
        if (position > mData.size()) {
            throw IOReadPastEOFException();
        }
        mPos = position;
    }

    void Skip(std::size_t count) { Seek(Advance(count)); }

    template <typename T>
    T Read()
    {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        // underlying_type is only formed for enumerations: it is ill-formed for plain integers.
        using U = std::make_unsigned_t<
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type>;
        const std::size_t start = mPos;
        mPos = Advance(sizeof(T));
        U value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value = static_cast<U>(value | (static_cast<U>(mData[start + i]) << (8 * i)));
        }
        return static_cast<T>(value);
    }

    u8 ReadU8() { return Read<u8>(); }
    u16 ReadU16() { return Read<u16>(); }
    s16 ReadS16() { return Read<s16>(); }
    u32 ReadU32() { return Read<u32>(); }
    s32 ReadS32() { return Read<s32>(); }

    // The next count bytes, as a view into the data.
    std::span<const u8> ReadBytes(std::size_t count)
    {
        const std::size_t start = mPos;
        mPos = Advance(count);
        return mData.subspan(start, count);
    }

    // A reader over count bytes starting at offset, both checked against this reader's data.
    ByteReader Slice(std::size_t offset, std::size_t count) const
    {
        if (offset > mData.size() || count > mData.size() - offset) {
            throw IOReadPastEOFException();
        }
        return ByteReader(mData.subspan(offset, count));
    }

private:
    std::size_t Advance(std::size_t count) const
    {
        if (count > mData.size() - mPos) {
            throw IOReadPastEOFException();
        }
        return mPos + count;
    }

    std::span<const u8> mData;
    std::size_t mPos = 0;
};

} // namespace VexloAPI
