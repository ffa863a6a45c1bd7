#pragma once

#include "vexlo_api/Archive/IFileIO.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

// Bringing JSON map documents written by older versions of the library to the current version.
//
// An upgrade runs one registered step per version between the document's and the target, each
// renaming object structures and properties and remapping property values over every object of
// the map, then gives the document a fresh "schema" from the game's type collection and the
// current "api_version". The result is text; no file is written.
//
// Documents are edited with nlohmann json, whose own type errors pass out for documents whose
// members have kinds that cannot be edited: a root that is not an object, a "map" that is not an
// object, "cameras" or "map_objects" that are not arrays, a remapped property value that is not a
// string. Everything else fails with the library's exceptions.
namespace VexloAPI {

class JsonUpgraderBase;

// One step: upgrades a document from one version to the next.
class IJsonUpgrader {
public:
    virtual ~IJsonUpgrader() = default;
    // Edits document in place through upgrader's editing operations and returns it as upgrade
    // output text.
    virtual std::string Upgrade(JsonUpgraderBase& upgrader, Json::Value& document) = 0;
};

// Second game, version 3 to 4.
class UpgraderTZ3 final : public IJsonUpgrader {
public:
    ~UpgraderTZ3() override = default;
    std::string Upgrade(JsonUpgraderBase& upgrader, Json::Value& document) override;
};

// First game, version 3 to 4.
class UpgraderWN3 final : public IJsonUpgrader {
public:
    ~UpgraderWN3() override = default;
    std::string Upgrade(JsonUpgraderBase& upgrader, Json::Value& document) override;
};

// Runs the steps of one game and holds the editing operations they use. The editing operations
// change only the document they are given; they walk root."map"."cameras"[*]."map_objects"[*],
// visit the objects whose "object_structures_type" is exactly the structure named, and never add
// a member the document did not have (an absent or null "map", "cameras" or "map_objects" gives
// nothing to walk; elements that are not objects are left alone).
class JsonUpgraderBase {
public:
    using UpgraderFactory = std::function<std::unique_ptr<IJsonUpgrader>()>;

    JsonUpgraderBase() = default;
    virtual ~JsonUpgraderBase() = default;
    JsonUpgraderBase(const JsonUpgraderBase&) = delete;
    JsonUpgraderBase& operator=(const JsonUpgraderBase&) = delete;

    // Fills the step table.
    virtual void AddUpgraders() = 0;

    // Reads fileName (text) into the shared read buffer, runs the steps from currentVersion up to
    // targetVersion and returns the document with a fresh schema from types and "api_version" set
    // to the library's version. Throws IOReadException(fileName) when the file cannot be opened
    // or read, JsonVersionTooNew when targetVersion is below currentVersion, JsonVersionTooOld when
    // currentVersion is 0 or less, InvalidJsonException when the text is not JSON.
    std::string Upgrade(TypesCollectionBase& types, IFileIO& io, const std::string& fileName, int currentVersion,
                        int targetVersion);

    // JsonVersionTooNew when targetVersion is below currentVersion, else JsonVersionTooOld when
    // currentVersion is 0 or less.
    void UpgradeTargetIsValid(int currentVersion, int targetVersion) const;

    // Objects of structure oldName become structure newName; their instance "name" stays.
    void RenameMapObjectStructure(Json::Value& document, const std::string& oldName, const std::string& newName);

    // In objects of the structure whose "properties" object holds oldName, that member moves to
    // newName, replacing a member already of that name.
    void RenameMapObjectProperty(Json::Value& document, const std::string& structureName,
                                 const std::string& oldName, const std::string& newName);

    // In objects of the structure whose "properties" object holds propertyName, the value (which
    // must be a string) is replaced by its entry in table, or by defaultValue when it has none.
    // Each value is mapped exactly once, so a table may swap values ("Left" to "Right" and back).
    void RemapMapObjectPropertyValues(Json::Value& document, const std::string& structureName,
                                      const std::string& propertyName, const std::map<std::string, std::string>& table,
                                      std::string defaultValue);

    // One pass of the remap above: value to table entry or default, without the protection
    // against chains. Instantiated for std::map<std::string, std::string> and std::string.
    template <typename Table, typename Default>
    void RemapMapObjectPropertyValuesImpl(Json::Value& document, const std::string& structureName,
                                          const std::string& propertyName, const Table& table,
                                          const Default& defaultValue);

    // Moves the member oldKey of "map" to newKey, replacing a member of that name.
    void RenameMapLevelItem(Json::Value& document, const std::string& oldKey, const std::string& newKey);

protected:
    // The step that upgrades a document from each version, by that version.
    std::unordered_map<int, UpgraderFactory> mUpgraders;
};

class JsonUpgraderTZ final : public JsonUpgraderBase {
public:
    void AddUpgraders() override;
};

class JsonUpgraderWN final : public JsonUpgraderBase {
public:
    void AddUpgraders() override;
};

// The text every step and the whole upgrade write: four-space indentation, keys in ascending
// order, non-ASCII characters as they are, no newline at the end.
std::string UpgradeOutputText(const Json::Value& document);

} // namespace VexloAPI
