/*
 * Defines the collision factory with an empty body that ignores both arguments.
 */
#include "ZentorLibTZ/Collisions.hpp"

namespace Collisions {
void Factory_4188A0(const CollisionInfo*, const u8*)
{
}
} // namespace Collisions
