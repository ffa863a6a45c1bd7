/*
 * Declares one final class per record type, each a TlvObjectTZ specialised on three things: the
 * record struct, its TlvTypes tag and a name string. Each class gets its constructors from
 * VEXLO_TLV_CONSTRUCTORS. Beyond that it adds at most two methods: AddProperties, and for eight
 * classes an AddTypes override. Path_InvisibleZone and Path_ZDrobCover declare neither, so they
 * rely wholly on what TlvObjectTZ itself provides.
 */
#pragma once

// Second-game object classes SlamDoor to Drill, in registration order: each binds its record's
// fields in AddProperties, in record order, and registers its own enumerations in AddTypes.

#include "vexlo_api/CatalogueTZ/ObjectPattern.hpp"
#include "vexlo_api/CatalogueTZ/RecordsSlamDoorToDrill.hpp"

namespace TZTlvs {

// The record struct is written with a leading :: because each class here reuses its record's name
// inside TZTlvs. In this base clause an unqualified Path_SlamDoor would already name the class
// being declared, not the record.
class Path_SlamDoor final : public TlvObjectTZ<::Path_SlamDoor, TlvTypes::SlamDoor_85, "SlamDoor"> {
public:
    // VEXLO_TLV_CONSTRUCTORS is given the enclosing class's own name; every class in this header
    // passes its own, never a neighbour's.
    VEXLO_TLV_CONSTRUCTORS(Path_SlamDoor)
    void AddProperties(TypesCollectionBase& types);
};

class Path_HandStone final : public TlvObjectTZ<::Path_HandStone, TlvTypes::HandStone_61, "HandStone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_HandStone)
    void AddProperties(TypesCollectionBase& types);
};

class Path_LaughingGas final : public TlvObjectTZ<::Path_LaughingGas, TlvTypes::LaughingGas_81, "LaughingGas"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LaughingGas)
    void AddProperties(TypesCollectionBase& types);
};

// The second base argument is a TlvTypes enumerator, while the third is a plain string. This class
// sits in the group that also overrides AddTypes.
class Path_InvisibleSwitch final
    : public TlvObjectTZ<::Path_InvisibleSwitch, TlvTypes::InvisibleSwitch_48, "InvisibleSwitch"> {
public:
    // Because AddTypes is marked override, it must match a virtual AddTypes in TlvObjectTZ
    // exactly. A signature change on either side has to be made on both, or the build fails.
    VEXLO_TLV_CONSTRUCTORS(Path_InvisibleSwitch)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Water final : public TlvObjectTZ<::Path_Water, TlvTypes::Water_77, "Water"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Water)
    void AddProperties(TypesCollectionBase& types);
};

class Path_GasEmitter final : public TlvObjectTZ<::Path_GasEmitter, TlvTypes::GasEmitter_71, "GasEmitter"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_GasEmitter)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_BackgroundAnimation final
    : public TlvObjectTZ<::Path_BackgroundAnimation, TlvTypes::BackgroundAnimation_13, "BackgroundAnimation"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BackgroundAnimation)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_LiftPoint final : public TlvObjectTZ<::Path_LiftPoint, TlvTypes::LiftPoint_7, "LiftPoint"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LiftPoint)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_PullRingRope final : public TlvObjectTZ<::Path_PullRingRope, TlvTypes::PullRingRope_12, "PullRingRope"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_PullRingRope)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_MultiSwitchController final
    : public TlvObjectTZ<::Path_MultiSwitchController, TlvTypes::MultiSwitchController_96, "MultiSwitchController"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MultiSwitchController)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SecurityOrb final : public TlvObjectTZ<::Path_SecurityOrb, TlvTypes::SecurityOrb_19, "SecurityOrb"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SecurityOrb)
    void AddProperties(TypesCollectionBase& types);
};

class Path_InvisibleZone final
    : public TlvObjectTZ<::Path_InvisibleZone, TlvTypes::InvisibleZone_33, "InvisibleZone"> {
public:
    // This class has no AddProperties or AddTypes of its own, so the base template alone decides
    // what is exposed for this record.
    VEXLO_TLV_CONSTRUCTORS(Path_InvisibleZone)
};

class Path_ContinuePoint final
    : public TlvObjectTZ<::Path_ContinuePoint, TlvTypes::ContinuePoint_0, "ContinuePoint"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ContinuePoint)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_WheelSyncer final : public TlvObjectTZ<::Path_WheelSyncer, TlvTypes::WheelSyncer_65, "WheelSyncer"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_WheelSyncer)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_LevelLoader final : public TlvObjectTZ<::Path_LevelLoader, TlvTypes::LevelLoader_86, "LevelLoader"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LevelLoader)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Pulley final : public TlvObjectTZ<::Path_Pulley, TlvTypes::Pulley_21, "Pulley"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Pulley)
    void AddProperties(TypesCollectionBase& types);
};

class Path_FlyingDrob final : public TlvObjectTZ<::Path_FlyingDrob, TlvTypes::FlyingDrob_82, "FlyingDrob"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_FlyingDrob)
    void AddProperties(TypesCollectionBase& types);
};

class Path_FlyingDrobSpawner final
    : public TlvObjectTZ<::Path_FlyingDrobSpawner, TlvTypes::FlyingDrobSpawner_92, "FlyingDrobSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_FlyingDrobSpawner)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DeathDrop final : public TlvObjectTZ<::Path_DeathDrop, TlvTypes::DeathDrop_4, "DeathDrop"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DeathDrop)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DrobSpawner final : public TlvObjectTZ<::Path_DrobSpawner, TlvTypes::DrobSpawner_37, "DrobSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobSpawner)
    void AddProperties(TypesCollectionBase& types);
};

// The tag spells the name Bound-then-Left (DrobBoundLeft_32), but the class and its string spell
// it Left-then-Bound. Anyone searching by one spelling must also try the other.
class Path_DrobLeftBound final
    : public TlvObjectTZ<::Path_DrobLeftBound, TlvTypes::DrobBoundLeft_32, "DrobLeftBound"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobLeftBound)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DrobRightBound final
    : public TlvObjectTZ<::Path_DrobRightBound, TlvTypes::DrobBoundRight_45, "DrobRightBound"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobRightBound)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DrobPersist final : public TlvObjectTZ<::Path_DrobPersist, TlvTypes::DrobPersist_46, "DrobPersist"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobPersist)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ZDrobCover final : public TlvObjectTZ<::Path_ZDrobCover, TlvTypes::ZDrobCover_50, "ZDrobCover"> {
public:
    // Like Path_InvisibleZone, this class only inherits, adding constructors and nothing else.
    VEXLO_TLV_CONSTRUCTORS(Path_ZDrobCover)
};

// The tag is LocalWell_8, while the class and its string say WellLocal, so the two spellings
// differ here too.
class Path_WellLocal final : public TlvObjectTZ<::Path_WellLocal, TlvTypes::LocalWell_8, "WellLocal"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_WellLocal)
    void AddProperties(TypesCollectionBase& types);
};

class Path_BrewMachine final : public TlvObjectTZ<::Path_BrewMachine, TlvTypes::BrewMachine_101, "BrewMachine"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BrewMachine)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Drill final : public TlvObjectTZ<::Path_Drill, TlvTypes::Drill_90, "Drill"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Drill)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

} // namespace TZTlvs
