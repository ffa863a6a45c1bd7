#pragma once

#include "vexlo_api/Core/Types.hpp"

// An animation resource of the engine, by number. The ids have no names of their own: object
// classes name the ids they need by number, and the animation table maps them to files.
enum class AnimId : s32 {};
