/*
 * Fills in what an editor shows for seventeen first-game object records. Where a record has its
 * own enums, AddTypes registers each one with the shared TypesCollectionBase as a list of value
 * and label pairs under an "Enum_" key. AddProperties then pairs a display label with each field
 * of the record held in mTlv. Some records also list, with AddResource, the animation ids they
 * need, each tagged to load with the camera or with the whole path. The enum keys and labels are
 * plain strings, so the compiler does not check them against the field types they describe.
 */
#include "vexlo_api/CatalogueWN/Objects54To70.hpp"

namespace WNTlvs {

// Maps both NozzleSide values, 0 and 1, to labels. The enum is nested in the record struct, so it
// is reached through WN::Path_BoomMachine rather than through a namespace-level type.
void Path_BoomMachine::AddTypes(TypesCollectionBase& types)
{
    using NozzleSide = WN::Path_BoomMachine::NozzleSide;
    types.AddEnum<NozzleSide>("Enum_BoomMachineNozzleSide", {
        {NozzleSide::eRight, "Right"},
        {NozzleSide::eLeft, "Left"},
    });
}

// Binds the four fields after mBase in struct order, at offsets 24 to 30, then queues ten
// animation ids. The first three and the last four go with the camera, and the three in between go
// with the path.
void Path_BoomMachine::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Nozzle Side", mTlv.mNozzleSide);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Number Of Grenades", mTlv.mNumberOfGrenades);

    AddResource(AnimId{46}, AddResourceTo::eCamera);
    AddResource(AnimId{47}, AddResourceTo::eCamera);
    AddResource(AnimId{45}, AddResourceTo::eCamera);
    // These three path-scoped ids, 805, 775 and 788, are added in the same order by RockSack and
    // by the MeatSack record, so the sack-like objects share this trio.
    AddResource(AnimId{805}, AddResourceTo::ePath);
    AddResource(AnimId{775}, AddResourceTo::ePath);
    AddResource(AnimId{788}, AddResourceTo::ePath);
    AddResource(AnimId{776}, AddResourceTo::eCamera);
    AddResource(AnimId{777}, AddResourceTo::eCamera);
    AddResource(AnimId{779}, AddResourceTo::eCamera);
    AddResource(AnimId{778}, AddResourceTo::eCamera);
}

// Registers all three job values, 0 to 2, in declaration order.
void Path_Varnoki::AddTypes(TypesCollectionBase& types)
{
    using Jobs = WN::Path_Varnoki::VrnJobs;
    types.AddEnum<Jobs>("Enum_VrnJobs", {
        {Jobs::eStandScrub, "Stand Scrub"},
        {Jobs::eSitScrub, "Sit Scrub"},
        {Jobs::eSitChant, "Sit Chant"},
    });
}

// Binds all eight fields, at offsets 24 to 38, and unlike BoomMachine and Hask adds no animation
// ids.
void Path_Varnoki::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Job", mTlv.mJob);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Voice Pitch", mTlv.mVoicePitch);
    BindProperty(types, "Rescue Switch ID", mTlv.mRescueSwitchId);
    BindProperty(types, "Deaf", mTlv.mDeaf);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Persist Offscreen", mTlv.mPersistOffscreen);
}

// Binds the exit direction before the scale because the struct stores it first, at offset 24.
void Path_BirdPortalExit::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Exit Direction", mTlv.mExitDirection);
    BindProperty(types, "Scale", mTlv.mScale);
}

// Binds nine fields and leaves out mPad, the trailing filler at offset 42. It then adds three
// path-scoped ids, the same three that HaskSpawner adds in the same order.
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

    AddResource(AnimId{581}, AddResourceTo::ePath);
    AddResource(AnimId{30}, AddResourceTo::ePath);
    AddResource(AnimId{583}, AddResourceTo::ePath);
}

// mPad at offset 34 is not bound, so the editor shows five fields. Both animation ids load with
// the camera.
void Path_ChimeLock::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Solve Switch ID", mTlv.mSolveSwitchId);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
    BindProperty(types, "Password Switch ID", mTlv.mPasswordSwitchId);

    AddResource(AnimId{679}, AddResourceTo::eCamera);
    AddResource(AnimId{673}, AddResourceTo::eCamera);
}

// Two fields and no resources; the struct has nothing else after mBase.
void Path_FlintLockFire::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
}

// Registers eDown (0) before eUp (1), so a stored 0 appears as "Down".
void Path_LiftMover::AddTypes(TypesCollectionBase& types)
{
    using YDirection = WN::Path_LiftMover::YDirection;
    types.AddEnum<YDirection>("Enum_LiftMoverYDirection", {
        {YDirection::eDown, "Down"},
        {YDirection::eUp, "Up"},
    });
}

// Binds the three fields that come before mPad. mMoveDirection is shown through the YDirection
// enum registered by AddTypes.
void Path_LiftMover::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Lift Mover Switch ID", mTlv.mLiftMoverSwitchId);
    BindProperty(types, "Target Lift Point ID", mTlv.mTargetLiftPointId);
    BindProperty(types, "Move Direction", mTlv.mMoveDirection);
}

// Maps all five ThunePatrolType values, 0 through 4, in numeric order. This enum is declared
// directly in WN rather than nested inside Path_Thune.
void Path_Thune::AddTypes(TypesCollectionBase& types)
{
    using Patrol = WN::ThunePatrolType;
    types.AddEnum<Patrol>("Enum_ThunePatrolType", {
        {Patrol::eWalk, "Walk"},
        {Patrol::eRunOrWalk192, "Run Or Walk RNG 192"},
        {Patrol::eRunOrWalk128, "Run OR Walk RNG 128"},
        {Patrol::eRunOrWalk64, "Run Or Walk RNG 64"},
        {Patrol::eRun, "Run"},
    });
}

// Binds all ten fields, at offsets 24 to 42. The Thune record needs no mPad because ten 2-byte
// fields already end at byte 44. It adds a single path-scoped animation id.
void Path_Thune::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Attack Delay", mTlv.mAttackDelay);
    BindProperty(types, "Patrol Type", mTlv.mPatrolType);
    BindProperty(types, "Left Min Delay", mTlv.mLeftMinDelay);
    BindProperty(types, "Left Max Delay", mTlv.mLeftMaxDelay);
    BindProperty(types, "Right Min Delay", mTlv.mRightMinDelay);
    BindProperty(types, "Right Max Delay", mTlv.mRightMaxDelay);
    BindProperty(types, "Spotting Ixo Delay", mTlv.mSpottingIxoDelay);
    BindProperty(types, "Disable Resources", mTlv.mDisableResources);
    BindProperty(types, "Roar Randomly", mTlv.mRoarRandomly);

    AddResource(AnimId{447}, AddResourceTo::ePath);
}

// Registers WN::StartDirection, the namespace-level enum that this spawner's mStartDirection uses,
// under a key specific to the spawner.
void Path_HaskSpawner::AddTypes(TypesCollectionBase& types)
{
    using Direction = WN::StartDirection;
    types.AddEnum<Direction>("Enum_HaskSpawnerStartDirection", {
        {Direction::eRight, "Right"},
        {Direction::eLeft, "Left"},
    });
}

// Binds all six fields, then adds the same three path-scoped ids as Path_Hask, in the same order.
void Path_HaskSpawner::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Max Hasks", mTlv.mMaxHasks);
    BindProperty(types, "Max Hasks At A Time", mTlv.mMaxHasksAtATime);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Hask Spawn Interval", mTlv.mHaskSpawnInterval);
    BindProperty(types, "Spawner Switch ID", mTlv.mSpawnerSwitchId);

    AddResource(AnimId{581}, AddResourceTo::ePath);
    AddResource(AnimId{30}, AddResourceTo::ePath);
    AddResource(AnimId{583}, AddResourceTo::ePath);
}

// Binds the fall direction first because the struct stores it first, at offset 24. The scale comes
// fourth, at offset 30, and mPad is not bound. The first three ids go with the path and the last
// three with the camera.
void Path_RockSack::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Rock Fall Direction", mTlv.mRockFallDirection);
    BindProperty(types, "X Velocity", mTlv.mXVelocity);
    BindProperty(types, "Y Velocity", mTlv.mYVelocity);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Rock Amount", mTlv.mRockAmount);

    AddResource(AnimId{805}, AddResourceTo::ePath);
    AddResource(AnimId{775}, AddResourceTo::ePath);
    AddResource(AnimId{788}, AddResourceTo::ePath);
    AddResource(AnimId{808}, AddResourceTo::eCamera);
    AddResource(AnimId{806}, AddResourceTo::eCamera);
    AddResource(AnimId{807}, AddResourceTo::eCamera);
}

// Binds three fields and leaves out mPad at offset 30. It adds no resources.
void Path_ZzzSpawner::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Zzz Delay", mTlv.mZzzDelay);
}

// Binds all four fields and adds eight path-scoped ids. Id 30 also appears in the Hask and
// HaskSpawner lists.
void Path_SecurityClaw::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Alarm Switch ID", mTlv.mAlarmSwitchId);
    BindProperty(types, "Alarm Duration", mTlv.mAlarmDuration);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);

    AddResource(AnimId{1}, AddResourceTo::ePath);
    AddResource(AnimId{2}, AddResourceTo::ePath);
    AddResource(AnimId{3}, AddResourceTo::ePath);
    AddResource(AnimId{30}, AddResourceTo::ePath);
    AddResource(AnimId{31}, AddResourceTo::ePath);
    AddResource(AnimId{21}, AddResourceTo::ePath);
    AddResource(AnimId{22}, AddResourceTo::ePath);
    AddResource(AnimId{23}, AddResourceTo::ePath);
}

// Binds six fields, at offsets 24 to 34 with no pad, and adds one path-scoped id.
void Path_SecurityDoor::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
    BindProperty(types, "X Position", mTlv.mXPosition);
    BindProperty(types, "Y Position", mTlv.mYPosition);

    AddResource(AnimId{816}, AddResourceTo::ePath);
}

// Binds the switch id and state ahead of the scale, matching the struct, where mScale sits at
// offset 28. mPad is not bound.
void Path_TimedMine::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID(Unused?)", mTlv.mSwitchId);
    BindProperty(types, "State", mTlv.mState);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Ticks Before Explosion", mTlv.mTicksBeforeExplosion);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

// Binds all 31 fields in struct order, ending with the 32-bit mDrobSpawnerSwitchId, and adds no
// resources. mStartState and mShootPossessedDrobs take their enum types from Path_Drob, so this
// class registers none of its own.
void Path_DrobSpawner::AddProperties(TypesCollectionBase& types)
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
    BindProperty(types, "unknown", mTlv.mUnknown);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
    BindProperty(types, "Chase Ixo When Spotted", mTlv.mChaseIxoWhenSpotted);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Panic Timeout", mTlv.mPanicTimeout);
    BindProperty(types, "Amount Of Panic Sounds (Unused?)", mTlv.mAmountOfPanicSounds);
    BindProperty(types, "Panic Sound Timeout (Unused?)", mTlv.mPanicSoundTimeout);
    BindProperty(types, "Stop Chase Delay", mTlv.mStopChaseDelay);
    BindProperty(types, "Time To Wait Before Chase", mTlv.mTimeToWaitBeforeChase);
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Alerted Listen Time", mTlv.mAlertedListenTime);
    BindProperty(types, "Percent Say What", mTlv.mPercentSayWhat);
    BindProperty(types, "Percent Beat Varnoki", mTlv.mPercentBeatVarnoki);
    BindProperty(types, "Talk To Ixo (Unused?)", mTlv.mTalkToIxo, false);
    BindProperty(types, "Don't Shoot (Unused?)", mTlv.mDontShoot);
    BindProperty(types, "Z Shoot Delay", mTlv.mZShootDelay);
    BindProperty(types, "Stay Awake", mTlv.mStayAwake);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Noise Wake Up Distance (Grids)", mTlv.mNoiseWakeUpDistance);
    BindProperty(types, "Drob Spawner Switch ID", mTlv.mDrobSpawnerSwitchId);
}

// Uses lowercase labels, "right" and "left", for values 0 and 1, unlike the capitalised labels of
// the similar direction enums in this file.
void Path_MotionDetector::AddTypes(TypesCollectionBase& types)
{
    using Direction = WN::Path_MotionDetector::InitialMoveDirection;
    types.AddEnum<Direction>("Enum_MotionDetectorInitialMoveDirection", {
        {Direction::eRight, "right"},
        {Direction::eLeft, "left"},
    });
}

// Binds nine fields and leaves out mPad at offset 42. Both animation ids load with the camera.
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

    AddResource(AnimId{795}, AddResourceTo::eCamera);
    AddResource(AnimId{796}, AddResourceTo::eCamera);
}

// Registers two enums in one hook. The first, TPageAbr, is backed by a single signed byte. The
// second, BgAnimSounds, has the non-contiguous values -1, 0, 1 and 40, so each value needs its own
// label.
void Path_BackgroundAnimation::AddTypes(TypesCollectionBase& types)
{
    // Value 0 is registered last, so the fallback is "blend_1".
    using Abr = WN::TPageAbr;
    types.AddEnum<Abr>("Enum_TPageAbr", {
        {Abr::eBlend_1, "blend_1"},
        {Abr::eBlend_2, "blend_2"},
        {Abr::eBlend_3, "blend_3"},
        {Abr::eBlend_0, "blend_0"},
    });
    using Sounds = WN::BgAnimSounds;
    // eNoneMinus1 and eNone0 are different stored values, -1 and 0, and get different labels even
    // though both name no sound.
    types.AddEnum<Sounds>("Enum_BgAnimSounds", {
        {Sounds::eNoneMinus1, "None -1"},
        {Sounds::eNone0, "None 0"},
        {Sounds::eFire, "Fire"},
        {Sounds::eFireIgnore, "Fire (ignore)"},
    });
}

// Binds the four data fields but not the pad byte at offset 29. mAnimationId is the only u16 field
// declared in the matching header.
void Path_BackgroundAnimation::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Animation ID", mTlv.mAnimationId);
    BindProperty(types, "Is Semi Trans", mTlv.mIsSemiTrans);
    BindProperty(types, "Semi Trans Mode", mTlv.mSemiTransMode);
    BindProperty(types, "Sound Effect", mTlv.mSoundEffect);
}

} // namespace WNTlvs
