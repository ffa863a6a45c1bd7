/*
 * Lays out the binary records of twenty-four first-game object types, ElectricWall to
 * PullRingRope, together with the classes that register them. Each record is the 24-byte Path_TLV
 * header followed by two-byte fields, with a few 32-bit ones. The static_asserts fix every size
 * and offset, so changing a field's type or order fails the build. Every enum is s16-backed and
 * fills one slot. Some enums are declared at namespace scope and others are nested in their
 * record. Each WNTlvs class ties a record to its TlvTypes id and JSON name through TlvObjectWN.
 * Six classes override AddTypes, and every class whose record has fields past the header declares
 * AddProperties.
 */
#pragma once

// First-game object types 15 to 38 of the catalogue's registration order: ElectricWall to
// PullRingRope.

#include "vexlo_api/CatalogueWN/ObjectPattern.hpp"

namespace WN {

// Off is 0 and On is 1; UXBStartState runs the other way.
enum class ElectricWallStartState : s16 { eOff = 0, eOn = 1 };

// Four two-byte fields give 24 + 8 = 32.
struct Path_ElectricWall {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    ElectricWallStartState mStartState;
    s16 mPad;
};
static_assert(sizeof(Path_ElectricWall) == 32);
static_assert(offsetof(Path_ElectricWall, mScale) == 24 && offsetof(Path_ElectricWall, mSwitchId) == 26 &&
              offsetof(Path_ElectricWall, mStartState) == 28 && offsetof(Path_ElectricWall, mPad) == 30);

// The s32 sits at offset 24, a multiple of 4, so no padding is inserted and the record is 24 + 4 =
// 28.
struct Path_ContinueZone {
    Path_TLV mBase;
    s32 mZoneNumber;
};
static_assert(sizeof(Path_ContinueZone) == 28);
static_assert(offsetof(Path_ContinueZone, mZoneNumber) == 24);

// Header only, 24 bytes.
struct Path_StartController {
    Path_TLV mBase;
};
static_assert(sizeof(Path_StartController) == 24);

// Two two-byte fields give 24 + 4 = 28 with no pad.
struct Path_Edge {
    enum class GrabDirection : s16 { eFacingLeft = 0, eFacingRight = 1, eFacingAnyDirection = 2 };

    Path_TLV mBase;
    GrabDirection mGrabDirection;
    Choice_short mCanGrab;
};
static_assert(sizeof(Path_Edge) == 28);
static_assert(offsetof(Path_Edge, mGrabDirection) == 24 && offsetof(Path_Edge, mCanGrab) == 26);

// Thirteen fields plus mPad give 24 + 28 = 52.
struct Path_WellLocal {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mOtherWellId;
    s16 mAnimationId;
    s16 mExitX;
    s16 mExitY;
    s16 mDisabledXPos;
    s16 mDisabledYPos;
    s16 mEnabledXPos;
    s16 mEnabledYPos;
    Choice_short mEmitLeaves;
    s16 mLeafX;
    s16 mLeafY;
    // Brings the size from 50 bytes to the asserted 52; AddProperties does not bind it.
    s16 mPad;
};
static_assert(sizeof(Path_WellLocal) == 52);
static_assert(offsetof(Path_WellLocal, mScale) == 24 && offsetof(Path_WellLocal, mSwitchId) == 26 &&
              offsetof(Path_WellLocal, mOtherWellId) == 28 && offsetof(Path_WellLocal, mAnimationId) == 30 &&
              offsetof(Path_WellLocal, mExitX) == 32 && offsetof(Path_WellLocal, mExitY) == 34 &&
              offsetof(Path_WellLocal, mDisabledXPos) == 36 && offsetof(Path_WellLocal, mDisabledYPos) == 38 &&
              offsetof(Path_WellLocal, mEnabledXPos) == 40 && offsetof(Path_WellLocal, mEnabledYPos) == 42 &&
              offsetof(Path_WellLocal, mEmitLeaves) == 44 && offsetof(Path_WellLocal, mLeafX) == 46 &&
              offsetof(Path_WellLocal, mLeafY) == 48 && offsetof(Path_WellLocal, mPad) == 50);

// Eighteen two-byte fields fill 24 + 36 = 60 exactly, so unlike Path_WellLocal this record has no
// pad.
struct Path_WellExpress {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mOtherWellId;
    s16 mAnimationId;
    s16 mExitX;
    s16 mExitY;
    // The four Off fields at offsets 36 to 42 mirror the four On fields at 44 to 50, each group
    // holding a level, a path, a camera and a well id.
    LevelIds mOffLevel;
    s16 mOffPath;
    s16 mOffCamera;
    s16 mOffOtherWellId;
    LevelIds mOnLevel;
    s16 mOnPath;
    s16 mOnCamera;
    s16 mOnOtherWellId;
    Choice_short mEmitLeaves;
    s16 mLeafX;
    s16 mLeafY;
    s16 mMovieId;
};
static_assert(sizeof(Path_WellExpress) == 60);
static_assert(offsetof(Path_WellExpress, mScale) == 24 && offsetof(Path_WellExpress, mSwitchId) == 26 &&
              offsetof(Path_WellExpress, mOtherWellId) == 28 && offsetof(Path_WellExpress, mAnimationId) == 30 &&
              offsetof(Path_WellExpress, mExitX) == 32 && offsetof(Path_WellExpress, mExitY) == 34 &&
              offsetof(Path_WellExpress, mOffLevel) == 36 && offsetof(Path_WellExpress, mOffPath) == 38 &&
              offsetof(Path_WellExpress, mOffCamera) == 40 && offsetof(Path_WellExpress, mOffOtherWellId) == 42 &&
              offsetof(Path_WellExpress, mOnLevel) == 44 && offsetof(Path_WellExpress, mOnPath) == 46 &&
              offsetof(Path_WellExpress, mOnCamera) == 48 && offsetof(Path_WellExpress, mOnOtherWellId) == 50 &&
              offsetof(Path_WellExpress, mEmitLeaves) == 52 && offsetof(Path_WellExpress, mLeafX) == 54 &&
              offsetof(Path_WellExpress, mLeafY) == 56 && offsetof(Path_WellExpress, mMovieId) == 58);

// Header only, 24 bytes.
struct Path_InvisibleZone {
    Path_TLV mBase;
};
static_assert(sizeof(Path_InvisibleZone) == 24);

// Two two-byte fields give 24 + 4 = 28.
struct Path_EnemyStopper {
    enum class StopDirection : s16 { eLeft = 0, eRight = 1, eBoth = 2 };

    Path_TLV mBase;
    StopDirection mStopDirection;
    s16 mSwitchId;
};
static_assert(sizeof(Path_EnemyStopper) == 28);
static_assert(offsetof(Path_EnemyStopper, mStopDirection) == 24 && offsetof(Path_EnemyStopper, mSwitchId) == 26);

// The Drob's two enumerations are shared with the DrobSpawner and registered by the type
// collection itself.
struct Path_Drob {
    enum class ShootPossessedDrobs : s16 { eNo = 0, eYes = 1, eYesIgnore = 2 };
    enum class StartState : s16 {
        eListening = 0,
        ePatrol = 1,
        eSleeping = 2,
        eChase = 3,
        eChaseAndDisappear = 4,
        eFallingToChase = 5,
    };

    // Thirty-one two-byte fields plus mPad give 24 + 64 = 88.
    Path_TLV mBase;
    Scale_short mScale;
    StartState mStartState;
    s16 mPauseTime;
    s16 mPauseLeftMin;
    s16 mPauseLeftMax;
    s16 mPauseRightMin;
    s16 mPauseRightMax;
    ShootPossessedDrobs mShootPossessedDrobs;
    s16 mShootOnSightDelay;
    s16 mBulletShootCount;
    s16 mUnknown;
    s16 mCode1;
    s16 mCode2;
    Choice_short mChaseIxoWhenSpotted;
    XDirection_short mStartDirection;
    s16 mPanicTimeout;
    s16 mAmountOfPanicSounds;
    s16 mPanicSoundTimeout;
    s16 mStopChaseDelay;
    s16 mTimeToWaitBeforeChase;
    s16 mDrobBoundPersistId;
    s16 mAlertedListenTime;
    s16 mPercentSayWhat;
    s16 mPercentBeatVarnoki;
    s16 mTalkToIxo;
    s16 mDontShoot;
    s16 mZShootDelay;
    Choice_short mStayAwake;
    // Unsigned here, as in the Drob bound and persist records. The same-named field is an s16 in
    // Path_SecurityOrb and Path_Mine and an s32 in Path_UXB.
    u16 mDisabledResources;
    s16 mNoiseWakeUpDistance;
    s16 mDrobSpawnerSwitchId; // the DrobSpawner's is 32 bits wide over this field and the pad
    s16 mPad;
};
static_assert(sizeof(Path_Drob) == 88);
static_assert(offsetof(Path_Drob, mScale) == 24 && offsetof(Path_Drob, mStartState) == 26 &&
              offsetof(Path_Drob, mPauseTime) == 28 && offsetof(Path_Drob, mPauseLeftMin) == 30 &&
              offsetof(Path_Drob, mPauseLeftMax) == 32 && offsetof(Path_Drob, mPauseRightMin) == 34 &&
              offsetof(Path_Drob, mPauseRightMax) == 36 && offsetof(Path_Drob, mShootPossessedDrobs) == 38 &&
              offsetof(Path_Drob, mShootOnSightDelay) == 40 && offsetof(Path_Drob, mBulletShootCount) == 42 &&
              offsetof(Path_Drob, mUnknown) == 44 && offsetof(Path_Drob, mCode1) == 46 &&
              offsetof(Path_Drob, mCode2) == 48 && offsetof(Path_Drob, mChaseIxoWhenSpotted) == 50 &&
              offsetof(Path_Drob, mStartDirection) == 52 && offsetof(Path_Drob, mPanicTimeout) == 54 &&
              offsetof(Path_Drob, mAmountOfPanicSounds) == 56 && offsetof(Path_Drob, mPanicSoundTimeout) == 58 &&
              offsetof(Path_Drob, mStopChaseDelay) == 60 && offsetof(Path_Drob, mTimeToWaitBeforeChase) == 62 &&
              offsetof(Path_Drob, mDrobBoundPersistId) == 64 && offsetof(Path_Drob, mAlertedListenTime) == 66 &&
              offsetof(Path_Drob, mPercentSayWhat) == 68 && offsetof(Path_Drob, mPercentBeatVarnoki) == 70 &&
              offsetof(Path_Drob, mTalkToIxo) == 72 && offsetof(Path_Drob, mDontShoot) == 74 &&
              offsetof(Path_Drob, mZShootDelay) == 76 && offsetof(Path_Drob, mStayAwake) == 78 &&
              offsetof(Path_Drob, mDisabledResources) == 80 && offsetof(Path_Drob, mNoiseWakeUpDistance) == 82 &&
              offsetof(Path_Drob, mDrobSpawnerSwitchId) == 84 && offsetof(Path_Drob, mPad) == 86);

// Four two-byte fields reach offset 32, a multiple of 4, so the s32 mSetValue follows with no gap:
// 24 + 8 + 4 = 36.
struct Path_DeathDrop {
    Path_TLV mBase;
    s16 mAnimation;
    s16 mSound;
    s16 mId;
    s16 mAction;
    s32 mSetValue;
};
static_assert(sizeof(Path_DeathDrop) == 36);
static_assert(offsetof(Path_DeathDrop, mAnimation) == 24 && offsetof(Path_DeathDrop, mSound) == 26 &&
              offsetof(Path_DeathDrop, mId) == 28 && offsetof(Path_DeathDrop, mAction) == 30 &&
              offsetof(Path_DeathDrop, mSetValue) == 32);

// Same layout as Path_DrobRightBound and Path_DrobPersist, two two-byte fields in 28 bytes; the
// three differ only in their TlvTypes id and name.
struct Path_DrobLeftBound {
    Path_TLV mBase;
    s16 mDrobId;
    u16 mDisabledResources;
};
static_assert(sizeof(Path_DrobLeftBound) == 28);
static_assert(offsetof(Path_DrobLeftBound, mDrobId) == 24 && offsetof(Path_DrobLeftBound, mDisabledResources) == 26);

struct Path_DrobRightBound {
    Path_TLV mBase;
    s16 mDrobId;
    u16 mDisabledResources;
};
static_assert(sizeof(Path_DrobRightBound) == 28);
static_assert(offsetof(Path_DrobRightBound, mDrobId) == 24 && offsetof(Path_DrobRightBound, mDisabledResources) == 26);

struct Path_DrobPersist {
    Path_TLV mBase;
    s16 mDrobId;
    u16 mDisabledResources;
};
static_assert(sizeof(Path_DrobPersist) == 28);
static_assert(offsetof(Path_DrobPersist, mDrobId) == 24 && offsetof(Path_DrobPersist, mDisabledResources) == 26);

// Two two-byte fields give 24 + 4 = 28, with mDisabledResources signed here.
struct Path_SecurityOrb {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mDisabledResources;
};
static_assert(sizeof(Path_SecurityOrb) == 28);
static_assert(offsetof(Path_SecurityOrb, mScale) == 24 && offsetof(Path_SecurityOrb, mDisabledResources) == 26);

// Six two-byte fields, counting mPad, give 24 + 12 = 36.
struct Path_FallingItem {
    Path_TLV mBase;
    s16 mSwitchId;
    Scale_short mScale;
    s16 mFallInterval;
    s16 mMaxFallingItems;
    Choice_short mResetSwitchIdAfterUse;
    s16 mPad;
};
static_assert(sizeof(Path_FallingItem) == 36);
static_assert(offsetof(Path_FallingItem, mSwitchId) == 24 && offsetof(Path_FallingItem, mScale) == 26 &&
              offsetof(Path_FallingItem, mFallInterval) == 28 && offsetof(Path_FallingItem, mMaxFallingItems) == 30 &&
              offsetof(Path_FallingItem, mResetSwitchIdAfterUse) == 32 && offsetof(Path_FallingItem, mPad) == 34);

// Six two-byte fields, counting mPad, give 24 + 12 = 36.
struct Path_Mine {
    Path_TLV mBase;
    s16 mNumPatterns;
    s16 mPattern;
    Scale_short mScale;
    s16 mDisabledResources;
    Choice_short mPersistOffscreen;
    s16 mPad;
};
static_assert(sizeof(Path_Mine) == 36);
static_assert(offsetof(Path_Mine, mNumPatterns) == 24 && offsetof(Path_Mine, mPattern) == 26 &&
              offsetof(Path_Mine, mScale) == 28 && offsetof(Path_Mine, mDisabledResources) == 30 &&
              offsetof(Path_Mine, mPersistOffscreen) == 32 && offsetof(Path_Mine, mPad) == 34);

// Four two-byte fields, counting mPad, give 24 + 8 = 32.
struct Path_Dove {
    Path_TLV mBase;
    s16 mDoveCount;
    Choice_short mPixelPerfect;
    Scale_short mScale;
    s16 mPad;
};
static_assert(sizeof(Path_Dove) == 32);
static_assert(offsetof(Path_Dove, mDoveCount) == 24 && offsetof(Path_Dove, mPixelPerfect) == 26 &&
              offsetof(Path_Dove, mScale) == 28 && offsetof(Path_Dove, mPad) == 30);

// eOn is 0, the reverse of ElectricWallStartState, so a 0 in mStartState means On for a UXB but
// Off for an ElectricWall.
enum class UXBStartState : s16 { eOn = 0, eOff = 1 };

// Four two-byte fields end at offset 32, a multiple of 4, so the s32 mDisabledResources follows
// with no gap and the record is 24 + 8 + 4 = 36 with no pad.
struct Path_UXB {
    Path_TLV mBase;
    s16 mPatternLength;
    s16 mPattern;
    Scale_short mScale;
    UXBStartState mStartState;
    s32 mDisabledResources;
};
static_assert(sizeof(Path_UXB) == 36);
static_assert(offsetof(Path_UXB, mPatternLength) == 24 && offsetof(Path_UXB, mPattern) == 26 &&
              offsetof(Path_UXB, mScale) == 28 && offsetof(Path_UXB, mStartState) == 30 &&
              offsetof(Path_UXB, mDisabledResources) == 32);

// One field plus mPad gives 24 + 4 = 28.
struct Path_HintFly {
    Path_TLV mBase;
    s16 mMessageId;
    s16 mPad;
};
static_assert(sizeof(Path_HintFly) == 28);
static_assert(offsetof(Path_HintFly, mMessageId) == 24 && offsetof(Path_HintFly, mPad) == 26);

// Four two-byte fields give 24 + 8 = 32.
struct Path_Bat {
    Path_TLV mBase;
    s16 mTicksBeforeMoving;
    s16 mSpeed;
    Scale_short mScale;
    s16 mAttackDuration;
};
static_assert(sizeof(Path_Bat) == 32);
static_assert(offsetof(Path_Bat, mTicksBeforeMoving) == 24 && offsetof(Path_Bat, mSpeed) == 26 &&
              offsetof(Path_Bat, mScale) == 28 && offsetof(Path_Bat, mAttackDuration) == 30);

// 0 means both, 1 half and 2 full; Path_DoorFlame's nested Scale uses 0 for full instead.
enum class ShadowZoneScale : s16 { eBoth = 0, eHalf = 1, eFull = 2 };

// Seven two-byte fields plus mPad give 24 + 16 = 40.
struct Path_ShadowZone {
    Path_TLV mBase;
    s16 mCentreW;
    s16 mCentreH;
    s16 mR;
    s16 mG;
    s16 mB;
    s16 mId;
    ShadowZoneScale mScale;
    s16 mPad;
};
static_assert(sizeof(Path_ShadowZone) == 40);
static_assert(offsetof(Path_ShadowZone, mCentreW) == 24 && offsetof(Path_ShadowZone, mCentreH) == 26 &&
              offsetof(Path_ShadowZone, mR) == 28 && offsetof(Path_ShadowZone, mG) == 30 &&
              offsetof(Path_ShadowZone, mB) == 32 && offsetof(Path_ShadowZone, mId) == 34 &&
              offsetof(Path_ShadowZone, mScale) == 36 && offsetof(Path_ShadowZone, mPad) == 38);

// Four two-byte fields give 24 + 8 = 32, with no pad.
struct Path_BellHammer {
    Path_TLV mBase;
    s16 mSwitchId;
    SwitchOp mAction;
    Scale_short mScale;
    XDirection_short mDirection;
};
static_assert(sizeof(Path_BellHammer) == 32);
static_assert(offsetof(Path_BellHammer, mSwitchId) == 24 && offsetof(Path_BellHammer, mAction) == 26 &&
              offsetof(Path_BellHammer, mScale) == 28 && offsetof(Path_BellHammer, mDirection) == 30);

// mTriggerInterval is unsigned, 0 to 65535. The four target ids follow at offsets 28 to 34, for a
// total of 36.
struct Path_TimerTrigger {
    Path_TLV mBase;
    s16 mSourceSwitchId;
    u16 mTriggerInterval;
    s16 mId1;
    s16 mId2;
    s16 mId3;
    s16 mId4;
};
static_assert(sizeof(Path_TimerTrigger) == 36);
static_assert(offsetof(Path_TimerTrigger, mSourceSwitchId) == 24 && offsetof(Path_TimerTrigger, mTriggerInterval) == 26 &&
              offsetof(Path_TimerTrigger, mId1) == 28 && offsetof(Path_TimerTrigger, mId2) == 30 &&
              offsetof(Path_TimerTrigger, mId3) == 32 && offsetof(Path_TimerTrigger, mId4) == 34);

// Both PullRing enums sit at namespace scope and are registered together by
// Path_PullRingRope::AddTypes.
enum class PullRingSwitchSound : s16 { eNone = 0, eWellExit = 1, eRingBellHammer = 2, eDoorEffect = 3 };
enum class PullRingSoundDirection : s16 { eBoth = 0, eLeft = 1, eRight = 2 };

// Seven two-byte fields plus mPad give 24 + 16 = 40; mRopeLength is unsigned.
struct Path_PullRingRope {
    Path_TLV mBase;
    s16 mSwitchId;
    SwitchOp mAction;
    u16 mRopeLength;
    Scale_short mScale;
    PullRingSwitchSound mOnSound;
    PullRingSwitchSound mOffSound;
    PullRingSoundDirection mSoundDirection;
    s16 mPad;
};
static_assert(sizeof(Path_PullRingRope) == 40);
static_assert(offsetof(Path_PullRingRope, mSwitchId) == 24 && offsetof(Path_PullRingRope, mAction) == 26 &&
              offsetof(Path_PullRingRope, mRopeLength) == 28 && offsetof(Path_PullRingRope, mScale) == 30 &&
              offsetof(Path_PullRingRope, mOnSound) == 32 && offsetof(Path_PullRingRope, mOffSound) == 34 &&
              offsetof(Path_PullRingRope, mSoundDirection) == 36 && offsetof(Path_PullRingRope, mPad) == 38);

} // namespace WN

namespace WNTlvs {

class Path_ElectricWall final
    : public TlvObjectWN<WN::Path_ElectricWall, WN::TlvTypes::ElectricWall_67, "ElectricWall"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ElectricWall)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_ContinueZone final
    : public TlvObjectWN<WN::Path_ContinueZone, WN::TlvTypes::ContinueZone_2, "ContinueZone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ContinueZone)
    void AddProperties(TypesCollectionBase& types);
};

// Declares neither AddTypes nor AddProperties because the record has no fields past the header.
class Path_StartController final
    : public TlvObjectWN<WN::Path_StartController, WN::TlvTypes::StartController_28, "StartController"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_StartController)
};

class Path_Edge final : public TlvObjectWN<WN::Path_Edge, WN::TlvTypes::Edge_4, "Edge"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Edge)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_WellLocal final : public TlvObjectWN<WN::Path_WellLocal, WN::TlvTypes::WellLocal_11, "WellLocal"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_WellLocal)
    void AddProperties(TypesCollectionBase& types);
};

class Path_WellExpress final
    : public TlvObjectWN<WN::Path_WellExpress, WN::TlvTypes::WellExpress_45, "WellExpress"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_WellExpress)
    void AddProperties(TypesCollectionBase& types);
};

// Declares neither AddTypes nor AddProperties because the record has no fields past the header.
class Path_InvisibleZone final
    : public TlvObjectWN<WN::Path_InvisibleZone, WN::TlvTypes::InvisibleZone_58, "InvisibleZone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_InvisibleZone)
};

class Path_EnemyStopper final
    : public TlvObjectWN<WN::Path_EnemyStopper, WN::TlvTypes::EnemyStopper_79, "EnemyStopper"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_EnemyStopper)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// Its record has nested enums, but unlike the other classes here with enums of their own it has no
// AddTypes override.
class Path_Drob final : public TlvObjectWN<WN::Path_Drob, WN::TlvTypes::Drob_24, "Drob"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Drob)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DeathDrop final : public TlvObjectWN<WN::Path_DeathDrop, WN::TlvTypes::DeathDrop_5, "DeathDrop"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DeathDrop)
    void AddProperties(TypesCollectionBase& types);
};

// The name string DrobLeftBound differs in word order from the id eDrobBoundLeft_57, and the same
// holds for the right bound.
class Path_DrobLeftBound final
    : public TlvObjectWN<WN::Path_DrobLeftBound, WN::TlvTypes::eDrobBoundLeft_57, "DrobLeftBound"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobLeftBound)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DrobRightBound final
    : public TlvObjectWN<WN::Path_DrobRightBound, WN::TlvTypes::eDrobBoundRight_76, "DrobRightBound"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobRightBound)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DrobPersist final
    : public TlvObjectWN<WN::Path_DrobPersist, WN::TlvTypes::eDrobPersist_77, "DrobPersist"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobPersist)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SecurityOrb final
    : public TlvObjectWN<WN::Path_SecurityOrb, WN::TlvTypes::SecurityOrb_29, "SecurityOrb"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SecurityOrb)
    void AddProperties(TypesCollectionBase& types);
};

class Path_FallingItem final
    : public TlvObjectWN<WN::Path_FallingItem, WN::TlvTypes::FallingItem_15, "FallingItem"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_FallingItem)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Mine final : public TlvObjectWN<WN::Path_Mine, WN::TlvTypes::Mine_46, "Mine"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Mine)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Dove final : public TlvObjectWN<WN::Path_Dove, WN::TlvTypes::Dove_12, "Dove"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Dove)
    void AddProperties(TypesCollectionBase& types);
};

class Path_UXB final : public TlvObjectWN<WN::Path_UXB, WN::TlvTypes::UXB_47, "UXB"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_UXB)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_HintFly final : public TlvObjectWN<WN::Path_HintFly, WN::TlvTypes::HintFly_92, "HintFly"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_HintFly)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Bat final : public TlvObjectWN<WN::Path_Bat, WN::TlvTypes::Bat_49, "Bat"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Bat)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ShadowZone final : public TlvObjectWN<WN::Path_ShadowZone, WN::TlvTypes::ShadowZone_7, "ShadowZone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ShadowZone)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_BellHammer final : public TlvObjectWN<WN::Path_BellHammer, WN::TlvTypes::BellHammer_27, "BellHammer"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BellHammer)
    void AddProperties(TypesCollectionBase& types);
};

class Path_TimerTrigger final
    : public TlvObjectWN<WN::Path_TimerTrigger, WN::TlvTypes::TimerTrigger_94, "TimerTrigger"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_TimerTrigger)
    void AddProperties(TypesCollectionBase& types);
};

class Path_PullRingRope final
    : public TlvObjectWN<WN::Path_PullRingRope, WN::TlvTypes::PullRingRope_18, "PullRingRope"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_PullRingRope)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

} // namespace WNTlvs
