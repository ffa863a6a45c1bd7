/*
 * Builds the second game's catalogue of object classes and enumerations, then hands creation and
 * export requests to the factory member. The constructor registers every object class through
 * mFactory and then the shared enumerations through AddEnum. Every registration receives the
 * collection itself, so the classes and the enumerations end up on the same object that later
 * creates objects. Objects are created either by class name or by type id, with or without a level
 * record to read from. The whole catalogue can also be written into a JSON array. Because
 * AddTZTypes runs in the constructor, these methods only ever work on a filled catalogue.
 */
#include "vexlo_api/CatalogueTZ/TypesCollectionTZ.hpp"

#include "vexlo_api/CatalogueTZ/LineTypes.hpp"
#include "vexlo_api/CatalogueTZ/ObjectsCrawlingDrobToTimedMine.hpp"
#include "vexlo_api/CatalogueTZ/ObjectsHoistToWellExpress.hpp"
#include "vexlo_api/CatalogueTZ/ObjectsMineToSecurityDoor.hpp"
#include "vexlo_api/CatalogueTZ/ObjectsSlamDoorToDrill.hpp"
#include "vexlo_api/CatalogueTZ/SharedEnumsTZ.hpp"
#include "vexlo_api/Model/SharedEnums.hpp"
#include "ZentorLibTZ/LevelIds.hpp"

namespace VexloAPI {

// Fills the catalogue during construction, so the creation and export methods below never work on
// an empty one.
TypesCollectionTZ::TypesCollectionTZ()
{
    AddTZTypes();
}

// The class order here matches the order in which the record headers declare their structs. The
// SlamDoor-to-Drill run and the Mine-to-SecurityDoor run each follow their header exactly.
void TypesCollectionTZ::AddTZTypes()
{
    // The object classes in registration order; each registers its own enumerations.
    mFactory.DoRegisterType<TZTlvs::Path_Hoist>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Lever>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Door>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_LCDStatusBoard>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_BirdPortal>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Varnoki>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ElectricWall>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_BoomMachine>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Drob>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Gromel>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_EnemyStopper>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Teleporter>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_UXB>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_LCDScreen>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Edge>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_StatusLight>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ShadowZone>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_WorkWheel>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MusicTrigger>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_IxoStart>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_SoftLanding>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_WellExpress>(*this);
    // Starts the run declared in the SlamDoor-to-Drill record header. It goes through Path_Drill
    // at the end of that header, in the same order.
    mFactory.DoRegisterType<TZTlvs::Path_SlamDoor>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_HandStone>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_LaughingGas>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_InvisibleSwitch>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Water>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_GasEmitter>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_BackgroundAnimation>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_LiftPoint>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_PullRingRope>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MultiSwitchController>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_SecurityOrb>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_InvisibleZone>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ContinuePoint>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_WheelSyncer>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_LevelLoader>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Pulley>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_FlyingDrob>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_FlyingDrobSpawner>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DeathDrop>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DrobSpawner>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DrobLeftBound>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DrobRightBound>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DrobPersist>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ZDrobCover>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_WellLocal>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_BrewMachine>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Drill>(*this);
    // Starts the Mine-to-SecurityDoor run, in the order that header declares the structs, ending
    // with Path_SecurityDoor.
    mFactory.DoRegisterType<TZTlvs::Path_Mine>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Hask>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ResetSwitchRange>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_TrapDoor>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_PathTransition>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_LiftMover>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_RockSack>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_TimerTrigger>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MotionDetector>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MineCar>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ExplosionSet>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ColourfulMeter>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Alarm>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DemoSpawnPoint>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_SlapLock>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Pibbo>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DoorBlocker>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Dove>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_BirdPortalExit>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DoorFlame>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_TrainDoor>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Greeter>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ThuneLeftBound>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ThuneRightBound>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_CreditsController>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MovieHandstone>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MovingBomb>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MovingBombStopper>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_SecurityDoor>(*this);
    // Starts the last run, which goes from CrawlingDrob to TimedMine, the range named by the
    // ObjectsCrawlingDrobToTimedMine include.
    mFactory.DoRegisterType<TZTlvs::Path_CrawlingDrob>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DrobGetPants>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_DrobGetWings>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_CrawlingDrobButton>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Bruxxal>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_BruxxalSwitch>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_GasCountDown>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_FallingItem>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_BoneBag>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_SecurityClaw>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_FootSwitch>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ZzzSpawner>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_HaskSpawner>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MainMenuController>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Null_63>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Thune>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_ThuneSpawner>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_PibboSpawner>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_Skivvane>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_SkivvaneWebLine>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_MeatSack>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_TorturedVarnoki>(*this);
    mFactory.DoRegisterType<TZTlvs::Path_TimedMine>(*this);

    // The enumerations the records share, registered after all classes.
    AddEnum<Path_FlyingDrob_Data::SpawnDelayStates>("Enum_FlyingDrobSpawnDelayStates", {
        {Path_FlyingDrob_Data::SpawnDelayStates::eMoveImmediately, "Move Immediately"},
        {Path_FlyingDrob_Data::SpawnDelayStates::eUseCustomSpawnMoveDelay, "Use Custom Spawn Move Delay"},
    });
    // Path_DrobSpawner's mStartState field has this type. Each pair maps an enumerator to the
    // label shown for it, and the first argument is the name the enumeration is registered under.
    AddEnum<Path_Drob::StartState>("Enum_DrobStartState", {
        {Path_Drob::StartState::eListening, "Listening"},
        {Path_Drob::StartState::ePatrol, "Patrol"},
        {Path_Drob::StartState::eSleeping, "Sleeping"},
        {Path_Drob::StartState::eChase, "Chase"},
        {Path_Drob::StartState::eChaseAndDisappear, "Chase And Disappear"},
        {Path_Drob::StartState::eUnusedCrashesTheGame, "Unused (crashes the game)"},
        {Path_Drob::StartState::eListeningToBruxxal, "Listening To Bruxxal"},
    });
    // The two yes values get separate labels, "Yes 0" and "Yes 1", so they can be told apart even
    // though both mean yes.
    AddEnum<Path_Drob::ShootPossessedDrobs>("Enum_ShootPossessedDrobs", {
        {Path_Drob::ShootPossessedDrobs::eYes0, "Yes 0"},
        {Path_Drob::ShootPossessedDrobs::eYes1, "Yes 1"},
        {Path_Drob::ShootPossessedDrobs::eNo, "No"},
    });
    // Each line kind gets a readable label. The two unknown kinds keep the number from their
    // enumerator name in the label, such as eUnknown36 shown as "Unknown 36".
    AddEnum<eLineTypes>("Enum_LineTypes", {
        {eLineTypes::eFloor, "Floor"},
        {eLineTypes::eWallLeft, "Wall Left"},
        {eLineTypes::eWallRight, "Wall Right"},
        {eLineTypes::eCeiling, "Ceiling"},
        {eLineTypes::eBackgroundFloor, "Background Floor"},
        {eLineTypes::eBackgroundWallLeft, "Background Wall Left"},
        {eLineTypes::eBackgroundWallRight, "Background Wall Right"},
        {eLineTypes::eBackgroundCeiling, "Background Ceiling"},
        {eLineTypes::eTrackLine, "Track Line"},
        {eLineTypes::eArt, "Art"},
        {eLineTypes::eBulletWall, "Bullet Wall"},
        {eLineTypes::eMineCarFloor, "Mine Car Floor"},
        {eLineTypes::eMineCarWall, "Mine Car Wall"},
        {eLineTypes::eMineCarCeiling, "Mine Car Ceiling"},
        {eLineTypes::eBackgroundMineCarFloor, "Background Mine Car Floor"},
        {eLineTypes::eBackgroundMineCarWall, "Background Mine Car Wall"},
        {eLineTypes::eBackgroundMineCarCeiling, "Background Mine Car Ceiling"},
        {eLineTypes::eFlyingDrobCeiling, "Flying Drob Ceiling"},
        {eLineTypes::eBackgroundFlyingDrobCeiling, "Background Flying Drob Ceiling"},
        {eLineTypes::eUnknown32, "Unknown 32"},
        {eLineTypes::eUnknown36, "Unknown 36"},
    });
    // Labels are tied to enumerators, not to numbers. For example, "Instant Change" is
    // ScreenChangeEffects value 9 here but CameraSwapEffects value 0 in the next call, so the same
    // label stands for different stored numbers.
    AddEnum<ScreenChangeEffects>("Enum_ScreenChangeEffects", {
        {ScreenChangeEffects::ePlay1FMV, "Play 1 FMV"},
        {ScreenChangeEffects::eRightToLeft, "Right To Left"},
        {ScreenChangeEffects::eLeftToRight, "Left To Right"},
        {ScreenChangeEffects::eBottomToTop, "Bottom To Top"},
        {ScreenChangeEffects::eTopToBottom, "Top To Bottom"},
        {ScreenChangeEffects::eBoxOut, "Box Out"},
        {ScreenChangeEffects::eLeftToVerticalSplit, "Left To Vertical Split"},
        {ScreenChangeEffects::eHorizontalSplit, "Horizontal Split"},
        {ScreenChangeEffects::eUnknown, "Unknown"},
        {ScreenChangeEffects::eInstantChange, "Instant Change"},
    });
    // Swapping the enumerator in a pair would change the number written for a label. Here "Play 1
    // FMV" is 5, while in ScreenChangeEffects it is 0.
    AddEnum<CameraSwapEffects>("Enum_CameraSwapEffects", {
        {CameraSwapEffects::eInstantChange, "Instant Change"},
        {CameraSwapEffects::eLeftToRight, "Left To Right"},
        {CameraSwapEffects::eRightToLeft, "Right To Left"},
        {CameraSwapEffects::eTopToBottom, "Top To Bottom"},
        {CameraSwapEffects::eBottomToTop, "Bottom To Top"},
        {CameraSwapEffects::ePlay1FMV, "Play 1 FMV"},
        {CameraSwapEffects::eLeftToVerticalSplit, "Left To Vertical Split"},
        {CameraSwapEffects::eHorizontalSplit, "Horizontal Split"},
        {CameraSwapEffects::eBoxOut, "Box Out"},
        {CameraSwapEffects::ePlay2FMVs, "Play 2 FMV's"},
        {CameraSwapEffects::ePlay3FMVs, "Play 3 FMV's"},
        {CameraSwapEffects::eUnknown, "Unknown"},
    });
    // Choice_int is an s32 enumeration, so it is a different type from Choice_short. Each needs
    // its own entry under its own name, even though the labels are the same.
    AddEnum<Choice_int>("Enum_Choice_int", {
        {Choice_int::eNo, "No"},
        {Choice_int::eYes, "Yes"},
    });
    AddEnum<Choice_short>("Enum_Choice_short", {
        {Choice_short::eNo, "No"},
        {Choice_short::eYes, "Yes"},
    });
    // Path_TrainDoor's mDirection, at offset 16, uses this 4-byte direction type.
    AddEnum<XDirection_int>("Enum_XDirection_int", {
        {XDirection_int::eLeft, "Left"},
        {XDirection_int::eRight, "Right"},
    });
    AddEnum<XDirection_short>("Enum_XDirection_short", {
        {XDirection_short::eLeft, "Left"},
        {XDirection_short::eRight, "Right"},
    });
    AddEnum<Scale_short>("Enum_Scale_short", {
        {Scale_short::eFull, "Full"},
        {Scale_short::eHalf, "Half"},
    });
    AddEnum<Scale_int>("Enum_Scale_int", {
        {Scale_int::eFull, "Full"},
        {Scale_int::eHalf, "Half"},
    });
    // The mAction fields of Path_InvisibleSwitch, Path_PullRingRope and Path_MultiSwitchController
    // have this type.
    AddEnum<SwitchOp>("Enum_SwitchOp", {
        {SwitchOp::eSetTrue, "SetTrue"},
        {SwitchOp::eSetFalse, "SetFalse"},
        {SwitchOp::eToggle, "Toggle"},
        {SwitchOp::eIncrement, "Increment"},
        {SwitchOp::eDecrement, "Decrement"},
    });
    // Each label is the enumerator's name without its leading e; for example, eBrewery_Ender is
    // shown as "Brewery_Ender".
    AddEnum<LevelIds>("Enum_LevelIds", {
        {LevelIds::eNone, "None"},
        {LevelIds::eMenu, "Menu"},
        {LevelIds::eMines, "Mines"},
        {LevelIds::eOstrel, "Ostrel"},
        {LevelIds::eHarvelVault, "HarvelVault"},
        {LevelIds::eLindowethVault, "LindowethVault"},
        {LevelIds::eBraskDepot, "BraskDepot"},
        {LevelIds::eBarracks, "Barracks"},
        {LevelIds::eLindowethVault_Ender, "LindowethVault_Ender"},
        {LevelIds::eCrantoffs, "Crantoffs"},
        {LevelIds::eBrewery, "Brewery"},
        {LevelIds::eBrewery_Ender, "Brewery_Ender"},
        {LevelIds::eHarvelVault_Ender, "HarvelVault_Ender"},
        {LevelIds::eBraskDepot_Ender, "BraskDepot_Ender"},
        {LevelIds::eBarracks_Ender, "Barracks_Ender"},
        {LevelIds::eCrantoffs_Ender, "Crantoffs_Ender"},
        {LevelIds::eNotUsed, "NotUsed"},
        {LevelIds::eCredits, "Credits"},
    });
}

// Hands the caller's array to the factory together with the collection. The array is filled in
// place, and nothing is returned.
void TypesCollectionTZ::AddTlvsToJsonArray(Json::Value& array)
{
    mFactory.AddTlvsToJsonArray(*this, array);
}

// This is the same call as the name-based MakeTlvTZ, except that it passes nullptr where that
// overload passes a level record. The caller owns the returned object.
std::unique_ptr<TlvObjectBase> TypesCollectionTZ::MakeTlvFromString(const std::string& structureName)
{
    return mFactory.MakeTlvByName(*this, structureName, nullptr);
}

// This overload looks a class up by its TlvTypes id, the value a record's type field holds, and
// forwards both the record and instanceNumber. It is the only creation method that takes an
// instance number.
std::unique_ptr<TlvObjectBase> TypesCollectionTZ::MakeTlvTZ(TlvTypes id, Path_TLV* record, int instanceNumber)
{
    return mFactory.MakeTlvByEnum(*this, id, record, instanceNumber);
}

// This overload looks the class up by structure name, the same as MakeTlvFromString, but passes
// the caller's record through instead of nullptr.
std::unique_ptr<TlvObjectBase> TypesCollectionTZ::MakeTlvTZ(const std::string& structureName, Path_TLV* record)
{
    return mFactory.MakeTlvByName(*this, structureName, record);
}

} // namespace VexloAPI
