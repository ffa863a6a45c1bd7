/*
 * Builds the catalogue of the first game's object types. Construction registers all 97 types with
 * the factory and then the shared enumerations. The lookup and schema methods only forward to that
 * factory, passing the collection itself with every call. Callers need no setup step: a
 * constructed collection is complete, and each method's result depends only on what AddWNTypes put
 * in.
 */
#include "vexlo_api/CatalogueWN/TypesCollectionWN.hpp"

#include "vexlo_api/CatalogueWN/LineTypes.hpp"
#include "vexlo_api/CatalogueWN/Objects01To14.hpp"
#include "vexlo_api/CatalogueWN/Objects15To38.hpp"
#include "vexlo_api/CatalogueWN/Objects39To53.hpp"
#include "vexlo_api/CatalogueWN/Objects54To70.hpp"
#include "vexlo_api/CatalogueWN/Objects71To97.hpp"

namespace VexloAPI {

TypesCollectionWN::TypesCollectionWN()
{
    // Registration runs once, here, and nothing is added later, so every lookup and schema call
    // sees the full set of 97 types and 50 enumerations.
    AddWNTypes();
}

void TypesCollectionWN::AddTlvsToJsonArray(Json::Value& array)
{
    // Appends one description per registered type in registration order, so reordering AddWNTypes
    // reorders this output.
    mFactory.AddTlvsToJsonArray(*this, array);
}

std::unique_ptr<TlvObjectBase> TypesCollectionWN::MakeTlvFromString(const std::string& structureName)
{
    // A null record asks the factory for a record-less object. A name that was never registered
    // gives null and a warning naming it, such as " [W] Type Hoist_3 unknown", because the
    // enumerator spelling is not a registered name.
    return mFactory.MakeTlvByName(*this, structureName, nullptr);
}

std::unique_ptr<TlvObjectBase> TypesCollectionWN::MakeTlvWN(WN::TlvTypes type, WN::Path_TLV* record,
                                                             int instanceNumber)
{
    // Lookup is by enumeration value. For an unregistered id, the warning names the id by its
    // enumerator spelling and leaves the name empty when the id has none; id 9 gives " [W] Type
    // unknown".
    return mFactory.MakeTlvByEnum(*this, type, record, instanceNumber);
}

std::unique_ptr<TlvObjectBase> TypesCollectionWN::MakeTlvWN(const std::string& structureName, WN::Path_TLV* record)
{
    // Same lookup by registered name as MakeTlvFromString, but over the given record. This
    // overload takes no instance number, so the object's number is 0.
    return mFactory.MakeTlvByName(*this, structureName, record);
}

// The registration order is part of the schema: the class-owned enumerations are listed in it,
// before the shared ones. Registration builds property-less objects only, so the shared
// enumerations may come last. BirdPortal registers "Enum_PortalSide" for BirdPortalExit as well.
void TypesCollectionWN::AddWNTypes()
{
    using namespace WNTlvs;

    // First block, 14 types, matching the 1 to 14 range of the included headers. The tests require
    // each of the 97 types exactly once in both the id and the name table.
    mFactory.DoRegisterType<Path_MenuController>(*this);
    mFactory.DoRegisterType<Path_KillUnsavedVrns>(*this);
    mFactory.DoRegisterType<Path_DoorFlame>(*this);
    mFactory.DoRegisterType<Path_ResetPath>(*this);
    mFactory.DoRegisterType<Path_CreditsController>(*this);
    mFactory.DoRegisterType<Path_BackgroundBruxxal>(*this);
    mFactory.DoRegisterType<Path_GasEmitter>(*this);
    mFactory.DoRegisterType<Path_GasCountDown>(*this);
    mFactory.DoRegisterType<Path_Hoist>(*this);
    mFactory.DoRegisterType<Path_ContinuePoint>(*this);
    mFactory.DoRegisterType<Path_Door>(*this);
    mFactory.DoRegisterType<Path_Change>(*this);
    mFactory.DoRegisterType<Path_Lever>(*this);
    mFactory.DoRegisterType<Path_LightEffect>(*this);

    // Second block, 24 types, the range 15 to 38.
    mFactory.DoRegisterType<Path_ElectricWall>(*this);
    mFactory.DoRegisterType<Path_ContinueZone>(*this);
    mFactory.DoRegisterType<Path_StartController>(*this);
    mFactory.DoRegisterType<Path_Edge>(*this);
    mFactory.DoRegisterType<Path_WellLocal>(*this);
    mFactory.DoRegisterType<Path_WellExpress>(*this);
    mFactory.DoRegisterType<Path_InvisibleZone>(*this);
    mFactory.DoRegisterType<Path_EnemyStopper>(*this);
    mFactory.DoRegisterType<Path_Drob>(*this);
    mFactory.DoRegisterType<Path_DeathDrop>(*this);
    mFactory.DoRegisterType<Path_DrobLeftBound>(*this);
    mFactory.DoRegisterType<Path_DrobRightBound>(*this);
    mFactory.DoRegisterType<Path_DrobPersist>(*this);
    mFactory.DoRegisterType<Path_SecurityOrb>(*this);
    mFactory.DoRegisterType<Path_FallingItem>(*this);
    mFactory.DoRegisterType<Path_Mine>(*this);
    mFactory.DoRegisterType<Path_Dove>(*this);
    mFactory.DoRegisterType<Path_UXB>(*this);
    mFactory.DoRegisterType<Path_HintFly>(*this);
    mFactory.DoRegisterType<Path_Bat>(*this);
    mFactory.DoRegisterType<Path_ShadowZone>(*this);
    mFactory.DoRegisterType<Path_BellHammer>(*this);
    mFactory.DoRegisterType<Path_TimerTrigger>(*this);
    mFactory.DoRegisterType<Path_PullRingRope>(*this);

    // Third block, 15 types, the range 39 to 53.
    mFactory.DoRegisterType<Path_MusicTrigger>(*this);
    mFactory.DoRegisterType<Path_Toov>(*this);
    mFactory.DoRegisterType<Path_ToovPathTrans>(*this);
    mFactory.DoRegisterType<Path_ToovStart>(*this);
    mFactory.DoRegisterType<Path_ToovWall>(*this);
    mFactory.DoRegisterType<Path_LiftPoint>(*this);
    mFactory.DoRegisterType<Path_MovingBomb>(*this);
    mFactory.DoRegisterType<Path_MovingBombStopper>(*this);
    mFactory.DoRegisterType<Path_RingVarnoki>(*this);
    mFactory.DoRegisterType<Path_RingCancel>(*this);
    mFactory.DoRegisterType<Path_MeatSaw>(*this);
    mFactory.DoRegisterType<Path_LCDScreen>(*this);
    mFactory.DoRegisterType<Path_InvisibleSwitch>(*this);
    mFactory.DoRegisterType<Path_TrapDoor>(*this);
    mFactory.DoRegisterType<Path_BirdPortal>(*this);

    // Fourth block, 17 types, the range 54 to 70.
    mFactory.DoRegisterType<Path_BoomMachine>(*this);
    mFactory.DoRegisterType<Path_Varnoki>(*this);
    mFactory.DoRegisterType<Path_BirdPortalExit>(*this);
    mFactory.DoRegisterType<Path_Hask>(*this);
    mFactory.DoRegisterType<Path_ChimeLock>(*this);
    mFactory.DoRegisterType<Path_FlintLockFire>(*this);
    mFactory.DoRegisterType<Path_LiftMover>(*this);
    mFactory.DoRegisterType<Path_Thune>(*this);
    mFactory.DoRegisterType<Path_HaskSpawner>(*this);
    mFactory.DoRegisterType<Path_RockSack>(*this);
    mFactory.DoRegisterType<Path_ZzzSpawner>(*this);
    mFactory.DoRegisterType<Path_SecurityClaw>(*this);
    mFactory.DoRegisterType<Path_SecurityDoor>(*this);
    mFactory.DoRegisterType<Path_TimedMine>(*this);
    mFactory.DoRegisterType<Path_DrobSpawner>(*this);
    mFactory.DoRegisterType<Path_MotionDetector>(*this);
    mFactory.DoRegisterType<Path_BackgroundAnimation>(*this);

    // Fifth block, 27 types, the range 71 to 97, which brings the total to 97.
    mFactory.DoRegisterType<Path_LCDStatusBoard>(*this);
    mFactory.DoRegisterType<Path_Preloader>(*this);
    mFactory.DoRegisterType<Path_Pulley>(*this);
    mFactory.DoRegisterType<Path_SoftLanding>(*this);
    mFactory.DoRegisterType<Path_VarnokiPathTrans>(*this);
    mFactory.DoRegisterType<Path_IxoStart>(*this);
    mFactory.DoRegisterType<Path_ZDrobCover>(*this);
    mFactory.DoRegisterType<Path_ThuneLeftBound>(*this);
    mFactory.DoRegisterType<Path_ThuneRightBound>(*this);
    mFactory.DoRegisterType<Path_ThuneNoFall>(*this);
    mFactory.DoRegisterType<Path_LiftVarnoki>(*this);
    mFactory.DoRegisterType<Path_HoneySack>(*this);
    mFactory.DoRegisterType<Path_SlingVarnoki>(*this);
    mFactory.DoRegisterType<Path_BeeSwarmHole>(*this);
    mFactory.DoRegisterType<Path_MeatSack>(*this);
    mFactory.DoRegisterType<Path_RollingBall>(*this);
    mFactory.DoRegisterType<Path_RollingBallStopper>(*this);
    mFactory.DoRegisterType<Path_Bees>(*this);
    mFactory.DoRegisterType<Path_ZBall>(*this);
    mFactory.DoRegisterType<Path_FootSwitch>(*this);
    mFactory.DoRegisterType<Path_Skivvane>(*this);
    mFactory.DoRegisterType<Path_Honey>(*this);
    mFactory.DoRegisterType<Path_HoneyDripTarget>(*this);
    mFactory.DoRegisterType<Path_HandStone>(*this);
    mFactory.DoRegisterType<Path_BellsongStone>(*this);
    mFactory.DoRegisterType<Path_MovieStone>(*this);
    mFactory.DoRegisterType<Path_SwitchStateBooleanLogic>(*this);

    using LineTypes = WN::eLineTypes;
    // Shared enumerations start here, after every type's own. Enum_LineTypes comes first, and the
    // tests read it as the front of the shared list. The text paired with each value is what JSON
    // holds for it, and the two values with no descriptive name keep their enumerator spelling as
    // their text.
    AddEnum<LineTypes>("Enum_LineTypes", {
        {LineTypes::eFloor, "Floor"},
        {LineTypes::eWallLeft, "Wall Left"},
        {LineTypes::eWallRight, "Wall Right"},
        {LineTypes::eCeiling, "Ceiling"},
        {LineTypes::eBackgroundFloor, "Background Floor"},
        {LineTypes::eBackgroundWallLeft, "Background Wall Left"},
        {LineTypes::eBackgroundWallRight, "Background Wall Right"},
        {LineTypes::eBackgroundCeiling, "Background Ceiling"},
        {LineTypes::eTrackLine, "Track Line"},
        {LineTypes::eArt, "Art"},
        {LineTypes::eBulletWall, "Bullet Wall"},
        {LineTypes::eUnknown_32, "eUnknown_32"},
        {LineTypes::eUnknown_36, "eUnknown_36"},
    });
    using ShootPossessed = WN::Path_Drob::ShootPossessedDrobs;
    // Both Drob enumerations are nested in Path_Drob, yet they are registered here among the
    // shared ones, so they follow every class-owned enumeration in the list.
    AddEnum<ShootPossessed>("Enum_ShootPossessedDrobs", {
        {ShootPossessed::eNo, "No"},
        {ShootPossessed::eYes, "Yes"},
        {ShootPossessed::eYesIgnore, "Yes (ignore)"},
    });
    using DrobStartState = WN::Path_Drob::StartState;
    AddEnum<DrobStartState>("Enum_DrobStartState", {
        {DrobStartState::eListening, "Listening"},
        {DrobStartState::ePatrol, "Patrol"},
        {DrobStartState::eSleeping, "Sleeping"},
        {DrobStartState::eChase, "Chase"},
        {DrobStartState::eChaseAndDisappear, "Chase And Disappear"},
        {DrobStartState::eFallingToChase, "Falling To Chase"},
    });
    using SwitchOp = WN::SwitchOp;
    AddEnum<SwitchOp>("Enum_SwitchOp", {
        {SwitchOp::eSetTrue, "SetTrue"},
        {SwitchOp::eSetFalse, "SetFalse"},
        {SwitchOp::eToggle, "Toggle"},
        {SwitchOp::eIncrement, "Increment"},
        {SwitchOp::eDecrement, "Decrement"},
    });
    using LevelIds = WN::LevelIds;
    // Seventeen level ids. The Removed entries keep their numbers in the text, so every value
    // still has its own name for mapping both ways.
    AddEnum<LevelIds>("Enum_LevelIds", {
        {LevelIds::eNone, "None"},
        {LevelIds::eMenu, "Menu"},
        {LevelIds::eGrindleFarms, "GrindleFarms"},
        {LevelIds::eLines, "Lines"},
        {LevelIds::eForest, "Forest"},
        {LevelIds::eForestTemple, "ForestTemple"},
        {LevelIds::eStockYards, "StockYards"},
        {LevelIds::eStockYardsReturn, "StockYardsReturn"},
        {LevelIds::eRemoved7, "Removed7"},
        {LevelIds::eDesert, "Desert"},
        {LevelIds::eDesertTemple, "DesertTemple"},
        {LevelIds::eCredits, "Credits"},
        {LevelIds::eRemoved11, "Removed11"},
        {LevelIds::eBoardRoom, "BoardRoom"},
        {LevelIds::eGrindleFarmsReturn, "GrindleFarmsReturn"},
        {LevelIds::eForestChase, "ForestChase"},
        {LevelIds::eDesertEscape, "DesertEscape"},
    });
    // Scale_int and Scale_short below hold the same value names under different JSON names, so
    // they stay two separate entries.
    AddEnum<Choice_short>("Enum_Choice_short", {
        {Choice_short::eNo, "No"},
        {Choice_short::eYes, "Yes"},
    });
    AddEnum<Scale_int>("Enum_Scale_int", {
        {Scale_int::eFull, "Full"},
        {Scale_int::eHalf, "Half"},
    });
    AddEnum<Scale_short>("Enum_Scale_short", {
        {Scale_short::eFull, "Full"},
        {Scale_short::eHalf, "Half"},
    });
    // Enum_XDirection_short is registered last, and the tests expect it at the end of the
    // enumeration list, which holds 50 entries in all.
    AddEnum<XDirection_short>("Enum_XDirection_short", {
        {XDirection_short::eLeft, "Left"},
        {XDirection_short::eRight, "Right"},
    });
}

} // namespace VexloAPI
