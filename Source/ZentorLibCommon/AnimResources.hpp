#pragma once

#include "ZentorLibCommon/AnimId.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <array>
#include <cstddef>

// The engine's animation tables, shared by both games: each row holds the second game's part and
// the first game's. AnimRec looks an id up in the second game, WN::AnimRec in the first.

// An animation's record in one game.
struct AnimRecord {
    AnimId mAnimId;
    // The resource file (8.3 name inside a level archive) that holds the animation; null when the
    // game has no such animation.
    const char* mFileName;
    s32 mFrameTableOffset;
    s16 mMaxW;
    s16 mMaxH;
    // The id of the "Anim" chunk in that file.
    s32 mResourceId;
    s32 mPalOverride;
};

// One game's part of an animation table row; a null file name means the game lacks the animation.
struct AnimPart {
    const char* mFileName;
    s32 mFrameTableOffset;
    s16 mMaxW;
    s16 mMaxH;
    s32 mResourceId;
    s32 mPalOverride;
};

struct AnimTableRow {
    AnimId mId;
    AnimPart mSecondGame;
    AnimPart mFirstGame;
};

static_assert(sizeof(AnimPart) == 24);
static_assert(sizeof(AnimTableRow) == 56);

inline constexpr std::size_t kAnimRecordCount = 912;
extern const std::array<AnimTableRow, kAnimRecordCount> kAnimRecords;

// Background animations: one game's values of a row of kBgAnimRecords.
struct BgAnimRecord {
    s32 mBgAnimId;
    const char* mFileName;
    s32 mFrameTableOffset;
    s16 mMaxW;
    s16 mMaxH;
};

struct BgAnimPart {
    const char* mFileName;
    s32 mFrameTableOffset;
    s16 mMaxW;
    s16 mMaxH;
};

struct BgAnimTableRow {
    s32 mId;
    BgAnimPart mSecondGame;
    BgAnimPart mFirstGame;
};

static_assert(sizeof(BgAnimTableRow) == 40);

inline constexpr std::size_t kBgAnimRecordCount = 117;
extern const std::array<BgAnimTableRow, kBgAnimRecordCount> kBgAnimRecords;

// Palettes, by number.
enum class PalId : s32 {};

struct PalRecord {
    PalId mPalId;
    const char* mFileName;
    s32 mResourceId;
};

// The second game's record of an animation id. An id without a row ends the process through
// ZENTOR_FATAL("Missing animation entry"); a row without the second game's part gives a record
// with a null file name.
AnimRecord AnimRec(AnimId id);
// The second game's background animation; an unknown id is logged and ends the process.
BgAnimRecord BgAnimRec(int id);
// The second game's palette record; any id but 1 ends the process.
PalRecord PalRec(PalId id);

// Whether some animation of the game has this frame table offset; logs at Info when none has.
bool FrameTableOffsetExists(int frameTableOffset, bool isSecondGame);
// Whether some background animation, or else some animation, of the game has this frame table
// offset and size; logs at Info when none has.
bool FrameTableOffsetExists(int frameTableOffset, bool isSecondGame, int maxW, int maxH);

namespace WN {
// The first game's forms of the lookups above.
AnimRecord AnimRec(AnimId id);
BgAnimRecord BgAnimRec(int id);
PalRecord PalRec(PalId id);
} // namespace WN
