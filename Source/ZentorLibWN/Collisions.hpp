#pragma once

#include "vexlo_api/Core/Types.hpp"

namespace WN {
struct CollisionInfo;

namespace Collisions {
// The first game's collision factory, held by every WN::CollisionInfo of the engine tables. It
// does nothing: the library reads collision lines itself and never calls it.
void Factory_40CEC0(const CollisionInfo* collisionInfo, const u8* pathData);
} // namespace Collisions
} // namespace WN
