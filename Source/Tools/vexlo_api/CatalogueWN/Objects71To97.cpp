/*
 * Describes a further block of first-game records, from Preloader to SwitchStateBooleanLogic,
 * through the same two hooks. AddTypes registers nested or namespace-level enums as value and
 * label lists. AddProperties binds each mTlv field to a display label. Several records bind only
 * one to three fields and add nothing else. HoneySack, SlingVarnoki, MeatSack, Bees, ZBall and
 * Skivvane also queue animation ids, each scoped to the camera or to the path.
 */
#include "vexlo_api/CatalogueWN/Objects71To97.hpp"

namespace WNTlvs {

// A single-field record: only the unload flag is exposed.
void Path_Preloader::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Unload Cams ASAP", mTlv.mUnloadCamsAsap);
}

void Path_Pulley::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
}

// Binds level, path and camera as three separate fields, so a destination appears in the editor as
// three values rather than one.
void Path_VarnokiPathTrans::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Level", mTlv.mLevel);
    BindProperty(types, "Path", mTlv.mPath);
    BindProperty(types, "Camera", mTlv.mCamera);
}

void Path_IxoStart::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
}

// Registers the Direction enum nested in Path_LiftVarnoki. It has the same labels as the other
// right/left enums but is a separate type with its own key.
void Path_LiftVarnoki::AddTypes(TypesCollectionBase& types)
{
    using Direction = WN::Path_LiftVarnoki::Direction;
    types.AddEnum<Direction>("Enum_LiftVarnokiDirection", {
        {Direction::eRight, "Right"},
        {Direction::eLeft, "Left"},
    });
}

// Binds seven fields and adds no animation ids.
void Path_LiftVarnoki::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "How Far To Walk", mTlv.mHowFarToWalk);
    BindProperty(types, "Lift Switch ID", mTlv.mLiftSwitchId);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Give Password", mTlv.mGivePassword);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
}

// Four ids load with the camera and one, 636, with the path. Path_Bees adds the same id 636 with
// the path.
void Path_HoneySack::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Chase Time", mTlv.mChaseTime);
    BindProperty(types, "Scale", mTlv.mScale);

    AddResource(AnimId{784}, AddResourceTo::eCamera);
    AddResource(AnimId{785}, AddResourceTo::eCamera);
    AddResource(AnimId{783}, AddResourceTo::eCamera);
    AddResource(AnimId{786}, AddResourceTo::eCamera);
    AddResource(AnimId{636}, AddResourceTo::ePath);
}

// All six animation ids are camera-scoped; none load with the path.
void Path_SlingVarnoki::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Don't Whistle Password", mTlv.mDontWhistlePassword);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);

    AddResource(AnimId{285}, AddResourceTo::eCamera);
    AddResource(AnimId{289}, AddResourceTo::eCamera);
    AddResource(AnimId{284}, AddResourceTo::eCamera);
    AddResource(AnimId{288}, AddResourceTo::eCamera);
    AddResource(AnimId{287}, AddResourceTo::eCamera);
    AddResource(AnimId{286}, AddResourceTo::eCamera);
}

// Registers the three movement values of the enum nested in Path_BeeSwarmHole.
void Path_BeeSwarmHole::AddTypes(TypesCollectionBase& types)
{
    using Movement = WN::Path_BeeSwarmHole::MovementType;
    types.AddEnum<Movement>("Enum_BeeSwarmHoleMovementType", {
        {Movement::eHover, "Hover"},
        {Movement::eAttack, "Attack"},
        {Movement::eFollowPath, "Follow Path"},
    });
}

// Binds eight fields and adds no resources, although Path_Bees, which also binds a chase time and
// a speed, adds one.
void Path_BeeSwarmHole::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "what_to_spawn", mTlv.mWhatToSpawn);
    BindProperty(types, "Start Interval", mTlv.mStartInterval);
    BindProperty(types, "Fall Switch ID", mTlv.mFallSwitchId);
    BindProperty(types, "Movement Type", mTlv.mMovementType);
    BindProperty(types, "Bees Amount", mTlv.mBeesAmount);
    BindProperty(types, "Chase Time", mTlv.mChaseTime);
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Scale (Unused?)", mTlv.mScale);
}

// Has the same shape as RockSack: direction, velocities, scale and amount. It adds the same three
// path-scoped ids, 805, 775 and 788, then two camera-scoped ids of its own.
void Path_MeatSack::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Meat Fall Direction", mTlv.mMeatFallDirection);
    BindProperty(types, "X Velocity", mTlv.mXVelocity);
    BindProperty(types, "Y Velocity", mTlv.mYVelocity);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Amount Of Meat", mTlv.mAmountOfMeat);

    AddResource(AnimId{805}, AddResourceTo::ePath);
    AddResource(AnimId{775}, AddResourceTo::ePath);
    AddResource(AnimId{788}, AddResourceTo::ePath);
    AddResource(AnimId{790}, AddResourceTo::eCamera);
    AddResource(AnimId{789}, AddResourceTo::eCamera);
}

// Binds five fields and adds no resources.
void Path_RollingBall::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Roll Direction", mTlv.mRollDirection);
    BindProperty(types, "Release Switch ID", mTlv.mReleaseSwitchId);
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Acceleration", mTlv.mAcceleration);
}

// Binds two separate switch ids, one for the stopper and one for the ball, plus scale and
// direction.
void Path_RollingBallStopper::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Stopper Switch ID", mTlv.mStopperSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Ball Switch ID", mTlv.mBallSwitchId);
    BindProperty(types, "Direction", mTlv.mDirection);
}

// Binds six fields and adds one path-scoped id, 636, which HoneySack also lists.
void Path_Bees::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Swarm Size", mTlv.mSwarmSize);
    BindProperty(types, "Chase Time", mTlv.mChaseTime);
    BindProperty(types, "Speed", mTlv.mSpeed);
    BindProperty(types, "Disable Resources", mTlv.mDisableResources);
    BindProperty(types, "Amount Of Bees", mTlv.mAmountOfBees);

    AddResource(AnimId{636}, AddResourceTo::ePath);
}

// Registers both enums nested in Path_ZBall, StartPos and Speed, each under its own key.
void Path_ZBall::AddTypes(TypesCollectionBase& types)
{
    using StartPos = WN::Path_ZBall::StartPos;
    types.AddEnum<StartPos>("Enum_ZBallStartPos", {
        {StartPos::eCenter, "Center"},
        {StartPos::eOut, "Out"},
        {StartPos::eIn, "In"},
    });
    using Speed = WN::Path_ZBall::Speed;
    types.AddEnum<Speed>("Enum_ZBallSpeed", {
        {Speed::eNormal, "Normal"},
        {Speed::eFast, "Fast"},
        {Speed::eSlow, "Slow"},
    });
}

// Adds five animation ids, all camera-scoped.
void Path_ZBall::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Start Position", mTlv.mStartPosition);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Speed", mTlv.mSpeed);

    AddResource(AnimId{835}, AddResourceTo::eCamera);
    AddResource(AnimId{836}, AddResourceTo::eCamera);
    AddResource(AnimId{837}, AddResourceTo::eCamera);
    AddResource(AnimId{39}, AddResourceTo::eCamera);
    AddResource(AnimId{38}, AddResourceTo::eCamera);
}

// FootSwitchTriggerBy is declared directly in WN. Its key is spelled "Enum_FootSwitchTriggeredBy",
// so searches for it need the key string, not the type name.
void Path_FootSwitch::AddTypes(TypesCollectionBase& types)
{
    using TriggerBy = WN::FootSwitchTriggerBy;
    types.AddEnum<TriggerBy>("Enum_FootSwitchTriggeredBy", {
        {TriggerBy::eIxo, "Ixo"},
        {TriggerBy::eAnyone, "Anyone"},
    });
}

void Path_FootSwitch::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "Triggered By", mTlv.mTriggeredBy);
}

// Binds ten fields and adds one path-scoped id.
void Path_Skivvane::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Enter From Web", mTlv.mEnterFromWeb);
    BindProperty(types, "Alone - Chase Delay", mTlv.mAloneChaseDelay);
    BindProperty(types, "Surprise Web Delay", mTlv.mSurpriseWebDelay);
    BindProperty(types, "Meat Eating Time", mTlv.mMeatEatingTime);
    BindProperty(types, "Group - Chase Delay", mTlv.mGroupChaseDelay);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Surprise Web Switch ID", mTlv.mSurpriseWebSwitchId);
    BindProperty(types, "Hiss Before Attack", mTlv.mHissBeforeAttack);
    BindProperty(types, "Delete When Far Away", mTlv.mDeleteWhenFarAway);

    AddResource(AnimId{390}, AddResourceTo::ePath);
}

void Path_Honey::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "State", mTlv.mState);
    BindProperty(types, "Scale", mTlv.mScale);
}

// Binds scale plus three camera destinations, each as a level, path and camera triple in that
// order, ten labels in all.
void Path_HandStone::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Camera 1 Level", mTlv.mCamera1Level);
    BindProperty(types, "Camera 1 Path", mTlv.mCamera1Path);
    BindProperty(types, "Camera 1 Camera", mTlv.mCamera1Camera);
    BindProperty(types, "Camera 2 Level", mTlv.mCamera2Level);
    BindProperty(types, "Camera 2 Path", mTlv.mCamera2Path);
    BindProperty(types, "Camera 2 Camera", mTlv.mCamera2Camera);
    BindProperty(types, "Camera 3 Level", mTlv.mCamera3Level);
    BindProperty(types, "Camera 3 Path", mTlv.mCamera3Path);
    BindProperty(types, "Camera 3 Camera", mTlv.mCamera3Camera);
}

// Registers the two BellsongTypes values, Whistle and Chimes.
void Path_BellsongStone::AddTypes(TypesCollectionBase& types)
{
    using Types = WN::BellsongTypes;
    types.AddEnum<Types>("Enum_BellsongTypes", {
        {Types::eWhistle, "Whistle"},
        {Types::eChimes, "Chimes"},
    });
}

void Path_BellsongStone::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Type", mTlv.mType);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
}

void Path_MovieStone::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "FMV ID", mTlv.mFmvId);
    BindProperty(types, "Scale", mTlv.mScale);
}

// Each label states how the two input switches combine, for example "1 On And 2 Off".
void Path_SwitchStateBooleanLogic::AddTypes(TypesCollectionBase& types)
{
    using Operator = WN::BooleanOperatorType;
    types.AddEnum<Operator>("Enum_BooleanOperatorType", {
        {Operator::eAllOn, "All On"},
        {Operator::e1OnAnd2Off, "1 On And 2 Off"},
        {Operator::e1Or2On, "1 Or 2 On"},
        {Operator::e1OnOr2Off, "1 On Or 2 Off"},
    });
}

// Binds two input switch ids, one output switch id and the operator that decides the output from
// the inputs.
void Path_SwitchStateBooleanLogic::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Input Switch ID 1", mTlv.mInputSwitchId1);
    BindProperty(types, "Input Switch ID 2", mTlv.mInputSwitchId2);
    BindProperty(types, "Output Switch ID", mTlv.mOutputSwitchId);
    BindProperty(types, "Operator", mTlv.mOperator);
}

} // namespace WNTlvs
