/*
 * Tests that importing a map JSON document into a binary level refuses bad documents with the
 * specific library exception each fault calls for. Every case starts from ValidMap, applies one
 * edit and hands the result to ImportFailure. ImportFailure builds an in-memory source archive and
 * map file, runs ImportPathJsonToBinary and turns whatever was thrown into a short string. Two
 * parameterised suites run the row tables, and standalone tests cover the valid map, writing over
 * the source archive and failed reads.
 */
#include "vexlo_api/Map/MapTestSupport.hpp"

#include "vexlo_api/VexloAPI.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace MapTest;
using VexloAPI::Context;

// A small valid second-game map: a 2 x 2 grid, one named camera with one object, one line.
json ValidMap()
{
    const GameLayouts& game = Layouts("TZ");
    const TypeLayout& hoist = game.Type("Hoist");
    // A fixed seed gives the same random record and collision line on every run, so a failing row
    // reproduces exactly.
    std::mt19937 rng(7);
    // The same record bytes feed ExpectedInstance below, so the camera's one object is an instance
    // of the Hoist layout.
    const Bytes record = RandomRecord(game, hoist, rng);
    // path_bnd and path_id match the bundle entry that ImportFailure puts in the source archive.
    // The camera sits at (1, 1), the last cell of the 2 x 2 grid, so setting either coordinate to
    // 2 puts it out of bounds.
    return {{"api_version", 4},
            {"game", "TZ"},
            {"map",
             {{"path_bnd", "MIPATH.BND"},
              {"path_id", 4},
              {"x_grid_size", 375},
              {"y_grid_size", 260},
              {"x_size", 2},
              {"y_size", 2},
              {"ixo_start_xpos", 0},
              {"ixo_start_ypos", 0},
              {"num_vrns_in_path", 0},
              {"total_vrns", 300},
              {"num_vrns_for_bad_ending", 20},
              {"num_vrns_for_good_ending", 255},
              {"lcdscreen_messages", json::array()},
              {"hintfly_messages", json::array()},
              {"collisions", {{"structure", json::array()}, {"items", {ExpectedLine("TZ", RandomLine("TZ", rng))}}}},
              {"cameras",
               {{{"name", "MIP04C01"},
                 {"x", 1},
                 {"y", 1},
                 {"id", 401},
                 {"map_objects", {ExpectedInstance(game, hoist, record, 1)}}}}}}},
            {"schema", json::object()}};
}

// Runs the import of doc and reports which exception ended it, with its payload.
std::string ImportFailure(const json& doc, const std::string& lvlOut = "out.lvl")
{
    // Every file the import touches lives in this in-memory store, so each call starts from the
    // same archive and map text.
    MemoryFileIO io;
    // The archive holds MIPATH.BND with one path of id 4 and an empty X.CAM entry. The OpenPath
    // rows change path_id or path_bnd so that they no longer match this entry.
    io.Put("source.lvl", BuildArchive({{"MIPATH.BND", Bundle({{"Path", 4, Pattern(40)}})}, {"X.CAM", {}}}));
    const std::string text = doc.dump();
    io.Put("map.json", Bytes(text.begin(), text.end()));
    Context context;
    std::vector<std::uint8_t> buffer;
    try {
        // Output goes into buffer and lvlOut names the target, so passing the source archive's own
        // name exercises the refusal to overwrite it.
        VexloAPI::Detail::ImportPathJsonToBinary(buffer, io, "map.json", "source.lvl", lvlOut, {}, true, context);
    } catch (const VexloAPI::JsonKeyNotFoundException& e) {
        return "JsonKeyNotFound:" + e.Name();
    } catch (const VexloAPI::JsonNeedsUpgradingException& e) {
        // The payload reads as required version, then the map's version: an api_version of 3 gives
        // "JsonNeedsUpgrading:4,3".
        return "JsonNeedsUpgrading:" + std::to_string(e.RequiredVersion()) + "," + std::to_string(e.MapVersion());
    } catch (const VexloAPI::InvalidGameException& e) {
        return "InvalidGame:" + e.Name();
    } catch (const VexloAPI::InvalidJsonException&) {
        return "InvalidJson";
    } catch (const VexloAPI::CameraOutOfBoundsException&) {
        return "CameraOutOfBounds";
    } catch (const VexloAPI::UnknownStructureTypeException& e) {
        return "UnknownStructureType:" + e.Name();
    } catch (const VexloAPI::UnknownEnumTypeException& e) {
        return "UnknownEnumType:" + e.EnumTypeName() + "," + e.ValueOrPropertyName();
    } catch (const VexloAPI::BadCameraNameException& e) {
        return "BadCameraName:" + e.Name();
    } catch (const VexloAPI::OpenPathException&) {
        return "OpenPath";
    } catch (const VexloAPI::IOWriteException& e) {
        return "IOWrite:" + e.Name();
    } catch (const VexloAPI::IOReadException& e) {
        return "IORead:" + e.Name();
    } catch (const VexloAPI::Exception&) {
        // The base library exception is caught last, so it only takes exceptions that none of the
        // clauses above matched.
        return "other library exception";
    }
    // Reached only when the import finished without throwing.
    return "no exception";
}

// Both accessors index a non-const document with operator[], so rows must call them only while
// ValidMap's camera and object are still in place.
json& Camera(json& doc) { return doc["map"]["cameras"][0]; }
json& Object(json& doc) { return Camera(doc)["map_objects"][0]; }

// name becomes the gtest suffix, edit changes a fresh copy of ValidMap, and expected is the string
// ImportFailure must return.
struct Row {
    std::string name;
    std::function<void(json&)> edit;
    std::string expected;
};

class MapReading : public testing::TestWithParam<Row> {};

TEST_P(MapReading, RejectsTheDocument)
{
    json doc = ValidMap();
    GetParam().edit(doc);
    EXPECT_EQ(ImportFailure(doc), GetParam().expected);
}

// Each required key yields two rows: one erases the key and one replaces its value with a value of
// the wrong JSON kind. Both must fail with JsonKeyNotFound naming that key.
std::vector<Row> MissingAndWrongKindRows()
{
    std::vector<Row> rows;
    // parent locates the object that holds the key, so the same helper serves root, map, camera,
    // object and property members.
    const auto add = [&rows](const std::string& name, std::function<json&(json&)> parent, const std::string& key,
                             const json& wrongKind) {
        // parent and key are captured by value because the rows outlive this function.
        rows.push_back({"Missing_" + name, [parent, key](json& doc) { parent(doc).erase(key); },
                        "JsonKeyNotFound:" + key});
        rows.push_back({"WrongKind_" + name, [parent, key, wrongKind](json& doc) { parent(doc)[key] = wrongKind; },
                        "JsonKeyNotFound:" + key});
    };
    const auto root = [](json& doc) -> json& { return doc; };
    const auto map = [](json& doc) -> json& { return doc["map"]; };
    // A string "4" where a number is required counts as the wrong kind, the same as a missing key.
    add("api_version", root, "api_version", "4");
    add("game", root, "game", 1);
    add("map", root, "map", json::array());
    add("path_bnd", map, "path_bnd", 5);
    // Every integer member of map gets the string "1" as its wrong kind.
    for (const char* key : {"path_id", "x_size", "y_size", "ixo_start_xpos", "ixo_start_ypos", "num_vrns_in_path",
                            "total_vrns", "num_vrns_for_bad_ending", "num_vrns_for_good_ending"}) {
        add(key, map, key, "1");
    }
    add("lcdscreen_messages", map, "lcdscreen_messages", "text");
    add("hintfly_messages", map, "hintfly_messages", json::object());
    add("cameras", map, "cameras", json::object());
    add("collisions", map, "collisions", json::array());
    // items is looked up inside collisions, so its parent is the collisions object.
    add("items", [](json& doc) -> json& { return doc["map"]["collisions"]; }, "items", 3);
    for (const char* key : {"x", "y", "id"}) {
        // The prefix keeps these row names distinct from the map-level rows.
        add(std::string("camera_") + key, Camera, key, "0");
    }
    add("camera_name", Camera, "name", 8);
    add("map_objects", Camera, "map_objects", "none");
    add("object_structures_type", Object, "object_structures_type", 12);
    add("properties", Object, "properties", json::array());
    // An instance's name is the "name" member of the object, not a property.
    add("instance_name", Object, "name", 5);
    // This row relies on the instance's properties holding an xpos member; erasing a member that
    // is absent would leave the document valid.
    add("property_xpos", [](json& doc) -> json& { return Object(doc)["properties"]; }, "xpos", "10");
    return rows;
}

// Row names become test names, so each row name must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(EveryRequiredKey, MapReading, testing::ValuesIn(MissingAndWrongKindRows()),
                         [](const auto& info) { return info.param.name; });

// VersionTooBigForThirtyTwoBits: 1e10 does not fit 32 bits, so truncation yields the lowest s32,
// which is -2147483648. EnumerationGivenAsNumber: a non-string enumeration value reports the
// enumeration's type name and the property name. Failures in an array element report the array's
// key. The embedded-NUL name is built with an explicit length of 8 so that the NUL is kept. The
// unplaced camera at x = -1 still has its name checked.
const Row kOtherRows[] = {
    {"VersionThree", [](json& doc) { doc["api_version"] = 3; }, "JsonNeedsUpgrading:4,3"},
    {"VersionFive", [](json& doc) { doc["api_version"] = 5; }, "JsonNeedsUpgrading:4,5"},
    {"VersionTooBigForThirtyTwoBits", [](json& doc) { doc["api_version"] = 1e10; },
     "JsonNeedsUpgrading:4,-2147483648"},
    {"GameInLowerCase", [](json& doc) { doc["game"] = "wn"; }, "InvalidGame:wn"},
    {"RootIsAnArray", [](json& doc) { doc = json::array({1}); }, "InvalidJson"},
    {"CameraAtGridWidth", [](json& doc) { Camera(doc)["x"] = 2; }, "CameraOutOfBounds"},
    {"CameraAtGridHeight", [](json& doc) { Camera(doc)["y"] = 2; }, "CameraOutOfBounds"},
    {"UnknownStructure", [](json& doc) { Object(doc)["object_structures_type"] = "Teapot"; },
     "UnknownStructureType:Teapot"},
    {"OtherGamesStructure", [](json& doc) { Object(doc)["object_structures_type"] = "Bat"; },
     "UnknownStructureType:Bat"},
    {"EnumerationGivenAsNumber", [](json& doc) { Object(doc)["properties"]["Hoist Type"] = 1; },
     "UnknownEnumType:Enum_HoistType,Hoist Type"},
    {"CameraElementNotAnObject", [](json& doc) { doc["map"]["cameras"].push_back(1); }, "JsonKeyNotFound:cameras"},
    {"ObjectElementNotAnObject", [](json& doc) { Camera(doc)["map_objects"].push_back("x"); },
     "JsonKeyNotFound:map_objects"},
    {"LineElementNotAnObject", [](json& doc) { doc["map"]["collisions"]["items"].push_back(json::array()); },
     "JsonKeyNotFound:items"},
    {"MessageNotAString", [](json& doc) { doc["map"]["lcdscreen_messages"] = {1}; },
     "JsonKeyNotFound:lcdscreen_messages"},
    {"SevenCharacterCameraName", [](json& doc) { Camera(doc)["name"] = "MIP04C0"; }, "BadCameraName:MIP04C0"},
    {"NineCharacterCameraName", [](json& doc) { Camera(doc)["name"] = "MIP04C011"; }, "BadCameraName:MIP04C011"},
    {"CameraNameWithNul", [](json& doc) { Camera(doc)["name"] = std::string("MIP04C\0" "1", 8); },
     "BadCameraName:" + std::string("MIP04C\0" "1", 8)},
    {"UnplacedShortCameraName",
     [](json& doc) { doc["map"]["cameras"].push_back({{"name", "AB"}, {"x", -1}, {"y", 0}, {"id", 0},
                                                      {"map_objects", json::array()}}); },
     "BadCameraName:AB"},
    {"PathIdZero", [](json& doc) { doc["map"]["path_id"] = 0; }, "OpenPath"},
    {"PathIdNinetyNine", [](json& doc) { doc["map"]["path_id"] = 99; }, "OpenPath"},
    {"PathBndThirteenCharacters", [](json& doc) { doc["map"]["path_bnd"] = "MIPATH.BNDXYZ"; }, "OpenPath"},
    {"PathBndNotInArchive", [](json& doc) { doc["map"]["path_bnd"] = "NEPATH.BND"; }, "OpenPath"},
    {"NegativeGridWidth",
     [](json& doc) {
         // The negative width alone must be reported as JsonKeyNotFound on x_size.
         doc["map"]["x_size"] = -1;
         // With no cameras, no camera bounds check can run, so the size check is the only one left
         // to fail.
         doc["map"]["cameras"] = json::array();
     },
     "JsonKeyNotFound:x_size"},
    {"HugeGridHeight", [](json& doc) { doc["map"]["y_size"] = 1000000; }, "JsonKeyNotFound:y_size"},
    {"MapKeysReadBeforeCameras",
     [](json& doc) {
         // The map's own keys are read before the cameras, so a bad path_id wins over the absent
         // cameras.
         doc["map"]["path_id"] = "x";
         doc["map"].erase("cameras");
     },
     "JsonKeyNotFound:path_id"},
    {"UnknownTypeReportedBeforeMissingCollisions",
     [](json& doc) {
         // Cameras and their objects are read before collisions, so the unknown structure type is
         // reported first.
         doc["map"].erase("collisions");
         Object(doc)["object_structures_type"] = "Teapot";
     },
     "UnknownStructureType:Teapot"},
};

// A separate fixture keeps these rows' test names apart from the required-key suite.
class MapReadingOther : public testing::TestWithParam<Row> {};

TEST_P(MapReadingOther, RejectsTheDocument)
{
    json doc = ValidMap();
    GetParam().edit(doc);
    EXPECT_EQ(ImportFailure(doc), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MapReadingOther, testing::ValuesIn(kOtherRows),
                         [](const auto& info) { return info.param.name; });

// The camera at (1, 1) sits in the last cell of the 2 x 2 grid and must be accepted.
TEST(MapReading, AcceptsTheValidMapAndCamerasAtTheLastCell)
{
    EXPECT_EQ(ImportFailure(ValidMap()), "no exception");
}

// An output name equal to the source archive's name must fail with IOWrite naming that file.
TEST(MapReading, RefusesToWriteOverTheSourceArchive)
{
    EXPECT_EQ(ImportFailure(ValidMap(), "source.lvl"), "IOWrite:source.lvl");
}

TEST(MapReading, ReportsAMapFileThatCannotBeRead)
{
    // The store is empty, so reading absent.json fails.
    MemoryFileIO io;
    Context context;
    std::vector<std::uint8_t> buffer;
    try {
        VexloAPI::Detail::ImportPathJsonToBinary(buffer, io, "absent.json", "source.lvl", "out.lvl", {}, true, context);
        // Reached only if the import did not throw.
        FAIL() << "no exception";
    } catch (const VexloAPI::IOReadException& e) {
        EXPECT_EQ(e.Name(), "absent.json");
    }
}

// Both files hold the same valid text, so if the failed read fell back to good.json's bytes, the
// second upgrade would succeed instead of throwing.
TEST(MapReading, NeverParsesAPreviousDocumentWhenAReadFails)
{
    MemoryFileIO io;
    const std::string text = ValidMap().dump();
    io.Put("good.json", Bytes(text.begin(), text.end()));
    io.Put("bad.json", Bytes(text.begin(), text.end()));
    // From this setting on, reads of bad.json fail partway through, while good.json reads in full.
    io.FaultsOf("bad.json").failReadFrom = 10;
    EXPECT_NO_THROW(VexloAPI::UpgradePathJson(io, "good.json"));
    EXPECT_THROW(VexloAPI::UpgradePathJson(io, "bad.json"), VexloAPI::IOReadException);
}

} // namespace
