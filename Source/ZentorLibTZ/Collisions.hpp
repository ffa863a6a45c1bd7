#pragma once

#include "vexlo_api/Core/Types.hpp"

struct CollisionInfo;

namespace Collisions {
// The second game's collision factory, held by every CollisionInfo of the engine tables. It does
// nothing: the library reads collision lines itself and never calls it.
void Factory_4188A0(const CollisionInfo* collisionInfo, const u8* pathData);
} // namespace Collisions
