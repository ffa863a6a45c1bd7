/*
 * Supplies the editor-facing description of the object records declared in the matching header,
 * for the eleven classes there that declare AddProperties. AddTypes passes each enum declared in
 * the header to AddEnum, with a name string and one label for each enumerator. AddProperties calls
 * BindProperty once per record field, in the struct's field order, with a label and a reference
 * into mTlv. mBase and the mPad fields are never bound, and classes whose records hold only mBase
 * get no definitions here. MeatSaw is the only class that also calls AddResource.
 */
#include "vexlo_api/CatalogueWN/Objects39To53.hpp"

namespace WNTlvs {

void Path_MusicTrigger::AddTypes(TypesCollectionBase& types)
{
    // The trigger comes first although the record holds the music type first.
    using TriggeredBy = WN::TriggeredBy;
    // Every AddEnum list in this file names each enumerator of its enum exactly once, so an
    // enumerator added in the header needs a matching pair here to keep the list complete.
    types.AddEnum<TriggeredBy>("Enum_MusicTriggeredBy", {
        {TriggeredBy::eTimer, "Timer"},
        {TriggeredBy::eTouching, "Touching"},
        {TriggeredBy::eSwitchId, "Switch ID"},
        {TriggeredBy::eUnknown, "Unknown"},
    });
    using MusicType = WN::MusicTriggerMusicType;
    // The seven labels cover eDrumAmbience (0) through eSecretAreaShort (6), which are all the
    // named values mMusicType can hold.
    types.AddEnum<MusicType>("Enum_MusicTriggeredMusicType", {
        {MusicType::eDrumAmbience, "Drum Ambience"},
        {MusicType::eDeathDrumShort, "Death Drum Short"},
        {MusicType::eSecretAreaLong, "Secret Area Long"},
        {MusicType::eSoftChase, "Soft Chase"},
        {MusicType::eIntenseChase, "Intense Chase"},
        {MusicType::eChime, "Chime"},
        {MusicType::eSecretAreaShort, "Secret Area Short"},
    });
}

void Path_MusicTrigger::AddProperties(TypesCollectionBase& types)
{
    // Music Type and Triggered By bind fields whose types are the two enums passed to AddEnum
    // above; Switch ID and Music Delay are plain s16.
    BindProperty(types, "Music Type", mTlv.mMusicType);
    BindProperty(types, "Triggered By", mTlv.mTriggeredBy);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Music Delay", mTlv.mMusicDelay);
}

void Path_ToovPathTrans::AddProperties(TypesCollectionBase& types)
{
    // mLevel is a LevelIds value, a type that has no AddEnum call in this file; Path and Camera
    // are plain s16.
    BindProperty(types, "Level", mTlv.mLevel);
    BindProperty(types, "Path", mTlv.mPath);
    BindProperty(types, "Camera", mTlv.mCamera);
}

void Path_LiftPoint::AddTypes(TypesCollectionBase& types)
{
    using StopType = WN::LiftPointStopType;
    // Only mLiftPointStopType uses this enum; mLiftType, the s16 just before it, is bound as a
    // plain number.
    types.AddEnum<StopType>("Enum_LiftPointStopType", {
        {StopType::eTopFloor, "Top Floor"},
        {StopType::eBottomFloor, "Bottom Floor"},
        {StopType::eMiddleFloor, "Middle Floor"},
        {StopType::eMiddleLockFloor, "Middle Lock Floor"},
        {StopType::eStartPointOnly, "Start Point Only"},
    });
}

void Path_LiftPoint::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Lift Point ID", mTlv.mLiftPointId);
    BindProperty(types, "Start Point", mTlv.mStartPoint);
    BindProperty(types, "Lift Type (Unused?)", mTlv.mLiftType);
    BindProperty(types, "Lift Point Stop Type", mTlv.mLiftPointStopType);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Ignore Lift Mover", mTlv.mIgnoreLiftMover);
}

void Path_MovingBomb::AddProperties(TypesCollectionBase& types)
{
    // MovingBomb and MovingBombStopper declare no enum of their own, so their classes have no
    // AddTypes; every field here is s16, Choice_short or Scale_short.
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Triggered By Alarm", mTlv.mTriggeredByAlarm);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Max Rise", mTlv.mMaxRise);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Start Speed", mTlv.mStartSpeed);
    BindProperty(types, "Persist Offscreen", mTlv.mPersistOffscreen);
}

void Path_MovingBombStopper::AddProperties(TypesCollectionBase& types)
{
    // Min Delay and Max Delay are bound as two independent s16 values, and nothing in this method
    // checks that the minimum is not above the maximum.
    BindProperty(types, "Min Delay", mTlv.mMinDelay);
    BindProperty(types, "Max Delay", mTlv.mMaxDelay);
}

void Path_RingVarnoki::AddTypes(TypesCollectionBase& types)
{
    using MustFace = WN::Path_RingVarnoki::MustFaceVrn;
    types.AddEnum<MustFace>("Enum_RingVarnoki_MustFaceVrn", {
        {MustFace::eYes, "Yes"},
        {MustFace::eNo, "No"},
    });
}

void Path_RingVarnoki::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Ixo Must Face Varnoki", mTlv.mIxoMustFaceVarnoki);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Give Password", mTlv.mGivePassword);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "Ring And Angry Varnoki Timeout", mTlv.mRingAndAngryVarnokiTimeout);
    BindProperty(types, "Give Ring Without Password", mTlv.mGiveRingWithoutPassword);
}

void Path_MeatSaw::AddTypes(TypesCollectionBase& types)
{
    using Type = WN::Path_MeatSaw::Type;
    types.AddEnum<Type>("Enum_MeatSawType", {
        {Type::eAutomaticPersistOffscreen, "Automatic Persist Offscreen"},
        {Type::eAutomatic, "Automatic"},
        {Type::eSwitchId, "Switch ID"},
    });
    using StartState = WN::Path_MeatSaw::StartState;
    types.AddEnum<StartState>("Enum_MeatSawStartState", {
        {StartState::eOff, "Off"},
        {StartState::eOn, "On"},
    });
}

void Path_MeatSaw::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    // Switch mode and automatic mode each have their own pair of minimum and maximum off times, at
    // offsets 26/28 and 42/44; as with the other pairs, nothing here orders the minimum against
    // the maximum.
    BindProperty(types, "Switch Min Time Off", mTlv.mSwitchMinTimeOff);
    BindProperty(types, "Switch Max Time Off", mTlv.mSwitchMaxTimeOff);
    BindProperty(types, "Max Rise Time", mTlv.mMaxRiseTime);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Type", mTlv.mType);
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Start State", mTlv.mStartState);
    BindProperty(types, "Off Speed", mTlv.mOffSpeed);
    BindProperty(types, "Automatic Min Time Off", mTlv.mAutomaticMinTimeOff);
    BindProperty(types, "Automatic Max Time Off", mTlv.mAutomaticMaxTimeOff);
    BindProperty(types, "Initial Position", mTlv.mInitialPosition);

    // Each call passes an AnimId built from a bare number, together with AddResourceTo::ePath; no
    // other class in this file calls AddResource.
    AddResource(AnimId{793}, AddResourceTo::ePath);
    AddResource(AnimId{791}, AddResourceTo::ePath);
    AddResource(AnimId{792}, AddResourceTo::ePath);
}

void Path_LCDScreen::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Message 1 ID", mTlv.mMessage1Id);
    BindProperty(types, "Random Message Min ID", mTlv.mRandomMessageMinId);
    BindProperty(types, "Random Message Max ID", mTlv.mRandomMessageMaxId);
}

void Path_InvisibleSwitch::AddTypes(TypesCollectionBase& types)
{
    using Scale = WN::InvisibleSwitchScale;
    // eAny (2) follows Half and Full; this scale enum belongs to InvisibleSwitch alone, while the
    // other records here use Scale_short.
    types.AddEnum<Scale>("Enum_InvisibleSwitchScale", {
        {Scale::eHalf, "Half"},
        {Scale::eFull, "Full"},
        {Scale::eAny, "Any"},
    });
}

void Path_InvisibleSwitch::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Action", mTlv.mAction);
    // Delay binds the u16 field, so unlike the other numbers bound in this file its value cannot
    // be negative.
    BindProperty(types, "Delay", mTlv.mDelay);
    BindProperty(types, "Set Off Alarm", mTlv.mSetOffAlarm);
    BindProperty(types, "Scale", mTlv.mScale);
}

void Path_TrapDoor::AddTypes(TypesCollectionBase& types)
{
    using StartState = WN::Path_TrapDoor::StartState;
    types.AddEnum<StartState>("Enum_TrapDoorStartState", {
        {StartState::eOpen, "Open"},
        {StartState::eClosed, "Closed"},
    });
}

void Path_TrapDoor::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Start State", mTlv.mStartState);
    BindProperty(types, "Self Closing", mTlv.mSelfClosing);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Dest Level (Unused?)", mTlv.mDestLevel);
    BindProperty(types, "Direction", mTlv.mDirection);
    BindProperty(types, "X Offset", mTlv.mXOffset);
}

void Path_BirdPortal::AddTypes(TypesCollectionBase& types)
{
    using Side = WN::PortalSide;
    // Two sides only: eRight is 0 and eLeft is 1, so a zeroed mEnterSide means Right.
    types.AddEnum<Side>("Enum_PortalSide", {
        {Side::eRight, "Right"},
        {Side::eLeft, "Left"},
    });
    using Type = WN::PortalType;
    types.AddEnum<Type>("Enum_PortalType", {
        {Type::eIxo, "Ixo"},
        {Type::eWorker, "Worker"},
        {Type::eVonderax, "Vonderax"},
        {Type::eVarnokiTeleport, "Varnoki Teleport"},
    });
}

void Path_BirdPortal::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Enter Side", mTlv.mEnterSide);
    // Level Destination binds a LevelIds field, just as ToovPathTrans does for Level.
    BindProperty(types, "Level Destination", mTlv.mLevelDestination);
    BindProperty(types, "Path Destination", mTlv.mPathDestination);
    BindProperty(types, "Camera Destination", mTlv.mCameraDestination);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Movie ID", mTlv.mMovieId);
    BindProperty(types, "Portal Type", mTlv.mPortalType);
    BindProperty(types, "Varnoki Amount For Vonderax", mTlv.mVarnokiAmountForVonderax);
}

} // namespace WNTlvs
