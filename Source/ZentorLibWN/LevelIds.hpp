#pragma once

#include "vexlo_api/Core/Types.hpp"

namespace WN {
// The first game's levels, in the order of its level records.
enum class LevelIds : s16 {
    eNone = -1,
    eMenu = 0,
    eGrindleFarms = 1,
    eLines = 2,
    eForest = 3,
    eForestTemple = 4,
    eStockYards = 5,
    eStockYardsReturn = 6,
    eRemoved7 = 7,
    eDesert = 8,
    eDesertTemple = 9,
    eCredits = 10,
    eRemoved11 = 11,
    eBoardRoom = 12,
    eGrindleFarmsReturn = 13,
    eForestChase = 14,
    eDesertEscape = 15
};
} // namespace WN
