/*
 * Declares the editor-side wrappers for the second game's objects from CrawlingDrob to TimedMine.
 * Each class derives from TlvObjectTZ, which takes three arguments: the global record type of the
 * same name, the TlvTypes value for that object, and a display name string. Each class gets its
 * constructors from VEXLO_TLV_CONSTRUCTORS, given its own class name. Only classes with
 * enumerations of their own override AddTypes, and every class except Path_MainMenuController
 * declares AddProperties.
 */
#pragma once

// Second-game object classes CrawlingDrob to TimedMine, in registration order: each binds its
// record's fields in AddProperties, in record order, and registers its own enumerations in
// AddTypes.

#include "vexlo_api/CatalogueTZ/ObjectPattern.hpp"
#include "vexlo_api/CatalogueTZ/RecordsCrawlingDrobToTimedMine.hpp"

namespace TZTlvs {

// The record argument is written ::Path_CrawlingDrob because, inside TZTlvs and from the base
// clause on, the unqualified name already refers to this wrapper class. The leading :: reaches the
// global record type instead.
class Path_CrawlingDrob final : public TlvObjectTZ<::Path_CrawlingDrob, TlvTypes::CrawlingDrob_103, "CrawlingDrob"> {
public:
    // CrawlingDrob is one of the eight wrappers here that mark AddTypes override. That keyword
    // requires the TlvObjectTZ base to declare AddTypes virtual with this signature.
    VEXLO_TLV_CONSTRUCTORS(Path_CrawlingDrob)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// DrobGetPants has no enumerations of its own. It declares no AddTypes and keeps whatever the base
// class provides, adding only AddProperties.
class Path_DrobGetPants final : public TlvObjectTZ<::Path_DrobGetPants, TlvTypes::DrobGetPants_104, "DrobGetPants"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobGetPants)
    void AddProperties(TypesCollectionBase& types);
};

class Path_DrobGetWings final : public TlvObjectTZ<::Path_DrobGetWings, TlvTypes::DrobGetWings_105, "DrobGetWings"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DrobGetWings)
    void AddProperties(TypesCollectionBase& types);
};

// The base clause wraps onto its own line only because of length. It takes the same three
// arguments as the single-line declarations.
class Path_CrawlingDrobButton final
    : public TlvObjectTZ<::Path_CrawlingDrobButton, TlvTypes::CrawlingDrobButton_107, "CrawlingDrobButton"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_CrawlingDrobButton)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// TlvTypes values are chosen per class and do not follow the class order in this header. For
// example, Bruxxal_73 comes after CrawlingDrobButton_107. The numeric suffix is part of the
// enumerator name as written.
class Path_Bruxxal final : public TlvObjectTZ<::Path_Bruxxal, TlvTypes::Bruxxal_73, "Bruxxal"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Bruxxal)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_BruxxalSwitch final
    : public TlvObjectTZ<::Path_BruxxalSwitch, TlvTypes::BruxxalSwitch_108, "BruxxalSwitch"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BruxxalSwitch)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_GasCountDown final : public TlvObjectTZ<::Path_GasCountDown, TlvTypes::GasCountdown_69, "GasCountDown"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_GasCountDown)
    void AddProperties(TypesCollectionBase& types);
};

class Path_FallingItem final : public TlvObjectTZ<::Path_FallingItem, TlvTypes::FallingItem_11, "FallingItem"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_FallingItem)
    void AddProperties(TypesCollectionBase& types);
};

class Path_BoneBag final : public TlvObjectTZ<::Path_BoneBag, TlvTypes::BoneBag_94, "BoneBag"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_BoneBag)
    void AddProperties(TypesCollectionBase& types);
};

class Path_SecurityClaw final : public TlvObjectTZ<::Path_SecurityClaw, TlvTypes::SecurityClaw_35, "SecurityClaw"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SecurityClaw)
    void AddProperties(TypesCollectionBase& types);
};

class Path_FootSwitch final : public TlvObjectTZ<::Path_FootSwitch, TlvTypes::FootSwitch_34, "FootSwitch"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_FootSwitch)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_ZzzSpawner final : public TlvObjectTZ<::Path_ZzzSpawner, TlvTypes::ZzzSpawner_72, "ZzzSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ZzzSpawner)
    void AddProperties(TypesCollectionBase& types);
};

class Path_HaskSpawner final : public TlvObjectTZ<::Path_HaskSpawner, TlvTypes::HaskSpawner_68, "HaskSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_HaskSpawner)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

// MainMenuController declares neither AddTypes nor AddProperties. It therefore registers no
// enumerations and binds no fields of its own beyond what the TlvObjectTZ base supplies.
class Path_MainMenuController final
    : public TlvObjectTZ<::Path_MainMenuController, TlvTypes::MainMenuController_54, "MainMenuController"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MainMenuController)
};

// Here the display name string, the TlvTypes enumerator and the class name suffix are all the same
// text, Null_63.
class Path_Null_63 final : public TlvObjectTZ<::Path_Null_63, TlvTypes::Null_63, "Null_63"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Null_63)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Thune final : public TlvObjectTZ<::Path_Thune, TlvTypes::Thune_41, "Thune"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Thune)
    void AddProperties(TypesCollectionBase& types);
};

class Path_ThuneSpawner final : public TlvObjectTZ<::Path_ThuneSpawner, TlvTypes::ThuneSpawner_102, "ThuneSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_ThuneSpawner)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_PibboSpawner final : public TlvObjectTZ<::Path_PibboSpawner, TlvTypes::PibboSpawner_89, "PibboSpawner"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_PibboSpawner)
    void AddProperties(TypesCollectionBase& types);
};

class Path_Skivvane final : public TlvObjectTZ<::Path_Skivvane, TlvTypes::Skivvane_26, "Skivvane"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_Skivvane)
    void AddTypes(TypesCollectionBase& types) override;
    void AddProperties(TypesCollectionBase& types);
};

class Path_SkivvaneWebLine final
    : public TlvObjectTZ<::Path_SkivvaneWebLine, TlvTypes::SkivvaneWebLine_99, "SkivvaneWebLine"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_SkivvaneWebLine)
    void AddProperties(TypesCollectionBase& types);
};

class Path_MeatSack final : public TlvObjectTZ<::Path_MeatSack, TlvTypes::MeatSack_40, "MeatSack"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MeatSack)
    void AddProperties(TypesCollectionBase& types);
};

class Path_TorturedVarnoki final
    : public TlvObjectTZ<::Path_TorturedVarnoki, TlvTypes::TorturedVarnoki_110, "TorturedVarnoki"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_TorturedVarnoki)
    void AddProperties(TypesCollectionBase& types);
};

// TimedMine is the last class of the range. A new wrapper for this range would take the same three
// template arguments and the same constructor macro as the classes above.
class Path_TimedMine final : public TlvObjectTZ<::Path_TimedMine, TlvTypes::TimedMine_14, "TimedMine"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_TimedMine)
    void AddProperties(TypesCollectionBase& types);
};

} // namespace TZTlvs
