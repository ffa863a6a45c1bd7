/*
 * Pairs each record of this group with its TlvTypes tag and a string name through TlvObjectTZ,
 * with one final wrapper per object kind. Only TrapDoor, LiftMover and MotionDetector override
 * AddTypes. Most of the others declare just AddProperties. Four classes, DemoSpawnPoint,
 * ThuneLeftBound, ThuneRightBound and CreditsController, declare nothing beyond the constructors
 * macro. Both methods write into the TypesCollectionBase they are handed.
 */
#pragma once

// Second-game object classes Mine to SecurityDoor, in registration order: each binds its record's
// fields in AddProperties, in record order (but MovieHandstone, which binds its first field last),
// and registers its own enumerations in AddTypes.

#include "vexlo_api/CatalogueTZ/ObjectPattern.hpp"
#include "vexlo_api/CatalogueTZ/RecordsMineToSecurityDoor.hpp"

namespace TZTlvs {

// ::Path_Mine names the global record, because within TZTlvs the unqualified name would be this
// wrapper class.
class Path_Mine final : public TlvObjectTZ<::Path_Mine, TlvTypes::Mine_24, "Mine"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Mine)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Hask final : public TlvObjectTZ<::Path_Hask, TlvTypes::Hask_16, "Hask"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Hask)
    void AddProperties(TypesCollectionBase& types);
};

// The base clause is split across lines only for length; the template arguments follow the same
// record, tag and name pattern.
class Path_ResetSwitchRange final
    : public TlvObjectTZ<::Path_ResetSwitchRange, TlvTypes::ResetSwitchRange_76, "ResetSwitchRange"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ResetSwitchRange)
    void AddProperties(TypesCollectionBase& types);
};

class Path_TrapDoor final : public TlvObjectTZ<::Path_TrapDoor, TlvTypes::TrapDoor_30, "TrapDoor"> {
public:
    // One of only three AddTypes overrides in this group; its definition registers the trap door's
    // start-state enum.
    VEXLO_TLV_CONSTRUCTORS(Path_TrapDoor)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_PathTransition final
    : public TlvObjectTZ<::Path_PathTransition, TlvTypes::PathTransition_1, "PathTransition"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_PathTransition)
    void AddProperties(TypesCollectionBase& types);
};

class Path_LiftMover final : public TlvObjectTZ<::Path_LiftMover, TlvTypes::LiftMover_39, "LiftMover"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LiftMover)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_RockSack final : public TlvObjectTZ<::Path_RockSack, TlvTypes::RockSack_10, "RockSack"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_RockSack)
    void AddProperties(TypesCollectionBase& types);
};

class Path_TimerTrigger final : public TlvObjectTZ<::Path_TimerTrigger, TlvTypes::TimerTrigger_57, "TimerTrigger"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_TimerTrigger)
    void AddProperties(TypesCollectionBase& types);
};

class Path_MotionDetector final
    : public TlvObjectTZ<::Path_MotionDetector, TlvTypes::MotionDetector_36, "MotionDetector"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MotionDetector)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_MineCar final : public TlvObjectTZ<::Path_MineCar, TlvTypes::MineCar_93, "MineCar"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MineCar)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ExplosionSet final : public TlvObjectTZ<::Path_ExplosionSet, TlvTypes::ExplosionSet_95, "ExplosionSet"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ExplosionSet)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ColourfulMeter final
    : public TlvObjectTZ<::Path_ColourfulMeter, TlvTypes::ColourfulMeter_91, "ColourfulMeter"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ColourfulMeter)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Alarm final : public TlvObjectTZ<::Path_Alarm, TlvTypes::Alarm_100, "Alarm"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Alarm)
    void AddProperties(TypesCollectionBase& types);
};

// Declares neither AddProperties nor AddTypes, so this object binds no fields and registers no
// enums through these methods.
class Path_DemoSpawnPoint final
    : public TlvObjectTZ<::Path_DemoSpawnPoint, TlvTypes::DemoSpawnPoint_87, "DemoSpawnPoint"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DemoSpawnPoint)
};

class Path_SlapLock final : public TlvObjectTZ<::Path_SlapLock, TlvTypes::SlapLock_98, "SlapLock"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SlapLock)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Pibbo final : public TlvObjectTZ<::Path_Pibbo, TlvTypes::Pibbo_84, "Pibbo"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Pibbo)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DoorBlocker final : public TlvObjectTZ<::Path_DoorBlocker, TlvTypes::DoorBlocker_109, "DoorBlocker"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DoorBlocker)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Dove final : public TlvObjectTZ<::Path_Dove, TlvTypes::Dove_9, "Dove"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Dove)
    void AddProperties(TypesCollectionBase& types);
};

class Path_BirdPortalExit final
    : public TlvObjectTZ<::Path_BirdPortalExit, TlvTypes::BirdPortalExit_29, "BirdPortalExit"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BirdPortalExit)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DoorFlame final : public TlvObjectTZ<::Path_DoorFlame, TlvTypes::DoorFlame_51, "DoorFlame"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DoorFlame)
    void AddProperties(TypesCollectionBase& types);
};

class Path_TrainDoor final : public TlvObjectTZ<::Path_TrainDoor, TlvTypes::TrainDoor_111, "TrainDoor"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_TrainDoor)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Greeter final : public TlvObjectTZ<::Path_Greeter, TlvTypes::Greeter_106, "Greeter"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Greeter)
    void AddProperties(TypesCollectionBase& types);
};

// Like DemoSpawnPoint, this class declares no binding or enum methods.
class Path_ThuneLeftBound final
    : public TlvObjectTZ<::Path_ThuneLeftBound, TlvTypes::ThuneLeftBound_43, "ThuneLeftBound"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ThuneLeftBound)
};

// The right-bound counterpart of ThuneLeftBound, also with no binding or enum methods.
class Path_ThuneRightBound final
    : public TlvObjectTZ<::Path_ThuneRightBound, TlvTypes::ThuneRightBound_44, "ThuneRightBound"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ThuneRightBound)
};

// This class also declares only the constructors macro.
class Path_CreditsController final
    : public TlvObjectTZ<::Path_CreditsController, TlvTypes::CreditsController_62, "CreditsController"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_CreditsController)
};

// The tag is spelled MovieHandStone_27 with a capital S, while the string name is MovieHandstone.
// The two arguments are independent, and this class's AddProperties is the one whose binding order
// is the exception noted at the top.
class Path_MovieHandstone final
    : public TlvObjectTZ<::Path_MovieHandstone, TlvTypes::MovieHandStone_27, "MovieHandstone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MovieHandstone)
    void AddProperties(TypesCollectionBase& types);
};

class Path_MovingBomb final : public TlvObjectTZ<::Path_MovingBomb, TlvTypes::MovingBomb_52, "MovingBomb"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MovingBomb)
    void AddProperties(TypesCollectionBase& types);
};

class Path_MovingBombStopper final
    : public TlvObjectTZ<::Path_MovingBombStopper, TlvTypes::MovingBombStopper_53, "MovingBombStopper"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MovingBombStopper)
    void AddProperties(TypesCollectionBase& types);
};

// Last wrapper of the group; its AddProperties also adds path resources after its bindings.
class Path_SecurityDoor final : public TlvObjectTZ<::Path_SecurityDoor, TlvTypes::SecurityDoor_58, "SecurityDoor"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SecurityDoor)
    void AddProperties(TypesCollectionBase& types);
};

} // namespace TZTlvs
