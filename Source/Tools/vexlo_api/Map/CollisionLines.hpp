#pragma once

#include "vexlo_api/CatalogueTZ/LineTypes.hpp"
#include "vexlo_api/CatalogueWN/LineTypes.hpp"
#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Types.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/PropertyCollection.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"

#include <cstddef>
#include <span>
#include <vector>

// One collision line of a path resource, 20 bytes, as the level files hold it.

// Second game.
struct PathLine {
    s16 mX1;
    s16 mY1;
    s16 mX2;
    s16 mY2;
    eLineTypes mLineType;
    u8 mPad;
    s16 mPrevious;
    s16 mNext;
    s16 mPrevious2;
    s16 mNext2;
    s16 mLineLength;
};
static_assert(sizeof(PathLine) == 20);
static_assert(offsetof(PathLine, mLineType) == 8 && offsetof(PathLine, mPrevious) == 10);
static_assert(offsetof(PathLine, mNext) == 12 && offsetof(PathLine, mPrevious2) == 14);
static_assert(offsetof(PathLine, mNext2) == 16 && offsetof(PathLine, mLineLength) == 18);

namespace WN {
// First game.
struct PathLine {
    s16 mX1;
    s16 mY1;
    s16 mX2;
    s16 mY2;
    eLineTypes mLineType;
    u8 mPad[3];
    s32 mPrevious;
    s32 mNext;
};
static_assert(sizeof(PathLine) == 20);
static_assert(offsetof(PathLine, mLineType) == 8 && offsetof(PathLine, mPrevious) == 12);
static_assert(offsetof(PathLine, mNext) == 16);
} // namespace WN

namespace VexloAPI {

inline constexpr std::size_t kCollisionLineSize = 20;

// A second-game collision line as properties, over its own copy of the record.
class TZLine : public PropertyCollection {
public:
    TZLine(TypesCollectionBase& types, const PathLine* line);
    PathLine mLineData{};
};

// A first-game collision line as properties, over its own copy of the record.
class WNLine : public PropertyCollection {
public:
    WNLine(TypesCollectionBase& types, const WN::PathLine* line);
    WN::PathLine mLineData{};
};

// The "items" of a map's "collisions": the property values of count line records starting at
// lines. The records must lie inside the caller's data.
Json::Value TZLinesToJson(TypesCollectionBase& types, std::span<const u8> lines, Context& context);
Json::Value WNLinesToJson(TypesCollectionBase& types, std::span<const u8> lines, Context& context);

} // namespace VexloAPI
