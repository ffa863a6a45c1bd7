#pragma once

#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

// The small layer through which the library reads JSON documents. Lookups never insert members
// and never let the JSON library's own exceptions out: a member that is missing or of the wrong
// kind ends the operation with JsonKeyNotFoundException carrying its key.
namespace VexloAPI::Json {

using Value = nlohmann::json;

inline Value Object() { return Value::object(); }
inline Value Array() { return Value::array(); }

// The deepest nesting of arrays and objects a document may have. A map nests a handful of levels;
// the bound keeps every recursive walk of a parsed document (copying, comparing, writing it out)
// far from the end of the stack.
inline constexpr int kMaxNestingDepth = 256;

// Parses text as one JSON document: the only way the library reads JSON text. Text that is not
// JSON, or that nests arrays and objects deeper than kMaxNestingDepth, is InvalidJsonException;
// a document too deep is refused while it is parsed, before anything walks it.
Value Parse(const std::string& text);

// The member, or null when value is not an object or has no such member.
inline const Value* Find(const Value& value, const std::string& key)
{
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
}

inline const Value& RequireObject(const Value& value, const std::string& key)
{
    const Value* member = Find(value, key);
    if (!member || !member->is_object()) {
        throw JsonKeyNotFoundException(key);
    }
    return *member;
}

inline const Value& RequireArray(const Value& value, const std::string& key)
{
    const Value* member = Find(value, key);
    if (!member || !member->is_array()) {
        throw JsonKeyNotFoundException(key);
    }
    return *member;
}

inline const std::string& RequireString(const Value& value, const std::string& key)
{
    const Value* member = Find(value, key);
    if (!member || !member->is_string()) {
        throw JsonKeyNotFoundException(key);
    }
    return member->get_ref<const std::string&>();
}

inline const Value& RequireNumber(const Value& value, const std::string& key)
{
    const Value* member = Find(value, key);
    if (!member || !member->is_number()) {
        throw JsonKeyNotFoundException(key);
    }
    return *member;
}

// A JSON number truncated toward zero to the integer type I. A number whose truncated value does
// not fit I (NaN and infinities included) gives I's lowest value. Written out explicitly because
// an out-of-range float-to-integer cast is undefined behaviour.
template <typename I>
I TruncateToInteger(const Value& number)
{
    static_assert(std::is_integral_v<I> && std::is_signed_v<I>);
    constexpr I lowest = std::numeric_limits<I>::min();
    constexpr I highest = std::numeric_limits<I>::max();
    if (number.is_number_unsigned()) {
        const u64 value = number.get<u64>();
        return value <= static_cast<u64>(highest) ? static_cast<I>(value) : lowest;
    }
    if (number.is_number_integer()) {
        const s64 value = number.get<s64>();
        return (value >= lowest && value <= highest) ? static_cast<I>(value) : lowest;
    }
    const double truncated = std::trunc(number.get<double>());
    // Both bounds are exact in a double for the widths used here except 64 bits, where the
    // highest value rounds up to 2^63: compare below it.
    if (!(truncated >= static_cast<double>(lowest) && truncated < static_cast<double>(highest) + 1.0)) {
        return lowest;
    }
    return static_cast<I>(truncated);
}

// The integer member key of value, truncated to I as above.
template <typename I>
I RequireInteger(const Value& value, const std::string& key)
{
    return TruncateToInteger<I>(RequireNumber(value, key));
}

} // namespace VexloAPI::Json
