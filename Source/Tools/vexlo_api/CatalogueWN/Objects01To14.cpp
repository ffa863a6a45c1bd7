/*
 * Registers the first-game object classes' own enumerations and binds their record fields to JSON
 * property labels. Each class's AddTypes registers value-name pairs on the type collection under
 * an "Enum_" name. AddProperties ties each label to a member of the class's record mTlv, and some
 * classes also list the animation resources they need. For each enumeration the order of the pairs
 * matters: a record value that no pair names is written as the first pair's name.
 */
#include "vexlo_api/CatalogueWN/Objects01To14.hpp"

namespace WNTlvs {

// Scale is registered first, so a scale value that no pair names reads back as "Full".
void Path_DoorFlame::AddTypes(TypesCollectionBase& types)
{
    using Scale = WN::Path_DoorFlame::Scale;
    types.AddEnum<Scale>("Enum_DoorFlame_Scale", {
        {Scale::eFull, "Full"},
        {Scale::eHalf, "Half"},
        {Scale::eHalfIgnore, "Half (ignore)"},
    });
    using Colour = WN::Path_DoorFlame::Colour;
    // A colour outside these four is written as "Unknown", the first pair, and is recorded in the
    // context as an unknown enumeration value.
    types.AddEnum<Colour>("Enum_DoorFlame_Colour", {
        {Colour::eUnknown, "Unknown"},
        {Colour::eRed, "Red"},
        {Colour::eGreen, "Green"},
        {Colour::eBlue, "Blue"},
    });
}

// Each label is the key of its value in an instance's "properties" object, so renaming a label
// changes what saved JSON must hold for the value to be read back.
void Path_DoorFlame::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Colour", mTlv.mColour);
}

// No AddTypes here, because every field is a number or uses an enumeration registered elsewhere.
void Path_ResetPath::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "clear_ids", mTlv.mClearIds);
    BindProperty(types, "from", mTlv.mFrom);
    BindProperty(types, "to", mTlv.mTo);
    BindProperty(types, "exclude", mTlv.mExclude);
    BindProperty(types, "clear_objects", mTlv.mClearObjects);
    BindProperty(types, "path", mTlv.mPath);
}

// The resources are listed in this order, and the tests compare the list in order. Each id must
// have a first-game row in the animation table, since import looks them up there.
void Path_BackgroundBruxxal::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale Percent", mTlv.mScalePercent);
    BindProperty(types, "pal_id", mTlv.mPalId);
    BindProperty(types, "target_id", mTlv.mTargetId);
    BindProperty(types, "voice_adjust", mTlv.mVoiceAdjust);

    AddResource(AnimId{608}, AddResourceTo::ePath);
    AddResource(AnimId{610}, AddResourceTo::ePath);
    AddResource(AnimId{611}, AddResourceTo::ePath);
    AddResource(AnimId{609}, AddResourceTo::ePath);
}

// The one property covers the only field. Any bytes after it that no field covers are kept as read
// but never reach JSON.
void Path_GasCountDown::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Start Switch ID", mTlv.mStartSwitchId);
}

void Path_Hoist::AddTypes(TypesCollectionBase& types)
{
    // Registered out of numeric order; the first pair is the fallback.
    using Type = WN::Path_Hoist::Type;
    // So the numerically later eNextEdge is the name written for a hoist type value that no pair
    // names.
    types.AddEnum<Type>("Enum_HoistType", {
        {Type::eNextEdge, "Next Edge"},
        {Type::eNextFloor, "Next Floor"},
        {Type::eOffScreen, "Off Screen"},
    });
    using GrabDirection = WN::Path_Hoist::GrabDirection;
    // Facing Any Direction is registered first and so is the fallback name for grab directions.
    types.AddEnum<GrabDirection>("Enum_HoistGrabDirection", {
        {GrabDirection::eFacingAnyDirection, "Facing Any Direction"},
        {GrabDirection::eFacingLeft, "Facing Left"},
        {GrabDirection::eFacingRight, "Facing Right"},
    });
}

void Path_Hoist::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Hoist Type", mTlv.mHoistType);
    BindProperty(types, "Grab Direction", mTlv.mGrabDirection);
    // The label stands with its parenthesis and question mark, and JSON must use exactly that key.
    BindProperty(types, "Switch ID (Unused?)", mTlv.mSwitchId);
}

void Path_ContinuePoint::AddTypes(TypesCollectionBase& types)
{
    using Direction = WN::Path_ContinuePoint::spawnDirection;
    // Only two directions are named, so any other value in a record is written as "Right" and
    // noted in the context.
    types.AddEnum<Direction>("Enum_ContinuePointSpawnDirection", {
        {Direction::eRight, "Right"},
        {Direction::eLeft, "Left"},
    });
}

void Path_ContinuePoint::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Zone Number", mTlv.mZoneNumber);
    BindProperty(types, "Clear From Id", mTlv.mClearFromId);
    BindProperty(types, "Clear To Id", mTlv.mClearToId);
    BindProperty(types, "Toov Restarts", mTlv.mToovRestarts);
    BindProperty(types, "Ixo Spawn Direction", mTlv.mIxoSpawnDirection);
}

void Path_Door::AddTypes(TypesCollectionBase& types)
{
    using States = WN::DoorStates;
    // The internal-only state is registered as well, so a record that holds it decodes to a name
    // and writes back to the same value.
    types.AddEnum<States>("Enum_DoorStates", {
        {States::eOpen, "Open"},
        {States::eClosed, "Closed"},
        {States::eHubDoorClosed, "Hub Door Closed"},
        {States::eClosing, "Closing (Internal Only)"},
    });
}

// Every byte of the door record that is not padding is bound here. A missing line would leave that
// field absent from JSON and zero in records written from JSON.
void Path_Door::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Level", mTlv.mLevel);
    BindProperty(types, "Path", mTlv.mPath);
    BindProperty(types, "Camera", mTlv.mCamera);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Door Number", mTlv.mDoorNumber);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Target Door Number", mTlv.mTargetDoorNumber);
    BindProperty(types, "Start State", mTlv.mStartState);
    BindProperty(types, "Door Closed", mTlv.mDoorClosed);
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
    BindProperty(types, "Wipe X Org (Unused?)", mTlv.mWipeXOrg);
    BindProperty(types, "Wipe Y Org (Unused?)", mTlv.mWipeYOrg);
    BindProperty(types, "Ixo Direction On Exit", mTlv.mIxoDirectionOnExit);
}

// The catalogue reaches this class by the name "PathTransition" as well as by its type id.
void Path_Change::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Level", mTlv.mLevel);
    BindProperty(types, "Path", mTlv.mPath);
    BindProperty(types, "Camera", mTlv.mCamera);
    BindProperty(types, "Movie", mTlv.mMovie);
    BindProperty(types, "Wipe", mTlv.mWipe);
    BindProperty(types, "Next Path Scale", mTlv.mNextPathScale);
}

void Path_Lever::AddTypes(TypesCollectionBase& types)
{
    using Sound = WN::LeverSoundType;
    // These pairs are used for both On Sound and Off Sound, so one registration covers two fields.
    types.AddEnum<Sound>("Enum_LeverSoundType", {
        {Sound::eNone, "None"},
        {Sound::eWell, "Well"},
        {Sound::eSwitchBellHammer, "Switch Bell Hammer"},
        {Sound::eDoor, "Door"},
        {Sound::eElectricWall, "Electric Wall"},
        {Sound::eSecurityOrb, "Security Orb"},
    });
    using Direction = WN::LeverSoundDirection;
    // Left And Right is the first pair and therefore the fallback name.
    types.AddEnum<Direction>("Enum_LeverSoundDirection", {
        {Direction::eLeftAndRight, "Left And Right"},
        {Direction::eLeft, "Left"},
        {Direction::eRight, "Right"},
    });
}

void Path_Lever::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "On Sound", mTlv.mOnSound);
    BindProperty(types, "Off Sound", mTlv.mOffSound);
    BindProperty(types, "Sound Direction", mTlv.mSoundDirection);
}

void Path_LightEffect::AddTypes(TypesCollectionBase& types)
{
    using Type = WN::Path_LightEffect::Type;
    // The first pair, Star, is what a light type outside these six is written as.
    types.AddEnum<Type>("Enum_LightType", {
        {Type::eStar, "Star"},
        {Type::eGoldGlow, "Gold Glow"},
        {Type::eGreenGlow, "Green Glow"},
        {Type::eFlintGlow, "Flint Glow"},
        {Type::eRedGreenDoorLight, "RedGreen Door Light"},
        {Type::eRedGreenHubLight, "RedGreen Hub Light"},
    });
}

// Type uses Enum_LightType above, and the other three fields are bound without their own
// enumeration here.
void Path_LightEffect::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Type", mTlv.mType);
    BindProperty(types, "Size", mTlv.mSize);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Direction", mTlv.mDirection);
}

} // namespace WNTlvs
