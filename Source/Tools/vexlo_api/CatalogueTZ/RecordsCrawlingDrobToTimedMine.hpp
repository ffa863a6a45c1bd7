/*
 * Every struct opens with a Path_TLV header member, followed by two- or four-byte fields. Each
 * record's total size here is a multiple of four. Where the fields end two bytes short of that, an
 * mPad member fills the gap. Most structs pair a sizeof check with the offset of their last field
 * before any pad, so changing a member's width, order or count shows up at compile time rather
 * than shifting later fields. Some records reuse enums nested in Path_Drob and
 * Path_FlyingDrob_Data from the included headers.
 */
#pragma once

// Second-game object records CrawlingDrob to TimedMine, in registration order, laid out as in the
// level files: the 16-byte header, then the fields from offset 16 at their natural alignment. Pad
// bytes are members too, so the compiler adds none.

#include "vexlo_api/CatalogueTZ/RecordsHoistToWellExpress.hpp"
#include "vexlo_api/CatalogueTZ/RecordsSlamDoorToDrill.hpp"
#include "vexlo_api/CatalogueTZ/SharedEnumsTZ.hpp"
#include "vexlo_api/Model/PathTlv.hpp"
#include "vexlo_api/Model/SharedEnums.hpp"
#include "ZentorLibTZ/LevelIds.hpp"

#include <cstddef>

// Six two-byte fields after the header give 16 + 6 × 2 = 28 bytes, and the sixth, mRespawnOnDeath,
// lands at 16 + 5 × 2 = 26. Those are the two numbers the asserts below pin.
struct Path_CrawlingDrob {
    enum class State : s16 { eSleeping = 0, eSleeping2Duplicate = 1, eAwake = 2 };
    enum class CrawlDirection : s16 { eLeft = 0, eRight = 1, eRandom = 2 };
    Path_TLV mBase;
    Scale_short mScale;
    XDirection_short mStartDirection;
    State mState;
    CrawlDirection mCrawlDirection;
    s16 mPanicSwitchId;
    Choice_short mRespawnOnDeath;
};
static_assert(sizeof(Path_CrawlingDrob) == 28);
static_assert(offsetof(Path_CrawlingDrob, mRespawnOnDeath) == 26);

// The member list and enums match Path_Drob one for one. Both records assert 80 bytes with the
// last field at 78, because 32 two-byte fields follow the header: 16 + 64 = 80.
struct Path_DrobGetPants {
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
static_assert(sizeof(Path_DrobGetPants) == 80);
static_assert(offsetof(Path_DrobGetPants, mUnlimitedSpawns) == 78);

// mSpawnDelayState takes its enum from Path_FlyingDrob_Data. Sixteen two-byte fields give 16 + 32
// = 48 bytes, with mPersistent at 46.
struct Path_DrobGetWings {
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
static_assert(sizeof(Path_DrobGetWings) == 48);
static_assert(offsetof(Path_DrobGetWings, mPersistent) == 46);

// These values are shared by both mOnSound and mOffSound of Path_CrawlingDrobButton and are stored
// as s16.
enum class CrawlingDrobButtonSounds : s16 {
    eNone = 0,
    eSackHit = 1,
    eFallingItemPresence2 = 2,
    eSecurityOrb = 3,
    eSackHitDuplicate = 4,
    eBullet = 5,
    eIxoGenericMovement = 6,
};
struct Path_CrawlingDrobButton {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    SwitchOp mAction;
    CrawlingDrobButtonSounds mOnSound;
    CrawlingDrobButtonSounds mOffSound;
    s16 mSoundDirection;
};
static_assert(sizeof(Path_CrawlingDrobButton) == 28);
static_assert(offsetof(Path_CrawlingDrobButton, mSoundDirection) == 26);

enum class BruxxalTypes : s16 {
    eNormal = 0,
    eStoryKelmo = 1,
    eStoryTullan = 2,
    eStoryGrusk = 3,
    eNormal4 = 4,
    eNormal5 = 5,
};
// Thirteen two-byte fields occupy offsets 16 to 41, with mMovieToPlay at 16 + 12 × 2 = 40. mPad
// then fills 42 and 43 so the record spans 44 bytes.
struct Path_Bruxxal {
    enum class StartDirection : s16 { eRight = 0, eLeft = 1 };
    enum class SpawnType : s16 {
        eRegularSpawn = 0,
        eFacingLeft = 1,
        eFacingRight = 2,
        eFullSpawnEffects = 3,
    };
    enum class Behavior : s16 { eIgnoreWalls = 0, eCheckForWalls = 1 };
    Path_TLV mBase;
    Scale_short mScale;
    StartDirection mStartDirection;
    Behavior mBehavior;
    s16 mScreamHelpDelay;
    s16 mHelpSwitchId;
    s16 mToCalmDelay;
    s16 mSpawnSwitchId;
    SpawnType mSpawnType;
    s16 mSpawnDelay;
    BruxxalTypes mBruxxalType;
    s16 mDeathSwitchId;
    s16 mPlayMovieSwitchId;
    s16 mMovieToPlay;
    u8 mPad[2];
};
static_assert(sizeof(Path_Bruxxal) == 44);
static_assert(offsetof(Path_Bruxxal, mMovieToPlay) == 40);

struct Path_BruxxalSwitch {
    // This nested Scale is a separate enum type from Scale_short, with only eHalf = 0 and eFull =
    // 1, and it is used by this record alone.
    enum class Scale : s16 { eHalf = 0, eFull = 1 };
    Path_TLV mBase;
    Scale mScale;
    s16 mOkSwitchId;
    s16 mFailSwitchId;
    u16 mXPosition;
    u16 mYPosition;
    u8 mPad[2];
};
static_assert(sizeof(Path_BruxxalSwitch) == 28);
static_assert(offsetof(Path_BruxxalSwitch, mYPosition) == 24);

// The countdown time is unsigned, unlike the two switch ids beside it. Three fields end at 22, and
// the pad brings the total to 24.
struct Path_GasCountDown {
    Path_TLV mBase;
    s16 mStartTimerSwitchId;
    u16 mGasCountdownTime;
    s16 mStopTimerSwitchId;
    u8 mPad[2];
};
static_assert(sizeof(Path_GasCountDown) == 24);
static_assert(offsetof(Path_GasCountDown, mStopTimerSwitchId) == 20);

struct Path_FallingItem {
    Path_TLV mBase;
    s16 mSwitchId;
    Scale_short mScale;
    s16 mFallInterval;
    s16 mMaxFallingItems;
    Choice_short mResetSwitchIdAfterUse;
    u8 mPad[2];
};
static_assert(sizeof(Path_FallingItem) == 28);
static_assert(offsetof(Path_FallingItem, mResetSwitchIdAfterUse) == 24);

struct Path_BoneBag {
    Path_TLV mBase;
    XDirection_short mBoneFallDirection;
    u16 mXVelocity;
    u16 mYVelocity;
    Scale_short mScale;
    s16 mBoneAmount;
    u8 mPad[2];
};
static_assert(sizeof(Path_BoneBag) == 28);
static_assert(offsetof(Path_BoneBag, mBoneAmount) == 24);

// Scale_int is four bytes and sits directly after the header at the 4-aligned offset 16. The two
// s16 fields then take 20 and 22, for 24 in all. This is why its assert checks the first field's
// offset as well as the last.
struct Path_SecurityClaw {
    Path_TLV mBase;
    Scale_int mScale;
    s16 mDisabledResources;
    s16 mUnknown;
};
static_assert(sizeof(Path_SecurityClaw) == 24);
static_assert(offsetof(Path_SecurityClaw, mScale) == 16 && offsetof(Path_SecurityClaw, mUnknown) == 22);

enum class FootSwitchTriggerBy : s16 { eIxo = 0, eAnyone = 1 };
struct Path_FootSwitch {
    Path_TLV mBase;
    s16 mSwitchId;
    Scale_short mScale;
    SwitchOp mAction;
    FootSwitchTriggerBy mTriggeredBy;
};
static_assert(sizeof(Path_FootSwitch) == 24);
static_assert(offsetof(Path_FootSwitch, mTriggeredBy) == 22);

struct Path_ZzzSpawner {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mZzzInterval;
    u8 mPad[2];
};
static_assert(sizeof(Path_ZzzSpawner) == 24);
static_assert(offsetof(Path_ZzzSpawner, mZzzInterval) == 20);

// This StartDirection lives at namespace scope. Path_Bruxxal uses its own nested enum of the same
// name and values, so the two are distinct types.
enum class StartDirection : s16 { eRight = 0, eLeft = 1 };
struct Path_HaskSpawner {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mMaxHasks;
    s16 mMaxHasksAtATime;
    StartDirection mStartDirection;
    s16 mHaskSpawnInterval;
    s16 mSpawnerSwitchId;
    Choice_short mListenToDrobs;
    s16 mChaseDelay;
};
static_assert(sizeof(Path_HaskSpawner) == 32);
static_assert(offsetof(Path_HaskSpawner, mChaseDelay) == 30);

// The record is the header alone; the assert holds it at exactly the 16 header bytes.
struct Path_MainMenuController {
    Path_TLV mBase;
};
static_assert(sizeof(Path_MainMenuController) == 16);

// mPadding1 and mPadding2 are named fields, not mPad, and fill bytes 16 to 19.
struct Path_Null_63 {
    Path_TLV mBase;
    s16 mPadding1;
    s16 mPadding2;
};
static_assert(sizeof(Path_Null_63) == 20);
static_assert(offsetof(Path_Null_63, mPadding2) == 18);

struct Path_Thune {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mAttackDelay;
    s16 mPatrolTypeRunOrWalkChance;
    s16 mLeftMinDelay;
    s16 mLeftMaxDelay;
    s16 mRightMinDelay;
    s16 mRightMaxDelay;
    u16 mPauseAfterChaseDelay;
    s16 mDisabledResources;
    Choice_short mRoarRandomly;
    Choice_short mPersistent;
    s16 mPossessedMaxWhirlAttackDuration;
    s16 mUnused;
    Choice_short mKillEnemy;
};
static_assert(sizeof(Path_Thune) == 44);
static_assert(offsetof(Path_Thune, mKillEnemy) == 42);

enum class ThuneSpawnDirection : s16 { eNone = 0, eLeft = 1, eRight = 2 };
// The first fourteen fields follow Path_Thune's order with an mThune prefix, so they sit at the
// same offsets 16 to 43. mSpawnerSwitchId (44) and mThuneSpawnDirection (46) follow, making 48
// bytes.
struct Path_ThuneSpawner {
    Path_TLV mBase;
    Scale_short mThuneScale;
    s16 mThuneAttackDelay;
    s16 mThunePatrolTypeRunOrWalkChance;
    s16 mThuneLeftMinDelay;
    s16 mThuneLeftMaxDelay;
    s16 mThuneRightMinDelay;
    s16 mThuneRightMaxDelay;
    u16 mThunePauseAfterChaseDelay;
    s16 mThuneDisabledResources;
    Choice_short mThuneRoarRandomly;
    Choice_short mThunePersistent;
    s16 mThuneWhirlAttackDuration;
    s16 mThuneUnused;
    Choice_short mThuneKillEnemy;
    s16 mSpawnerSwitchId;
    ThuneSpawnDirection mThuneSpawnDirection;
};
static_assert(sizeof(Path_ThuneSpawner) == 48);
static_assert(offsetof(Path_ThuneSpawner, mThuneSpawnDirection) == 46);

struct Path_PibboSpawner {
    Path_TLV mBase;
    s16 mTimeUntilTurningAround;
    XDirection_short mStartDirection;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mSpawnInterval;
    s16 mMaxPibbos;
    s16 mSpawnerSwitchId;
    u8 mPad[2];
};
static_assert(sizeof(Path_PibboSpawner) == 32);
static_assert(offsetof(Path_PibboSpawner, mSpawnerSwitchId) == 28);

// Eleven two-byte fields put mAttackGromeles at 16 + 10 × 2 = 36. The pad then rounds 38 up to 40.
struct Path_Skivvane {
    enum class EntranceType : s16 {
        eNormalPatrol = 0,
        eNormalSurpriseWeb = 1,
        eSlightlyHigherSpawnSurpriseWeb = 2,
        eUnusedScaleToLeftGridSize = 3,
        eUnusedScaleToRightGridSize = 4,
    };
    Path_TLV mBase;
    Scale_short mScale;
    EntranceType mEntranceType;
    s16 mAloneChaseDelay;
    s16 mSurpriseWebDelay;
    s16 mMeatEatingTime;
    u16 mGroupChaseDelay;
    s16 mDisabledResources;
    s16 mSurpriseWebSwitchId;
    Choice_short mHissBeforeAttacking;
    Choice_short mDeleteWhenOutOfSight;
    Choice_short mAttackGromeles;
    u8 mPad[2];
};
static_assert(sizeof(Path_Skivvane) == 40);
static_assert(offsetof(Path_Skivvane, mAttackGromeles) == 36);

struct Path_SkivvaneWebLine {
    Path_TLV mBase;
    Scale_short mScale;
    u8 mPad[2];
};
static_assert(sizeof(Path_SkivvaneWebLine) == 20);
static_assert(offsetof(Path_SkivvaneWebLine, mScale) == 16);

struct Path_MeatSack {
    Path_TLV mBase;
    XDirection_short mMeatFallDirection;
    u16 mXVelocity;
    u16 mYVelocity;
    Scale_short mScale;
    s16 mAmountOfMeat;
    u8 mPad[2];
};
static_assert(sizeof(Path_MeatSack) == 28);
static_assert(offsetof(Path_MeatSack, mAmountOfMeat) == 24);

struct Path_TorturedVarnoki {
    Path_TLV mBase;
    s16 mKillSwitchId;
    s16 mReleaseSwitchId;
};
static_assert(sizeof(Path_TorturedVarnoki) == 20);
static_assert(offsetof(Path_TorturedVarnoki, mReleaseSwitchId) == 18);

// Four two-byte fields end at 24, where the s32 mDisabledResources starts already 4-aligned, so no
// pad is needed and the size is 28.
struct Path_TimedMine {
    Path_TLV mBase;
    s16 mSwitchIdUnused;
    s16 mStateUnused;
    Scale_short mScale;
    s16 mTicksBeforeExplosion;
    s32 mDisabledResources;
};
static_assert(sizeof(Path_TimedMine) == 28);
static_assert(offsetof(Path_TimedMine, mDisabledResources) == 24);
