/*
 * Declares plain structs that copy the byte layout of one object record each, so a record read
 * from a level can be reached field by field. Every struct starts with a Path_TLV member, which
 * puts the header at offset 0 and makes the record's address the header's address as well. After
 * each struct, two static_asserts fix its total size and the offset of its last field, so changing
 * a field's type or order fails to compile instead of silently moving the fields after it. Enum
 * fields use enumerations with a fixed underlying type, so each keeps the width of the integer it
 * replaces.
 */
#pragma once

// Second-game object records Mine to SecurityDoor, in registration order, laid out as in the level
// files: the 16-byte header, then the fields from offset 16 at their natural alignment. Pad bytes
// are members too, so the compiler adds none.

#include "vexlo_api/CatalogueTZ/RecordsHoistToWellExpress.hpp"
#include "vexlo_api/CatalogueTZ/SharedEnumsTZ.hpp"
#include "vexlo_api/Model/PathTlv.hpp"
#include "vexlo_api/Model/SharedEnums.hpp"
#include "ZentorLibTZ/LevelIds.hpp"

#include <cstddef>

// Worked layout: the header fills bytes 0 to 15, the five 2-byte fields take 16 to 25, and mPad
// fills 26 and 27, giving 28. mPersistOffscreen is the fifth field, at 16 + 4 × 2 = 24.
struct Path_Mine {
    Path_TLV mBase;
    s16 mNumPatternsUnused;
    s16 mPatternUnused;
    Scale_short mScale;
    s16 mDisabledResources;
    Choice_short mPersistOffscreen;
    u8 mPad[2];
};
static_assert(sizeof(Path_Mine) == 28);
static_assert(offsetof(Path_Mine, mPersistOffscreen) == 24);

// There is no pad member: ten 2-byte fields end exactly at 16 + 20 = 36, and mBoneEatingTime, the
// tenth, sits at 34.
struct Path_Hask {
    Path_TLV mBase;
    Scale_short mScale;
    XDirection_short mStartDirection;
    Choice_short mAsleep;
    s16 mWakeUpAnger;
    s16 mBarkAnger;
    s16 mChaseAnger;
    s16 mChaseDelay;
    s16 mDisabledResources;
    s16 mAngerSwitchId;
    s16 mBoneEatingTime;
};
static_assert(sizeof(Path_Hask) == 36);
static_assert(offsetof(Path_Hask, mBoneEatingTime) == 34);

struct Path_ResetSwitchRange {
    Path_TLV mBase;
    Choice_short mResetSwitches;
    s16 mStartSwitchId;
    s16 mEndSwitchId;
    s16 mSkipSwitchId;
    Choice_short mFreePathResources;
    s16 mPathIdToFreeResources;
    Choice_short mEnabled;
    u8 mPad[2];
};
static_assert(sizeof(Path_ResetSwitchRange) == 32);
static_assert(offsetof(Path_ResetSwitchRange, mEnabled) == 28);

struct Path_TrapDoor {
    // The nested StartState has s16 as its type, so mStartState takes exactly bytes 18 and 19, the
    // slot that follows mSwitchId.
    enum class StartState : s16 { eOpen = 0, eClosed = 1 };
    Path_TLV mBase;
    s16 mSwitchId;
    StartState mStartState;
    Choice_short mSelfClosing;
    Scale_short mScale;
    s16 mDestLevelUnused;
    XDirection_short mDirection;
    s16 mXOffset;
    s16 mStayOpenTime;
};
static_assert(sizeof(Path_TrapDoor) == 32);
static_assert(offsetof(Path_TrapDoor, mStayOpenTime) == 30);

struct Path_PathTransition {
    Path_TLV mBase;
    s16 mLevel;
    s16 mPath;
    s16 mCamera;
    s16 mMovie;
    s16 mWipe;
    Scale_short mScale;
};
static_assert(sizeof(Path_PathTransition) == 28);
static_assert(offsetof(Path_PathTransition, mScale) == 26);

// The nested YDirection is s16 as well. Three 2-byte fields end at 22, and mPad brings the size to
// 24.
struct Path_LiftMover {
    enum class YDirection : s16 { eDown = 0, eUp = 1 };
    Path_TLV mBase;
    s16 mLiftMoverSwitchId;
    s16 mTargetLiftPointId;
    YDirection mMoveDirection;
    u8 mPad[2];
};
static_assert(sizeof(Path_LiftMover) == 24);
static_assert(offsetof(Path_LiftMover, mMoveDirection) == 20);

struct Path_RockSack {
    Path_TLV mBase;
    XDirection_short mRockFallDirection;
    // mXVelocity and mYVelocity are unsigned, so each holds 0 to 65535. A signed type of the same
    // width would keep the layout but read large values as negative.
    u16 mXVelocity;
    u16 mYVelocity;
    Scale_short mScale;
    s16 mRockAmount;
    u8 mPad[2];
};
static_assert(sizeof(Path_RockSack) == 28);
static_assert(offsetof(Path_RockSack, mRockAmount) == 24);

struct Path_TimerTrigger {
    Path_TLV mBase;
    s16 mInputSwitchId;
    // This field is unsigned while the switch ids around it are signed. Both are 2 bytes wide, so
    // the output ids still land at 20, 22, 24 and 26.
    u16 mTriggerInterval;
    s16 mOutputSwitchId1;
    s16 mOutputSwitchId2;
    s16 mOutputSwitchId3;
    s16 mOutputSwitchId4;
};
static_assert(sizeof(Path_TimerTrigger) == 28);
static_assert(offsetof(Path_TimerTrigger, mOutputSwitchId4) == 26);

struct Path_MotionDetector {
    enum class InitialMoveDirection : s16 { eRight = 0, eLeft = 1 };
    Path_TLV mBase;
    Scale_short mScale;
    s16 mDeviceX;
    s16 mDeviceY;
    s16 mSpeed;
    InitialMoveDirection mInitialMoveDirection;
    Choice_short mDrawFlare;
    s16 mDisableSwitchId;
    s16 mAlarmSwitchId;
    s16 mAlarmDuration;
    u8 mPad[2];
};
static_assert(sizeof(Path_MotionDetector) == 36);
static_assert(offsetof(Path_MotionDetector, mAlarmDuration) == 32);

struct Path_MineCar {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mMaxDamageUnused;
};
static_assert(sizeof(Path_MineCar) == 20);
static_assert(offsetof(Path_MineCar, mMaxDamageUnused) == 18);

struct Path_ExplosionSet {
    Path_TLV mBase;
    Choice_short mStartEnabled;
    s16 mSwitchId;
    Choice_short mSpawnAssets;
    s16 mStartDelay;
    XDirection_short mStartDirection;
    s16 mAssetInterval;
    s16 mGridSpacing;
    s16 mIncreasingGridSpacing;
    Scale_short mScale;
    u8 mPad[2];
};
static_assert(sizeof(Path_ExplosionSet) == 36);
static_assert(offsetof(Path_ExplosionSet, mScale) == 32);

struct Path_ColourfulMeter {
    Path_TLV mBase;
    s16 mSwitchId;
    s16 mNumberOfMeterBars;
    s16 mMinesAlarmCountdown;
    Choice_short mStartFilled;
};
static_assert(sizeof(Path_ColourfulMeter) == 24);
static_assert(offsetof(Path_ColourfulMeter, mStartFilled) == 22);

struct Path_Alarm {
    Path_TLV mBase;
    s16 mSwitchId;
    u16 mDuration;
};
static_assert(sizeof(Path_Alarm) == 20);
static_assert(offsetof(Path_Alarm, mDuration) == 18);

// Holds only the header. The assert that this struct is 16 bytes is what ties Path_TLV to the
// 16-byte header the other offsets assume.
struct Path_DemoSpawnPoint {
    Path_TLV mBase;
};
static_assert(sizeof(Path_DemoSpawnPoint) == 16);

struct Path_SlapLock {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mTargetTombId1;
    s16 mTargetTombId2;
    Choice_short mPersistent;
    Choice_short mHasGhost;
    Choice_short mGiveInvisibilityPowerUp;
    s16 mInvisibilityDuration;
    s16 mToggleSwitchId;
};
static_assert(sizeof(Path_SlapLock) == 32);
static_assert(offsetof(Path_SlapLock, mToggleSwitchId) == 30);

struct Path_Pibbo {
    Path_TLV mBase;
    s16 mTimeUntilTurningAround;
    XDirection_short mStartDirection;
    Scale_short mScale;
    s16 mSwitchId;
};
static_assert(sizeof(Path_Pibbo) == 24);
static_assert(offsetof(Path_Pibbo, mSwitchId) == 22);

struct Path_DoorBlocker {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
};
static_assert(sizeof(Path_DoorBlocker) == 20);
static_assert(offsetof(Path_DoorBlocker, mSwitchId) == 18);

struct Path_Dove {
    Path_TLV mBase;
    s16 mDoveCount;
    Choice_short mPixelPerfect;
    Scale_short mScale;
    u8 mPad[2];
};
static_assert(sizeof(Path_Dove) == 24);
static_assert(offsetof(Path_Dove, mScale) == 20);

struct Path_BirdPortalExit {
    Path_TLV mBase;
    PortalSide mExitDirection;
    Scale_short mScale;
};
static_assert(sizeof(Path_BirdPortalExit) == 20);
static_assert(offsetof(Path_BirdPortalExit, mScale) == 18);

struct Path_DoorFlame {
    Path_TLV mBase;
    s16 mSwitchId;
    Scale_short mScale;
    s16 mColour;
    u8 mPad[2];
};
static_assert(sizeof(Path_DoorFlame) == 24);
static_assert(offsetof(Path_DoorFlame, mColour) == 20);

struct Path_TrainDoor {
    Path_TLV mBase;
    // XDirection_int is an s32 enumeration. It starts at 16, which is already 4-aligned, so the
    // record is 16 + 4 = 20 bytes with no pad.
    XDirection_int mDirection;
};
static_assert(sizeof(Path_TrainDoor) == 20);
static_assert(offsetof(Path_TrainDoor, mDirection) == 16);

struct Path_Greeter {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mMotionDetectorSpeed;
    XDirection_short mStartDirection;
    u8 mPad[2];
};
static_assert(sizeof(Path_Greeter) == 24);
static_assert(offsetof(Path_Greeter, mStartDirection) == 20);

struct Path_ThuneLeftBound {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ThuneLeftBound) == 16);

struct Path_ThuneRightBound {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ThuneRightBound) == 16);

struct Path_CreditsController {
    Path_TLV mBase;
};
static_assert(sizeof(Path_CreditsController) == 16);

struct Path_MovieHandstone {
    Path_TLV mBase;
    // mPadding is a named member that holds offset 16, so mScale lands at 18. Removing it would
    // move every later field back by 2 and break the offset-22 assert below.
    s16 mPadding;
    Scale_short mScale;
    s16 mMovieNumber;
    s16 mTriggerSwitchId;
};
static_assert(sizeof(Path_MovieHandstone) == 24);
static_assert(offsetof(Path_MovieHandstone, mTriggerSwitchId) == 22);

struct Path_MovingBomb {
    Path_TLV mBase;
    // mSpeed and mStartSpeed are unsigned, while the other 2-byte fields are signed. The layout is
    // eight 2-byte fields, 16 + 16 = 32, with mPersistOffscreen at 30.
    u16 mSpeed;
    s16 mStartMovingSwitchId;
    Choice_short mTriggeredByAlarm;
    Scale_short mScale;
    s16 mMaxRise;
    s16 mDisabledResources;
    u16 mStartSpeed;
    Choice_short mPersistOffscreen;
};
static_assert(sizeof(Path_MovingBomb) == 32);
static_assert(offsetof(Path_MovingBomb, mPersistOffscreen) == 30);

struct Path_MovingBombStopper {
    Path_TLV mBase;
    s16 mMinDelay;
    s16 mMaxDelay;
};
static_assert(sizeof(Path_MovingBombStopper) == 20);
static_assert(offsetof(Path_MovingBombStopper, mMaxDelay) == 18);

// Six 2-byte fields after the header give 16 + 12 = 28, and mYPosition, the sixth, sits at 16 + 5
// × 2 = 26.
struct Path_SecurityDoor {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mCode1;
    s16 mCode2;
    s16 mXPosition;
    s16 mYPosition;
};
static_assert(sizeof(Path_SecurityDoor) == 28);
static_assert(offsetof(Path_SecurityDoor, mYPosition) == 26);
