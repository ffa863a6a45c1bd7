/*
 * Defines AddTypes and AddProperties for first-game object types 15 to 38. Each AddTypes passes
 * the type collection an enum's registered name and a table pairing every enumerator with a
 * display label. Each AddProperties binds fields of the record held in mTlv under display labels
 * through BindProperty. Some AddProperties also call AddResource with animation ids, attaching
 * each id either to the camera or to the path; these calls run for every instance regardless of
 * field values. StartController and InvisibleZone, whose records have no fields past the header,
 * have no definitions here.
 */
#include "vexlo_api/CatalogueWN/Objects15To38.hpp"

namespace WNTlvs {

// Every enumerator of ElectricWallStartState appears in this table. An enumerator added to the
// enum gets no label unless it is added here as well.
void Path_ElectricWall::AddTypes(TypesCollectionBase& types)
{
    using StartState = WN::ElectricWallStartState;
    types.AddEnum<StartState>("Enum_ElectricWallStartState", {
        {StartState::eOff, "Off"},
        {StartState::eOn, "On"},
    });
}

void Path_ElectricWall::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Start State", mTlv.mStartState);

    // This resource is added unconditionally after the bindings and is attached at camera level.
    AddResource(AnimId{755}, AddResourceTo::eCamera);
}

void Path_ContinueZone::AddProperties(TypesCollectionBase& types)
{
    // Here mZoneNumber is 32 bits wide, whereas Path_ContinuePoint's field of the same name is 16
    // bits; BindProperty is called the same way for both.
    BindProperty(types, "Zone Number", mTlv.mZoneNumber);
}

// Path_Edge::GrabDirection is a nested type, so it needs its own registration even though
// Path_Hoist::GrabDirection has the same three values.
void Path_Edge::AddTypes(TypesCollectionBase& types)
{
    using GrabDirection = WN::Path_Edge::GrabDirection;
    types.AddEnum<GrabDirection>("Enum_EdgeGrabDirection", {
        {GrabDirection::eFacingLeft, "Facing Left"},
        {GrabDirection::eFacingRight, "Facing Right"},
        {GrabDirection::eFacingAnyDirection, "Facing Any Direction"},
    });
}

void Path_Edge::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Grab Direction", mTlv.mGrabDirection);
    BindProperty(types, "Can Grab", mTlv.mCanGrab);
}

// Binds the thirteen fields after the header and leaves out only mPad.
void Path_WellLocal::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    // This is the only WellLocal binding that passes false as a fourth argument; Path_WellExpress
    // binds its own Other Well ID without it.
    BindProperty(types, "Other Well ID", mTlv.mOtherWellId, false);
    BindProperty(types, "Animation ID", mTlv.mAnimationId);
    BindProperty(types, "Exit X", mTlv.mExitX);
    BindProperty(types, "Exit Y", mTlv.mExitY);
    BindProperty(types, "Disabled XPos", mTlv.mDisabledXPos);
    BindProperty(types, "Disabled YPos", mTlv.mDisabledYPos);
    BindProperty(types, "Enabled XPos", mTlv.mEnabledXPos);
    BindProperty(types, "Enabled YPos", mTlv.mEnabledYPos);
    BindProperty(types, "Emit Leaves", mTlv.mEmitLeaves);
    BindProperty(types, "Leaf X", mTlv.mLeafX);
    BindProperty(types, "Leaf Y", mTlv.mLeafY);
}

// Binds all eighteen fields after the header in declaration order. The Off group and the On group
// each carry a level, a path, a camera and a well id.
void Path_WellExpress::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Other Well ID", mTlv.mOtherWellId);
    BindProperty(types, "Animation ID", mTlv.mAnimationId);
    BindProperty(types, "Exit X", mTlv.mExitX);
    BindProperty(types, "Exit Y", mTlv.mExitY);
    BindProperty(types, "Off Level", mTlv.mOffLevel);
    BindProperty(types, "Off Path", mTlv.mOffPath);
    BindProperty(types, "Off Camera", mTlv.mOffCamera);
    BindProperty(types, "Off Other Well ID", mTlv.mOffOtherWellId);
    BindProperty(types, "On Level", mTlv.mOnLevel);
    BindProperty(types, "On Path", mTlv.mOnPath);
    BindProperty(types, "On Camera", mTlv.mOnCamera);
    BindProperty(types, "On Other Well ID", mTlv.mOnOtherWellId);
    BindProperty(types, "Emit Leaves", mTlv.mEmitLeaves);
    BindProperty(types, "Leaf X", mTlv.mLeafX);
    BindProperty(types, "Leaf Y", mTlv.mLeafY);
    BindProperty(types, "Movie ID", mTlv.mMovieId);
}

// The registered name Enum_StopDirection has no record prefix, unlike Enum_EdgeGrabDirection.
void Path_EnemyStopper::AddTypes(TypesCollectionBase& types)
{
    using StopDirection = WN::Path_EnemyStopper::StopDirection;
    types.AddEnum<StopDirection>("Enum_StopDirection", {
        {StopDirection::eLeft, "Left"},
        {StopDirection::eRight, "Right"},
        {StopDirection::eBoth, "Both"},
    });
}

void Path_EnemyStopper::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Stop Direction", mTlv.mStopDirection);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
}

// Binds all 31 fields after the header in declaration order, leaving out mPad. Labels marked
// "(Unused?)" are label text only, and those fields are still bound.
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
    // This is the only Drob binding that passes false as a fourth argument.
    BindProperty(types, "Talk To Ixo (Unused?)", mTlv.mTalkToIxo, false);
    BindProperty(types, "Don't Shoot (Unused?)", mTlv.mDontShoot);
    BindProperty(types, "Z Shoot Delay", mTlv.mZShootDelay);
    BindProperty(types, "Stay Awake", mTlv.mStayAwake);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Noise Wake Up Distance (Grids)", mTlv.mNoiseWakeUpDistance);
    BindProperty(types, "Drob Spawner Switch ID", mTlv.mDrobSpawnerSwitchId);
}

// Unlike the other methods here, every field is bound with false and a lowercase label. mSetValue
// is this record's one 32-bit field.
void Path_DeathDrop::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "animation", mTlv.mAnimation, false);
    BindProperty(types, "sound", mTlv.mSound, false);
    BindProperty(types, "id", mTlv.mId, false);
    BindProperty(types, "action", mTlv.mAction, false);
    BindProperty(types, "set_value", mTlv.mSetValue, false);
}

// DrobLeftBound, DrobRightBound and DrobPersist bind the same two fields under the same labels,
// matching their identical 28-byte records.
void Path_DrobLeftBound::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Drob ID", mTlv.mDrobId);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

void Path_DrobRightBound::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Drob ID", mTlv.mDrobId);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

void Path_DrobPersist::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Drob ID", mTlv.mDrobId);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

// After its two fields, it adds eight animation ids, all at path level, for every SecurityOrb.
void Path_SecurityOrb::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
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

void Path_FallingItem::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Fall Interval", mTlv.mFallInterval);
    BindProperty(types, "Max Falling Items", mTlv.mMaxFallingItems);
    BindProperty(types, "Reset Switch ID After Use", mTlv.mResetSwitchIdAfterUse);
}

void Path_Mine::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Num Patterns (Unused?)", mTlv.mNumPatterns, false);
    BindProperty(types, "Pattern (Unused?)", mTlv.mPattern, false);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Persist Offscreen", mTlv.mPersistOffscreen);
}

void Path_Dove::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Dove Count", mTlv.mDoveCount);
    BindProperty(types, "Pixel Perfect", mTlv.mPixelPerfect);
    BindProperty(types, "Scale", mTlv.mScale);
}

// Registered as UXBStartState, without the Enum_ prefix that the other registrations in this file
// use. The values also run the other way from ElectricWall's: here 0 is labelled On and 1 is
// labelled Off.
void Path_UXB::AddTypes(TypesCollectionBase& types)
{
    using StartState = WN::UXBStartState;
    types.AddEnum<StartState>("UXBStartState", {
        {StartState::eOn, "On"},
        {StartState::eOff, "Off"},
    });
}

void Path_UXB::AddProperties(TypesCollectionBase& types)
{
    // The limit of 4 appears only in the label; nothing in this method clamps mPatternLength.
    BindProperty(types, "Pattern Length (Max 4)", mTlv.mPatternLength);
    BindProperty(types, "Pattern", mTlv.mPattern);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Start State", mTlv.mStartState);
    // Here mDisabledResources is an s32, while the Drob-related records use a u16.
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

void Path_HintFly::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Message ID", mTlv.mMessageId);

    // Adds one animation at camera level for every HintFly.
    AddResource(AnimId{780}, AddResourceTo::eCamera);
}

void Path_Bat::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Ticks Before Moving", mTlv.mTicksBeforeMoving);
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Attack Duration", mTlv.mAttackDuration);
}

void Path_ShadowZone::AddTypes(TypesCollectionBase& types)
{
    using Scale = WN::ShadowZoneScale;
    // These values differ from Path_DoorFlame::Scale. Both use 1 for half, but here 0 means both
    // and 2 means full, while there 0 means full.
    types.AddEnum<Scale>("Enum_ShadowZoneScale", {
        {Scale::eBoth, "both"},
        {Scale::eHalf, "half"},
        {Scale::eFull, "full"},
    });
}

// Binds seven fields; mPad is not bound.
void Path_ShadowZone::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Centre W", mTlv.mCentreW);
    BindProperty(types, "Centre H", mTlv.mCentreH);
    // R, G and B pass true and a type name as extra arguments, making them the only bindings in
    // this file that name a type.
    BindProperty(types, "R", mTlv.mR, true, "RGB_R_Half_FP");
    BindProperty(types, "G", mTlv.mG, true, "RGB_G_Half_FP");
    BindProperty(types, "B", mTlv.mB, true, "RGB_B_Half_FP");
    BindProperty(types, "ID (Unused?)", mTlv.mId);
    BindProperty(types, "Scale", mTlv.mScale);
}

// Adds two animation ids at camera level and two at path level, for every BellHammer.
void Path_BellHammer::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Direction", mTlv.mDirection);

    AddResource(AnimId{612}, AddResourceTo::eCamera);
    AddResource(AnimId{613}, AddResourceTo::eCamera);
    AddResource(AnimId{628}, AddResourceTo::ePath);
    AddResource(AnimId{615}, AddResourceTo::ePath);
}

// The four target ids are separate record fields, so they are bound one by one as ID 1 to ID 4.
void Path_TimerTrigger::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Source Switch ID", mTlv.mSourceSwitchId);
    BindProperty(types, "Trigger Interval", mTlv.mTriggerInterval);
    BindProperty(types, "ID 1", mTlv.mId1);
    BindProperty(types, "ID 2", mTlv.mId2);
    BindProperty(types, "ID 3", mTlv.mId3);
    BindProperty(types, "ID 4", mTlv.mId4);
}

// One AddTypes registers both PullRing enums, each under its own name.
void Path_PullRingRope::AddTypes(TypesCollectionBase& types)
{
    using Sound = WN::PullRingSwitchSound;
    types.AddEnum<Sound>("Enum_PullRingSwitchSound", {
        {Sound::eNone, "None"},
        {Sound::eWellExit, "WellExit"},
        {Sound::eRingBellHammer, "RingBellHammer"},
        {Sound::eDoorEffect, "DoorEffect"},
    });
    using Direction = WN::PullRingSoundDirection;
    types.AddEnum<Direction>("Enum_PullRingSoundDirection", {
        {Direction::eBoth, "Both"},
        {Direction::eLeft, "Left"},
        {Direction::eRight, "Right"},
    });
}

// Binds seven fields and leaves out mPad.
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

} // namespace WNTlvs
