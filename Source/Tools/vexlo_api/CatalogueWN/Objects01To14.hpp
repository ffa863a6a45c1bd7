/*
 * Describes the binary layout of fourteen first-game map object records and wraps each one in a
 * class that registers it with the catalogue. Every record starts with a Path_TLV header, which
 * the header-only records show to be 24 bytes, followed by two-byte fields. The static_asserts pin
 * each size and each field offset, so changing a field's type or order fails the build. In WNTlvs
 * each class passes its record, its TlvTypes id and its JSON type name to TlvObjectWN. Classes
 * with enums of their own also override AddTypes, and classes with fields past the header declare
 * AddProperties to bind them. Every enum here is s16-backed, so each one fills a single two-byte
 * slot.
 */
#pragma once

// First-game object types 1 to 14 of the catalogue's registration order: MenuController to
// LightEffect.

#include "vexlo_api/CatalogueWN/ObjectPattern.hpp"

namespace WN {

// Carries nothing beyond the header, and the assert below shows that the header alone is 24 bytes.
struct Path_MenuController {
    Path_TLV mBase;
};
// Adding any field to this record breaks the build, because 24 leaves no room past the header.
static_assert(sizeof(Path_MenuController) == 24);

struct Path_KillUnsavedVrns {
    Path_TLV mBase;
};
static_assert(sizeof(Path_KillUnsavedVrns) == 24);

// Scale and Colour are nested, so they are distinct types from the Scale_short used by other
// records. Here eFull is 0, eHalf is 1 and eHalfIgnore is 2.
struct Path_DoorFlame {
    enum class Scale : s16 { eFull = 0, eHalf = 1, eHalfIgnore = 2 };
    enum class Colour : s16 { eUnknown = 0, eRed = 1, eGreen = 2, eBlue = 3 };

    Path_TLV mBase;
    s16 mSwitchId;
    Scale mScale;
    Colour mColour;
    // Brings the record from 30 bytes to the asserted 32: the 24-byte header plus four two-byte
    // fields.
    s16 mPad;
};
static_assert(sizeof(Path_DoorFlame) == 32);
// Offsets step by two from 24, so inserting or widening any field shifts every later offset and
// fails this check.
static_assert(offsetof(Path_DoorFlame, mSwitchId) == 24 && offsetof(Path_DoorFlame, mScale) == 26 &&
              offsetof(Path_DoorFlame, mColour) == 28 && offsetof(Path_DoorFlame, mPad) == 30);

// Six two-byte fields after the header give 24 + 12 = 36, so unlike DoorFlame this record needs no
// pad.
struct Path_ResetPath {
    Path_TLV mBase;
    s16 mClearIds;
    s16 mFrom;
    s16 mTo;
    s16 mExclude;
    s16 mClearObjects;
    s16 mPath;
};
static_assert(sizeof(Path_ResetPath) == 36);
static_assert(offsetof(Path_ResetPath, mClearIds) == 24 && offsetof(Path_ResetPath, mFrom) == 26 &&
              offsetof(Path_ResetPath, mTo) == 28 && offsetof(Path_ResetPath, mExclude) == 30 &&
              offsetof(Path_ResetPath, mClearObjects) == 32 && offsetof(Path_ResetPath, mPath) == 34);

struct Path_CreditsController {
    Path_TLV mBase;
};
static_assert(sizeof(Path_CreditsController) == 24);

struct Path_BackgroundBruxxal {
    Path_TLV mBase;
    s16 mScalePercent;
    // This field is unsigned, unlike its neighbours, so it holds 0 to 65535 rather than -32768 to
    // 32767.
    u16 mPalId;
    s16 mTargetId;
    s16 mVoiceAdjust;
};
static_assert(sizeof(Path_BackgroundBruxxal) == 32);
static_assert(offsetof(Path_BackgroundBruxxal, mScalePercent) == 24 && offsetof(Path_BackgroundBruxxal, mPalId) == 26 &&
              offsetof(Path_BackgroundBruxxal, mTargetId) == 28 && offsetof(Path_BackgroundBruxxal, mVoiceAdjust) == 30);

struct Path_GasEmitter {
    Path_TLV mBase;
};
static_assert(sizeof(Path_GasEmitter) == 24);

// One two-byte field plus a pad gives 24 + 2 + 2 = 28.
struct Path_GasCountDown {
    Path_TLV mBase;
    s16 mStartSwitchId;
    s16 mPad;
};
static_assert(sizeof(Path_GasCountDown) == 28);
static_assert(offsetof(Path_GasCountDown, mStartSwitchId) == 24 && offsetof(Path_GasCountDown, mPad) == 26);

struct Path_Hoist {
    enum class Type : s16 { eNextFloor = 0, eNextEdge = 1, eOffScreen = 2 };
    enum class GrabDirection : s16 { eFacingLeft = 0, eFacingRight = 1, eFacingAnyDirection = 2 };

    Path_TLV mBase;
    Type mHoistType;
    GrabDirection mGrabDirection;
    s16 mSwitchId;
    s16 mPad;
};
static_assert(sizeof(Path_Hoist) == 32);
static_assert(offsetof(Path_Hoist, mHoistType) == 24 && offsetof(Path_Hoist, mGrabDirection) == 26 &&
              offsetof(Path_Hoist, mSwitchId) == 28 && offsetof(Path_Hoist, mPad) == 30);

// The offsets 30 and 32 show that Choice_short and the nested spawnDirection each take two bytes.
// The five fields plus the pad therefore fill 24 + 12 = 36.
struct Path_ContinuePoint {
    enum class spawnDirection : s16 { eRight = 0, eLeft = 1 };

    Path_TLV mBase;
    s16 mZoneNumber;
    s16 mClearFromId;
    s16 mClearToId;
    Choice_short mToovRestarts;
    spawnDirection mIxoSpawnDirection;
    s16 mPad;
};
static_assert(sizeof(Path_ContinuePoint) == 36);
static_assert(offsetof(Path_ContinuePoint, mZoneNumber) == 24 && offsetof(Path_ContinuePoint, mClearFromId) == 26 &&
              offsetof(Path_ContinuePoint, mClearToId) == 28 && offsetof(Path_ContinuePoint, mToovRestarts) == 30 &&
              offsetof(Path_ContinuePoint, mIxoSpawnDirection) == 32 && offsetof(Path_ContinuePoint, mPad) == 34);

// Declared at namespace scope rather than inside Path_Door. Its four values, 0 to 3, fit
// mStartState's two-byte slot at offset 38.
enum class DoorStates : s16 { eOpen = 0, eClosed = 1, eHubDoorClosed = 2, eClosing = 3 };

// This is the largest record here: 24 two-byte fields after the header make 24 + 48 = 72 bytes,
// ending exactly at the last field with no pad.
struct Path_Door {
    Path_TLV mBase;
    LevelIds mLevel;
    s16 mPath;
    s16 mCamera;
    Scale_short mScale;
    u16 mDoorNumber;
    s16 mSwitchId;
    s16 mTargetDoorNumber;
    DoorStates mStartState;
    Choice_short mDoorClosed;
    // The eight hub ids are separate fields rather than an array, sitting at consecutive offsets
    // 42 to 56.
    s16 mHub1Id;
    s16 mHub2Id;
    s16 mHub3Id;
    s16 mHub4Id;
    s16 mHub5Id;
    s16 mHub6Id;
    s16 mHub7Id;
    s16 mHub8Id;
    s16 mWipeEffect;
    s16 mMovieNumber;
    s16 mXOffset;
    s16 mYOffset;
    s16 mWipeXOrg;
    s16 mWipeYOrg;
    // The last field sits at offset 70 and ends at 72, the asserted size.
    XDirection_short mIxoDirectionOnExit;
};
static_assert(sizeof(Path_Door) == 72);
static_assert(offsetof(Path_Door, mLevel) == 24 && offsetof(Path_Door, mPath) == 26 &&
              offsetof(Path_Door, mCamera) == 28 && offsetof(Path_Door, mScale) == 30 &&
              offsetof(Path_Door, mDoorNumber) == 32 && offsetof(Path_Door, mSwitchId) == 34 &&
              offsetof(Path_Door, mTargetDoorNumber) == 36 && offsetof(Path_Door, mStartState) == 38 &&
              offsetof(Path_Door, mDoorClosed) == 40 && offsetof(Path_Door, mHub1Id) == 42 &&
              offsetof(Path_Door, mHub2Id) == 44 && offsetof(Path_Door, mHub3Id) == 46 &&
              offsetof(Path_Door, mHub4Id) == 48 && offsetof(Path_Door, mHub5Id) == 50 &&
              offsetof(Path_Door, mHub6Id) == 52 && offsetof(Path_Door, mHub7Id) == 54 &&
              offsetof(Path_Door, mHub8Id) == 56 && offsetof(Path_Door, mWipeEffect) == 58 &&
              offsetof(Path_Door, mMovieNumber) == 60 && offsetof(Path_Door, mXOffset) == 62 &&
              offsetof(Path_Door, mYOffset) == 64 && offsetof(Path_Door, mWipeXOrg) == 66 &&
              offsetof(Path_Door, mWipeYOrg) == 68 && offsetof(Path_Door, mIxoDirectionOnExit) == 70);

// A path transition (JSON type "PathTransition").
struct Path_Change {
    Path_TLV mBase;
    LevelIds mLevel;
    s16 mPath;
    s16 mCamera;
    s16 mMovie;
    // The only unsigned field of this record.
    u16 mWipe;
    Scale_short mNextPathScale;
};
// Six two-byte fields give 24 + 12 = 36.
static_assert(sizeof(Path_Change) == 36);
static_assert(offsetof(Path_Change, mLevel) == 24 && offsetof(Path_Change, mPath) == 26 &&
              offsetof(Path_Change, mCamera) == 28 && offsetof(Path_Change, mMovie) == 30 &&
              offsetof(Path_Change, mWipe) == 32 && offsetof(Path_Change, mNextPathScale) == 34);

// Used by both mOnSound and mOffSound of Path_Lever, with values 0 to 5.
enum class LeverSoundType : s16 {
    eNone = 0,
    eWell = 1,
    eSwitchBellHammer = 2,
    eDoor = 3,
    eElectricWall = 4,
    eSecurityOrb = 5,
};
enum class LeverSoundDirection : s16 { eLeftAndRight = 0, eLeft = 1, eRight = 2 };

// Six two-byte fields after the header give 24 + 12 = 36. The offsets show that SwitchOp and
// Scale_short, at 26 and 28, are each two bytes wide.
struct Path_Lever {
    Path_TLV mBase;
    s16 mSwitchId;
    SwitchOp mAction;
    Scale_short mScale;
    LeverSoundType mOnSound;
    LeverSoundType mOffSound;
    LeverSoundDirection mSoundDirection;
};
static_assert(sizeof(Path_Lever) == 36);
static_assert(offsetof(Path_Lever, mSwitchId) == 24 && offsetof(Path_Lever, mAction) == 26 &&
              offsetof(Path_Lever, mScale) == 28 && offsetof(Path_Lever, mOnSound) == 30 &&
              offsetof(Path_Lever, mOffSound) == 32 && offsetof(Path_Lever, mSoundDirection) == 34);

struct Path_LightEffect {
    // Six values, 0 to 5, stored in the two-byte mType slot at offset 24.
    enum class Type : s16 {
        eStar = 0,
        eGoldGlow = 1,
        eGreenGlow = 2,
        eFlintGlow = 3,
        eRedGreenDoorLight = 4,
        eRedGreenHubLight = 5,
    };

    Path_TLV mBase;
    Type mType;
    s16 mSize;
    s16 mSwitchId;
    XDirection_short mDirection;
};
static_assert(sizeof(Path_LightEffect) == 32);
static_assert(offsetof(Path_LightEffect, mType) == 24 && offsetof(Path_LightEffect, mSize) == 26 &&
              offsetof(Path_LightEffect, mSwitchId) == 28 && offsetof(Path_LightEffect, mDirection) == 30);

} // namespace WN

namespace WNTlvs {

// Ties a record to its TlvTypes id and JSON type name through TlvObjectWN. It declares neither
// AddTypes nor AddProperties because its record has no fields past the header.
class Path_MenuController final
    : public TlvObjectWN<WN::Path_MenuController, WN::TlvTypes::MenuController_90, "MenuController"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MenuController)
};

class Path_KillUnsavedVrns final
    : public TlvObjectWN<WN::Path_KillUnsavedVrns, WN::TlvTypes::KillUnsavedVrns_113, "KillUnsavedVrns"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_KillUnsavedVrns)
};

// Like every class here whose record has enums of its own, it overrides AddTypes and also declares
// AddProperties.
class Path_DoorFlame final : public TlvObjectWN<WN::Path_DoorFlame, WN::TlvTypes::DoorFlame_84, "DoorFlame"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DoorFlame)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// Its record has no enums of its own, so only AddProperties is declared.
class Path_ResetPath final : public TlvObjectWN<WN::Path_ResetPath, WN::TlvTypes::ResetPath_115, "ResetPath"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ResetPath)
    void AddProperties(TypesCollectionBase& types);
};

class Path_CreditsController final
    : public TlvObjectWN<WN::Path_CreditsController, WN::TlvTypes::CreditsController_101, "CreditsController"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_CreditsController)
};

// Its record is all plain integers, so there is no AddTypes, only AddProperties.
class Path_BackgroundBruxxal final
    : public TlvObjectWN<WN::Path_BackgroundBruxxal, WN::TlvTypes::BackgroundBruxxal_112, "BackgroundBruxxal"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BackgroundBruxxal)
    void AddProperties(TypesCollectionBase& types);
};

class Path_GasEmitter final : public TlvObjectWN<WN::Path_GasEmitter, WN::TlvTypes::GasEmitter_110, "GasEmitter"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_GasEmitter)
};

class Path_GasCountDown final
    : public TlvObjectWN<WN::Path_GasCountDown, WN::TlvTypes::GasCountDown_108, "GasCountDown"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_GasCountDown)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Hoist final : public TlvObjectWN<WN::Path_Hoist, WN::TlvTypes::Hoist_3, "Hoist"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Hoist)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_ContinuePoint final
    : public TlvObjectWN<WN::Path_ContinuePoint, WN::TlvTypes::ContinuePoint_0, "ContinuePoint"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ContinuePoint)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Door final : public TlvObjectWN<WN::Path_Door, WN::TlvTypes::Door_6, "Door"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Door)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Change final : public TlvObjectWN<WN::Path_Change, WN::TlvTypes::PathTransition_1, "PathTransition"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Change)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Lever final : public TlvObjectWN<WN::Path_Lever, WN::TlvTypes::Lever_26, "Lever"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Lever)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_LightEffect final
    : public TlvObjectWN<WN::Path_LightEffect, WN::TlvTypes::LightEffect_106, "LightEffect"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LightEffect)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

} // namespace WNTlvs
