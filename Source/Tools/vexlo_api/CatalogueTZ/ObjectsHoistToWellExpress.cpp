/*
 * Defines the AddTypes and AddProperties members of the second-game wrappers from Hoist to
 * WellExpress. AddTypes calls types.AddEnum once per enumeration, giving a registered name and a
 * display label for each listed enumerator. AddProperties calls BindProperty once per field of the
 * wrapper's mTlv record, each with a display label. A few bindings pass extra arguments, and
 * BoomMachine and Gromel also call AddResources with fixed id lists after their bindings. The
 * methods share nothing apart from the TypesCollectionBase passed in and each wrapper's own mTlv.
 */
#include "vexlo_api/CatalogueTZ/ObjectsHoistToWellExpress.hpp"

namespace TZTlvs {

// Hoist registers two enumerations, both nested in the global record type, each under its own
// registered name.
void Path_Hoist::AddTypes(TypesCollectionBase& types)
{
    // The type is written ::Path_Hoist::Type because, inside TZTlvs, the unqualified Path_Hoist
    // names this wrapper. The leading :: reaches the global record type that owns the nested
    // enumeration.
    types.AddEnum<::Path_Hoist::Type>("Enum_HoistType", {
        {::Path_Hoist::Type::eNextEdge, "Next Edge"},
        {::Path_Hoist::Type::eNextFloor, "Next Floor"},
        {::Path_Hoist::Type::eOffScreen, "Off Screen"},
    });
    // Hoist and Edge each have their own nested GrabDirection type. These are separate types
    // registered under separate names, and they list their three values in a different order.
    types.AddEnum<::Path_Hoist::GrabDirection>("Enum_HoistGrabDirection", {
        {::Path_Hoist::GrabDirection::eFacingAnyDirection, "Facing Any Direction"},
        {::Path_Hoist::GrabDirection::eFacingLeft, "Facing Left"},
        {::Path_Hoist::GrabDirection::eFacingRight, "Facing Right"},
    });
}

void Path_Hoist::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Hoist Type", mTlv.mHoistType);
    BindProperty(types, "Grab Direction", mTlv.mGrabDirection);
    // This field keeps its (Unused?) label but uses the three-argument form. That differs from the
    // unused fields in Varnoki, Drob, Gromel, ShadowZone and WellExpress, which pass a trailing
    // false.
    BindProperty(types, "Switch ID (Unused?)", mTlv.mSwitchIdUnused);
    BindProperty(types, "Scale", mTlv.mScale);
}

void Path_Lever::AddTypes(TypesCollectionBase& types)
{
    // LeverSoundType and LeverSoundDirection are named without a ::Path_Lever:: prefix, so they
    // are not nested in the record type the way Hoist's enumerations are.
    types.AddEnum<LeverSoundType>("Enum_LeverSoundType", {
        {LeverSoundType::eNone, "None"},
        {LeverSoundType::eWell, "Well"},
        {LeverSoundType::eUnknown, "Unknown"},
        {LeverSoundType::eDoor, "Door"},
        {LeverSoundType::eElectricWall, "Electric Wall"},
        {LeverSoundType::eSecurityOrb, "Security Orb"},
        {LeverSoundType::eLift, "Lift"},
    });
    types.AddEnum<LeverSoundDirection>("Enum_LeverSoundDirection", {
        {LeverSoundDirection::eLeftAndRight, "Left And Right"},
        {LeverSoundDirection::eLeft, "Left"},
        {LeverSoundDirection::eRight, "Right"},
    });
}

void Path_Lever::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "On Sound", mTlv.mOnSound);
    BindProperty(types, "Off Sound", mTlv.mOffSound);
    BindProperty(types, "Sound Direction", mTlv.mSoundDirection);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Persist Offscreen", mTlv.mPersistOffscreen);
}

void Path_Door::AddTypes(TypesCollectionBase& types)
{
    // Door registers two enumerations. DoorStates feeds the Start State field, and DoorTypes feeds
    // the Door Type field.
    types.AddEnum<DoorStates>("Enum_DoorStates", {
        {DoorStates::eOpen, "Open"},
        {DoorStates::eClosed, "Closed"},
        {DoorStates::eOpening, "Opening"},
        {DoorStates::eClosing, "Closing"},
    });
    types.AddEnum<DoorTypes>("Enum_DoorTypes", {
        {DoorTypes::eBasicDoor, "Basic Door"},
        {DoorTypes::ePaddingIgnore, "Padding (ignore)"},
        {DoorTypes::eTasksDoorWithSecretMusic, "Tasks Door With Secret Music"},
        {DoorTypes::eTasksDoor, "Tasks Door"},
    });
}

// Door binds 26 fields, from Level through Clear Throwables. The eight hub IDs are bound one at a
// time, Hub 1 through Hub 8, rather than as one array property.
void Path_Door::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Level", mTlv.mLevel);
    BindProperty(types, "Path", mTlv.mPath);
    BindProperty(types, "Camera", mTlv.mCamera);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Door Number", mTlv.mDoorNumber);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Target Door ID", mTlv.mTargetDoorId);
    BindProperty(types, "Door Type", mTlv.mDoorType);
    BindProperty(types, "Start State", mTlv.mStartState);
    BindProperty(types, "Hub 1 ID", mTlv.mHub1Id);
    BindProperty(types, "Hub 2 ID", mTlv.mHub2Id);
    BindProperty(types, "Hub 3 ID", mTlv.mHub3Id);
    BindProperty(types, "Hub 4 ID", mTlv.mHub4Id);
    BindProperty(types, "Hub 5 ID", mTlv.mHub5Id);
    BindProperty(types, "Hub 6 ID", mTlv.mHub6Id);
    BindProperty(types, "Hub 7 ID", mTlv.mHub7Id);
    BindProperty(types, "Hub 8 ID", mTlv.mHub8Id);
    BindProperty(types, "Wipe Effect", mTlv.mWipeEffect);
    BindProperty(types, "Movie Number", mTlv.mMovieNumber);
    BindProperty(types, "X Offset", mTlv.mXOffset);
    BindProperty(types, "Y Offset", mTlv.mYOffset);
    // Both wipe origin fields keep their (Unused?) labels yet take the three-argument form, the
    // same as the active fields around them.
    BindProperty(types, "Wipe X Org (unused?)", mTlv.mWipeXOrgUnused);
    BindProperty(types, "Wipe Y Org (unused?)", mTlv.mWipeYOrgUnused);
    BindProperty(types, "Ixo Direction On Exit", mTlv.mIxoDirectionOnExit);
    BindProperty(types, "Close On Exit", mTlv.mCloseOnExit);
    BindProperty(types, "Clear Throwables", mTlv.mClearThrowables);
}

// LCDStatusBoard defines only AddProperties in this file and binds three fields.
void Path_LCDStatusBoard::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Number Of Varnokis", mTlv.mNumberOfVarnokis);
    BindProperty(types, "Pendo Number", mTlv.mPendoNumber);
    BindProperty(types, "Hide Board", mTlv.mHideBoard);
}

void Path_BirdPortal::AddTypes(TypesCollectionBase& types)
{
    types.AddEnum<PortalType>("Enum_PortalType", {
        {PortalType::eIxo, "Ixo"},
        {PortalType::eWorker, "Worker"},
        {PortalType::eVonderax, "Vonderax"},
    });
    // PortalSide lists eRight before eLeft, as BoomMachine's NozzleSide does further down.
    types.AddEnum<PortalSide>("Enum_PortalSide", {
        {PortalSide::eRight, "Right"},
        {PortalSide::eLeft, "Left"},
    });
}

void Path_BirdPortal::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Enter Side", mTlv.mEnterSide);
    // The exit level, path and camera are three separate fields, bound in that order.
    BindProperty(types, "BirdPortalExit Level", mTlv.mBirdPortalExitLevel);
    BindProperty(types, "BirdPortalExit Path", mTlv.mBirdPortalExitPath);
    BindProperty(types, "BirdPortalExit Camera", mTlv.mBirdPortalExitCamera);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Movie ID", mTlv.mMovieId);
    BindProperty(types, "Portal Type", mTlv.mPortalType);
    BindProperty(types, "Varnoki Amount For Vonderax", mTlv.mVarnokiAmountForVonderax);
    BindProperty(types, "Create Portal Switch ID", mTlv.mCreatePortalSwitchId);
    BindProperty(types, "Delete Portal Switch ID", mTlv.mDeletePortalSwitchId);
}

void Path_Varnoki::AddTypes(TypesCollectionBase& types)
{
    // The Varnoki enumerations are named without a record prefix, like Lever's.
    types.AddEnum<Vrn_TLV_Emotion>("Enum_Vrn_TLV_Emotion", {
        {Vrn_TLV_Emotion::eNormal, "Normal"},
        {Vrn_TLV_Emotion::eAngry, "Angry"},
        {Vrn_TLV_Emotion::eSad, "Sad"},
        {Vrn_TLV_Emotion::eWired, "Wired"},
        {Vrn_TLV_Emotion::eSick, "Sick"},
    });
    types.AddEnum<Vrn_State>("Enum_Vrn_State", {
        {Vrn_State::eChisle, "Chisle"},
        {Vrn_State::eScrub, "Scrub"},
        {Vrn_State::eAngryWorker, "Angry Worker"},
        {Vrn_State::eDamageRingGiver, "Damage Ring Giver"},
        {Vrn_State::eHealthRingGiver, "Health Ring Giver"},
    });
}

void Path_Varnoki::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "State", mTlv.mState);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Voice Pitch", mTlv.mVoicePitch);
    BindProperty(types, "Rescue Switch ID", mTlv.mRescueSwitchId);
    // Deaf (Unused?) is the only Varnoki binding that passes a fourth argument, false. Every other
    // field here uses the three-argument form.
    BindProperty(types, "Deaf (Unused?)", mTlv.mDeafUnused, false);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Persist & Reset Offscreen", mTlv.mPersistResetOffscreen);
    BindProperty(types, "Emotion", mTlv.mEmotion);
    BindProperty(types, "Blind", mTlv.mBlind);
    BindProperty(types, "Angry Switch ID", mTlv.mAngrySwitchId);
    BindProperty(types, "Work After Turning Wheel", mTlv.mWorkAfterTurningWheel);
    BindProperty(types, "Gets Depressed", mTlv.mGetsDepressed);
    BindProperty(types, "Ring Pulse Interval", mTlv.mRingPulseInterval);
    BindProperty(types, "Give Ring Without Password", mTlv.mGiveRingWithoutPassword);
}

void Path_ElectricWall::AddTypes(TypesCollectionBase& types)
{
    // ElectricWallStartState lists eOff before eOn, while UXB's StartState lists eOn before eOff.
    // They are distinct types with their own registrations.
    types.AddEnum<ElectricWallStartState>("Enum_ElectricWallStartState", {
        {ElectricWallStartState::eOff, "Off"},
        {ElectricWallStartState::eOn, "On"},
    });
}

void Path_ElectricWall::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Start State", mTlv.mStartState);
}

void Path_BoomMachine::AddTypes(TypesCollectionBase& types)
{
    // The ::Path_BoomMachine:: qualifier is needed for the same reason as Hoist's, because
    // NozzleSide is nested in the global record type.
    types.AddEnum<::Path_BoomMachine::NozzleSide>("Enum_BoomMachineNozzleSide", {
        {::Path_BoomMachine::NozzleSide::eRight, "Right"},
        {::Path_BoomMachine::NozzleSide::eLeft, "Left"},
    });
}

void Path_BoomMachine::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Nozzle Side", mTlv.mNozzleSide);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Number Of Grenades", mTlv.mNumberOfGrenades);
    // After its four bindings, BoomMachine calls AddResources twice with fixed id lists: one for
    // AddResourceTo::eCamera and one for AddResourceTo::ePath. These calls take *this rather than
    // types, so they work on the wrapper instead of the type collection. Each list is kept as
    // written.
    AddResources(*this, AddResourceTo::eCamera, {46, 47, 45, 776, 777, 779, 778});
    AddResources(*this, AddResourceTo::ePath, {788, 805, 664, 775});
}

// Drob binds 32 fields, the most of any wrapper in this file, and defines no AddTypes here.
void Path_Drob::AddProperties(TypesCollectionBase& types)
{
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
    BindProperty(types, "unknown1", mTlv.mUnknown1);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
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
    // Drob has four fields labelled (Unused?), and only this one passes false. Don't Shoot just
    // below, and the two panic sound fields above, take the three-argument form.
    BindProperty(types, "Talk To Ixo (Unused?)", mTlv.mTalkToIxoUnused, false);
    BindProperty(types, "Don't Shoot (Unused?)", mTlv.mDontShootUnused);
    BindProperty(types, "Z Shoot Delay", mTlv.mZShootDelay);
    BindProperty(types, "Stay Awake", mTlv.mStayAwake);
    BindProperty(types, "Disable Resources", mTlv.mDisableResources);
    BindProperty(types, "Noise Wake Up Distance (Grids)", mTlv.mNoiseWakeUpDistance);
    BindProperty(types, "Drob Spawner Switch ID", mTlv.mDrobSpawnerSwitchId);
    // Unlimited Spawns passes false even though its label carries no unused marker.
    BindProperty(types, "Unlimited Spawns", mTlv.mUnlimitedSpawns, false);
}

void Path_Gromel::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Asleep", mTlv.mAsleep);
    // Gromel passes false for Wake Up, Unused1, Attack Delay and Unused2, and uses the
    // three-argument form for the rest.
    BindProperty(types, "Wake Up (Unused?)", mTlv.mWakeUpUnused, false);
    BindProperty(types, "Unused1", mTlv.mUnused1, false);
    BindProperty(types, "Attack Anger Increaser", mTlv.mAttackAngerIncreaser);
    BindProperty(types, "Attack Delay (Unused?)", mTlv.mAttackDelayUnused, false);
    BindProperty(types, "Wake Up Switch ID", mTlv.mWakeUpSwitchId);
    BindProperty(types, "Hanging", mTlv.mHanging);
    BindProperty(types, "Lost Target Timeout", mTlv.mLostTargetTimeout);
    BindProperty(types, "Goes To Sleep", mTlv.mGoesToSleep);
    BindProperty(types, "Patrol Range (Grids)", mTlv.mPatrolRange);
    BindProperty(types, "Wake Up Switch Anger Value", mTlv.mWakeUpSwitchAngerValue);
    BindProperty(types, "Can Wake Up Switch ID", mTlv.mCanWakeUpSwitchId);
    BindProperty(types, "Persistant", mTlv.mPersistent);
    BindProperty(types, "Unused2(?)", mTlv.mUnused2, false);
    // Gromel adds a single id list to AddResourceTo::ePath, with no camera list, unlike
    // BoomMachine. The ids are passed in the order written.
    AddResources(*this, AddResourceTo::ePath, {20, 98, 100, 116, 115, 113, 101, 19, 103, 112, 106, 108, 109, 114, 99,
        102, 107, 104, 105, 110});
}

void Path_EnemyStopper::AddTypes(TypesCollectionBase& types)
{
    // The type is nested in ::Path_EnemyStopper, but it is registered as Enum_StopDirection,
    // without the record prefix that BoomMachine and UXB include in their registered names.
    types.AddEnum<::Path_EnemyStopper::StopDirection>("Enum_StopDirection", {
        {::Path_EnemyStopper::StopDirection::eLeft, "Left"},
        {::Path_EnemyStopper::StopDirection::eRight, "Right"},
        {::Path_EnemyStopper::StopDirection::eBoth, "Both"},
    });
}

void Path_EnemyStopper::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Stop Direction", mTlv.mStopDirection);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
}

void Path_Teleporter::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Teleporter Switch ID", mTlv.mTeleporterSwitchId);
    BindProperty(types, "Other Teleporter Switch ID", mTlv.mOtherTeleporterSwitchId);
    // Teleporter binds Camera, Path, Level, the reverse of Door's Level, Path, Camera, because
    // each list follows its own record's field order.
    BindProperty(types, "Camera", mTlv.mCamera);
    BindProperty(types, "Path", mTlv.mPath);
    BindProperty(types, "Level", mTlv.mLevel);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Camera Swap Effect", mTlv.mCameraSwapEffect);
    BindProperty(types, "Movie Number", mTlv.mMovieNumber);
    BindProperty(types, "Electric X", mTlv.mElectricX);
    BindProperty(types, "Electric Y", mTlv.mElectricY);
}

void Path_UXB::AddTypes(TypesCollectionBase& types)
{
    // The registered name here includes Path_UXB, unlike most of the other enumerations in this
    // file.
    types.AddEnum<::Path_UXB::StartState>("Enum_Path_UXB_StartState", {
        {::Path_UXB::StartState::eOn, "On"},
        {::Path_UXB::StartState::eOff, "Off"},
    });
}

void Path_UXB::AddProperties(TypesCollectionBase& types)
{
    // The limit of 4 appears only in the label text. This method applies no check of its own to
    // mPatternLength or to mPattern.
    BindProperty(types, "Pattern Length (Max 4)", mTlv.mPatternLength);
    BindProperty(types, "Pattern", mTlv.mPattern);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Start State", mTlv.mStartState);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

void Path_LCDScreen::AddProperties(TypesCollectionBase& types)
{
    // The two single message IDs are bound around the random range's min and max IDs, in record
    // order.
    BindProperty(types, "Message 1 ID", mTlv.mMessage1Id);
    BindProperty(types, "Random Message Min ID", mTlv.mRandomMessageMinId);
    BindProperty(types, "Random Message Max ID", mTlv.mRandomMessageMaxId);
    BindProperty(types, "Message 2 ID", mTlv.mMessage2Id);
    BindProperty(types, "Toggle Message Switch ID", mTlv.mToggleMessageSwitchId);
}

void Path_Edge::AddTypes(TypesCollectionBase& types)
{
    // The order Facing Left, Facing Right, Facing Any Direction differs from Hoist's list. Each
    // list applies only to its own nested type.
    types.AddEnum<::Path_Edge::GrabDirection>("Enum_EdgeGrabDirection", {
        {::Path_Edge::GrabDirection::eFacingLeft, "Facing Left"},
        {::Path_Edge::GrabDirection::eFacingRight, "Facing Right"},
        {::Path_Edge::GrabDirection::eFacingAnyDirection, "Facing Any Direction"},
    });
}

void Path_Edge::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Grab Direction", mTlv.mGrabDirection);
    BindProperty(types, "Can Grab", mTlv.mCanGrab);
    BindProperty(types, "Scale", mTlv.mScale);
}

void Path_StatusLight::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    // The five ID fields are bound individually, ID 1 to ID 5, before Ignore Grid Snapping.
    BindProperty(types, "ID 1", mTlv.mId1);
    BindProperty(types, "ID 2", mTlv.mId2);
    BindProperty(types, "ID 3", mTlv.mId3);
    BindProperty(types, "ID 4", mTlv.mId4);
    BindProperty(types, "ID 5", mTlv.mId5);
    BindProperty(types, "Ignore Grid Snapping", mTlv.mIgnoreGridSnapping);
}

void Path_ShadowZone::AddTypes(TypesCollectionBase& types)
{
    types.AddEnum<ShadowZoneScale>("Enum_ShadowZoneScale", {
        {ShadowZoneScale::eBoth, "Both"},
        {ShadowZoneScale::eHalf, "Half"},
        {ShadowZoneScale::eFull, "Full"},
    });
}

void Path_ShadowZone::AddProperties(TypesCollectionBase& types)
{
    // Both centre fields pass false, while Switch ID (Unused?) below takes the three-argument
    // form.
    BindProperty(types, "Center W (Unused?)", mTlv.mCenterWUnused, false);
    BindProperty(types, "Center H (Unused?)", mTlv.mCenterHUnused, false);
    // R, G and B pass an explicit true followed by a type name string, such as RGB_R_Half_FP for
    // R. The true must be written out because the type name follows it positionally. These three
    // fields are the only bindings in the file that name a type this way.
    BindProperty(types, "R", mTlv.mR, true, "RGB_R_Half_FP");
    BindProperty(types, "G", mTlv.mG, true, "RGB_G_Half_FP");
    BindProperty(types, "B", mTlv.mB, true, "RGB_B_Half_FP");
    BindProperty(types, "Switch ID (Unused?)", mTlv.mSwitchIdUnused);
    BindProperty(types, "Scale", mTlv.mScale);
}

void Path_WorkWheel::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Activation Time", mTlv.mActivationTime);
    BindProperty(types, "Off Time", mTlv.mOffTime);
    BindProperty(types, "Turn Off When Stopped", mTlv.mTurnOffWhenStopped);
}

void Path_MusicTrigger::AddTypes(TypesCollectionBase& types)
{
    types.AddEnum<MusicTriggerMusicType>("Enum_MusicTriggerMusicType", {
        {MusicTriggerMusicType::eDrumAmbience, "Drum Ambience"},
        {MusicTriggerMusicType::eDeathDrumShort, "Death Drum Short"},
        {MusicTriggerMusicType::eSecretAreaLong, "Secret Area Long"},
        {MusicTriggerMusicType::eSoftChase, "Soft Chase"},
        {MusicTriggerMusicType::eIntenseChase, "Intense Chase"},
        {MusicTriggerMusicType::eChime, "Chime"},
        {MusicTriggerMusicType::eSecretAreaShort, "Secret Area Short"},
    });
    // TriggeredBy has no MusicTrigger prefix on the C++ type, but it is registered as
    // Enum_MusicTriggeredBy.
    types.AddEnum<TriggeredBy>("Enum_MusicTriggeredBy", {
        {TriggeredBy::eTimer, "Timer"},
        {TriggeredBy::eTouching, "Touching"},
    });
}

void Path_MusicTrigger::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Music Type", mTlv.mMusicType);
    BindProperty(types, "Triggered By", mTlv.mTriggeredBy);
    BindProperty(types, "Music Delay", mTlv.mMusicDelay);
}

// IxoStart binds two position fields and registers no enumerations here.
void Path_IxoStart::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "X Position", mTlv.mXPosition);
    BindProperty(types, "Y Position", mTlv.mYPosition);
}

void Path_SoftLanding::AddProperties(TypesCollectionBase& types)
{
    // SoftLanding binds just one field.
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
}

void Path_WellExpress::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Other Well ID", mTlv.mOtherWellId);
    // Animation ID is the only WellExpress field that passes false.
    BindProperty(types, "Animation ID (Unused?)", mTlv.mAnimationIdUnused, false);
    BindProperty(types, "Exit X", mTlv.mExitX);
    BindProperty(types, "Exit Y", mTlv.mExitY);
    // The disabled and enabled destinations each take four fields, level, path, camera and ID,
    // bound as two parallel groups in the same order.
    BindProperty(types, "Disabled Well Level", mTlv.mDisabledWellLevel);
    BindProperty(types, "Disabled Well Path", mTlv.mDisabledWellPath);
    BindProperty(types, "Disabled Well Camera", mTlv.mDisabledWellCamera);
    BindProperty(types, "Disabled Well ID", mTlv.mDisabledWellId);
    BindProperty(types, "Enabled Well Level", mTlv.mEnabledWellLevel);
    BindProperty(types, "Enabled Well Path", mTlv.mEnabledWellPath);
    BindProperty(types, "Enabled Well Camera", mTlv.mEnabledWellCamera);
    BindProperty(types, "Enabled Well ID", mTlv.mEnabledWellId);
    BindProperty(types, "Emit Leaves", mTlv.mEmitLeaves);
    BindProperty(types, "Leaf X", mTlv.mLeafX);
    BindProperty(types, "Leaf Y", mTlv.mLeafY);
    BindProperty(types, "Movie ID", mTlv.mMovieId);
}

} // namespace TZTlvs
