#pragma once

#include "vexlo_api/Core/Types.hpp"

namespace WN {

// The kinds of the first game's collision lines, as the line records hold them (one byte). The
// type collection registers them as "Enum_LineTypes"; no object field uses them.
enum class eLineTypes : u8 {
    eFloor = 0,
    eWallLeft = 1,
    eWallRight = 2,
    eCeiling = 3,
    eBackgroundFloor = 4,
    eBackgroundWallLeft = 5,
    eBackgroundWallRight = 6,
    eBackgroundCeiling = 7,
    eTrackLine = 8,
    eArt = 9,
    eBulletWall = 10,
    eUnknown_32 = 32,
    eUnknown_36 = 36,
};

} // namespace WN
