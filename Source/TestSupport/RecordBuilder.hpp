#pragma once

// Builds object records and collision lines for synthetic game data, from the expected layouts
// (never from the library's own record structures).

#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/Layouts.hpp"

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace TestSupport {

struct RecordRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// A record as the games store it, in the form the library writes back: flags 0 (the caller sets
// the last-of-camera bit), uninterpreted header bytes 0, the first game's copy of the top-left
// corner filled in, every field value fitting its type, pad bytes 0.
class RecordBuilder {
public:
    RecordBuilder(const GameLayouts& game, const TypeLayout& type) : mGame(game), mType(type), mBytes(type.mSize, 0)
    {
        Put(2, static_cast<std::uint32_t>(type.mSize), 2);
        Put(4, static_cast<std::uint32_t>(static_cast<std::uint16_t>(type.mId)), 2);
    }

    RecordBuilder& Rect(const RecordRect& rect)
    {
        const int base = mGame.mHeaderSize == 24 ? 16 : 8;
        Put(base + 0, static_cast<std::uint32_t>(rect.x1), 2);
        Put(base + 2, static_cast<std::uint32_t>(rect.y1), 2);
        Put(base + 4, static_cast<std::uint32_t>(rect.x2), 2);
        Put(base + 6, static_cast<std::uint32_t>(rect.y2), 2);
        if (mGame.mHeaderSize == 24) {
            Put(12, static_cast<std::uint32_t>(rect.x1), 2);
            Put(14, static_cast<std::uint32_t>(rect.y1), 2);
        }
        return *this;
    }

    RecordBuilder& Field(const FieldLayout& field, long long value)
    {
        Put(field.mOffset, static_cast<std::uint32_t>(value), field.mWidth);
        return *this;
    }

    // Every field a random value its type holds: a registered value for enumerations.
    RecordBuilder& RandomFields(std::mt19937& rng)
    {
        const auto enums = mGame.EnumsByName();
        for (const FieldLayout& field : mType.mFields) {
            const auto found = enums.find(field.mType);
            if (found != enums.end()) {
                const auto& values = found->second->mValues;
                Field(field, values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng)].first);
            } else {
                const std::uint32_t bits = rng();
                Field(field, bits);
            }
        }
        return *this;
    }

    RecordBuilder& Flags(std::uint8_t flags)
    {
        mBytes[0] = flags;
        return *this;
    }

    const std::vector<std::uint8_t>& Bytes() const { return mBytes; }

private:
    void Put(int offset, std::uint32_t value, int width)
    {
        for (int i = 0; i < width; ++i) {
            mBytes.at(static_cast<std::size_t>(offset + i)) = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

    const GameLayouts& mGame;
    const TypeLayout& mType;
    std::vector<std::uint8_t> mBytes;
};

// A random rectangle with x2 >= x1 and y2 >= y1 inside the 16-bit range.
inline RecordRect RandomRect(std::mt19937& rng)
{
    std::uniform_int_distribution<int> corner(-2000, 2000);
    std::uniform_int_distribution<int> extent(0, 1000);
    RecordRect rect;
    rect.x1 = corner(rng);
    rect.y1 = corner(rng);
    rect.x2 = rect.x1 + extent(rng);
    rect.y2 = rect.y1 + extent(rng);
    return rect;
}

// A second-game collision line: x1, y1, x2, y2, type, pad, previous, next, previous 2, next 2, length.
inline std::vector<std::uint8_t> LineTZ(int x1, int y1, int x2, int y2, int type, int previous, int next,
                                        int previous2, int next2, int length)
{
    ByteBuilder b;
    b.S16(x1).S16(y1).S16(x2).S16(y2).U8(static_cast<std::uint32_t>(type)).U8(0);
    b.S16(previous).S16(next).S16(previous2).S16(next2).S16(length);
    return b.Data();
}

// A first-game collision line: x1, y1, x2, y2, type, 3 pad bytes, previous (s32), next (s32).
inline std::vector<std::uint8_t> LineWN(int x1, int y1, int x2, int y2, int type, int previous, int next)
{
    ByteBuilder b;
    b.S16(x1).S16(y1).S16(x2).S16(y2).U8(static_cast<std::uint32_t>(type)).Fill(3);
    b.S32(previous).S32(next);
    return b.Data();
}

} // namespace TestSupport
