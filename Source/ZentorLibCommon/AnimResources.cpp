/*
 * Builds the engine's animation, background animation and palette tables at compile time and
 * answers lookups into them by id, for either game. Each .def file expands through the VEXLO_*
 * macros into rows that each hold a second-game part and a first-game part. FindAnim, FindBgAnim
 * and FindPal scan a table linearly, pick the requested game's part and copy its fields into a
 * record. An id with no row goes to ZENTOR_FATAL, while a row whose part is empty gives a record
 * with a null file. FrameTableOffsetExists searches the same parts by frame table offset instead
 * of by id.
 */
#include "ZentorLibCommon/AnimResources.hpp"

#include "vexlo_api/Core/Fatal.hpp"
#include "vexlo_api/Core/Logging.hpp"

#include <algorithm>

// Each VEXLO_ANIM_ROW expands to one braced row and a trailing comma, and VEXLO_ANIM_NONE fills a
// game's part with a null file and zeros. The macros are undefined straight after the include, so
// the background table can follow the same pattern. A .def with more rows than kAnimRecordCount
// fails to compile.
constexpr std::array<AnimTableRow, kAnimRecordCount> kAnimRecords = {{
#define VEXLO_ANIM_PART(file, frameTableOffset, maxW, maxH, resourceId, palOverride)                       \
    AnimPart { file, frameTableOffset, maxW, maxH, resourceId, palOverride }
#define VEXLO_ANIM_NONE                                                                                  \
    AnimPart { nullptr, 0, 0, 0, 0, 0 }
#define VEXLO_ANIM_ROW(id, secondGame, firstGame) AnimTableRow{AnimId{id}, secondGame, firstGame},
#include "ZentorLibCommon/AnimRecords.def"
#undef VEXLO_ANIM_ROW
#undef VEXLO_ANIM_NONE
#undef VEXLO_ANIM_PART
}};

// A background row's id is a plain int rather than an AnimId, so its lookups take int.
constexpr std::array<BgAnimTableRow, kBgAnimRecordCount> kBgAnimRecords = {{
#define VEXLO_BG_ANIM_PART(file, frameTableOffset, maxW, maxH)                                           \
    BgAnimPart { file, frameTableOffset, maxW, maxH }
#define VEXLO_BG_ANIM_NONE                                                                               \
    BgAnimPart { nullptr, 0, 0, 0 }
#define VEXLO_BG_ANIM_ROW(id, secondGame, firstGame) BgAnimTableRow{id, secondGame, firstGame},
#include "ZentorLibCommon/BgAnimRecords.def"
#undef VEXLO_BG_ANIM_ROW
#undef VEXLO_BG_ANIM_NONE
#undef VEXLO_BG_ANIM_PART
}};

namespace {

// Unlike the animation rows, a palette row keeps both games' values as flat fields rather than
// parts.
struct PalTableRow {
    PalId mId;
    const char* mSecondGameFile;
    s32 mSecondGameResourceId;
    const char* mFirstGameFile;
    s32 mFirstGameResourceId;
};

// The palette table: the first game names no file for its one palette.
constexpr PalTableRow kPalRecords[] = {
    {PalId{1}, "VRNPAL.BND", 533, nullptr, 0},
};

enum class Game { First, Second };

// This is a linear scan over all 912 rows, and the first row with the id wins.
AnimRecord FindAnim(AnimId id, Game game)
{
    const auto row = std::find_if(kAnimRecords.begin(), kAnimRecords.end(), [id](const AnimTableRow& r) { return r.mId == id; });
    if (row == kAnimRecords.end()) {
        ZENTOR_FATAL("Missing animation entry");
    }
    // The record keeps the id that was asked for and copies the part's fields unchanged, so an
    // empty part gives a null file and zero offset, size, resource id and pal override.
    const AnimPart& part = game == Game::Second ? row->mSecondGame : row->mFirstGame;
    return {id, part.mFileName, part.mFrameTableOffset, part.mMaxW, part.mMaxH, part.mResourceId, part.mPalOverride};
}

// Unlike FindAnim, this logs the missing id at Error before the fatal call, so the id appears in
// the log.
BgAnimRecord FindBgAnim(int id, Game game)
{
    const auto row =
        std::find_if(kBgAnimRecords.begin(), kBgAnimRecords.end(), [id](const BgAnimTableRow& r) { return r.mId == id; });
    if (row == kBgAnimRecords.end()) {
        VEXLO_LOG_ERROR << "couldn't find bg anim id " << id;
        ZENTOR_FATAL("missing background animation entry for anim id");
    }
    const BgAnimPart& part = game == Game::Second ? row->mSecondGame : row->mFirstGame;
    return {id, part.mFileName, part.mFrameTableOffset, part.mMaxW, part.mMaxH};
}

// The table has only id 1, so every other id reaches ZENTOR_FATAL. For the first game, that row
// yields a null file and resource id 0.
PalRecord FindPal(PalId id, Game game)
{
    const auto row = std::find_if(std::begin(kPalRecords), std::end(kPalRecords), [id](const PalTableRow& r) { return r.mId == id; });
    if (row == std::end(kPalRecords)) {
        ZENTOR_FATAL("Missing pal entry");
    }
    return game == Game::Second ? PalRecord{id, row->mSecondGameFile, row->mSecondGameResourceId}
                                : PalRecord{id, row->mFirstGameFile, row->mFirstGameResourceId};
}

// These two overloads let the generic matcher in the sized FrameTableOffsetExists read either kind
// of row.
const AnimPart& PartOf(const AnimTableRow& row, bool isSecondGame)
{
    return isSecondGame ? row.mSecondGame : row.mFirstGame;
}

const BgAnimPart& PartOf(const BgAnimTableRow& row, bool isSecondGame)
{
    return isSecondGame ? row.mSecondGame : row.mFirstGame;
}

} // namespace

// The unqualified lookups read the second game's parts, and the WN ones read the first game's.
AnimRecord AnimRec(AnimId id)
{
    return FindAnim(id, Game::Second);
}

BgAnimRecord BgAnimRec(int id)
{
    return FindBgAnim(id, Game::Second);
}

PalRecord PalRec(PalId id)
{
    return FindPal(id, Game::Second);
}

// Parts without a file are skipped, so the zero offset of an empty part never matches. Example:
// 7732 is found for the second game through id 1, but 7772, taken from id 5's second-game part, is
// not found among the first game's parts.
bool FrameTableOffsetExists(int frameTableOffset, bool isSecondGame)
{
    const bool found = std::any_of(kAnimRecords.begin(), kAnimRecords.end(), [&](const AnimTableRow& row) {
        const AnimPart& part = PartOf(row, isSecondGame);
        return part.mFileName && part.mFrameTableOffset == frameTableOffset;
    });
    if (!found) {
        VEXLO_LOG_INFO << "couldn't find AnimId for framtableoffset: " << frameTableOffset;
    }
    return found;
}

// Background rows are searched first, and || skips the animation rows once a background row
// matches. Offset, width and height must all match. Example: 2832 at 126x44 matches id 915's
// second-game part, while 126x45 finds nothing and is logged.
bool FrameTableOffsetExists(int frameTableOffset, bool isSecondGame, int maxW, int maxH)
{
    // This is a generic lambda because AnimPart and BgAnimPart share these field names.
    const auto matches = [&](const auto& part) {
        return part.mFileName && part.mFrameTableOffset == frameTableOffset && part.mMaxW == maxW && part.mMaxH == maxH;
    };
    const bool found =
        std::any_of(kBgAnimRecords.begin(), kBgAnimRecords.end(),
                    [&](const BgAnimTableRow& row) { return matches(PartOf(row, isSecondGame)); }) ||
        std::any_of(kAnimRecords.begin(), kAnimRecords.end(),
                    [&](const AnimTableRow& row) { return matches(PartOf(row, isSecondGame)); });
    if (!found) {
        VEXLO_LOG_INFO << "couldn't find AnimId for framtableoffset: " << frameTableOffset << " maxW " << maxW << " maxH "
                       << maxH;
    }
    return found;
}

namespace WN {

AnimRecord AnimRec(AnimId id)
{
    return FindAnim(id, Game::First);
}

BgAnimRecord BgAnimRec(int id)
{
    return FindBgAnim(id, Game::First);
}

PalRecord PalRec(PalId id)
{
    return FindPal(id, Game::First);
}

} // namespace WN
