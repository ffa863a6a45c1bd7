#pragma once

#include "vexlo_api/Core/Types.hpp"

// The kinds of the second game's collision lines, as the one-byte type field of a line record
// holds them. The type collection registers them as "Enum_LineTypes".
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
    eMineCarFloor = 11,
    eMineCarWall = 12,
    eMineCarCeiling = 13,
    eBackgroundMineCarFloor = 14,
    eBackgroundMineCarWall = 15,
    eBackgroundMineCarCeiling = 16,
    eFlyingDrobCeiling = 17,
    eBackgroundFlyingDrobCeiling = 18,
    eUnknown32 = 32,
    eUnknown36 = 36,
};
