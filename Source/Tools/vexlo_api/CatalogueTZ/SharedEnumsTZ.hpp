#pragma once

#include "vexlo_api/Core/Types.hpp"

// Enumerations that fields of several second-game records use, besides the ones both games share.
// The type collection registers them after all object classes.

enum class Choice_int : s32 { eNo = 0, eYes = 1 };
enum class XDirection_int : s32 { eLeft = 0, eRight = 1 };

enum class SwitchOp : s16 { eSetTrue = 0, eSetFalse = 1, eToggle = 2, eIncrement = 3, eDecrement = 4 };

// How the screen changes when a door or teleporter takes the player to another camera.
enum class ScreenChangeEffects : s16 {
    ePlay1FMV = 0,
    eRightToLeft = 1,
    eLeftToRight = 2,
    eBottomToTop = 3,
    eTopToBottom = 4,
    eBoxOut = 5,
    eLeftToVerticalSplit = 6,
    eHorizontalSplit = 7,
    eUnknown = 8,
    eInstantChange = 9,
};

// The engine's camera-change effects. No record field holds one, but the schema lists them.
enum class CameraSwapEffects : s16 {
    eInstantChange = 0,
    eLeftToRight = 1,
    eRightToLeft = 2,
    eTopToBottom = 3,
    eBottomToTop = 4,
    ePlay1FMV = 5,
    eLeftToVerticalSplit = 6,
    eHorizontalSplit = 7,
    eBoxOut = 8,
    ePlay2FMVs = 9,
    ePlay3FMVs = 10,
    eUnknown = 11,
};
