/*
 * Declares the binary record layouts for one block of first-game path objects, and in WNTlvs ties
 * each layout to its TlvTypes value and its JSON name through TlvObjectWN. Every record starts
 * with the 24-byte Path_TLV header in mBase, and its own fields follow from offset 24. The
 * static_asserts fix each size and field offset, so a changed field type or field order stops the
 * build instead of shifting bytes in stored records. The WNTlvs classes that declare AddProperties
 * are exactly those whose records have fields beyond the header. AddTypes is overridden exactly
 * where the record uses an enumeration declared in this header.
 */
#pragma once

// First-game object types 71 to 97 of the catalogue's registration order: LCDStatusBoard to
// SwitchStateBooleanLogic.

#include "vexlo_api/CatalogueWN/ObjectPattern.hpp"

namespace WN {

// Header-only record: its size equals the 24-byte Path_TLV, so its WNTlvs class declares no
// AddProperties.
struct Path_LCDStatusBoard {
    Path_TLV mBase;
};
static_assert(sizeof(Path_LCDStatusBoard) == 24);

struct Path_Preloader {
    Path_TLV mBase;
    // A 4-byte field right after the header, which ends the record at 28.
    s32 mUnloadCamsAsap;
};
static_assert(sizeof(Path_Preloader) == 28);
static_assert(offsetof(Path_Preloader, mUnloadCamsAsap) == 24);

struct Path_Pulley {
    Path_TLV mBase;
    // Scale_int is 4 bytes wide, at offsets 24 to 27. The round-trip tests show that a stored 2 is
    // written back as 0 and is recorded under Enum_Scale_int.
    Scale_int mScale;
};
static_assert(sizeof(Path_Pulley) == 28);
static_assert(offsetof(Path_Pulley, mScale) == 24);

struct Path_SoftLanding {
    Path_TLV mBase;
};
static_assert(sizeof(Path_SoftLanding) == 24);

struct Path_VarnokiPathTrans {
    Path_TLV mBase;
    // LevelIds takes 2 bytes here. In the round-trip tests, a level number with no name, such as
    // 16, is written back as -1.
    LevelIds mLevel;
    s16 mPath;
    // mPath is 2 bytes, so the 4-byte mCamera starts at 28 with no gap, and the record is 32
    // bytes.
    s32 mCamera;
};
static_assert(sizeof(Path_VarnokiPathTrans) == 32);
static_assert(offsetof(Path_VarnokiPathTrans, mLevel) == 24 && offsetof(Path_VarnokiPathTrans, mPath) == 26 &&
              offsetof(Path_VarnokiPathTrans, mCamera) == 28);

struct Path_IxoStart {
    Path_TLV mBase;
    // Same layout as Path_Pulley: one 4-byte Scale_int at offset 24.
    Scale_int mScale;
};
static_assert(sizeof(Path_IxoStart) == 28);
static_assert(offsetof(Path_IxoStart, mScale) == 24);

struct Path_ZDrobCover {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ZDrobCover) == 24);

// The three Thune records are all header-only. They differ only in the TlvTypes value and the name
// that their WNTlvs classes bind.
struct Path_ThuneLeftBound {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ThuneLeftBound) == 24);

struct Path_ThuneRightBound {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ThuneRightBound) == 24);

struct Path_ThuneNoFall {
    Path_TLV mBase;
};
static_assert(sizeof(Path_ThuneNoFall) == 24);

struct Path_LiftVarnoki {
    // The s16 underlying type keeps mStartDirection 2 bytes wide, and the offset-30 assert for
    // mGivePassword depends on that.
    enum class Direction : s16 { eRight = 0, eLeft = 1 };

    Path_TLV mBase;
    s16 mHowFarToWalk;
    s16 mLiftSwitchId;
    Direction mStartDirection;
    Choice_short mGivePassword;
    Scale_short mScale;
    s16 mCode1;
    s16 mCode2;
    // These last two bytes bring the record to 40, and the offset assert covers them like any
    // other field.
    s16 mPad;
};
static_assert(sizeof(Path_LiftVarnoki) == 40);
static_assert(offsetof(Path_LiftVarnoki, mHowFarToWalk) == 24 && offsetof(Path_LiftVarnoki, mLiftSwitchId) == 26 &&
              offsetof(Path_LiftVarnoki, mStartDirection) == 28 && offsetof(Path_LiftVarnoki, mGivePassword) == 30 &&
              offsetof(Path_LiftVarnoki, mScale) == 32 && offsetof(Path_LiftVarnoki, mCode1) == 34 &&
              offsetof(Path_LiftVarnoki, mCode2) == 36 && offsetof(Path_LiftVarnoki, mPad) == 38);

struct Path_HoneySack {
    Path_TLV mBase;
    s16 mChaseTime;
    // Scale_short is 2 bytes, unlike the 4-byte Scale_int used by Pulley, IxoStart and Honey.
    // Swapping one for the other would move every later offset and fail the asserts.
    Scale_short mScale;
};
static_assert(sizeof(Path_HoneySack) == 28);
static_assert(offsetof(Path_HoneySack, mChaseTime) == 24 && offsetof(Path_HoneySack, mScale) == 26);

struct Path_SlingVarnoki {
    Path_TLV mBase;
    Scale_short mScale;
    Choice_short mDontWhistlePassword;
    s16 mCode1;
    s16 mCode2;
};
static_assert(sizeof(Path_SlingVarnoki) == 32);
static_assert(offsetof(Path_SlingVarnoki, mScale) == 24 && offsetof(Path_SlingVarnoki, mDontWhistlePassword) == 26 &&
              offsetof(Path_SlingVarnoki, mCode1) == 28 && offsetof(Path_SlingVarnoki, mCode2) == 30);

struct Path_BeeSwarmHole {
    // Stored as s16 in mMovementType at offset 30. Its three values are 0, 1 and 2.
    enum class MovementType : s16 { eHover = 0, eAttack = 1, eFollowPath = 2 };

    Path_TLV mBase;
    // Eight 2-byte fields fill offsets 24 to 39, which gives the 40-byte size.
    s16 mWhatToSpawn;
    s16 mStartInterval;
    s16 mFallSwitchId;
    MovementType mMovementType;
    s16 mBeesAmount;
    s16 mChaseTime;
    s16 mSpeed;
    Scale_short mScale;
};
static_assert(sizeof(Path_BeeSwarmHole) == 40);
static_assert(offsetof(Path_BeeSwarmHole, mWhatToSpawn) == 24 && offsetof(Path_BeeSwarmHole, mStartInterval) == 26 &&
              offsetof(Path_BeeSwarmHole, mFallSwitchId) == 28 && offsetof(Path_BeeSwarmHole, mMovementType) == 30 &&
              offsetof(Path_BeeSwarmHole, mBeesAmount) == 32 && offsetof(Path_BeeSwarmHole, mChaseTime) == 34 &&
              offsetof(Path_BeeSwarmHole, mSpeed) == 36 && offsetof(Path_BeeSwarmHole, mScale) == 38);

struct Path_MeatSack {
    Path_TLV mBase;
    XDirection_short mMeatFallDirection;
    u16 mXVelocity;
    s16 mYVelocity;
    Scale_short mScale;
    s16 mAmountOfMeat;
    // Six 2-byte fields after the header: 24 + 6 × 2 = 36, the asserted size.
    s16 mPad;
};
static_assert(sizeof(Path_MeatSack) == 36);
static_assert(offsetof(Path_MeatSack, mMeatFallDirection) == 24 && offsetof(Path_MeatSack, mXVelocity) == 26 &&
              offsetof(Path_MeatSack, mYVelocity) == 28 && offsetof(Path_MeatSack, mScale) == 30 &&
              offsetof(Path_MeatSack, mAmountOfMeat) == 32 && offsetof(Path_MeatSack, mPad) == 34);

struct Path_RollingBall {
    Path_TLV mBase;
    Scale_short mScale;
    XDirection_short mRollDirection;
    s16 mReleaseSwitchId;
    u16 mSpeed;
    u16 mAcceleration;
    // The final 2 bytes complete the six 2-byte fields that end at 36.
    s16 mPad;
};
static_assert(sizeof(Path_RollingBall) == 36);
static_assert(offsetof(Path_RollingBall, mScale) == 24 && offsetof(Path_RollingBall, mRollDirection) == 26 &&
              offsetof(Path_RollingBall, mReleaseSwitchId) == 28 && offsetof(Path_RollingBall, mSpeed) == 30 &&
              offsetof(Path_RollingBall, mAcceleration) == 32 && offsetof(Path_RollingBall, mPad) == 34);

// Holds two separate switch ids, mStopperSwitchId at 24 and mBallSwitchId at 28, with the scale
// between them.
struct Path_RollingBallStopper {
    Path_TLV mBase;
    s16 mStopperSwitchId;
    Scale_short mScale;
    s16 mBallSwitchId;
    XDirection_short mDirection;
};
static_assert(sizeof(Path_RollingBallStopper) == 32);
static_assert(offsetof(Path_RollingBallStopper, mStopperSwitchId) == 24 && offsetof(Path_RollingBallStopper, mScale) == 26 &&
              offsetof(Path_RollingBallStopper, mBallSwitchId) == 28 && offsetof(Path_RollingBallStopper, mDirection) == 30);

// Six plain s16 fields with no enumeration types, so Path_Bees needs no AddTypes override.
struct Path_Bees {
    Path_TLV mBase;
    s16 mSwitchId;
    s16 mSwarmSize;
    s16 mChaseTime;
    s16 mSpeed;
    s16 mDisableResources;
    s16 mAmountOfBees;
};
static_assert(sizeof(Path_Bees) == 36);
static_assert(offsetof(Path_Bees, mSwitchId) == 24 && offsetof(Path_Bees, mSwarmSize) == 26 &&
              offsetof(Path_Bees, mChaseTime) == 28 && offsetof(Path_Bees, mSpeed) == 30 &&
              offsetof(Path_Bees, mDisableResources) == 32 && offsetof(Path_Bees, mAmountOfBees) == 34);

struct Path_ZBall {
    enum class StartPos : s16 { eCenter = 0, eOut = 1, eIn = 2 };
    // Both enumerations are s16. mStartPosition sits at 24 and mSpeed at 28, with the 2-byte scale
    // between them.
    enum class Speed : s16 { eNormal = 0, eFast = 1, eSlow = 2 };

    Path_TLV mBase;
    StartPos mStartPosition;
    Scale_short mScale;
    Speed mSpeed;
    s16 mPad;
};
static_assert(sizeof(Path_ZBall) == 32);
static_assert(offsetof(Path_ZBall, mStartPosition) == 24 && offsetof(Path_ZBall, mScale) == 26 &&
              offsetof(Path_ZBall, mSpeed) == 28 && offsetof(Path_ZBall, mPad) == 30);

// Declared at namespace scope rather than inside the struct. Path_FootSwitch stores it as
// mTriggeredBy at offset 30.
enum class FootSwitchTriggerBy : s16 { eIxo = 0, eAnyone = 1 };

struct Path_FootSwitch {
    Path_TLV mBase;
    s16 mSwitchId;
    Scale_short mScale;
    // SwitchOp takes 2 bytes here, from 28 to 30.
    SwitchOp mAction;
    FootSwitchTriggerBy mTriggeredBy;
};
static_assert(sizeof(Path_FootSwitch) == 32);
static_assert(offsetof(Path_FootSwitch, mSwitchId) == 24 && offsetof(Path_FootSwitch, mScale) == 26 &&
              offsetof(Path_FootSwitch, mAction) == 28 && offsetof(Path_FootSwitch, mTriggeredBy) == 30);

// Ten 2-byte fields from 24 to 43 give 44 bytes. Three of them are Choice_short flags.
struct Path_Skivvane {
    Path_TLV mBase;
    Scale_short mScale;
    Choice_short mEnterFromWeb;
    s16 mAloneChaseDelay;
    s16 mSurpriseWebDelay;
    s16 mMeatEatingTime;
    s16 mGroupChaseDelay;
    s16 mDisabledResources;
    s16 mSurpriseWebSwitchId;
    Choice_short mHissBeforeAttack;
    Choice_short mDeleteWhenFarAway;
};
static_assert(sizeof(Path_Skivvane) == 44);
static_assert(offsetof(Path_Skivvane, mScale) == 24 && offsetof(Path_Skivvane, mEnterFromWeb) == 26 &&
              offsetof(Path_Skivvane, mAloneChaseDelay) == 28 && offsetof(Path_Skivvane, mSurpriseWebDelay) == 30 &&
              offsetof(Path_Skivvane, mMeatEatingTime) == 32 && offsetof(Path_Skivvane, mGroupChaseDelay) == 34 &&
              offsetof(Path_Skivvane, mDisabledResources) == 36 && offsetof(Path_Skivvane, mSurpriseWebSwitchId) == 38 &&
              offsetof(Path_Skivvane, mHissBeforeAttack) == 40 && offsetof(Path_Skivvane, mDeleteWhenFarAway) == 42);

struct Path_Honey {
    Path_TLV mBase;
    s16 mSwitchId;
    s16 mState;
    // The 4-byte scale follows two s16 fields, so it starts 4-byte aligned at 28. The tests show
    // all four bytes are read: 0x00010001 is recorded as 65537 and written back as 0, not read as
    // 1.
    Scale_int mScale;
};
static_assert(sizeof(Path_Honey) == 32);
static_assert(offsetof(Path_Honey, mSwitchId) == 24 && offsetof(Path_Honey, mState) == 26 &&
              offsetof(Path_Honey, mScale) == 28);

struct Path_HoneyDripTarget {
    Path_TLV mBase;
};
static_assert(sizeof(Path_HoneyDripTarget) == 24);

struct Path_HandStone {
    Path_TLV mBase;
    Scale_short mScale;
    // Three camera targets follow, each 6 bytes long (level, path, camera). For example, the
    // second target starts at 26 + 6 = 32 and the third at 38.
    LevelIds mCamera1Level;
    s16 mCamera1Path;
    s16 mCamera1Camera;
    LevelIds mCamera2Level;
    s16 mCamera2Path;
    s16 mCamera2Camera;
    LevelIds mCamera3Level;
    s16 mCamera3Path;
    s16 mCamera3Camera;
};
static_assert(sizeof(Path_HandStone) == 44);
static_assert(offsetof(Path_HandStone, mScale) == 24 && offsetof(Path_HandStone, mCamera1Level) == 26 &&
              offsetof(Path_HandStone, mCamera1Path) == 28 && offsetof(Path_HandStone, mCamera1Camera) == 30 &&
              offsetof(Path_HandStone, mCamera2Level) == 32 && offsetof(Path_HandStone, mCamera2Path) == 34 &&
              offsetof(Path_HandStone, mCamera2Camera) == 36 && offsetof(Path_HandStone, mCamera3Level) == 38 &&
              offsetof(Path_HandStone, mCamera3Path) == 40 && offsetof(Path_HandStone, mCamera3Camera) == 42);

// Value names are matched exactly on import. The tests read "Chime", which is not a registered
// name, as the first registered value, stored as 0.
enum class BellsongTypes : s16 { eWhistle = 0, eChimes = 1 };

// A bell song stone (JSON type "BellSongStone").
struct Path_BellsongStone {
    Path_TLV mBase;
    Scale_short mScale;
    // mType sits at offset 26. This is the field that the unknown-name test patches for
    // BellSongStone.
    BellsongTypes mType;
    s16 mCode1;
    s16 mCode2;
    s16 mSwitchId;
    s16 mPad;
};
static_assert(sizeof(Path_BellsongStone) == 36);
static_assert(offsetof(Path_BellsongStone, mScale) == 24 && offsetof(Path_BellsongStone, mType) == 26 &&
              offsetof(Path_BellsongStone, mCode1) == 28 && offsetof(Path_BellsongStone, mCode2) == 30 &&
              offsetof(Path_BellsongStone, mSwitchId) == 32 && offsetof(Path_BellsongStone, mPad) == 34);

struct Path_MovieStone {
    Path_TLV mBase;
    // The s16 film id comes first at 24, and the 2-byte scale follows at 26.
    s16 mFmvId;
    Scale_short mScale;
};
static_assert(sizeof(Path_MovieStone) == 28);
static_assert(offsetof(Path_MovieStone, mFmvId) == 24 && offsetof(Path_MovieStone, mScale) == 26);

// Stored as 2 bytes in mOperator at offset 30. Its values run from 0 to 3.
enum class BooleanOperatorType : s16 {
    eAllOn = 0,
    e1OnAnd2Off = 1,
    e1Or2On = 2,
    e1OnOr2Off = 3,
};

// Two input switch ids, one output switch id and the operator, each 2 bytes, fill offsets 24 to
// 31.
struct Path_SwitchStateBooleanLogic {
    Path_TLV mBase;
    s16 mInputSwitchId1;
    s16 mInputSwitchId2;
    s16 mOutputSwitchId;
    BooleanOperatorType mOperator;
};
static_assert(sizeof(Path_SwitchStateBooleanLogic) == 32);
static_assert(offsetof(Path_SwitchStateBooleanLogic, mInputSwitchId1) == 24 &&
              offsetof(Path_SwitchStateBooleanLogic, mInputSwitchId2) == 26 &&
              offsetof(Path_SwitchStateBooleanLogic, mOutputSwitchId) == 28 &&
              offsetof(Path_SwitchStateBooleanLogic, mOperator) == 30);

} // namespace WN

namespace WNTlvs {

// Each class binds a record struct, its TlvTypes value and the name string. The tests rebuild
// objects on import by passing that string to MakeTlvFromString.
class Path_LCDStatusBoard final
    : public TlvObjectWN<WN::Path_LCDStatusBoard, WN::TlvTypes::LCDStatusBoard_103, "LCDStatusBoard"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LCDStatusBoard)
};

class Path_Preloader final : public TlvObjectWN<WN::Path_Preloader, WN::TlvTypes::Preloader_102, "Preloader"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Preloader)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Pulley final : public TlvObjectWN<WN::Path_Pulley, WN::TlvTypes::Pulley_35, "Pulley"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Pulley)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SoftLanding final
    : public TlvObjectWN<WN::Path_SoftLanding, WN::TlvTypes::SoftLanding_114, "SoftLanding"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SoftLanding)
};

class Path_VarnokiPathTrans final
    : public TlvObjectWN<WN::Path_VarnokiPathTrans, WN::TlvTypes::VarnokiPathTrans_89, "VarnokiPathTrans"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_VarnokiPathTrans)
    void AddProperties(TypesCollectionBase& types);
};

class Path_IxoStart final : public TlvObjectWN<WN::Path_IxoStart, WN::TlvTypes::IxoStart_37, "IxoStart"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_IxoStart)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ZDrobCover final : public TlvObjectWN<WN::Path_ZDrobCover, WN::TlvTypes::ZDrobCover_83, "ZDrobCover"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ZDrobCover)
};

class Path_ThuneLeftBound final
    : public TlvObjectWN<WN::Path_ThuneLeftBound, WN::TlvTypes::ThuneLeftBound_74, "ThuneLeftBound"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ThuneLeftBound)
};

class Path_ThuneRightBound final
    : public TlvObjectWN<WN::Path_ThuneRightBound, WN::TlvTypes::ThuneRightBound_75, "ThuneRightBound"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ThuneRightBound)
};

class Path_ThuneNoFall final
    : public TlvObjectWN<WN::Path_ThuneNoFall, WN::TlvTypes::ThuneNoFall_93, "ThuneNoFall"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ThuneNoFall)
};

class Path_LiftVarnoki final
    : public TlvObjectWN<WN::Path_LiftVarnoki, WN::TlvTypes::LiftVarnoki_32, "LiftVarnoki"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LiftVarnoki)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_HoneySack final : public TlvObjectWN<WN::Path_HoneySack, WN::TlvTypes::HoneySack_36, "HoneySack"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_HoneySack)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SlingVarnoki final
    : public TlvObjectWN<WN::Path_SlingVarnoki, WN::TlvTypes::SlingVarnoki_41, "SlingVarnoki"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SlingVarnoki)
    void AddProperties(TypesCollectionBase& types);
};

class Path_BeeSwarmHole final
    : public TlvObjectWN<WN::Path_BeeSwarmHole, WN::TlvTypes::BeeSwarmHole_34, "BeeSwarmHole"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BeeSwarmHole)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_MeatSack final : public TlvObjectWN<WN::Path_MeatSack, WN::TlvTypes::MeatSack_71, "MeatSack"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MeatSack)
    void AddProperties(TypesCollectionBase& types);
};

class Path_RollingBall final
    : public TlvObjectWN<WN::Path_RollingBall, WN::TlvTypes::RollingBall_56, "RollingBall"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_RollingBall)
    void AddProperties(TypesCollectionBase& types);
};

class Path_RollingBallStopper final
    : public TlvObjectWN<WN::Path_RollingBallStopper, WN::TlvTypes::RollingBallStopper_59, "RollingBallStopper"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_RollingBallStopper)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Bees final : public TlvObjectWN<WN::Path_Bees, WN::TlvTypes::Bees_43, "Bees"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Bees)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ZBall final : public TlvObjectWN<WN::Path_ZBall, WN::TlvTypes::ZBall_14, "ZBall"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ZBall)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_FootSwitch final : public TlvObjectWN<WN::Path_FootSwitch, WN::TlvTypes::FootSwitch_60, "FootSwitch"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_FootSwitch)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Skivvane final : public TlvObjectWN<WN::Path_Skivvane, WN::TlvTypes::Skivvane_48, "Skivvane"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Skivvane)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Honey final : public TlvObjectWN<WN::Path_Honey, WN::TlvTypes::Honey_20, "Honey"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Honey)
    void AddProperties(TypesCollectionBase& types);
};

class Path_HoneyDripTarget final
    : public TlvObjectWN<WN::Path_HoneyDripTarget, WN::TlvTypes::HoneyDripTarget_42, "HoneyDripTarget"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_HoneyDripTarget)
};

class Path_HandStone final : public TlvObjectWN<WN::Path_HandStone, WN::TlvTypes::HandStone_100, "HandStone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_HandStone)
    void AddProperties(TypesCollectionBase& types);
};

// The class name has a lower-case s, but the bound name is "BellSongStone". Lookups by name use
// the bound string.
class Path_BellsongStone final
    : public TlvObjectWN<WN::Path_BellsongStone, WN::TlvTypes::BellSongStone_54, "BellSongStone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BellsongStone)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_MovieStone final : public TlvObjectWN<WN::Path_MovieStone, WN::TlvTypes::MovieStone_51, "MovieStone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MovieStone)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SwitchStateBooleanLogic final
    : public TlvObjectWN<WN::Path_SwitchStateBooleanLogic, WN::TlvTypes::SwitchStateBooleanLogic_104,
                         "SwitchStateBooleanLogic"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SwitchStateBooleanLogic)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

} // namespace WNTlvs
