/*
 * Gives the first game's collision factory an empty body, so calling it has no effect.
 */
#include "ZentorLibWN/Collisions.hpp"

namespace WN::Collisions {
void Factory_40CEC0(const CollisionInfo*, const u8*)
{
}
} // namespace WN::Collisions
