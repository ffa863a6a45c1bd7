#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <string_view>


// The second game's object type ids, as the type field of every object record holds them.
enum class TlvTypes : s16 {
#define VEXLO_TLV_TYPE(name, value) name = (value),
#include "vexlo_api/CatalogueTZ/TlvTypes.def"
#undef VEXLO_TLV_TYPE
};

// The enumerator name of a type id ("Hoist_2"), or "" for an id the enumeration does not name.
std::string_view TlvTypeName(TlvTypes id);
