#pragma once

#include "vexlo_api/Core/Types.hpp"

// The second game's levels, in the order of its level records.
enum class LevelIds : s16 {
    eNone = -1,
    eMenu = 0,
    eMines = 1,
    eOstrel = 2,
    eHarvelVault = 3,
    eLindowethVault = 4,
    eBraskDepot = 5,
    eBarracks = 6,
    eLindowethVault_Ender = 7,
    eCrantoffs = 8,
    eBrewery = 9,
    eBrewery_Ender = 10,
    eHarvelVault_Ender = 11,
    eBraskDepot_Ender = 12,
    eBarracks_Ender = 13,
    eCrantoffs_Ender = 14,
    eNotUsed = 15,
    eCredits = 16
};
