/*
 * Declares the byte-exact structs for another run of object records, along with enumerations
 * placed beside the struct whose field uses them. Those enumerations fix their underlying type
 * (s16 for most, s8 for TPageAbr), so a field of that type takes exactly the bytes the record
 * gives it. Several structs also use types declared elsewhere, such as SwitchOp, LevelIds, Layer
 * and Path_Drob's nested enums. The size and offset asserts after each struct therefore also catch
 * a change in the width of those outside types. Path_FlyingDrob_Data holds no fields and only
 * gives the spawn-delay enumeration a scope shared by two records.
 */
#pragma once

// Second-game object records SlamDoor to Drill, in registration order, laid out as in the level
// files: the 16-byte header, then the fields from offset 16 at their natural alignment. Pad bytes
// are members too, so the compiler adds none.

#include "vexlo_api/CatalogueTZ/RecordsHoistToWellExpress.hpp"
#include "vexlo_api/CatalogueTZ/SharedEnumsTZ.hpp"
#include "vexlo_api/Model/PathTlv.hpp"
#include "vexlo_api/Model/SharedEnums.hpp"
#include "ZentorLibCommon/Layer.hpp"
#include "ZentorLibTZ/LevelIds.hpp"

#include <cstddef>

// Five 2-byte fields take 16 to 25, and mPad fills 26 and 27, so the size is 28 and mDelete, the
// fifth field, sits at 24.
struct Path_SlamDoor {
    Path_TLV mBase;
    Choice_short mStartShut;
    Scale_short mScale;
    s16 mSwitchId;
    Choice_short mFlipOnYAxis;
    Choice_short mDelete;
    u8 mPad[2];
};
static_assert(sizeof(Path_SlamDoor) == 28);
static_assert(offsetof(Path_SlamDoor, mDelete) == 24);

struct Path_HandStone {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mCameraId1;
    s16 mCameraId2;
    s16 mCameraId3;
    // This is a 4-byte field. The four 2-byte fields before it end at 24, which is already a
    // multiple of 4, so no pad is needed before it and the record ends at 28.
    s32 mTriggerSwitchId;
};
static_assert(sizeof(Path_HandStone) == 28);
static_assert(offsetof(Path_HandStone, mTriggerSwitchId) == 24);

struct Path_LaughingGas {
    Path_TLV mBase;
    Choice_short mIsLaughingGas;
    s16 mLaughingGasSwitchId;
    s16 mRedPercent;
    s16 mGreenPercent;
    s16 mBluePercent;
    u8 mPad[2];
};
static_assert(sizeof(Path_LaughingGas) == 28);
static_assert(offsetof(Path_LaughingGas, mBluePercent) == 24);

// mScale of Path_InvisibleSwitch uses this enumeration instead of Scale_short. Its third value,
// eAny, is one a two-value scale could not hold.
enum class InvisibleSwitchScale : s16 { eHalf = 0, eFull = 1, eAny = 2 };
struct Path_InvisibleSwitch {
    Path_TLV mBase;
    s16 mSwitchId;
    SwitchOp mAction;
    s16 mDelay;
    Choice_short mSetOffAlarm;
    InvisibleSwitchScale mScale;
    u8 mPad[2];
};
static_assert(sizeof(Path_InvisibleSwitch) == 28);
static_assert(offsetof(Path_InvisibleSwitch, mScale) == 24);

struct Path_Water {
    Path_TLV mBase;
    s16 mMaxDrops;
    s16 mSwitchId;
    s16 mSplashTime;
    s16 mSplashXVelocity;
    s16 mSplashYVelocity;
    s16 mWaterDuration;
};
static_assert(sizeof(Path_Water) == 28);
static_assert(offsetof(Path_Water, mWaterDuration) == 26);

// Path_GasEmitter's mColour, at offset 18, holds one of these five values.
enum class GasColour : s16 { eYellow = 0, eRed = 1, eGreen = 2, eBlue = 3, eWhite = 4 };
struct Path_GasEmitter {
    Path_TLV mBase;
    s16 mSwitchId;
    GasColour mColour;
};
static_assert(sizeof(Path_GasEmitter) == 20);
static_assert(offsetof(Path_GasEmitter, mColour) == 18);

// The s8 type makes mSemiTransMode a single byte at offset 20. The one-byte mPad after it puts
// mSoundEffectUnused back on a 2-byte boundary at 22.
enum class TPageAbr : s8 { eBlend0 = 0, eBlend1 = 1, eBlend2 = 2, eBlend3 = 3 };
struct Path_BackgroundAnimation {
    Path_TLV mBase;
    u16 mAnimationId;
    Choice_short mIsSemiTrans;
    TPageAbr mSemiTransMode;
    u8 mPad;
    s16 mSoundEffectUnused;
    s16 mId;
    Layer mLayer;
};
static_assert(sizeof(Path_BackgroundAnimation) == 28);
// Two offsets are checked here because the one-byte field in the middle is where a wrong width
// would first shift things. mSemiTransMode must stay at 20 and mLayer at 26.
static_assert(offsetof(Path_BackgroundAnimation, mSemiTransMode) == 20 &&
              offsetof(Path_BackgroundAnimation, mLayer) == 26);

// mLiftPointStopType of Path_LiftPoint, at offset 22, takes one of these five stop kinds.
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
    s16 mLiftTypeUnused;
    LiftPointStopType mLiftPointStopType;
    Scale_short mScale;
    Choice_short mIgnoreLiftMover;
};
static_assert(sizeof(Path_LiftPoint) == 28);
static_assert(offsetof(Path_LiftPoint, mIgnoreLiftMover) == 26);

// mOnSound and mOffSound each take one of these values on their own, at offsets 24 and 26.
// mSoundDirection uses the enumeration on the next line.
enum class PullRingSwitchSound : s16 { eNone = 0, eWellExit = 1, eRingUnknownTrigger = 2, eDoorEffect = 3 };
enum class PullRingSoundDirection : s16 { eLeftAndRight = 0, eLeft = 1, eRight = 2 };
struct Path_PullRingRope {
    Path_TLV mBase;
    s16 mSwitchId;
    SwitchOp mAction;
    s16 mRopeLength;
    Scale_short mScale;
    PullRingSwitchSound mOnSound;
    PullRingSwitchSound mOffSound;
    PullRingSoundDirection mSoundDirection;
    u8 mPad[2];
};
static_assert(sizeof(Path_PullRingRope) == 32);
static_assert(offsetof(Path_PullRingRope, mSoundDirection) == 28);

// The output id is signed, but the delay and the six input ids are unsigned. All nine fields are 2
// bytes, so they end at 34, mPad reaches 36, and mInputSwitchId6 sits at 32.
struct Path_MultiSwitchController {
    Path_TLV mBase;
    s16 mOutputSwitchId;
    SwitchOp mAction;
    u16 mOnOffDelay;
    u16 mInputSwitchId1;
    u16 mInputSwitchId2;
    u16 mInputSwitchId3;
    u16 mInputSwitchId4;
    u16 mInputSwitchId5;
    u16 mInputSwitchId6;
    u8 mPad[2];
};
static_assert(sizeof(Path_MultiSwitchController) == 36);
static_assert(offsetof(Path_MultiSwitchController, mInputSwitchId6) == 32);

struct Path_SecurityOrb {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mDisabledResources;
};
static_assert(sizeof(Path_SecurityOrb) == 20);
static_assert(offsetof(Path_SecurityOrb, mDisabledResources) == 18);

struct Path_InvisibleZone {
    Path_TLV mBase;
};
static_assert(sizeof(Path_InvisibleZone) == 16);

struct Path_ContinuePoint {
    // This nested Scale has three values, including eNone, and belongs to Path_ContinuePoint
    // alone. It is not Scale_short, even though the field is named mScale.
    enum class Scale : s16 { eNone = 0, eHalf = 1, eFull = 2 };
    Path_TLV mBase;
    Scale mScale;
    s16 mSaveFileId;
};
static_assert(sizeof(Path_ContinuePoint) == 20);
static_assert(offsetof(Path_ContinuePoint, mSaveFileId) == 18);

// mOutputRequirement sits at offset 22, between the output id and input ids 3 to 6, which go on at
// 24, 26, 28 and 30.
enum class WheelSyncerOutputRequirement : s16 { eAllOn = 0, e1OnAnd2Off = 1, e1Or2On = 2, e1OnOr2Off = 3 };
struct Path_WheelSyncer {
    Path_TLV mBase;
    s16 mInputSwitchId1;
    s16 mInputSwitchId2;
    s16 mOutputSwitchId;
    WheelSyncerOutputRequirement mOutputRequirement;
    s16 mInputSwitchId3;
    s16 mInputSwitchId4;
    s16 mInputSwitchId5;
    s16 mInputSwitchId6;
};
static_assert(sizeof(Path_WheelSyncer) == 32);
static_assert(offsetof(Path_WheelSyncer, mInputSwitchId6) == 30);

// mMovieId must sit at 24, and mPad brings the record to 28.
struct Path_LevelLoader {
    Path_TLV mBase;
    s16 mSwitchId;
    LevelIds mDestinationLevel;
    s16 mDestinationPath;
    s16 mDestinationCamera;
    s16 mMovieId;
    u8 mPad[2];
};
static_assert(sizeof(Path_LevelLoader) == 28);
static_assert(offsetof(Path_LevelLoader, mMovieId) == 24);

struct Path_Pulley {
    Path_TLV mBase;
    s16 mUnused1;
    s16 mUnused2;
};
static_assert(sizeof(Path_Pulley) == 20);
static_assert(offsetof(Path_Pulley, mUnused2) == 18);

// The spawn-delay states that the flying Drob records share (FlyingDrob, FlyingDrobSpawner,
// DrobGetWings).
struct Path_FlyingDrob_Data {
    // TypesCollectionTZ registers this enumeration with the shared ones, under the name
    // Enum_FlyingDrobSpawnDelayStates.
    enum class SpawnDelayStates : s16 { eMoveImmediately = 0, eUseCustomSpawnMoveDelay = 1 };
};

// Worked layout: sixteen 2-byte fields give 16 + 32 = 48 bytes, and mPersistent, the sixteenth,
// sits at 16 + 15 × 2 = 46.
struct Path_FlyingDrob {
    Path_TLV mBase;
    Scale_short mScale;
    Path_FlyingDrob_Data::SpawnDelayStates mSpawnDelayState;
    s16 mSpawnMoveDelay;
    s16 mPatrolPauseMin;
    s16 mPatrolPauseMax;
    XDirection_short mStartDirection;
    s16 mPanicDelay;
    s16 mGiveUpChaseDelay;
    s16 mPreChaseDelay;
    s16 mDrobBoundPersistId;
    s16 mAlertedListenTime;
    s16 mSpawnerSwitchId;
    s16 mGrenadeDelay;
    s16 mMaxVelocity;
    s16 mLaunchGrenadeSwitchId;
    Choice_short mPersistent;
};
static_assert(sizeof(Path_FlyingDrob) == 48);
static_assert(offsetof(Path_FlyingDrob, mPersistent) == 46);

// This has the same layout as Path_FlyingDrob, field for field. The only difference is that offset
// 36 is named mListenTime here and mAlertedListenTime there.
struct Path_FlyingDrobSpawner {
    Path_TLV mBase;
    Scale_short mScale;
    Path_FlyingDrob_Data::SpawnDelayStates mSpawnDelayState;
    s16 mSpawnMoveDelay;
    s16 mPatrolPauseMin;
    s16 mPatrolPauseMax;
    XDirection_short mStartDirection;
    s16 mPanicDelay;
    s16 mGiveUpChaseDelay;
    s16 mPreChaseDelay;
    s16 mDrobBoundPersistId;
    s16 mListenTime;
    s16 mSpawnerSwitchId;
    s16 mGrenadeDelay;
    s16 mMaxVelocity;
    s16 mLaunchGrenadeSwitchId;
    Choice_short mPersistent;
};
static_assert(sizeof(Path_FlyingDrobSpawner) == 48);
static_assert(offsetof(Path_FlyingDrobSpawner, mPersistent) == 46);

struct Path_DeathDrop {
    Path_TLV mBase;
    s16 mUnused1;
    s16 mUnused2;
    s16 mUnused3;
    s16 mUnused4;
    s16 mUnused5;
    s16 mUnused6;
};
static_assert(sizeof(Path_DeathDrop) == 28);
static_assert(offsetof(Path_DeathDrop, mUnused6) == 26);

// Thirty-two 2-byte fields give 16 + 64 = 80 bytes. mStartState and mShootPossessedDrobs borrow
// Path_Drob's nested enumerations, which TypesCollectionTZ registers as Enum_DrobStartState and
// Enum_ShootPossessedDrobs.
struct Path_DrobSpawner {
    Path_TLV mBase;
    Scale_short mScale;
    Path_Drob::StartState mStartState;
    s16 mPauseTime;
    s16 mPauseLeftMin;
    s16 mPauseLeftMax;
    s16 mPauseRightMin;
    s16 mPauseRightMax;
    Path_Drob::ShootPossessedDrobs mShootPossessedDrobs;
    s16 mShootOnSightDelay;
    s16 mBulletShootCount;
    s16 mUnknown;
    s16 mCode1;
    s16 mCode2;
    XDirection_short mChaseIxoWhenSpotted;
    XDirection_short mStartDirection;
    s16 mPanicTimeout;
    s16 mAmountOfPanicSoundsUnused;
    s16 mPanicSoundTimeoutUnused;
    s16 mStopChaseDelay;
    s16 mTimeToWaitBeforeChase;
    s16 mDrobBoundPersistId;
    s16 mAlertedListenTime;
    s16 mPercentSayWhat;
    s16 mPercentBeatVarnoki;
    s16 mTalkToIxoUnused;
    s16 mDontShootUnused;
    s16 mZShootDelay;
    s16 mStayAwake;
    s16 mDisableResources;
    s16 mNoiseWakeUpDistance;
    s16 mId;
    Choice_short mUnlimitedSpawns;
};
static_assert(sizeof(Path_DrobSpawner) == 80);
static_assert(offsetof(Path_DrobSpawner, mUnlimitedSpawns) == 78);

// Path_DrobLeftBound, Path_DrobRightBound and Path_DrobPersist have identical layouts. They stay
// separate types, so each is registered as its own class.
struct Path_DrobLeftBound {
    Path_TLV mBase;
    s16 mDrobBoundPersistId;
    s16 mDisabledResources;
};
static_assert(sizeof(Path_DrobLeftBound) == 20);
static_assert(offsetof(Path_DrobLeftBound, mDisabledResources) == 18);

struct Path_DrobRightBound {
    Path_TLV mBase;
    s16 mDrobBoundPersistId;
    s16 mDisabledResources;
};
static_assert(sizeof(Path_DrobRightBound) == 20);
static_assert(offsetof(Path_DrobRightBound, mDisabledResources) == 18);

struct Path_DrobPersist {
    Path_TLV mBase;
    s16 mDrobBoundPersistId;
    s16 mDisabledResources;
};
static_assert(sizeof(Path_DrobPersist) == 20);
static_assert(offsetof(Path_DrobPersist, mDisabledResources) == 18);

struct Path_ZDrobCover {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ZDrobCover) == 16);

// Eleven 2-byte fields take 16 to 37, and mPad fills 38 and 39, so the size is 40 and mLeafYPos
// sits at 36.
struct Path_WellLocal {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mOtherWellId;
    s16 mAnimationIdUnused;
    s16 mDisabledXPos;
    s16 mDisabledYPos;
    s16 mEnabledXPos;
    s16 mEnabledYPos;
    Choice_short mEmitLeaves;
    s16 mLeafXPos;
    s16 mLeafYPos;
    u8 mPad[2];
};
static_assert(sizeof(Path_WellLocal) == 40);
static_assert(offsetof(Path_WellLocal, mLeafYPos) == 36);

// One 2-byte field ends at 18, and mPad brings the record to 20.
struct Path_BrewMachine {
    Path_TLV mBase;
    s16 mBrewCount;
    u8 mPad[2];
};
static_assert(sizeof(Path_BrewMachine) == 20);
static_assert(offsetof(Path_BrewMachine, mBrewCount) == 16);

// mBehavior of Path_Drill takes one of these values, and mStartDirection takes a DrillDirection
// from the next line.
enum class DrillBehavior : s16 { eNotInteractable = 0, eToggle = 1, eUse = 2 };
enum class DrillDirection : s16 { eDown = 0, eRight = 1, eLeft = 2 };
// Twelve 2-byte fields give 16 + 24 = 40 bytes, and mStartDirection, the twelfth, sits at 38.
struct Path_Drill {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mMinOffTime;
    s16 mMaxOffTime;
    s16 mSwitchId;
    DrillBehavior mBehavior;
    s16 mSpeed;
    Choice_short mStartStateOn;
    s16 mOffSpeed;
    s16 mMinOffTimeSpeedChange;
    s16 mMaxOffTimeSpeedChange;
    Choice_short mStartPositionBottom;
    DrillDirection mStartDirection;
};
static_assert(sizeof(Path_Drill) == 40);
static_assert(offsetof(Path_Drill, mStartDirection) == 38);
