/*
 * Declares the raw WN records for fifteen object types and the WNTlvs classes that wrap them. Each
 * WN struct starts with a 24-byte Path_TLV mBase, followed by fields spaced 2 bytes apart.
 * static_asserts pin each struct's size and every field offset, so reordering a field or changing
 * its size stops the build. The enums used in these fields have an s16 base and explicit values.
 * Each WNTlvs class ties one struct to a TlvTypes enumerator and a name string through
 * TlvObjectWN. A class declares AddTypes or AddProperties only when the .cpp defines them.
 */
#pragma once

// First-game object types 39 to 53 of the catalogue's registration order: MusicTrigger to
// BirdPortal.

#include "vexlo_api/CatalogueWN/ObjectPattern.hpp"

namespace WN {

// Values 0 to 3 are the codes held in mTriggeredBy, and the .cpp gives each one a label.
enum class TriggeredBy : s16 { eTimer = 0, eTouching = 1, eSwitchId = 2, eUnknown = 3 };
enum class MusicTriggerMusicType : s16 {
    eDrumAmbience = 0,
    eDeathDrumShort = 1,
    eSecretAreaLong = 2,
    eSoftChase = 3,
    eIntenseChase = 4,
    eChime = 5,
    eSecretAreaShort = 6,
};

struct Path_MusicTrigger {
    // Path_TLV fills the first 24 bytes; Path_Toov, whose only member is mBase, is asserted to be
    // 24 bytes. So the first field of every record after mBase sits at offset 24.
    Path_TLV mBase;
    MusicTriggerMusicType mMusicType;
    TriggeredBy mTriggeredBy;
    s16 mSwitchId;
    s16 mMusicDelay;
};
// 24 bytes of mBase plus four fields spaced 2 apart gives 32, with no padding field.
static_assert(sizeof(Path_MusicTrigger) == 32);
// Offsets step by 2 from 24 with no gaps, so inserting a field anywhere means updating both the
// size assert and this offset assert.
static_assert(offsetof(Path_MusicTrigger, mMusicType) == 24 && offsetof(Path_MusicTrigger, mTriggeredBy) == 26 &&
              offsetof(Path_MusicTrigger, mSwitchId) == 28 && offsetof(Path_MusicTrigger, mMusicDelay) == 30);

struct Path_Toov {
    Path_TLV mBase;
};
// Path_Toov, Path_ToovStart, Path_ToovWall and Path_RingCancel carry no data beyond mBase.
static_assert(sizeof(Path_Toov) == 24);

struct Path_ToovPathTrans {
    Path_TLV mBase;
    LevelIds mLevel;
    s16 mPath;
    s16 mCamera;
    // mPad takes the record from 30 to 32 bytes, and AddProperties does not bind it.
    s16 mPad;
};
static_assert(sizeof(Path_ToovPathTrans) == 32);
static_assert(offsetof(Path_ToovPathTrans, mLevel) == 24 && offsetof(Path_ToovPathTrans, mPath) == 26 &&
              offsetof(Path_ToovPathTrans, mCamera) == 28 && offsetof(Path_ToovPathTrans, mPad) == 30);

struct Path_ToovStart {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ToovStart) == 24);

struct Path_ToovWall {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ToovWall) == 24);

enum class LiftPointStopType : s16 {
    eTopFloor = 0,
    eBottomFloor = 1,
    eMiddleFloor = 2,
    eMiddleLockFloor = 3,
    eStartPointOnly = 4,
};

struct Path_LiftPoint {
    Path_TLV mBase;
    s16 mLiftPointId;
    Choice_short mStartPoint;
    s16 mLiftType;
    LiftPointStopType mLiftPointStopType;
    Scale_short mScale;
    Choice_short mIgnoreLiftMover;
};
// Six fields after mBase give 36 with no pad field; every record size checked in this header is a
// multiple of 4.
static_assert(sizeof(Path_LiftPoint) == 36);
static_assert(offsetof(Path_LiftPoint, mLiftPointId) == 24 && offsetof(Path_LiftPoint, mStartPoint) == 26 &&
              offsetof(Path_LiftPoint, mLiftType) == 28 && offsetof(Path_LiftPoint, mLiftPointStopType) == 30 &&
              offsetof(Path_LiftPoint, mScale) == 32 && offsetof(Path_LiftPoint, mIgnoreLiftMover) == 34);

struct Path_MovingBomb {
    Path_TLV mBase;
    s16 mSpeed;
    s16 mSwitchId;
    Choice_short mTriggeredByAlarm;
    Scale_short mScale;
    s16 mMaxRise;
    s16 mDisabledResources;
    s16 mStartSpeed;
    Choice_short mPersistOffscreen;
};
static_assert(sizeof(Path_MovingBomb) == 40);
static_assert(offsetof(Path_MovingBomb, mSpeed) == 24 && offsetof(Path_MovingBomb, mSwitchId) == 26 &&
              offsetof(Path_MovingBomb, mTriggeredByAlarm) == 28 && offsetof(Path_MovingBomb, mScale) == 30 &&
              offsetof(Path_MovingBomb, mMaxRise) == 32 && offsetof(Path_MovingBomb, mDisabledResources) == 34 &&
              offsetof(Path_MovingBomb, mStartSpeed) == 36 && offsetof(Path_MovingBomb, mPersistOffscreen) == 38);

struct Path_MovingBombStopper {
    Path_TLV mBase;
    s16 mMinDelay;
    s16 mMaxDelay;
};
static_assert(sizeof(Path_MovingBombStopper) == 28);
static_assert(offsetof(Path_MovingBombStopper, mMinDelay) == 24 && offsetof(Path_MovingBombStopper, mMaxDelay) == 26);

struct Path_RingVarnoki {
    // eYes is 0 and eNo is 1, so a zeroed mIxoMustFaceVarnoki means Yes.
    enum class MustFaceVrn : s16 { eYes = 0, eNo = 1 };

    Path_TLV mBase;
    XDirection_short mStartDirection;
    MustFaceVrn mIxoMustFaceVarnoki;
    Scale_short mScale;
    Choice_short mGivePassword;
    s16 mCode1;
    s16 mCode2;
    SwitchOp mAction;
    s16 mRingAndAngryVarnokiTimeout;
    Choice_short mGiveRingWithoutPassword;
    // The nine fields before mPad end at offset 42, and mPad brings the size to 44.
    s16 mPad;
};
static_assert(sizeof(Path_RingVarnoki) == 44);
static_assert(offsetof(Path_RingVarnoki, mStartDirection) == 24 &&
              offsetof(Path_RingVarnoki, mIxoMustFaceVarnoki) == 26 && offsetof(Path_RingVarnoki, mScale) == 28 &&
              offsetof(Path_RingVarnoki, mGivePassword) == 30 && offsetof(Path_RingVarnoki, mCode1) == 32 &&
              offsetof(Path_RingVarnoki, mCode2) == 34 && offsetof(Path_RingVarnoki, mAction) == 36 &&
              offsetof(Path_RingVarnoki, mRingAndAngryVarnokiTimeout) == 38 &&
              offsetof(Path_RingVarnoki, mGiveRingWithoutPassword) == 40 && offsetof(Path_RingVarnoki, mPad) == 42);

struct Path_RingCancel {
    Path_TLV mBase;
};
static_assert(sizeof(Path_RingCancel) == 24);

struct Path_MeatSaw {
    // eAutomaticPersistOffscreen is 0, so a zeroed mType selects it rather than eSwitchId.
    enum class Type : s16 { eAutomaticPersistOffscreen = 0, eAutomatic = 1, eSwitchId = 2 };
    enum class StartState : s16 { eOff = 0, eOn = 1 };

    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchMinTimeOff;
    s16 mSwitchMaxTimeOff;
    s16 mMaxRiseTime;
    s16 mSwitchId;
    Type mType;
    s16 mSpeed;
    StartState mStartState;
    s16 mOffSpeed;
    s16 mAutomaticMinTimeOff;
    s16 mAutomaticMaxTimeOff;
    s16 mInitialPosition;
};
// The twelve fields after mBase fill offsets 24 to 46 exactly, so the record reaches 48 with no
// pad field.
static_assert(sizeof(Path_MeatSaw) == 48);
static_assert(offsetof(Path_MeatSaw, mScale) == 24 && offsetof(Path_MeatSaw, mSwitchMinTimeOff) == 26 &&
              offsetof(Path_MeatSaw, mSwitchMaxTimeOff) == 28 && offsetof(Path_MeatSaw, mMaxRiseTime) == 30 &&
              offsetof(Path_MeatSaw, mSwitchId) == 32 && offsetof(Path_MeatSaw, mType) == 34 &&
              offsetof(Path_MeatSaw, mSpeed) == 36 && offsetof(Path_MeatSaw, mStartState) == 38 &&
              offsetof(Path_MeatSaw, mOffSpeed) == 40 && offsetof(Path_MeatSaw, mAutomaticMinTimeOff) == 42 &&
              offsetof(Path_MeatSaw, mAutomaticMaxTimeOff) == 44 && offsetof(Path_MeatSaw, mInitialPosition) == 46);

struct Path_LCDScreen {
    Path_TLV mBase;
    s16 mMessage1Id;
    s16 mRandomMessageMinId;
    s16 mRandomMessageMaxId;
    s16 mPad;
};
static_assert(sizeof(Path_LCDScreen) == 32);
static_assert(offsetof(Path_LCDScreen, mMessage1Id) == 24 && offsetof(Path_LCDScreen, mRandomMessageMinId) == 26 &&
              offsetof(Path_LCDScreen, mRandomMessageMaxId) == 28 && offsetof(Path_LCDScreen, mPad) == 30);

// A separate three-value scale that InvisibleSwitch uses in place of Scale_short; eAny is 2.
enum class InvisibleSwitchScale : s16 { eHalf = 0, eFull = 1, eAny = 2 };

struct Path_InvisibleSwitch {
    Path_TLV mBase;
    s16 mSwitchId;
    SwitchOp mAction;
    // This is the only unsigned field in these records. It holds 0 to 65535, while its neighbours
    // are signed s16.
    u16 mDelay;
    Choice_short mSetOffAlarm;
    InvisibleSwitchScale mScale;
    s16 mPad;
};
static_assert(sizeof(Path_InvisibleSwitch) == 36);
static_assert(offsetof(Path_InvisibleSwitch, mSwitchId) == 24 && offsetof(Path_InvisibleSwitch, mAction) == 26 &&
              offsetof(Path_InvisibleSwitch, mDelay) == 28 && offsetof(Path_InvisibleSwitch, mSetOffAlarm) == 30 &&
              offsetof(Path_InvisibleSwitch, mScale) == 32 && offsetof(Path_InvisibleSwitch, mPad) == 34);

struct Path_TrapDoor {
    // eOpen is 0, so a zeroed mStartState means the door starts open.
    enum class StartState : s16 { eOpen = 0, eClosed = 1 };

    Path_TLV mBase;
    s16 mSwitchId;
    StartState mStartState;
    Choice_short mSelfClosing;
    Scale_short mScale;
    s16 mDestLevel;
    XDirection_short mDirection;
    s16 mXOffset;
    s16 mPad;
};
static_assert(sizeof(Path_TrapDoor) == 40);
static_assert(offsetof(Path_TrapDoor, mSwitchId) == 24 && offsetof(Path_TrapDoor, mStartState) == 26 &&
              offsetof(Path_TrapDoor, mSelfClosing) == 28 && offsetof(Path_TrapDoor, mScale) == 30 &&
              offsetof(Path_TrapDoor, mDestLevel) == 32 && offsetof(Path_TrapDoor, mDirection) == 34 &&
              offsetof(Path_TrapDoor, mXOffset) == 36 && offsetof(Path_TrapDoor, mPad) == 38);

// The side a bird portal is entered from or left by; BirdPortal registers it, BirdPortalExit uses
// it too.
enum class PortalSide : s16 { eRight = 0, eLeft = 1 };
// Values 0 to 3 are the codes held in mPortalType, and the .cpp labels all four.
enum class PortalType : s16 { eIxo = 0, eWorker = 1, eVonderax = 2, eVarnokiTeleport = 3 };

struct Path_BirdPortal {
    Path_TLV mBase;
    PortalSide mEnterSide;
    LevelIds mLevelDestination;
    s16 mPathDestination;
    s16 mCameraDestination;
    Scale_short mScale;
    s16 mMovieId;
    PortalType mPortalType;
    s16 mVarnokiAmountForVonderax;
};
static_assert(sizeof(Path_BirdPortal) == 40);
static_assert(offsetof(Path_BirdPortal, mEnterSide) == 24 && offsetof(Path_BirdPortal, mLevelDestination) == 26 &&
              offsetof(Path_BirdPortal, mPathDestination) == 28 && offsetof(Path_BirdPortal, mCameraDestination) == 30 &&
              offsetof(Path_BirdPortal, mScale) == 32 && offsetof(Path_BirdPortal, mMovieId) == 34 &&
              offsetof(Path_BirdPortal, mPortalType) == 36 &&
              offsetof(Path_BirdPortal, mVarnokiAmountForVonderax) == 38);

} // namespace WN

namespace WNTlvs {

// The template arguments tie together the record struct, its TlvTypes enumerator and its name
// string. AddTypes overrides a base method, and both methods are defined in the .cpp.
class Path_MusicTrigger final
    : public TlvObjectWN<WN::Path_MusicTrigger, WN::TlvTypes::MusicTrigger_105, "MusicTrigger"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MusicTrigger)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// There is no AddTypes or AddProperties here: the record holds only mBase, so the class consists
// of its constructors alone.
class Path_Toov final : public TlvObjectWN<WN::Path_Toov, WN::TlvTypes::Toov_70, "Toov"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Toov)
};

// Only AddProperties is declared, because the record declares no enum for AddTypes to pass on.
class Path_ToovPathTrans final
    : public TlvObjectWN<WN::Path_ToovPathTrans, WN::TlvTypes::ToovPathTrans_99, "ToovPathTrans"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ToovPathTrans)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ToovStart final : public TlvObjectWN<WN::Path_ToovStart, WN::TlvTypes::ToovStart_38, "ToovStart"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ToovStart)
};

class Path_ToovWall final : public TlvObjectWN<WN::Path_ToovWall, WN::TlvTypes::ToovWall_40, "ToovWall"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ToovWall)
};

class Path_LiftPoint final : public TlvObjectWN<WN::Path_LiftPoint, WN::TlvTypes::LiftPoint_8, "LiftPoint"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LiftPoint)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// MovingBomb and MovingBombStopper declare AddProperties only, as their records add no enum.
class Path_MovingBomb final : public TlvObjectWN<WN::Path_MovingBomb, WN::TlvTypes::MovingBomb_86, "MovingBomb"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MovingBomb)
    void AddProperties(TypesCollectionBase& types);
};

class Path_MovingBombStopper final
    : public TlvObjectWN<WN::Path_MovingBombStopper, WN::TlvTypes::MovingBombStopper_87, "MovingBombStopper"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MovingBombStopper)
    void AddProperties(TypesCollectionBase& types);
};

// RingVarnoki, MeatSaw and TrapDoor nest their enums inside the WN struct, so the .cpp refers to
// them by qualified names such as WN::Path_RingVarnoki::MustFaceVrn.
class Path_RingVarnoki final
    : public TlvObjectWN<WN::Path_RingVarnoki, WN::TlvTypes::RingVarnoki_50, "RingVarnoki"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_RingVarnoki)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// As with the Toov classes, the record is only mBase, so nothing is bound.
class Path_RingCancel final : public TlvObjectWN<WN::Path_RingCancel, WN::TlvTypes::RingCancel_109, "RingCancel"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_RingCancel)
};

class Path_MeatSaw final : public TlvObjectWN<WN::Path_MeatSaw, WN::TlvTypes::MeatSaw_88, "MeatSaw"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MeatSaw)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_LCDScreen final : public TlvObjectWN<WN::Path_LCDScreen, WN::TlvTypes::LCDScreen_98, "LCDScreen"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LCDScreen)
    void AddProperties(TypesCollectionBase& types);
};

// InvisibleSwitch declares AddTypes for InvisibleSwitchScale, which is declared at namespace level
// and not nested in its struct.
class Path_InvisibleSwitch final
    : public TlvObjectWN<WN::Path_InvisibleSwitch, WN::TlvTypes::InvisibleSwitch_81, "InvisibleSwitch"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_InvisibleSwitch)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_TrapDoor final : public TlvObjectWN<WN::Path_TrapDoor, WN::TlvTypes::TrapDoor_55, "TrapDoor"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_TrapDoor)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// BirdPortal's AddTypes passes both PortalSide and PortalType to AddEnum.
class Path_BirdPortal final : public TlvObjectWN<WN::Path_BirdPortal, WN::TlvTypes::BirdPortal_52, "BirdPortal"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BirdPortal)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

} // namespace WNTlvs
