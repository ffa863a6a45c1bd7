/*
 * Supplies the enum registrations and field bindings for the SlamDoor-to-Drill wrappers. Each
 * AddTypes hands AddEnum a registration string and value/label pairs, except BackgroundAnimation,
 * which fills its layer enum in a loop. Each AddProperties binds mTlv fields one by one through
 * BindProperty. A trailing false is passed for some fields, in BackgroundAnimation, DeathDrop and
 * WellLocal. The string header is included for std::to_string in the layer loop.
 */
#include "vexlo_api/CatalogueTZ/ObjectsSlamDoorToDrill.hpp"

#include <string>

namespace TZTlvs {

void Path_SlamDoor::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Start Shut", mTlv.mStartShut);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Flip On Y Axis", mTlv.mFlipOnYAxis);
    BindProperty(types, "Delete", mTlv.mDelete);
}

void Path_HandStone::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    // The three camera ids are separate fields bound in numbered order, ahead of the trigger
    // switch.
    BindProperty(types, "Camera ID 1", mTlv.mCameraId1);
    BindProperty(types, "Camera ID 2", mTlv.mCameraId2);
    BindProperty(types, "Camera ID 3", mTlv.mCameraId3);
    BindProperty(types, "Trigger Switch ID", mTlv.mTriggerSwitchId);
}

void Path_LaughingGas::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Is Laughing Gas", mTlv.mIsLaughingGas);
    BindProperty(types, "Laughing Gas Switch ID", mTlv.mLaughingGasSwitchId);
    // The three colour components are separate percentage fields. No check against a 0 to 100
    // range happens here.
    BindProperty(types, "Red %", mTlv.mRedPercent);
    BindProperty(types, "Green %", mTlv.mGreenPercent);
    BindProperty(types, "Blue %", mTlv.mBluePercent);
}

void Path_InvisibleSwitch::AddTypes(TypesCollectionBase& types)
{
    // InvisibleSwitchScale is found by ordinary unqualified lookup rather than as a member of
    // ::Path_InvisibleSwitch. Besides Half and Full, it labels a third value, Any.
    types.AddEnum<InvisibleSwitchScale>("Enum_InvisibleSwitchScale", {
        {InvisibleSwitchScale::eHalf, "Half"},
        {InvisibleSwitchScale::eFull, "Full"},
        {InvisibleSwitchScale::eAny, "Any"},
    });
}

void Path_InvisibleSwitch::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "Delay", mTlv.mDelay);
    BindProperty(types, "Set Off Alarm", mTlv.mSetOffAlarm);
    BindProperty(types, "Scale", mTlv.mScale);
}

void Path_Water::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Max Drops", mTlv.mMaxDrops);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Splash Time", mTlv.mSplashTime);
    BindProperty(types, "Splash X Velocity", mTlv.mSplashXVelocity);
    BindProperty(types, "Splash Y Velocity", mTlv.mSplashYVelocity);
    BindProperty(types, "Water Duration", mTlv.mWaterDuration);
}

void Path_GasEmitter::AddTypes(TypesCollectionBase& types)
{
    // Labels only the five listed colours; any other value of GasColour gets no label from this
    // registration.
    types.AddEnum<GasColour>("Enum_GasColour", {
        {GasColour::eYellow, "Yellow"},
        {GasColour::eRed, "Red"},
        {GasColour::eGreen, "Green"},
        {GasColour::eBlue, "Blue"},
        {GasColour::eWhite, "White"},
    });
}

void Path_GasEmitter::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Colour", mTlv.mColour);
}

void Path_BackgroundAnimation::AddTypes(TypesCollectionBase& types)
{
    // The four blend modes take lowercase labels blend_0 to blend_3, unlike the title-case labels
    // used elsewhere.
    types.AddEnum<TPageAbr>("Enum_TPageAbr", {
        {TPageAbr::eBlend0, "blend_0"},
        {TPageAbr::eBlend1, "blend_1"},
        {TPageAbr::eBlend2, "blend_2"},
        {TPageAbr::eBlend3, "blend_3"},
    });
    // The render layers, each named after its number.
    auto* layers = types.AddEnum<Layer>("Enum_Layer", {});
    // Keeps the pointer AddEnum returns for an empty list and adds entries to it. The bound is
    // inclusive, so if Layer_42 converts to N, the loop makes N + 1 entries, Layer_0 through
    // Layer_N. Every integer in that range gets a label, whether or not Layer names it.
    for (int layer = 0; layer <= static_cast<int>(Layer::Layer_42); ++layer) {
        // Each number is narrowed to s16 before Add, and its label joins "Layer_" with the decimal
        // text: for example, 7 becomes "Layer_7".
        layers->Add(static_cast<s16>(layer), "Layer_" + std::to_string(layer));
    }
}

void Path_BackgroundAnimation::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Animation ID", mTlv.mAnimationId);
    BindProperty(types, "Is Semi Trans", mTlv.mIsSemiTrans);
    BindProperty(types, "Semi Trans Mode", mTlv.mSemiTransMode);
    // Only the sound-effect field passes false; the other five bindings in this method use the
    // three-argument call.
    BindProperty(types, "Sound Effect (Unused)", mTlv.mSoundEffectUnused, false);
    BindProperty(types, "ID", mTlv.mId);
    BindProperty(types, "Layer", mTlv.mLayer);
}

void Path_LiftPoint::AddTypes(TypesCollectionBase& types)
{
    // Five stop types, labelled in spaced title case.
    types.AddEnum<LiftPointStopType>("Enum_LiftPointStopType", {
        {LiftPointStopType::eTopFloor, "Top Floor"},
        {LiftPointStopType::eBottomFloor, "Bottom Floor"},
        {LiftPointStopType::eMiddleFloor, "Middle Floor"},
        {LiftPointStopType::eMiddleLockFloor, "Middle Lock Floor"},
        {LiftPointStopType::eStartPointOnly, "Start Point Only"},
    });
}

void Path_LiftPoint::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Lift Point ID", mTlv.mLiftPointId);
    BindProperty(types, "Start Point", mTlv.mStartPoint);
    BindProperty(types, "Lift Type (Unused?)", mTlv.mLiftTypeUnused);
    BindProperty(types, "Lift Point Stop Type", mTlv.mLiftPointStopType);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Ignore Lift Mover", mTlv.mIgnoreLiftMover);
}

void Path_PullRingRope::AddTypes(TypesCollectionBase& types)
{
    // This object registers two enums, one for the switch sounds and one for the sound direction,
    // each under its own string.
    types.AddEnum<PullRingSwitchSound>("Enum_PullRingSwitchSound", {
        {PullRingSwitchSound::eNone, "None"},
        {PullRingSwitchSound::eWellExit, "Well Exit"},
        {PullRingSwitchSound::eRingUnknownTrigger, "Ring Unknown Trigger"},
        {PullRingSwitchSound::eDoorEffect, "Door Effect"},
    });
    // Left And Right is listed first, ahead of the single-side labels.
    types.AddEnum<PullRingSoundDirection>("Enum_PullRingSoundDirection", {
        {PullRingSoundDirection::eLeftAndRight, "Left And Right"},
        {PullRingSoundDirection::eLeft, "Left"},
        {PullRingSoundDirection::eRight, "Right"},
    });
}

void Path_PullRingRope::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "Rope Length", mTlv.mRopeLength);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "On Sound", mTlv.mOnSound);
    BindProperty(types, "Off Sound", mTlv.mOffSound);
    BindProperty(types, "Sound Direction", mTlv.mSoundDirection);
}

void Path_MultiSwitchController::AddProperties(TypesCollectionBase& types)
{
    // Six numbered input switch ids feed one output id. Each input is its own field, so every slot
    // has a binding even when it is not used.
    BindProperty(types, "Output Switch ID", mTlv.mOutputSwitchId);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "On/Off Delay", mTlv.mOnOffDelay);
    BindProperty(types, "Input Switch ID 1", mTlv.mInputSwitchId1);
    BindProperty(types, "Input Switch ID 2", mTlv.mInputSwitchId2);
    BindProperty(types, "Input Switch ID 3", mTlv.mInputSwitchId3);
    BindProperty(types, "Input Switch ID 4", mTlv.mInputSwitchId4);
    BindProperty(types, "Input Switch ID 5", mTlv.mInputSwitchId5);
    BindProperty(types, "Input Switch ID 6", mTlv.mInputSwitchId6);
}

void Path_SecurityOrb::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

void Path_ContinuePoint::AddTypes(TypesCollectionBase& types)
{
    // Scale is nested in the global record and is reached through ::Path_ContinuePoint, not
    // through this wrapper of the same name. Unlike the invisible-switch scale, it includes a None
    // value.
    types.AddEnum<::Path_ContinuePoint::Scale>("Enum_ContinuePointScale", {
        {::Path_ContinuePoint::Scale::eNone, "None"},
        {::Path_ContinuePoint::Scale::eHalf, "Half"},
        {::Path_ContinuePoint::Scale::eFull, "Full"},
    });
}

void Path_ContinuePoint::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Save File ID", mTlv.mSaveFileId);
}

void Path_WheelSyncer::AddTypes(TypesCollectionBase& types)
{
    // The labels spell out each output rule in words, such as "1 On And 2 Off" for eOnAnd2Off.
    types.AddEnum<WheelSyncerOutputRequirement>("Enum_WheelSyncerOutputRequirement", {
        {WheelSyncerOutputRequirement::eAllOn, "All On"},
        {WheelSyncerOutputRequirement::e1OnAnd2Off, "1 On And 2 Off"},
        {WheelSyncerOutputRequirement::e1Or2On, "1 Or 2 On"},
        {WheelSyncerOutputRequirement::e1OnOr2Off, "1 On Or 2 Off"},
    });
}

void Path_WheelSyncer::AddProperties(TypesCollectionBase& types)
{
    // Inputs 1 and 2 are bound before the output and the requirement, and inputs 3 to 6 come
    // after, so the binding order is not the numbering order.
    BindProperty(types, "Input Switch ID 1", mTlv.mInputSwitchId1);
    BindProperty(types, "Input Switch ID 2", mTlv.mInputSwitchId2);
    BindProperty(types, "Output Switch ID", mTlv.mOutputSwitchId);
    BindProperty(types, "Output Requirement", mTlv.mOutputRequirement);
    BindProperty(types, "Input Switch ID 3", mTlv.mInputSwitchId3);
    BindProperty(types, "Input Switch ID 4", mTlv.mInputSwitchId4);
    BindProperty(types, "Input Switch ID 5", mTlv.mInputSwitchId5);
    BindProperty(types, "Input Switch ID 6", mTlv.mInputSwitchId6);
}

void Path_LevelLoader::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Destination Level", mTlv.mDestinationLevel);
    BindProperty(types, "Destination Path", mTlv.mDestinationPath);
    BindProperty(types, "Destination Camera", mTlv.mDestinationCamera);
    BindProperty(types, "Movie ID", mTlv.mMovieId);
}

void Path_Pulley::AddProperties(TypesCollectionBase& types)
{
    // Both fields carry Unused labels but, unlike DeathDrop's, are bound without the trailing
    // false.
    BindProperty(types, "Unused1", mTlv.mUnused1);
    BindProperty(types, "Unused2", mTlv.mUnused2);
}

void Path_FlyingDrob::AddProperties(TypesCollectionBase& types)
{
    // Sixteen bindings, which the spawner below repeats with two label differences.
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Spawn Delay State", mTlv.mSpawnDelayState);
    BindProperty(types, "Spawn Move Delay", mTlv.mSpawnMoveDelay);
    BindProperty(types, "Patrol Pause Min", mTlv.mPatrolPauseMin);
    BindProperty(types, "Patrol Pause Max", mTlv.mPatrolPauseMax);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Panic Delay", mTlv.mPanicDelay);
    BindProperty(types, "Give Up Chase Delay", mTlv.mGiveUpChaseDelay);
    BindProperty(types, "Pre-chase Delay", mTlv.mPreChaseDelay);
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Alerted Listen Time", mTlv.mAlertedListenTime);
    BindProperty(types, "Spawner Switch ID", mTlv.mSpawnerSwitchId);
    BindProperty(types, "Grenade Delay", mTlv.mGrenadeDelay);
    BindProperty(types, "Max Velocity", mTlv.mMaxVelocity);
    BindProperty(types, "Launch Grenade Switch ID", mTlv.mLaunchGrenadeSwitchId);
    BindProperty(types, "Persistant", mTlv.mPersistent);
}

void Path_FlyingDrobSpawner::AddProperties(TypesCollectionBase& types)
{
    // Matches FlyingDrob's sixteen bindings except Listen Time, which takes the place of Alerted
    // Listen Time, and the capital C in Pre-Chase Delay.
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Spawn Delay State", mTlv.mSpawnDelayState);
    BindProperty(types, "Spawn Move Delay", mTlv.mSpawnMoveDelay);
    BindProperty(types, "Patrol Pause Min", mTlv.mPatrolPauseMin);
    BindProperty(types, "Patrol Pause Max", mTlv.mPatrolPauseMax);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Panic Delay", mTlv.mPanicDelay);
    BindProperty(types, "Give Up Chase Delay", mTlv.mGiveUpChaseDelay);
    BindProperty(types, "Pre-Chase Delay", mTlv.mPreChaseDelay);
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Listen Time", mTlv.mListenTime);
    BindProperty(types, "Spawner Switch ID", mTlv.mSpawnerSwitchId);
    BindProperty(types, "Grenade Delay", mTlv.mGrenadeDelay);
    BindProperty(types, "Max Velocity", mTlv.mMaxVelocity);
    BindProperty(types, "Launch Grenade Switch ID", mTlv.mLaunchGrenadeSwitchId);
    BindProperty(types, "Persistant", mTlv.mPersistent);
}

void Path_DeathDrop::AddProperties(TypesCollectionBase& types)
{
    // Every binding in this method passes false, the only method in this file where all of them
    // do.
    BindProperty(types, "Unused1", mTlv.mUnused1, false);
    BindProperty(types, "Unused2", mTlv.mUnused2, false);
    BindProperty(types, "Unused3", mTlv.mUnused3, false);
    BindProperty(types, "Unused4", mTlv.mUnused4, false);
    BindProperty(types, "Unused5", mTlv.mUnused5, false);
    BindProperty(types, "Unused6", mTlv.mUnused6, false);
}

void Path_DrobSpawner::AddProperties(TypesCollectionBase& types)
{
    // Thirty-two bindings, the longest list in this file. The labels unknown, code_1 and code_2
    // are lowercase, unlike their neighbours.
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Start State", mTlv.mStartState);
    BindProperty(types, "Pause Time", mTlv.mPauseTime);
    BindProperty(types, "Pause Left Min", mTlv.mPauseLeftMin);
    BindProperty(types, "Pause Left Max", mTlv.mPauseLeftMax);
    BindProperty(types, "Pause Right Min", mTlv.mPauseRightMin);
    BindProperty(types, "Pause Right Max", mTlv.mPauseRightMax);
    BindProperty(types, "Shoot Possessed Drobs", mTlv.mShootPossessedDrobs);
    BindProperty(types, "Shoot On Sight Delay", mTlv.mShootOnSightDelay);
    BindProperty(types, "Bullet Shoot Count", mTlv.mBulletShootCount);
    BindProperty(types, "unknown", mTlv.mUnknown);
    BindProperty(types, "code_1", mTlv.mCode1);
    BindProperty(types, "code_2", mTlv.mCode2);
    BindProperty(types, "Chase Ixo When Spotted", mTlv.mChaseIxoWhenSpotted);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Panic Timeout", mTlv.mPanicTimeout);
    BindProperty(types, "Amount Of Panic Sounds (Unused?)", mTlv.mAmountOfPanicSoundsUnused);
    BindProperty(types, "Panic Sound Timeout (Unused?)", mTlv.mPanicSoundTimeoutUnused);
    BindProperty(types, "Stop Chase Delay", mTlv.mStopChaseDelay);
    BindProperty(types, "Time To Wait Before Chase", mTlv.mTimeToWaitBeforeChase);
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Alerted Listen Time", mTlv.mAlertedListenTime);
    BindProperty(types, "Percent Say What", mTlv.mPercentSayWhat);
    BindProperty(types, "Percent Beat Varnoki", mTlv.mPercentBeatVarnoki);
    BindProperty(types, "Talk To Ixo (Unused?)", mTlv.mTalkToIxoUnused);
    BindProperty(types, "Don't Shoot (Unused?)", mTlv.mDontShootUnused);
    BindProperty(types, "Z Shoot Delay", mTlv.mZShootDelay);
    BindProperty(types, "Stay Awake", mTlv.mStayAwake);
    BindProperty(types, "Disable Resources", mTlv.mDisableResources);
    BindProperty(types, "Noise Wake Up Distance (Grids)", mTlv.mNoiseWakeUpDistance);
    BindProperty(types, "ID", mTlv.mId);
    BindProperty(types, "Unlimited Spawns", mTlv.mUnlimitedSpawns);
}

void Path_DrobLeftBound::AddProperties(TypesCollectionBase& types)
{
    // The left-bound, right-bound and persist methods bind the same two labels. They share the
    // Drob Bound/Persist ID label that FlyingDrob, its spawner and DrobSpawner also use.
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

void Path_DrobRightBound::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

void Path_DrobPersist::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

void Path_WellLocal::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    // Other Well ID and the animation id pass false. The three position pairs that follow are
    // bound as separate X and Y fields.
    BindProperty(types, "Other Well ID", mTlv.mOtherWellId, false);
    BindProperty(types, "Animation ID (Unused?)", mTlv.mAnimationIdUnused, false);
    BindProperty(types, "Disabled XPos", mTlv.mDisabledXPos);
    BindProperty(types, "Disabled YPos", mTlv.mDisabledYPos);
    BindProperty(types, "Enabled XPos", mTlv.mEnabledXPos);
    BindProperty(types, "Enabled YPos", mTlv.mEnabledYPos);
    BindProperty(types, "Emit Leaves", mTlv.mEmitLeaves);
    BindProperty(types, "Leaf XPos", mTlv.mLeafXPos);
    BindProperty(types, "Leaf YPos", mTlv.mLeafYPos);
}

void Path_BrewMachine::AddProperties(TypesCollectionBase& types)
{
    // A single field; this object registers no enum of its own.
    BindProperty(types, "Brew Count", mTlv.mBrewCount);
}

void Path_Drill::AddTypes(TypesCollectionBase& types)
{
    // The drill registers two enums, one for its behaviour and one for its direction, under
    // separate strings.
    types.AddEnum<DrillBehavior>("Enum_DrillBehavior", {
        {DrillBehavior::eNotInteractable, "Not Interactable"},
        {DrillBehavior::eToggle, "Toggle"},
        {DrillBehavior::eUse, "Use"},
    });
    types.AddEnum<DrillDirection>("Enum_DrillDirection", {
        {DrillDirection::eDown, "Down"},
        {DrillDirection::eRight, "Right"},
        {DrillDirection::eLeft, "Left"},
    });
}

void Path_Drill::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    // Min and Max Off Time are independent fields. Nothing here enforces their order, and the same
    // holds for the speed-change pair further down.
    BindProperty(types, "Min Off Time", mTlv.mMinOffTime);
    BindProperty(types, "Max Off Time", mTlv.mMaxOffTime);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Behavior", mTlv.mBehavior);
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Start State On", mTlv.mStartStateOn);
    BindProperty(types, "Off Speed", mTlv.mOffSpeed);
    BindProperty(types, "Min Off Time Speed Change", mTlv.mMinOffTimeSpeedChange);
    BindProperty(types, "Max Off Time Speed Change", mTlv.mMaxOffTimeSpeedChange);
    BindProperty(types, "Start Position Bottom", mTlv.mStartPositionBottom);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
}

} // namespace TZTlvs
