/*
 * Upgrades a JSON map document one version at a time and provides the editing operations that the
 * version steps call. Upgrade reads the file into the shared static buffer, checks the versions
 * and fills the step table through AddUpgraders. Then, for each version from current up to target,
 * it parses the buffer and drops "schema"; when that version has a step, the step edits the
 * document and writes it back to the buffer as text. At the end the buffer is parsed once more,
 * given a schema built from the type collection and the library's api_version, and written with
 * UpgradeOutputText. Every map-object edit walks through ForEachObjectOfStructure, which looks
 * members up with find() so that no absent member is ever created.
 */
#include "vexlo_api/Upgrade/JsonUpgrader.hpp"

#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Map/JsonReader.hpp"
#include "vexlo_api/VexloAPI.hpp"

#include <utility>

namespace VexloAPI {

namespace {

using ObjectT = Json::Value::object_t;
using ArrayT = Json::Value::array_t;

// The member key of container for the walk, or null when it is absent or null. A member of any
// other kind than Kind makes the JSON library throw its type_error.
template <typename Kind>
Json::Value* WalkableMember(Json::Value& container, const char* key)
{
    // Every caller passes an object here: the root after get_ref, the map after this check, or a
    // camera already tested with is_object. A null member counts as absent, so {"map": null} gives
    // nothing to walk and raises no error.
    const auto found = container.find(key);
    if (found == container.end() || found->is_null()) {
        return nullptr;
    }
    // Called only for its check. get_ref throws type_error 303 when the member has the wrong kind,
    // for example "cameras" as an object or a string, and this happens before anything is edited.
    found->get_ref<Kind&>();
    return &*found;
}

// Calls visit with every object of the map whose "object_structures_type" is exactly
// structureName, in camera order then object order. Lookups go through find(), never through
// operator[], which would add the members it does not find.
template <typename Visit>
void ForEachObjectOfStructure(Json::Value& document, const std::string& structureName, Visit&& visit)
{
    // A root that is not an object, such as an array or null, throws type_error 303 here before
    // any object is visited, so the document stays unchanged.
    document.get_ref<ObjectT&>();
    Json::Value* map = WalkableMember<ObjectT>(document, "map");
    if (!map) {
        return;
    }
    Json::Value* cameras = WalkableMember<ArrayT>(*map, "cameras");
    if (!cameras) {
        return;
    }
    for (Json::Value& camera : *cameras) {
        // Cameras and map objects that are not objects are skipped without error. A wrongly typed
        // "map", "cameras" or "map_objects" member throws instead.
        if (!camera.is_object()) {
            continue;
        }
        Json::Value* mapObjects = WalkableMember<ArrayT>(camera, "map_objects");
        if (!mapObjects) {
            continue;
        }
        for (Json::Value& object : *mapObjects) {
            if (!object.is_object()) {
                continue;
            }
            const auto type = object.find("object_structures_type");
            // The comparison is exact and case-sensitive. "liftmover" does not match, "HaskHut "
            // with a trailing space does not match, and a numeric type is skipped.
            if (type == object.end() || !type->is_string() || type->get_ref<const std::string&>() != structureName) {
                continue;
            }
            visit(object);
        }
    }
}

// The object's "properties" member when it is an object, else null.
Json::Value* PropertiesOf(Json::Value& object)
{
    const auto found = object.find("properties");
    // A "properties" member that is null, an array or a string counts as absent, so every edit
    // skips that object.
    return (found != object.end() && found->is_object()) ? &*found : nullptr;
}

// Moves container's member oldKey to newKey, replacing a member of that name; nothing when
// container has no oldKey.
void MoveMember(Json::Value& container, const std::string& oldKey, const std::string& newKey)
{
    const auto found = container.find(oldKey);
    if (found == container.end()) {
        return;
    }
    // The value is moved out before erase invalidates found. Assigning through operator[] then
    // creates newKey or overwrites it, so a member already named newKey is replaced: {"Lift Point
    // Switch ID": 7, "Target Lift Point ID": 2} becomes {"Target Lift Point ID": 7}.
    Json::Value value = std::move(*found);
    container.erase(found);
    container[newKey] = std::move(value);
}

// The description of the game's types that a version-4 document carries, as export writes it.
Json::Value FreshSchema(TypesCollectionBase& types)
{
    Json::Value structures = Json::Array();
    types.AddTlvsToJsonArray(structures);
    Json::Value schema = Json::Object();
    schema["object_structure_property_basic_types"] = types.BasicTypesToJson();
    schema["object_structure_property_enums"] = types.EnumsToJson();
    schema["object_structures"] = std::move(structures);
    return schema;
}

// Used with the two-pass remap, which lets "Left" and "Right" trade places without the second
// mapping undoing the first.
const std::map<std::string, std::string> kSwapLeftRight = {{"Left", "Right"}, {"Right", "Left"}};

} // namespace

std::string UpgradeOutputText(const Json::Value& document)
{
    return document.dump(4, ' ', false, Json::Value::error_handler_t::strict);
}

std::string JsonUpgraderBase::Upgrade(TypesCollectionBase& types, IFileIO& io, const std::string& fileName,
                                      int currentVersion, int targetVersion)
{
    // The text stays in the shared static buffer from start to finish. On return that buffer also
    // holds the result, not only the returned copy.
    std::string& buffer = getStaticStringBuffer();
    {
        const auto file = io.Open(fileName, IFileIO::Mode::ReadText);
        // Reading happens before the version check, so a missing or unreadable file reports
        // IOReadException even when currentVersion is 0.
        if (!file || !file->IsOpen() || !readFileContentsIntoString(buffer, *file)) {
            throw IOReadException(fileName);
        }
    }

    // Checked after reading but before any parse, so version 5 over text that is not JSON reports
    // JsonVersionTooNew rather than InvalidJsonException.
    UpgradeTargetIsValid(currentVersion, targetVersion);
    AddUpgraders();

    // Every version parses the text afresh; a version without a step leaves the text as it was.
    for (int version = currentVersion; version < targetVersion; ++version) {
        // Parsing on every iteration validates the text even for versions without a step. On a
        // root that is not an object, erase("schema") throws type_error 307.
        Json::Value document = Json::Parse(buffer);
        // Steps never see the document's old schema, since a fresh one replaces it at the end.
        document.erase("schema");
        if (const auto step = mUpgraders.find(version); step != mUpgraders.end()) {
            // A new step object is made for each version and destroyed after its single use.
            const std::unique_ptr<IJsonUpgrader> upgrader = step->second();
            buffer = upgrader->Upgrade(*this, document);
        }
    }

    Json::Value schema = FreshSchema(types);
    // When currentVersion equals targetVersion the loop does not run and this is the only parse. A
    // root that is not an object then throws type_error 303 at the get_ref below.
    Json::Value document = Json::Parse(buffer);
    auto& root = document.get_ref<ObjectT&>();
    root["schema"] = std::move(schema);
    // Overwrites whatever api_version the text held, even a non-integer such as 3.0, with the
    // integer the library reports.
    root["api_version"] = GetApiVersion();
    buffer = UpgradeOutputText(document);
    return buffer;
}

void JsonUpgraderBase::UpgradeTargetIsValid(int currentVersion, int targetVersion) const
{
    // Tested before the lower bound, so the pair 0 and -1 reports JsonVersionTooNew, not
    // JsonVersionTooOld.
    if (targetVersion < currentVersion) {
        throw JsonVersionTooNew();
    }
    if (currentVersion <= 0) {
        throw JsonVersionTooOld();
    }
}

void JsonUpgraderBase::RenameMapObjectStructure(Json::Value& document, const std::string& oldName,
                                                const std::string& newName)
{
    // Only object_structures_type changes. The instance "name" is left alone, so HaskHut_3 keeps
    // that name as a ZzzSpawner.
    ForEachObjectOfStructure(document, oldName,
                             [&](Json::Value& object) { object["object_structures_type"] = newName; });
}

void JsonUpgraderBase::RenameMapObjectProperty(Json::Value& document, const std::string& structureName,
                                               const std::string& oldName, const std::string& newName)
{
    ForEachObjectOfStructure(document, structureName, [&](Json::Value& object) {
        if (Json::Value* properties = PropertiesOf(object)) {
            MoveMember(*properties, oldName, newName);
        }
    });
}

void JsonUpgraderBase::RemapMapObjectPropertyValues(Json::Value& document, const std::string& structureName,
                                                    const std::string& propertyName,
                                                    const std::map<std::string, std::string>& table,
                                                    std::string defaultValue)
{
    // Two passes through marked values, so that a value mapped to another value of the table
    // (a swap) is not mapped again: old -> new + "_unique", then new + "_unique" -> new.
    static const std::string kMark = "_unique";
    // With kSwapLeftRight, the first pass turns "Left" into "Right_unique" and "Right" into
    // "Left_unique", and the second pass turns them into "Right" and "Left". A value outside the
    // table becomes defaultValue in the first pass and stays so in the second. A value that
    // already carries the mark, such as "Right_unique", is outside toMarked and also ends as the
    // default.
    std::map<std::string, std::string> toMarked;
    std::map<std::string, std::string> fromMarked;
    for (const auto& [oldValue, newValue] : table) {
        toMarked[oldValue] = newValue + kMark;
        fromMarked[newValue + kMark] = newValue;
    }
    RemapMapObjectPropertyValuesImpl(document, structureName, propertyName, toMarked, defaultValue);
    RemapMapObjectPropertyValuesImpl(document, structureName, propertyName, fromMarked, defaultValue);
}

template <typename Table, typename Default>
void JsonUpgraderBase::RemapMapObjectPropertyValuesImpl(Json::Value& document, const std::string& structureName,
                                                        const std::string& propertyName, const Table& table,
                                                        const Default& defaultValue)
{
    ForEachObjectOfStructure(document, structureName, [&](Json::Value& object) {
        Json::Value* properties = PropertiesOf(object);
        if (!properties) {
            return;
        }
        // A missing property stays missing. A property present as null is found and reaches the
        // string conversion, unlike a null "map".
        const auto property = properties->find(propertyName);
        if (property == properties->end()) {
            return;
        }
        // A value that is not a string: the JSON library's type_error passes out.
        const auto entry = table.find(property->template get<std::string>());
        *property = entry != table.end() ? entry->second : defaultValue;
    });
}

// Explicit instantiation, because the template is defined only in this file. Callers in other
// files, such as the tests, link against this pairing of table and default types.
template void JsonUpgraderBase::RemapMapObjectPropertyValuesImpl<std::map<std::string, std::string>, std::string>(
    Json::Value&, const std::string&, const std::string&, const std::map<std::string, std::string>&,
    const std::string&);

void JsonUpgraderBase::RenameMapLevelItem(Json::Value& document, const std::string& oldKey, const std::string& newKey)
{
    // A root that is not an object throws type_error 303. Only members directly inside "map" move;
    // a root member of the same name is never touched.
    document.get_ref<ObjectT&>();
    if (Json::Value* map = WalkableMember<ObjectT>(document, "map")) {
        MoveMember(*map, oldKey, newKey);
    }
}

void JsonUpgraderTZ::AddUpgraders()
{
    // Only version 3 has a step, so a document of version 1 or 2 passes through those versions
    // unchanged before this step runs.
    mUpgraders[3] = [] { return std::make_unique<UpgraderTZ3>(); };
}

void JsonUpgraderWN::AddUpgraders()
{
    mUpgraders[3] = [] { return std::make_unique<UpgraderWN3>(); };
}

std::string UpgraderTZ3::Upgrade(JsonUpgraderBase& upgrader, Json::Value& document)
{
    upgrader.RenameMapObjectProperty(document, "LiftMover", "Lift Point Switch ID", "Target Lift Point ID");
    upgrader.RenameMapObjectProperty(document, "LiftPoint", "Lift Point Switch ID", "Lift Point ID");
    // The same structure rename also appears in the first game's step.
    upgrader.RenameMapObjectStructure(document, "HaskHut", "ZzzSpawner");
    upgrader.RenameMapObjectProperty(document, "SlapLock", "Invisibility Power-up ID", "Invisibility Duration");
    upgrader.RenameMapObjectProperty(document, "ExplosionSet", "Explosion Interval", "Asset Interval");
    upgrader.RenameMapObjectProperty(document, "ExplosionSet", "Big Rocks", "Spawn Assets");
    // The remaps run last. A non-string "Nozzle Side" throws type_error 302 after the renames
    // above have already edited the document in place.
    upgrader.RemapMapObjectPropertyValues(document, "BoomMachine", "Nozzle Side", kSwapLeftRight, "");
    upgrader.RemapMapObjectPropertyValues(document, "HaskSpawner", "Start Direction", kSwapLeftRight, "");
    return UpgradeOutputText(document);
}

std::string UpgraderWN3::Upgrade(JsonUpgraderBase& upgrader, Json::Value& document)
{
    upgrader.RemapMapObjectPropertyValues(document, "ContinuePoint", "Ixo Spawn Direction", kSwapLeftRight, "");
    upgrader.RenameMapObjectProperty(document, "MeatSaw", "Switch Max TIme Off", "Switch Max Time Off");
    upgrader.RenameMapObjectProperty(document, "LiftPoint", "Point ID", "Lift Point ID");
    upgrader.RenameMapObjectProperty(document, "LiftMover", "Switch ID", "Lift Mover Switch ID");
    upgrader.RenameMapObjectProperty(document, "LiftMover", "Lift ID", "Target Lift Point ID");
    upgrader.RenameMapObjectStructure(document, "HaskHut", "ZzzSpawner");
    upgrader.RemapMapObjectPropertyValues(document, "LiftVarnoki", "Start Direction", kSwapLeftRight, "");
    upgrader.RemapMapObjectPropertyValues(document, "BoomMachine", "Nozzle Side", kSwapLeftRight, "");
    upgrader.RenameMapObjectProperty(document, "HaskSpawner", "Hask Spawn Delay", "Hask Spawn Interval");
    return UpgradeOutputText(document);
}

} // namespace VexloAPI
