#pragma once

#include "vexlo_api/Core/Types.hpp"

// Enumerations whose fields both games' records use. Each game's type collection registers them
// itself, under its own names.
enum class Choice_short : s16 { eNo = 0, eYes = 1 };
enum class XDirection_short : s16 { eLeft = 0, eRight = 1 };
enum class Scale_short : s16 { eFull = 0, eHalf = 1 };
enum class Scale_int : s32 { eFull = 0, eHalf = 1 };
