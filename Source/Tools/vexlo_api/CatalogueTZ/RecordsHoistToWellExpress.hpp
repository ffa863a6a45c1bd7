/*
 * Each record is a struct that opens with a Path_TLV header member and is checked by
 * static_asserts on its size and on one or two field offsets. Most records use two-byte fields:
 * s16, u16, s16-based enums, LevelIds and the shared short wrappers. A few carry a four-byte
 * Scale_int, Choice_int or s32. Several records declare their own nested enums, and identical
 * nested enums in different records, such as the two GrabDirection types, remain distinct types.
 */
#pragma once

// Second-game object records Hoist to WellExpress, in registration order, laid out as in the level
// files: the 16-byte header, then the fields from offset 16 at their natural alignment. Pad bytes
// are members too, so the compiler adds none.

#include "vexlo_api/CatalogueTZ/SharedEnumsTZ.hpp"
#include "vexlo_api/Model/PathTlv.hpp"
#include "vexlo_api/Model/SharedEnums.hpp"
#include "ZentorLibTZ/LevelIds.hpp"

#include <cstddef>

// Two enums take offsets 16 to 19. The one-byte mSwitchIdUnused sits at 20 and mPad at 21, which
// keeps mScale on the even offset 22 and the total at 24.
struct Path_Hoist {
    enum class Type : s16 { eNextFloor = 0, eNextEdge = 1, eOffScreen = 2 };
    enum class GrabDirection : s16 { eFacingLeft = 0, eFacingRight = 1, eFacingAnyDirection = 2 };
    Path_TLV mBase;
    Type mHoistType;
    GrabDirection mGrabDirection;
    u8 mSwitchIdUnused;
    u8 mPad;
    Scale_short mScale;
};
static_assert(sizeof(Path_Hoist) == 24);
static_assert(offsetof(Path_Hoist, mSwitchIdUnused) == 20 && offsetof(Path_Hoist, mScale) == 22);

enum class LeverSoundType : s16 {
    eNone = 0,
    eWell = 1,
    eUnknown = 2,
    eDoor = 3,
    eElectricWall = 4,
    eSecurityOrb = 5,
    eLift = 6,
};
enum class LeverSoundDirection : s16 { eLeftAndRight = 0, eLeft = 1, eRight = 2 };
// Seven two-byte fields put mPersistOffscreen at 16 + 6 × 2 = 28, and mPad rounds 30 up to 32.
// Both on and off sounds use LeverSoundType.
struct Path_Lever {
    Path_TLV mBase;
    SwitchOp mAction;
    Scale_short mScale;
    LeverSoundType mOnSound;
    LeverSoundType mOffSound;
    LeverSoundDirection mSoundDirection;
    s16 mSwitchId;
    Choice_short mPersistOffscreen;
    u8 mPad[2];
};
static_assert(sizeof(Path_Lever) == 32);
static_assert(offsetof(Path_Lever, mPersistOffscreen) == 28);

enum class DoorStates : s16 { eOpen = 0, eClosed = 1, eOpening = 2, eClosing = 3 };
enum class DoorTypes : s16 {
    eBasicDoor = 0,
    ePaddingIgnore = 1,
    eTasksDoorWithSecretMusic = 2,
    eTasksDoor = 3,
};
// Twenty-six fields, each two bytes wide, fill offsets 16 to 67. Among them are LevelIds,
// ScreenChangeEffects and the eight hub ids, which take 8 × 2 = 16 of those bytes.
// mClearThrowables is last, at 66.
struct Path_Door {
    Path_TLV mBase;
    LevelIds mLevel;
    s16 mPath;
    s16 mCamera;
    Scale_short mScale;
    s16 mDoorNumber;
    s16 mSwitchId;
    s16 mTargetDoorId;
    DoorTypes mDoorType;
    DoorStates mStartState;
    s16 mHub1Id;
    s16 mHub2Id;
    s16 mHub3Id;
    s16 mHub4Id;
    s16 mHub5Id;
    s16 mHub6Id;
    s16 mHub7Id;
    s16 mHub8Id;
    ScreenChangeEffects mWipeEffect;
    s16 mMovieNumber;
    s16 mXOffset;
    s16 mYOffset;
    s16 mWipeXOrgUnused;
    s16 mWipeYOrgUnused;
    XDirection_short mIxoDirectionOnExit;
    Choice_short mCloseOnExit;
    Choice_short mClearThrowables;
};
static_assert(sizeof(Path_Door) == 68);
static_assert(offsetof(Path_Door, mClearThrowables) == 66);

// Two s16 fields end at 20, where the four-byte Choice_int mHideBoard begins, so the record totals
// 24 with no pad.
struct Path_LCDStatusBoard {
    Path_TLV mBase;
    s16 mNumberOfVarnokis;
    s16 mPendoNumber;
    Choice_int mHideBoard;
};
static_assert(sizeof(Path_LCDStatusBoard) == 24);
static_assert(offsetof(Path_LCDStatusBoard, mHideBoard) == 20);

enum class PortalType : s16 { eIxo = 0, eWorker = 1, eVonderax = 2 };
enum class PortalSide : s16 { eRight = 0, eLeft = 1 };
struct Path_BirdPortal {
    Path_TLV mBase;
    PortalSide mEnterSide;
    LevelIds mBirdPortalExitLevel;
    s16 mBirdPortalExitPath;
    s16 mBirdPortalExitCamera;
    Scale_short mScale;
    s16 mMovieId;
    PortalType mPortalType;
    s16 mVarnokiAmountForVonderax;
    s16 mCreatePortalSwitchId;
    s16 mDeletePortalSwitchId;
};
static_assert(sizeof(Path_BirdPortal) == 36);
static_assert(offsetof(Path_BirdPortal, mDeletePortalSwitchId) == 34);

enum class Vrn_TLV_Emotion : s16 { eNormal = 0, eAngry = 1, eSad = 2, eWired = 3, eSick = 4 };
enum class Vrn_State : s16 {
    eChisle = 0,
    eScrub = 1,
    eAngryWorker = 2,
    eDamageRingGiver = 3,
    eHealthRingGiver = 4,
};
// Fifteen two-byte fields put mGiveRingWithoutPassword at 16 + 14 × 2 = 44, and mPad rounds 46 up
// to 48.
struct Path_Varnoki {
    Path_TLV mBase;
    Scale_short mScale;
    Vrn_State mState;
    XDirection_short mStartDirection;
    s16 mVoicePitch;
    s16 mRescueSwitchId;
    Choice_short mDeafUnused;
    s16 mDisabledResources;
    Choice_short mPersistResetOffscreen;
    Vrn_TLV_Emotion mEmotion;
    Choice_short mBlind;
    s16 mAngrySwitchId;
    Choice_short mWorkAfterTurningWheel;
    Choice_short mGetsDepressed;
    s16 mRingPulseInterval;
    Choice_short mGiveRingWithoutPassword;
    u8 mPad[2];
};
static_assert(sizeof(Path_Varnoki) == 48);
static_assert(offsetof(Path_Varnoki, mGiveRingWithoutPassword) == 44);

enum class ElectricWallStartState : s16 { eOff = 0, eOn = 1 };
struct Path_ElectricWall {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    ElectricWallStartState mStartState;
    u8 mPad[2];
};
static_assert(sizeof(Path_ElectricWall) == 24);
static_assert(offsetof(Path_ElectricWall, mStartState) == 20);

struct Path_BoomMachine {
    enum class NozzleSide : s16 { eRight = 0, eLeft = 1 };
    Path_TLV mBase;
    Scale_short mScale;
    NozzleSide mNozzleSide;
    s16 mDisabledResources;
    s16 mNumberOfGrenades;
};
static_assert(sizeof(Path_BoomMachine) == 24);
static_assert(offsetof(Path_BoomMachine, mNumberOfGrenades) == 22);

// Path_DrobGetPants repeats this member list, and both records assert 80 bytes with the last field
// at 78.
struct Path_Drob {
    enum class StartState : s16 {
        eListening = 0,
        ePatrol = 1,
        eSleeping = 2,
        eChase = 3,
        eChaseAndDisappear = 4,
        eUnusedCrashesTheGame = 5,
        eListeningToBruxxal = 6,
    };
    // Only the values 0, 1 and 3 are named, so a stored 2 matches no enumerator.
    enum class ShootPossessedDrobs : s16 { eYes0 = 0, eYes1 = 1, eNo = 3 };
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
    s16 mUnknown1;
    s16 mCode1;
    s16 mCode2;
    Choice_short mChaseIxoWhenSpotted;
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
    Choice_short mStayAwake;
    s16 mDisableResources;
    s16 mNoiseWakeUpDistance;
    s16 mDrobSpawnerSwitchId;
    Choice_short mUnlimitedSpawns;
};
static_assert(sizeof(Path_Drob) == 80);
static_assert(offsetof(Path_Drob, mUnlimitedSpawns) == 78);

struct Path_Gromel {
    Path_TLV mBase;
    Scale_short mScale;
    XDirection_short mStartDirection;
    Choice_short mAsleep;
    s16 mWakeUpUnused;
    s16 mUnused1;
    s16 mAttackAngerIncreaser;
    s16 mAttackDelayUnused;
    s16 mWakeUpSwitchId;
    Choice_short mHanging;
    s16 mLostTargetTimeout;
    Choice_short mGoesToSleep;
    s16 mPatrolRange;
    s16 mWakeUpSwitchAngerValue;
    s16 mCanWakeUpSwitchId;
    Choice_short mPersistent;
    s16 mUnused2;
};
static_assert(sizeof(Path_Gromel) == 48);
static_assert(offsetof(Path_Gromel, mUnused2) == 46);

struct Path_EnemyStopper {
    enum class StopDirection : s16 { eLeft = 0, eRight = 1, eBoth = 2 };
    Path_TLV mBase;
    StopDirection mStopDirection;
    s16 mSwitchId;
};
static_assert(sizeof(Path_EnemyStopper) == 20);
static_assert(offsetof(Path_EnemyStopper, mSwitchId) == 18);

// Eleven two-byte fields put mElectricY at 16 + 10 × 2 = 36, and the pad rounds 38 up to 40.
struct Path_Teleporter {
    Path_TLV mBase;
    s16 mTeleporterSwitchId;
    s16 mOtherTeleporterSwitchId;
    s16 mCamera;
    s16 mPath;
    LevelIds mLevel;
    s16 mSwitchId;
    Scale_short mScale;
    ScreenChangeEffects mCameraSwapEffect;
    s16 mMovieNumber;
    s16 mElectricX;
    s16 mElectricY;
    u8 mPad[2];
};
static_assert(sizeof(Path_Teleporter) == 40);
static_assert(offsetof(Path_Teleporter, mElectricY) == 36);

// Four two-byte fields end at 24, so the s32 mDisabledResources lands 4-aligned and the total is
// 28.
struct Path_UXB {
    enum class StartState : s16 { eOn = 0, eOff = 1 };
    Path_TLV mBase;
    s16 mPatternLength;
    s16 mPattern;
    Scale_short mScale;
    StartState mStartState;
    s32 mDisabledResources;
};
static_assert(sizeof(Path_UXB) == 28);
static_assert(offsetof(Path_UXB, mDisabledResources) == 24);

// Unlike the message ids, the toggle switch id is stored in a 32-bit slot at 24.
struct Path_LCDScreen {
    Path_TLV mBase;
    s16 mMessage1Id;
    s16 mRandomMessageMinId;
    s16 mRandomMessageMaxId;
    s16 mMessage2Id;
    s32 mToggleMessageSwitchId;
};
static_assert(sizeof(Path_LCDScreen) == 28);
static_assert(offsetof(Path_LCDScreen, mToggleMessageSwitchId) == 24);

// Two two-byte fields bring the offset to 20, where the four-byte Scale_int starts, giving 24
// bytes in all. This GrabDirection has the same values as Path_Hoist's, but the two are separate
// types.
struct Path_Edge {
    enum class GrabDirection : s16 { eFacingLeft = 0, eFacingRight = 1, eFacingAnyDirection = 2 };
    Path_TLV mBase;
    GrabDirection mGrabDirection;
    Choice_short mCanGrab;
    Scale_int mScale;
};
static_assert(sizeof(Path_Edge) == 24);
static_assert(offsetof(Path_Edge, mScale) == 20);

struct Path_StatusLight {
    Path_TLV mBase;
    s16 mSwitchId;
    Scale_short mScale;
    s16 mId1;
    s16 mId2;
    s16 mId3;
    s16 mId4;
    s16 mId5;
    Choice_short mIgnoreGridSnapping;
};
static_assert(sizeof(Path_StatusLight) == 32);
static_assert(offsetof(Path_StatusLight, mIgnoreGridSnapping) == 30);

enum class ShadowZoneScale : s16 { eBoth = 0, eHalf = 1, eFull = 2 };
// Seven two-byte fields put mScale at 16 + 6 × 2 = 28. mR, mG and mB are unsigned, and mPad rounds
// 30 up to 32.
struct Path_ShadowZone {
    Path_TLV mBase;
    s16 mCenterWUnused;
    s16 mCenterHUnused;
    u16 mR;
    u16 mG;
    u16 mB;
    s16 mSwitchIdUnused;
    ShadowZoneScale mScale;
    u8 mPad[2];
};
static_assert(sizeof(Path_ShadowZone) == 32);
static_assert(offsetof(Path_ShadowZone, mScale) == 28);

struct Path_WorkWheel {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mActivationTime;
    s16 mOffTime;
    Choice_short mTurnOffWhenStopped;
    u8 mPad[2];
};
static_assert(sizeof(Path_WorkWheel) == 28);
static_assert(offsetof(Path_WorkWheel, mTurnOffWhenStopped) == 24);

enum class MusicTriggerMusicType : s16 {
    eDrumAmbience = 0,
    eDeathDrumShort = 1,
    eSecretAreaLong = 2,
    eSoftChase = 3,
    eIntenseChase = 4,
    eChime = 5,
    eSecretAreaShort = 6,
};
enum class TriggeredBy : s16 { eTimer = 0, eTouching = 1 };
struct Path_MusicTrigger {
    Path_TLV mBase;
    MusicTriggerMusicType mMusicType;
    TriggeredBy mTriggeredBy;
    s16 mMusicDelay;
    u8 mPad[2];
};
static_assert(sizeof(Path_MusicTrigger) == 24);
static_assert(offsetof(Path_MusicTrigger, mMusicDelay) == 20);

struct Path_IxoStart {
    Path_TLV mBase;
    s16 mXPosition;
    s16 mYPosition;
};
static_assert(sizeof(Path_IxoStart) == 20);
static_assert(offsetof(Path_IxoStart, mYPosition) == 18);

// The only field is a 32-bit switch id placed right after the header, for 20 bytes in all.
struct Path_SoftLanding {
    Path_TLV mBase;
    s32 mSwitchId;
};
static_assert(sizeof(Path_SoftLanding) == 20);
static_assert(offsetof(Path_SoftLanding, mSwitchId) == 16);

// Eighteen two-byte fields, including two LevelIds, put mMovieId at 16 + 17 × 2 = 50 and the total
// at 52. The disabled and enabled destinations each have the same four-field level, path, camera
// and id layout.
struct Path_WellExpress {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mOtherWellId;
    s16 mAnimationIdUnused;
    s16 mExitX;
    s16 mExitY;
    LevelIds mDisabledWellLevel;
    s16 mDisabledWellPath;
    s16 mDisabledWellCamera;
    s16 mDisabledWellId;
    LevelIds mEnabledWellLevel;
    s16 mEnabledWellPath;
    s16 mEnabledWellCamera;
    s16 mEnabledWellId;
    Choice_short mEmitLeaves;
    s16 mLeafX;
    s16 mLeafY;
    s16 mMovieId;
};
static_assert(sizeof(Path_WellExpress) == 52);
static_assert(offsetof(Path_WellExpress, mMovieId) == 50);
