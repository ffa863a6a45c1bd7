/*
 * Declares the byte layouts of seventeen first-game object records in WN, together with the WNTlvs
 * editor classes that wrap them. Each WN struct begins with a Path_TLV mBase, so its own fields
 * start at byte 24. Each struct is followed by static_asserts on sizeof and on every offsetof,
 * which fail the build if a change to a field's type or order moves any byte. Each WNTlvs class
 * passes its struct, its TlvTypes tag and a name string to TlvObjectWN, and declares the hooks
 * defined in the matching source file. Fields named mPad hold no data, and no hook binds them.
 */
#pragma once

// First-game object types 54 to 70 of the catalogue's registration order: BoomMachine to
// BackgroundAnimation.

#include "vexlo_api/CatalogueWN/ObjectPattern.hpp"
#include "vexlo_api/CatalogueWN/Objects15To38.hpp" // the Drob's enumerations
#include "vexlo_api/CatalogueWN/Objects39To53.hpp" // PortalSide

namespace WN {

// Four 2-byte fields follow mBase, so the size is 24 + 4 × 2 = 32, the value the size assert
// checks.
struct Path_BoomMachine {
    // Backed by s16 so the field keeps its 2-byte slot at offset 26. A stored 0 means eRight.
    enum class NozzleSide : s16 { eRight = 0, eLeft = 1 };

    Path_TLV mBase;
    Scale_short mScale;
    NozzleSide mNozzleSide;
    s16 mDisabledResources;
    s16 mNumberOfGrenades;
};
static_assert(sizeof(Path_BoomMachine) == 32);
static_assert(offsetof(Path_BoomMachine, mScale) == 24 && offsetof(Path_BoomMachine, mNozzleSide) == 26 &&
              offsetof(Path_BoomMachine, mDisabledResources) == 28 && offsetof(Path_BoomMachine, mNumberOfGrenades) == 30);

// Eight 2-byte fields follow mBase, so the size is 24 + 8 × 2 = 40.
struct Path_Varnoki {
    // Backed by s16 so mJob stays at offset 26. Values run 0 to 2 with no gaps.
    enum class VrnJobs : s16 { eStandScrub = 0, eSitScrub = 1, eSitChant = 2 };

    Path_TLV mBase;
    Scale_short mScale;
    VrnJobs mJob;
    XDirection_short mStartDirection;
    s16 mVoicePitch;
    s16 mRescueSwitchId;
    Choice_short mDeaf;
    s16 mDisabledResources;
    s16 mPersistOffscreen;
};
static_assert(sizeof(Path_Varnoki) == 40);
static_assert(offsetof(Path_Varnoki, mScale) == 24 && offsetof(Path_Varnoki, mJob) == 26 &&
              offsetof(Path_Varnoki, mStartDirection) == 28 && offsetof(Path_Varnoki, mVoicePitch) == 30 &&
              offsetof(Path_Varnoki, mRescueSwitchId) == 32 && offsetof(Path_Varnoki, mDeaf) == 34 &&
              offsetof(Path_Varnoki, mDisabledResources) == 36 && offsetof(Path_Varnoki, mPersistOffscreen) == 38);

// mExitDirection must stay 2 bytes wide for mScale to land at offset 26, which gives 24 + 2 + 2 =
// 28 bytes in all.
struct Path_BirdPortalExit {
    Path_TLV mBase;
    PortalSide mExitDirection;
    Scale_short mScale;
};
static_assert(sizeof(Path_BirdPortalExit) == 28);
static_assert(offsetof(Path_BirdPortalExit, mExitDirection) == 24 && offsetof(Path_BirdPortalExit, mScale) == 26);

// The nine data fields end at byte 42. mPad at 42 rounds the record up to 44, a multiple of 4,
// like every size asserted in this header.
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
    s16 mPad;
};
static_assert(sizeof(Path_Hask) == 44);
static_assert(offsetof(Path_Hask, mScale) == 24 && offsetof(Path_Hask, mStartDirection) == 26 &&
              offsetof(Path_Hask, mAsleep) == 28 && offsetof(Path_Hask, mWakeUpAnger) == 30 &&
              offsetof(Path_Hask, mBarkAnger) == 32 && offsetof(Path_Hask, mChaseAnger) == 34 &&
              offsetof(Path_Hask, mChaseDelay) == 36 && offsetof(Path_Hask, mDisabledResources) == 38 &&
              offsetof(Path_Hask, mAngerSwitchId) == 40 && offsetof(Path_Hask, mPad) == 42);

// The data fields end at 34, and mPad brings the record to 36.
struct Path_ChimeLock {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSolveSwitchId;
    s16 mCode1;
    s16 mCode2;
    s16 mPasswordSwitchId;
    s16 mPad;
};
static_assert(sizeof(Path_ChimeLock) == 36);
static_assert(offsetof(Path_ChimeLock, mScale) == 24 && offsetof(Path_ChimeLock, mSolveSwitchId) == 26 &&
              offsetof(Path_ChimeLock, mCode1) == 28 && offsetof(Path_ChimeLock, mCode2) == 30 &&
              offsetof(Path_ChimeLock, mPasswordSwitchId) == 32 && offsetof(Path_ChimeLock, mPad) == 34);

// Two 2-byte fields give 24 + 2 × 2 = 28 bytes, so no pad is needed.
struct Path_FlintLockFire {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
};
static_assert(sizeof(Path_FlintLockFire) == 28);
static_assert(offsetof(Path_FlintLockFire, mScale) == 24 && offsetof(Path_FlintLockFire, mSwitchId) == 26);

// Three data fields end at 30, and mPad makes the asserted 32.
struct Path_LiftMover {
    // A stored 0 means eDown. The s16 backing keeps mMoveDirection at offset 28.
    enum class YDirection : s16 { eDown = 0, eUp = 1 };

    Path_TLV mBase;
    s16 mLiftMoverSwitchId;
    s16 mTargetLiftPointId;
    YDirection mMoveDirection;
    s16 mPad;
};
static_assert(sizeof(Path_LiftMover) == 32);
static_assert(offsetof(Path_LiftMover, mLiftMoverSwitchId) == 24 && offsetof(Path_LiftMover, mTargetLiftPointId) == 26 &&
              offsetof(Path_LiftMover, mMoveDirection) == 28 && offsetof(Path_LiftMover, mPad) == 30);

// Declared at namespace scope rather than nested. Values run from 0 to 4 with no gaps, and the
// 2-byte width keeps mPatrolType at offset 28.
enum class ThunePatrolType : s16 {
    eWalk = 0,
    eRunOrWalk192 = 1,
    eRunOrWalk128 = 2,
    eRunOrWalk64 = 3,
    eRun = 4,
};

// Ten 2-byte fields fill bytes 24 to 43 exactly, so the record reaches 44 without an mPad.
struct Path_Thune {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mAttackDelay;
    ThunePatrolType mPatrolType;
    s16 mLeftMinDelay;
    s16 mLeftMaxDelay;
    s16 mRightMinDelay;
    s16 mRightMaxDelay;
    s16 mSpottingIxoDelay;
    s16 mDisableResources;
    Choice_short mRoarRandomly;
};
static_assert(sizeof(Path_Thune) == 44);
static_assert(offsetof(Path_Thune, mScale) == 24 && offsetof(Path_Thune, mAttackDelay) == 26 &&
              offsetof(Path_Thune, mPatrolType) == 28 && offsetof(Path_Thune, mLeftMinDelay) == 30 &&
              offsetof(Path_Thune, mLeftMaxDelay) == 32 && offsetof(Path_Thune, mRightMinDelay) == 34 &&
              offsetof(Path_Thune, mRightMaxDelay) == 36 && offsetof(Path_Thune, mSpottingIxoDelay) == 38 &&
              offsetof(Path_Thune, mDisableResources) == 40 && offsetof(Path_Thune, mRoarRandomly) == 42);

// The direction a hask spawner's hasks start in.
enum class StartDirection : s16 { eRight = 0, eLeft = 1 };

// Six 2-byte fields give 24 + 6 × 2 = 36 bytes, with no pad.
struct Path_HaskSpawner {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mMaxHasks;
    s16 mMaxHasksAtATime;
    StartDirection mStartDirection;
    s16 mHaskSpawnInterval;
    s16 mSpawnerSwitchId;
};
static_assert(sizeof(Path_HaskSpawner) == 36);
static_assert(offsetof(Path_HaskSpawner, mScale) == 24 && offsetof(Path_HaskSpawner, mMaxHasks) == 26 &&
              offsetof(Path_HaskSpawner, mMaxHasksAtATime) == 28 && offsetof(Path_HaskSpawner, mStartDirection) == 30 &&
              offsetof(Path_HaskSpawner, mHaskSpawnInterval) == 32 && offsetof(Path_HaskSpawner, mSpawnerSwitchId) == 34);

// Unlike most records here, mScale is not the first field. It sits at offset 30, after the
// direction and the two velocities. The data ends at 34, and mPad brings the record to 36.
struct Path_RockSack {
    Path_TLV mBase;
    XDirection_short mRockFallDirection;
    s16 mXVelocity;
    s16 mYVelocity;
    Scale_short mScale;
    s16 mRockAmount;
    s16 mPad;
};
static_assert(sizeof(Path_RockSack) == 36);
static_assert(offsetof(Path_RockSack, mRockFallDirection) == 24 && offsetof(Path_RockSack, mXVelocity) == 26 &&
              offsetof(Path_RockSack, mYVelocity) == 28 && offsetof(Path_RockSack, mScale) == 30 &&
              offsetof(Path_RockSack, mRockAmount) == 32 && offsetof(Path_RockSack, mPad) == 34);

// The data ends at 30, and mPad brings the record to 32.
struct Path_ZzzSpawner {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mZzzDelay;
    s16 mPad;
};
static_assert(sizeof(Path_ZzzSpawner) == 32);
static_assert(offsetof(Path_ZzzSpawner, mScale) == 24 && offsetof(Path_ZzzSpawner, mSwitchId) == 26 &&
              offsetof(Path_ZzzSpawner, mZzzDelay) == 28 && offsetof(Path_ZzzSpawner, mPad) == 30);

// Four 2-byte fields give 24 + 4 × 2 = 32 bytes, with no pad.
struct Path_SecurityClaw {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mAlarmSwitchId;
    s16 mAlarmDuration;
    s16 mDisabledResources;
};
static_assert(sizeof(Path_SecurityClaw) == 32);
static_assert(offsetof(Path_SecurityClaw, mScale) == 24 && offsetof(Path_SecurityClaw, mAlarmSwitchId) == 26 &&
              offsetof(Path_SecurityClaw, mAlarmDuration) == 28 && offsetof(Path_SecurityClaw, mDisabledResources) == 30);

// Six 2-byte fields give 24 + 6 × 2 = 36 bytes, with no pad.
struct Path_SecurityDoor {
    Path_TLV mBase;
    Scale_short mScale;
    s16 mSwitchId;
    s16 mCode1;
    s16 mCode2;
    s16 mXPosition;
    s16 mYPosition;
};
static_assert(sizeof(Path_SecurityDoor) == 36);
static_assert(offsetof(Path_SecurityDoor, mScale) == 24 && offsetof(Path_SecurityDoor, mSwitchId) == 26 &&
              offsetof(Path_SecurityDoor, mCode1) == 28 && offsetof(Path_SecurityDoor, mCode2) == 30 &&
              offsetof(Path_SecurityDoor, mXPosition) == 32 && offsetof(Path_SecurityDoor, mYPosition) == 34);

// The scale is the third field, at offset 28. The data ends at 34, and mPad brings the record to
// 36.
struct Path_TimedMine {
    Path_TLV mBase;
    s16 mSwitchId;
    s16 mState;
    Scale_short mScale;
    s16 mTicksBeforeExplosion;
    s16 mDisabledResources;
    s16 mPad;
};
static_assert(sizeof(Path_TimedMine) == 36);
static_assert(offsetof(Path_TimedMine, mSwitchId) == 24 && offsetof(Path_TimedMine, mState) == 26 &&
              offsetof(Path_TimedMine, mScale) == 28 && offsetof(Path_TimedMine, mTicksBeforeExplosion) == 30 &&
              offsetof(Path_TimedMine, mDisabledResources) == 32 && offsetof(Path_TimedMine, mPad) == 34);

// The Drob's layout, but with a signed "Disabled Resources" and a 32-bit spawner switch id.
struct Path_DrobSpawner {
    Path_TLV mBase;
    Scale_short mScale;
    // This field and mShootPossessedDrobs take Path_Drob's enum types. Both must stay 2 bytes wide
    // for the asserted offsets 26 and 38 to hold.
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
    s16 mDisabledResources;
    s16 mNoiseWakeUpDistance;
    // Thirty 2-byte fields end at 24 + 30 × 2 = 84, which is a 4-byte boundary. This s32 therefore
    // needs no implicit padding, and the record totals 84 + 4 = 88.
    s32 mDrobSpawnerSwitchId;
};
static_assert(sizeof(Path_DrobSpawner) == 88);
static_assert(offsetof(Path_DrobSpawner, mScale) == 24 && offsetof(Path_DrobSpawner, mStartState) == 26 &&
              offsetof(Path_DrobSpawner, mPauseTime) == 28 && offsetof(Path_DrobSpawner, mPauseLeftMin) == 30 &&
              offsetof(Path_DrobSpawner, mPauseLeftMax) == 32 && offsetof(Path_DrobSpawner, mPauseRightMin) == 34 &&
              offsetof(Path_DrobSpawner, mPauseRightMax) == 36 &&
              offsetof(Path_DrobSpawner, mShootPossessedDrobs) == 38 &&
              offsetof(Path_DrobSpawner, mShootOnSightDelay) == 40 &&
              offsetof(Path_DrobSpawner, mBulletShootCount) == 42 && offsetof(Path_DrobSpawner, mUnknown) == 44 &&
              offsetof(Path_DrobSpawner, mCode1) == 46 && offsetof(Path_DrobSpawner, mCode2) == 48 &&
              offsetof(Path_DrobSpawner, mChaseIxoWhenSpotted) == 50 &&
              offsetof(Path_DrobSpawner, mStartDirection) == 52 && offsetof(Path_DrobSpawner, mPanicTimeout) == 54 &&
              offsetof(Path_DrobSpawner, mAmountOfPanicSounds) == 56 &&
              offsetof(Path_DrobSpawner, mPanicSoundTimeout) == 58 &&
              offsetof(Path_DrobSpawner, mStopChaseDelay) == 60 &&
              offsetof(Path_DrobSpawner, mTimeToWaitBeforeChase) == 62 &&
              offsetof(Path_DrobSpawner, mDrobBoundPersistId) == 64 &&
              offsetof(Path_DrobSpawner, mAlertedListenTime) == 66 &&
              offsetof(Path_DrobSpawner, mPercentSayWhat) == 68 &&
              offsetof(Path_DrobSpawner, mPercentBeatVarnoki) == 70 && offsetof(Path_DrobSpawner, mTalkToIxo) == 72 &&
              offsetof(Path_DrobSpawner, mDontShoot) == 74 && offsetof(Path_DrobSpawner, mZShootDelay) == 76 &&
              offsetof(Path_DrobSpawner, mStayAwake) == 78 && offsetof(Path_DrobSpawner, mDisabledResources) == 80 &&
              offsetof(Path_DrobSpawner, mNoiseWakeUpDistance) == 82 &&
              offsetof(Path_DrobSpawner, mDrobSpawnerSwitchId) == 84);

// Nine data fields end at 42, and mPad brings the record to 44.
struct Path_MotionDetector {
    // Holds the same two values as WN::StartDirection and NozzleSide, but as a distinct scoped
    // enum. Values do not convert between these types without a cast.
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
    s16 mPad;
};
static_assert(sizeof(Path_MotionDetector) == 44);
static_assert(offsetof(Path_MotionDetector, mScale) == 24 && offsetof(Path_MotionDetector, mDeviceX) == 26 &&
              offsetof(Path_MotionDetector, mDeviceY) == 28 && offsetof(Path_MotionDetector, mSpeed) == 30 &&
              offsetof(Path_MotionDetector, mInitialMoveDirection) == 32 &&
              offsetof(Path_MotionDetector, mDrawFlare) == 34 && offsetof(Path_MotionDetector, mDisableSwitchId) == 36 &&
              offsetof(Path_MotionDetector, mAlarmSwitchId) == 38 && offsetof(Path_MotionDetector, mAlarmDuration) == 40 &&
              offsetof(Path_MotionDetector, mPad) == 42);

// Semi-transparency modes, one signed byte.
enum class TPageAbr : s8 { eBlend_0 = 0, eBlend_1 = 1, eBlend_2 = 2, eBlend_3 = 3 };
// The values -1, 0, 1 and 40 leave gaps, so code cannot treat this enum as a 0-based range. The
// s16 backing keeps mSoundEffect at offset 30.
enum class BgAnimSounds : s16 { eNoneMinus1 = -1, eNone0 = 0, eFire = 1, eFireIgnore = 40 };

// This is the only record here with a field narrower than 2 bytes. mSemiTransMode takes byte 28,
// mPad fills byte 29, and mSoundEffect starts at 30, giving 24 + 2 + 2 + 1 + 1 + 2 = 32.
struct Path_BackgroundAnimation {
    Path_TLV mBase;
    // The only unsigned 16-bit field in this header.
    u16 mAnimationId;
    Choice_short mIsSemiTrans;
    TPageAbr mSemiTransMode;
    u8 mPad; // the only pad byte inside a record
    BgAnimSounds mSoundEffect;
};
static_assert(sizeof(Path_BackgroundAnimation) == 32);
static_assert(offsetof(Path_BackgroundAnimation, mAnimationId) == 24 &&
              offsetof(Path_BackgroundAnimation, mIsSemiTrans) == 26 &&
              offsetof(Path_BackgroundAnimation, mSemiTransMode) == 28 && offsetof(Path_BackgroundAnimation, mPad) == 29 &&
              offsetof(Path_BackgroundAnimation, mSoundEffect) == 30);

} // namespace WN

namespace WNTlvs {

// Ties the WN layout above to the TlvTypes::BoomMachine_97 tag and the name "BoomMachine". The
// hooks read and bind the record through mTlv, whose field names match that struct.
class Path_BoomMachine final
    : public TlvObjectWN<WN::Path_BoomMachine, WN::TlvTypes::BoomMachine_97, "BoomMachine"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BoomMachine)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Varnoki final : public TlvObjectWN<WN::Path_Varnoki, WN::TlvTypes::Varnoki_82, "Varnoki"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Varnoki)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// Binds "Enum_PortalSide", which BirdPortal registers.
class Path_BirdPortalExit final
    : public TlvObjectWN<WN::Path_BirdPortalExit, WN::TlvTypes::BirdPortalExit_53, "BirdPortalExit"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BirdPortalExit)
    void AddProperties(TypesCollectionBase& types);
};

// Declares no AddTypes. Its direction and asleep fields use XDirection_short and Choice_short,
// which no hook in this header registers.
class Path_Hask final : public TlvObjectWN<WN::Path_Hask, WN::TlvTypes::Hask_25, "Hask"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Hask)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ChimeLock final : public TlvObjectWN<WN::Path_ChimeLock, WN::TlvTypes::ChimeLock_69, "ChimeLock"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ChimeLock)
    void AddProperties(TypesCollectionBase& types);
};

class Path_FlintLockFire final
    : public TlvObjectWN<WN::Path_FlintLockFire, WN::TlvTypes::FlintLockFire_73, "FlintLockFire"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_FlintLockFire)
    void AddProperties(TypesCollectionBase& types);
};

class Path_LiftMover final : public TlvObjectWN<WN::Path_LiftMover, WN::TlvTypes::LiftMover_68, "LiftMover"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LiftMover)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Thune final : public TlvObjectWN<WN::Path_Thune, WN::TlvTypes::Thune_72, "Thune"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Thune)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// Overrides AddTypes because its mStartDirection uses WN::StartDirection, an enum declared in this
// header that no other record here uses.
class Path_HaskSpawner final
    : public TlvObjectWN<WN::Path_HaskSpawner, WN::TlvTypes::HaskSpawner_107, "HaskSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_HaskSpawner)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_RockSack final : public TlvObjectWN<WN::Path_RockSack, WN::TlvTypes::RockSack_13, "RockSack"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_RockSack)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ZzzSpawner final : public TlvObjectWN<WN::Path_ZzzSpawner, WN::TlvTypes::ZzzSpawner_111, "ZzzSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ZzzSpawner)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SecurityClaw final
    : public TlvObjectWN<WN::Path_SecurityClaw, WN::TlvTypes::SecurityClaw_61, "SecurityClaw"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SecurityClaw)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SecurityDoor final
    : public TlvObjectWN<WN::Path_SecurityDoor, WN::TlvTypes::SecurityDoor_95, "SecurityDoor"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SecurityDoor)
    void AddProperties(TypesCollectionBase& types);
};

class Path_TimedMine final : public TlvObjectWN<WN::Path_TimedMine, WN::TlvTypes::TimedMine_22, "TimedMine"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_TimedMine)
    void AddProperties(TypesCollectionBase& types);
};

// Declares no AddTypes, because its enum fields reuse Path_Drob's types.
class Path_DrobSpawner final
    : public TlvObjectWN<WN::Path_DrobSpawner, WN::TlvTypes::DrobSpawner_66, "DrobSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobSpawner)
    void AddProperties(TypesCollectionBase& types);
};

class Path_MotionDetector final
    : public TlvObjectWN<WN::Path_MotionDetector, WN::TlvTypes::MotionDetector_62, "MotionDetector"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MotionDetector)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// Its AddTypes registers two enums, TPageAbr and BgAnimSounds. It is the only class in this header
// that registers more than one.
class Path_BackgroundAnimation final
    : public TlvObjectWN<WN::Path_BackgroundAnimation, WN::TlvTypes::BackgroundAnimation_19, "BackgroundAnimation"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BackgroundAnimation)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

} // namespace WNTlvs
