/*
 * Pairs each record type of this group with its TlvTypes tag and a string name through
 * TlvObjectTZ, with one final class per object kind. Every class invokes VEXLO_TLV_CONSTRUCTORS
 * with its own name and declares AddProperties. Only classes whose records need enumerations also
 * override AddTypes. Both methods take the same TypesCollectionBase, so enum registrations and
 * field bindings for an object go into one collection.
 */
#pragma once

// Second-game object classes Hoist to WellExpress, in registration order: each binds its record's
// fields in AddProperties, in record order, and registers its own enumerations in AddTypes.

#include "vexlo_api/CatalogueTZ/ObjectPattern.hpp"
#include "vexlo_api/CatalogueTZ/RecordsHoistToWellExpress.hpp"

namespace TZTlvs {

// The leading :: selects the record struct in the global namespace, because inside TZTlvs the bare
// name Path_Hoist is this wrapper class itself. The second template argument is the object's tag
// and the third is its string name.
class Path_Hoist final : public TlvObjectTZ<::Path_Hoist, TlvTypes::Hoist_2, "Hoist"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Hoist)
    void AddTypes(TypesCollectionBase& types) override;
    // Declared without override, unlike AddTypes. Its definition binds the wrapped record's fields
    // into the collection it is given.
    void AddProperties(TypesCollectionBase& types);
};

class Path_Lever final : public TlvObjectTZ<::Path_Lever, TlvTypes::Lever_17, "Lever"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Lever)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Door final : public TlvObjectTZ<::Path_Door, TlvTypes::Door_5, "Door"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Door)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// Declares no AddTypes, so this object registers no enumeration of its own. The base clause sits
// on its own line only because of its length.
class Path_LCDStatusBoard final
    : public TlvObjectTZ<::Path_LCDStatusBoard, TlvTypes::LCDStatusBoard_64, "LCDStatusBoard"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LCDStatusBoard)
    void AddProperties(TypesCollectionBase& types);
};

class Path_BirdPortal final : public TlvObjectTZ<::Path_BirdPortal, TlvTypes::BirdPortal_28, "BirdPortal"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BirdPortal)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Varnoki final : public TlvObjectTZ<::Path_Varnoki, TlvTypes::Varnoki_49, "Varnoki"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Varnoki)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_ElectricWall final : public TlvObjectTZ<::Path_ElectricWall, TlvTypes::ElectricWall_38, "ElectricWall"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ElectricWall)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_BoomMachine final : public TlvObjectTZ<::Path_BoomMachine, TlvTypes::BoomMachine_59, "BoomMachine"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BoomMachine)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// Drob, like Gromel, Teleporter and the other classes without AddTypes here, declares only
// AddProperties beyond the constructors macro.
class Path_Drob final : public TlvObjectTZ<::Path_Drob, TlvTypes::Drob_15, "Drob"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Drob)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Gromel final : public TlvObjectTZ<::Path_Gromel, TlvTypes::Gromel_83, "Gromel"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Gromel)
    void AddProperties(TypesCollectionBase& types);
};

class Path_EnemyStopper final : public TlvObjectTZ<::Path_EnemyStopper, TlvTypes::EnemyStopper_47, "EnemyStopper"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_EnemyStopper)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_Teleporter final : public TlvObjectTZ<::Path_Teleporter, TlvTypes::Teleporter_88, "Teleporter"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Teleporter)
    void AddProperties(TypesCollectionBase& types);
};

class Path_UXB final : public TlvObjectTZ<::Path_UXB, TlvTypes::UXB_25, "UXB"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_UXB)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// The string name does not have to spell the tag: here it is LCDScreen, while the tag is LCD_60.
class Path_LCDScreen final : public TlvObjectTZ<::Path_LCDScreen, TlvTypes::LCD_60, "LCDScreen"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_LCDScreen)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Edge final : public TlvObjectTZ<::Path_Edge, TlvTypes::Edge_3, "Edge"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Edge)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_StatusLight final : public TlvObjectTZ<::Path_StatusLight, TlvTypes::StatusLight_97, "StatusLight"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_StatusLight)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ShadowZone final : public TlvObjectTZ<::Path_ShadowZone, TlvTypes::ShadowZone_6, "ShadowZone"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ShadowZone)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_WorkWheel final : public TlvObjectTZ<::Path_WorkWheel, TlvTypes::WorkWheel_79, "WorkWheel"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_WorkWheel)
    void AddProperties(TypesCollectionBase& types);
};

class Path_MusicTrigger final : public TlvObjectTZ<::Path_MusicTrigger, TlvTypes::MusicTrigger_66, "MusicTrigger"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MusicTrigger)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_IxoStart final : public TlvObjectTZ<::Path_IxoStart, TlvTypes::IxoStart_22, "IxoStart"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_IxoStart)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SoftLanding final : public TlvObjectTZ<::Path_SoftLanding, TlvTypes::SoftLanding_75, "SoftLanding"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SoftLanding)
    void AddProperties(TypesCollectionBase& types);
};

// Last class of this group, closing the Hoist-to-WellExpress range. A class added to the group
// goes in its place in the order noted at the top.
class Path_WellExpress final : public TlvObjectTZ<::Path_WellExpress, TlvTypes::WellExpress_23, "WellExpress"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_WellExpress)
    void AddProperties(TypesCollectionBase& types);
};

} // namespace TZTlvs
