/*
 * Defines the field bindings and enum registrations for the Mine-to-SecurityDoor wrappers. Each
 * AddProperties calls BindProperty with a label and a field of mTlv, and a few of those calls pass
 * a trailing false. Some objects then call AddResources with *this and fixed id lists placed under
 * AddResourceTo::eCamera or ePath. Each AddTypes calls AddEnum on the collection with a
 * registration string and value/label pairs. The methods share no state beyond mTlv and the
 * collection passed in.
 */
#include "vexlo_api/CatalogueTZ/ObjectsMineToSecurityDoor.hpp"

namespace TZTlvs {

void Path_Mine::AddProperties(TypesCollectionBase& types)
{
    // Only the two pattern fields pass a trailing false; the other three bindings in this method
    // use the three-argument call.
    BindProperty(types, "Num Patterns (Unused?)", mTlv.mNumPatternsUnused, false);
    BindProperty(types, "Pattern (Unused?)", mTlv.mPatternUnused, false);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Persist Offscreen", mTlv.mPersistOffscreen);
}

void Path_Hask::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Asleep", mTlv.mAsleep);
    BindProperty(types, "Wake Up Anger", mTlv.mWakeUpAnger);
    BindProperty(types, "Bark Anger", mTlv.mBarkAnger);
    BindProperty(types, "Chase Anger", mTlv.mChaseAnger);
    BindProperty(types, "Chase Delay", mTlv.mChaseDelay);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Anger Switch ID", mTlv.mAngerSwitchId);
    BindProperty(types, "Bone Eating Time", mTlv.mBoneEatingTime);
}

void Path_ResetSwitchRange::AddProperties(TypesCollectionBase& types)
{
    // Start, End and Skip are three independent switch-id fields. Nothing here checks that the
    // start is below the end or that the skip id lies between them.
    BindProperty(types, "Reset Switches", mTlv.mResetSwitches);
    BindProperty(types, "Start Switch ID", mTlv.mStartSwitchId);
    BindProperty(types, "End Switch ID", mTlv.mEndSwitchId);
    BindProperty(types, "Skip Switch ID", mTlv.mSkipSwitchId);
    BindProperty(types, "Free Path Resources", mTlv.mFreePathResources);
    BindProperty(types, "Path ID To Free Resources", mTlv.mPathIdToFreeResources);
    BindProperty(types, "Enabled", mTlv.mEnabled);
}

void Path_TrapDoor::AddTypes(TypesCollectionBase& types)
{
    // StartState is qualified through ::Path_TrapDoor, so it is looked up in the global record
    // rather than in this wrapper of the same name. The string is the enum's registration name,
    // and each pair maps a value to its label.
    types.AddEnum<::Path_TrapDoor::StartState>("Enum_TrapDoorStartState", {
        {::Path_TrapDoor::StartState::eOpen, "Open"},
        {::Path_TrapDoor::StartState::eClosed, "Closed"},
    });
}

void Path_TrapDoor::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Start State", mTlv.mStartState);
    BindProperty(types, "Self Closing", mTlv.mSelfClosing);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Dest Level (Unused?)", mTlv.mDestLevelUnused);
    BindProperty(types, "Direction", mTlv.mDirection);
    BindProperty(types, "X Offset", mTlv.mXOffset);
    BindProperty(types, "Stay Open Time", mTlv.mStayOpenTime);
}

void Path_PathTransition::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Level", mTlv.mLevel);
    BindProperty(types, "Path", mTlv.mPath);
    BindProperty(types, "Camera", mTlv.mCamera);
    BindProperty(types, "Movie", mTlv.mMovie);
    BindProperty(types, "Wipe", mTlv.mWipe);
    BindProperty(types, "Scale", mTlv.mScale);
}

void Path_LiftMover::AddTypes(TypesCollectionBase& types)
{
    // Registered under Enum_LiftMoverYDirection. Every AddEnum call in these files uses a
    // different registration string.
    types.AddEnum<::Path_LiftMover::YDirection>("Enum_LiftMoverYDirection", {
        {::Path_LiftMover::YDirection::eDown, "Down"},
        {::Path_LiftMover::YDirection::eUp, "Up"},
    });
}

void Path_LiftMover::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Lift Mover Switch ID", mTlv.mLiftMoverSwitchId);
    BindProperty(types, "Target Lift Point ID", mTlv.mTargetLiftPointId);
    BindProperty(types, "Move Direction", mTlv.mMoveDirection);
}

void Path_RockSack::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Rock Fall Direction", mTlv.mRockFallDirection);
    BindProperty(types, "X Velocity", mTlv.mXVelocity);
    BindProperty(types, "Y Velocity", mTlv.mYVelocity);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Rock Amount", mTlv.mRockAmount);
    // AddResources runs after all field bindings and receives the object itself. The camera list
    // and the path list are separate calls: three ids under eCamera and four under ePath.
    AddResources(*this, AddResourceTo::eCamera, {808, 806, 807});
    AddResources(*this, AddResourceTo::ePath, {788, 805, 664, 775});
}

void Path_TimerTrigger::AddProperties(TypesCollectionBase& types)
{
    // One input switch id is bound alongside four numbered output switch ids, each of which is its
    // own field with its own label.
    BindProperty(types, "Input Switch ID", mTlv.mInputSwitchId);
    BindProperty(types, "Trigger Interval", mTlv.mTriggerInterval);
    BindProperty(types, "Output Switch ID 1", mTlv.mOutputSwitchId1);
    BindProperty(types, "Output Switch ID 2", mTlv.mOutputSwitchId2);
    BindProperty(types, "Output Switch ID 3", mTlv.mOutputSwitchId3);
    BindProperty(types, "Output Switch ID 4", mTlv.mOutputSwitchId4);
}

void Path_MotionDetector::AddTypes(TypesCollectionBase& types)
{
    // This registration string carries no class prefix, unlike Enum_TrapDoorStartState and
    // Enum_LiftMoverYDirection.
    types.AddEnum<::Path_MotionDetector::InitialMoveDirection>("Enum_InitialMoveDirection", {
        {::Path_MotionDetector::InitialMoveDirection::eRight, "Right"},
        {::Path_MotionDetector::InitialMoveDirection::eLeft, "Left"},
    });
}

void Path_MotionDetector::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Device X", mTlv.mDeviceX);
    BindProperty(types, "Device Y", mTlv.mDeviceY);
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Initial Move Direction", mTlv.mInitialMoveDirection);
    BindProperty(types, "Draw Flare", mTlv.mDrawFlare);
    BindProperty(types, "Disable Switch ID", mTlv.mDisableSwitchId);
    BindProperty(types, "Alarm Switch ID", mTlv.mAlarmSwitchId);
    BindProperty(types, "Alarm Duration", mTlv.mAlarmDuration);
    // Only camera resources are added for this object: two ids under eCamera and none under ePath.
    AddResources(*this, AddResourceTo::eCamera, {795, 796});
}

void Path_MineCar::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Max Damage (Unused?)", mTlv.mMaxDamageUnused);
    // Seven ids, all under ePath, added after the two field bindings, in the same order of steps
    // as RockSack.
    AddResources(*this, AddResourceTo::ePath, {249, 250, 251, 252, 253, 254, 255});
}

void Path_ExplosionSet::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Start Enabled", mTlv.mStartEnabled);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Spawn Assets", mTlv.mSpawnAssets);
    BindProperty(types, "Start Delay", mTlv.mStartDelay);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Asset Interval", mTlv.mAssetInterval);
    BindProperty(types, "Grid Spacing", mTlv.mGridSpacing);
    BindProperty(types, "Increasing Grid Spacing", mTlv.mIncreasingGridSpacing);
    BindProperty(types, "Scale", mTlv.mScale);
    // Two ids, both under ePath, added after the nine field bindings.
    AddResources(*this, AddResourceTo::ePath, {756, 758});
}

void Path_ColourfulMeter::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Number Of Meter Bars", mTlv.mNumberOfMeterBars);
    // The unit appears only in the label text; the binding passes the field itself.
    BindProperty(types, "Mines Alarm Countdown (Seconds)", mTlv.mMinesAlarmCountdown);
    BindProperty(types, "Start Filled", mTlv.mStartFilled);
}

void Path_Alarm::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Duration", mTlv.mDuration);
}

void Path_SlapLock::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Target Tomb ID 1", mTlv.mTargetTombId1);
    BindProperty(types, "Target Tomb ID 2", mTlv.mTargetTombId2);
    // The label string and the field name are spelled differently. Editing the label changes the
    // name given to the collection, not the field that is bound.
    BindProperty(types, "Persistant", mTlv.mPersistent);
    BindProperty(types, "Has Ghost", mTlv.mHasGhost);
    BindProperty(types, "Give Invisibility Power-up", mTlv.mGiveInvisibilityPowerUp);
    BindProperty(types, "Invisibility Duration", mTlv.mInvisibilityDuration);
    BindProperty(types, "Toggle Switch ID", mTlv.mToggleSwitchId);
}

void Path_Pibbo::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Time Until Turning Around", mTlv.mTimeUntilTurningAround);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Scale", mTlv.mScale);
    // The label records the increment-by-one-on-death behaviour; no arithmetic on the switch id
    // happens in this binding.
    BindProperty(types, "Switch ID (increment by 1 on death)", mTlv.mSwitchId);
    // Three ids under ePath, added after the four field bindings.
    AddResources(*this, AddResourceTo::ePath, {605, 606, 607});
}

void Path_DoorBlocker::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    // Two ids under ePath follow the scale and switch bindings.
    AddResources(*this, AddResourceTo::ePath, {729, 730});
}

void Path_Dove::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Dove Count", mTlv.mDoveCount);
    BindProperty(types, "Pixel Perfect", mTlv.mPixelPerfect);
    BindProperty(types, "Scale", mTlv.mScale);
}

void Path_BirdPortalExit::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Exit Direction", mTlv.mExitDirection);
    BindProperty(types, "Scale", mTlv.mScale);
}

void Path_DoorFlame::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Colour", mTlv.mColour);
}

void Path_TrainDoor::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Direction", mTlv.mDirection);
    // This object binds a single field and then adds two ids under ePath.
    AddResources(*this, AddResourceTo::ePath, {735, 736});
}

void Path_Greeter::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Motion Detector Speed", mTlv.mMotionDetectorSpeed);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
}

void Path_MovieHandstone::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Movie Number", mTlv.mMovieNumber);
    BindProperty(types, "Trigger Switch ID", mTlv.mTriggerSwitchId);
    // The field at offset 16 is bound last.
    BindProperty(types, "Padding", mTlv.mPadding);
}

void Path_MovingBomb::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Start Moving Switch ID", mTlv.mStartMovingSwitchId);
    BindProperty(types, "Triggered By Alarm", mTlv.mTriggeredByAlarm);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Max Rise", mTlv.mMaxRise);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Start Speed", mTlv.mStartSpeed);
    BindProperty(types, "Persist Offscreen", mTlv.mPersistOffscreen);
}

void Path_MovingBombStopper::AddProperties(TypesCollectionBase& types)
{
    // Min and Max Delay are bound as independent fields. Nothing here enforces that the minimum
    // does not exceed the maximum.
    BindProperty(types, "Min Delay", mTlv.mMinDelay);
    BindProperty(types, "Max Delay", mTlv.mMaxDelay);
}

void Path_SecurityDoor::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    // The two codes are separate fields, bound between the switch id and the position pair.
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
    BindProperty(types, "X Position", mTlv.mXPosition);
    BindProperty(types, "Y Position", mTlv.mYPosition);
    // Two ids under ePath, added after the six field bindings.
    AddResources(*this, AddResourceTo::ePath, {817, 818});
}

} // namespace TZTlvs
