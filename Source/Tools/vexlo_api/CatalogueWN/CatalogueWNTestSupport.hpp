#pragma once

// Fixtures of the first-game catalogue's tests. Records are built byte by byte from the expected
// layouts, never from the library's record structures, and expected JSON values are worked out
// from the layouts' tables.

#include "vexlo_api/CatalogueWN/TypesCollectionWN.hpp"
#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/TlvObjectBaseGame.hpp"

#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/Layouts.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace WNTest {

using Bytes = std::vector<std::uint8_t>;
using TestSupport::EnumLayout;
using TestSupport::FieldLayout;
using TestSupport::TypeLayout;
using VexloAPI::Context;

inline const TestSupport::GameLayouts& Layouts()
{
    static const TestSupport::GameLayouts layouts = TestSupport::LoadLayouts("wn_object_layouts.json");
    return layouts;
}

inline const EnumLayout& EnumOf(const FieldLayout& field)
{
    static const auto byName = Layouts().EnumsByName();
    return *byName.at(field.mType);
}

inline bool IsBasic(const FieldLayout& field)
{
    return field.mType == "SInt16" || field.mType == "UInt16" || field.mType == "SInt32" || field.mType == "Byte";
}

// The header of a record of type: flags, length, type id, the carried bytes zero, the copies of
// x1 and y1 at 12 and 14, then the corners.
inline TestSupport::ByteBuilder Header(const TypeLayout& type, int x1, int y1, int x2, int y2, std::uint8_t flags = 0)
{
    TestSupport::ByteBuilder header;
    header.U8(flags).U8(0).U16(static_cast<std::uint32_t>(type.mSize)).S16(type.mId).U16(0).S32(0);
    header.S16(x1).S16(y1).S16(x1).S16(y1).S16(x2).S16(y2);
    return header;
}

// A record of type with an empty rectangle at the origin and every byte after the header fill.
inline Bytes FilledRecord(const TypeLayout& type, std::uint8_t fill)
{
    return Header(type, 0, 0, 0, 0).Fill(static_cast<std::size_t>(type.mSize - 24), fill).Data();
}

inline void PatchLE(Bytes& bytes, int offset, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i) {
        bytes.at(static_cast<std::size_t>(offset + i)) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The value a field holds in bytes, sign-extended when the field is signed.
inline long long FieldValue(const FieldLayout& field, const Bytes& bytes)
{
    const std::uint32_t raw = TestSupport::ReadLE(bytes, static_cast<std::size_t>(field.mOffset),
                                                  static_cast<std::size_t>(field.mWidth));
    if (!field.mSigned || field.mWidth == 4) {
        return field.mSigned ? static_cast<std::int32_t>(raw) : static_cast<long long>(raw);
    }
    const int bits = 8 * field.mWidth;
    const long long sign = 1LL << (bits - 1);
    return (static_cast<long long>(raw) ^ sign) - sign;
}

// The record offsets of the bytes after the header that no field covers.
inline std::vector<int> PadOffsets(const TypeLayout& type)
{
    std::vector<bool> covered(static_cast<std::size_t>(type.mSize), false);
    for (const auto& field : type.mFields) {
        for (int i = 0; i < field.mWidth; ++i) {
            covered.at(static_cast<std::size_t>(field.mOffset + i)) = true;
        }
    }
    std::vector<int> pads;
    for (int offset = 24; offset < type.mSize; ++offset) {
        if (!covered[static_cast<std::size_t>(offset)]) {
            pads.push_back(offset);
        }
    }
    return pads;
}

// The JSON value of field holding value: the number, or the enumeration's name for it. A value
// the enumeration does not name is written as its first registered name, and the context record
// that this leaves is appended to expectedContext.
inline VexloAPI::Json::Value ExpectedJson(const FieldLayout& field, long long value,
                                          std::vector<Context::UnknownEnumValueRecord>* expectedContext = nullptr)
{
    if (IsBasic(field)) {
        return value;
    }
    const EnumLayout& enumeration = EnumOf(field);
    for (const auto& [pairValue, name] : enumeration.mValues) {
        if (pairValue == value) {
            return name;
        }
    }
    const auto& fallback = enumeration.mValues.front();
    if (expectedContext) {
        expectedContext->push_back({enumeration.mName, std::to_string(value), std::to_string(fallback.first)});
    }
    return fallback.second;
}

// The value a field is given for "value present": a non-zero value of its width (a registered one
// for enumerations), chosen so that every byte of the field differs from zero where possible.
struct Sentinel {
    VexloAPI::Json::Value mJson;
    std::uint32_t mRaw;
};

inline Sentinel SentinelFor(const FieldLayout& field)
{
    if (field.mType == "SInt16") {
        return {-2, 0xFFFEu};
    }
    if (field.mType == "UInt16") {
        return {65534, 0xFFFEu};
    }
    if (field.mType == "SInt32") {
        return {0x01020304, 0x01020304u};
    }
    // The last registered non-zero value of the enumeration.
    const EnumLayout& enumeration = EnumOf(field);
    for (auto pair = enumeration.mValues.rbegin(); pair != enumeration.mValues.rend(); ++pair) {
        if (pair->first != 0) {
            return {pair->second, static_cast<std::uint32_t>(pair->first)};
        }
    }
    return {enumeration.mValues.front().second, 0u};
}

// A record the catalogue must carry through JSON unchanged: valid corners (with widths that fit
// 16 bits), registered enumeration values, any bits in number fields, zero pad and carried bytes,
// and bit 0x04 of the flags set exactly when last.
inline Bytes RandomValidRecord(const TypeLayout& type, std::mt19937& random, bool last)
{
    std::uniform_int_distribution<int> coordinate(-32768, 32767);
    const int x1 = coordinate(random);
    const int y1 = coordinate(random);
    const int x2 = std::uniform_int_distribution<int>(x1, std::min(32767, x1 + 32767))(random);
    const int y2 = std::uniform_int_distribution<int>(y1, std::min(32767, y1 + 32767))(random);
    Bytes record = Header(type, x1, y1, x2, y2, last ? 0x04 : 0x00)
                       .Fill(static_cast<std::size_t>(type.mSize - 24), 0)
                       .Data();
    std::uniform_int_distribution<std::uint32_t> bits;
    for (const auto& field : type.mFields) {
        std::uint32_t raw = bits(random);
        if (!IsBasic(field)) {
            const auto& values = EnumOf(field).mValues;
            raw = static_cast<std::uint32_t>(
                values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)].first);
        } else if (raw % 8 == 0) {
            raw = 0xFFFFFFFFu; // all ones, often
        } else if (raw % 8 == 1) {
            raw = field.mWidth == 4 ? 0x80000000u : 0x8000u; // the lowest signed value
        }
        PatchLE(record, field.mOffset, raw, field.mWidth);
    }
    return record;
}

inline WN::Path_TLV* AsRecord(Bytes& bytes)
{
    return reinterpret_cast<WN::Path_TLV*>(bytes.data());
}

inline VexloAPI::TlvObjectBaseWN& AsWN(VexloAPI::TlvObjectBase& object)
{
    return dynamic_cast<VexloAPI::TlvObjectBaseWN&>(object);
}

} // namespace WNTest
