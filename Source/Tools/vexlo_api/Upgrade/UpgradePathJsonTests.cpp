/*
 * Tests UpgradePathJson against files held in memory. Documents of each game at versions 1 to 4
 * must come out as the version-4 document, and a fractional version is cut to its whole part.
 * Malformed or out-of-range input must fail with a named error. Expected documents are built with
 * the same helpers as the inputs. They take their objects from the after lists when the version-3
 * step applies, and their schema from the game's type collection.
 */
#include "vexlo_api/CatalogueTZ/TypesCollectionTZ.hpp"
#include "vexlo_api/CatalogueWN/TypesCollectionWN.hpp"
#include "vexlo_api/Map/JsonReader.hpp"
#include "vexlo_api/Upgrade/UpgradeTestSupport.hpp"
#include "vexlo_api/VexloAPI.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UpgradeTest {
namespace {

// The "schema" a version-4 document of the game carries, from a collection of its own.
template <typename Collection>
Json::Value SchemaOf()
{
    // Fills three keys from the collection: basic types, enums and the structure list. The
    // upgraded document must match these exactly.
    Collection types;
    Json::Value structures = Json::Array();
    types.AddTlvsToJsonArray(structures);
    return {{"object_structure_property_basic_types", types.BasicTypesToJson()},
            {"object_structure_property_enums", types.EnumsToJson()},
            {"object_structures", std::move(structures)}};
}

// Objects of both cameras of each game's document, before and after the version-3 step.
struct GameObjects {
    const char* game;
    // before and after hold one array per camera, in the same order, so before[i] upgrades to
    // after[i].
    std::vector<Json::Value> before;
    std::vector<Json::Value> after;
    Json::Value schema;
};

GameObjects SecondGame()
{
    // Covers each kind of rule. The LiftMover and LiftPoint labels change, "Left" becomes "Right",
    // and "Middle" becomes an empty string. HaskHut is renamed ZzzSpawner while its object name
    // stays. Hoist keeps "Big Rocks" because that relabel is only for ExplosionSet.
    return {"TZ",
            {Json::Value::array({MapObject("LiftMover", "LiftMover_1", {{"Lift Point Switch ID", 7}, {"xpos", 1}}),
                                 MapObject("BoomMachine", "BoomMachine_1", {{"Nozzle Side", "Left"}})}),
             Json::Value::array({MapObject("LiftPoint", "LiftPoint_1", {{"Lift Point Switch ID", 7}}),
                                 MapObject("BoomMachine", "BoomMachine_2", {{"Nozzle Side", "Middle"}}),
                                 MapObject("HaskHut", "HaskHut_1", {{"xpos", 3}}),
                                 MapObject("Hoist", "Hoist_1", {{"Big Rocks", "Yes"}})})},
            {Json::Value::array({MapObject("LiftMover", "LiftMover_1", {{"Target Lift Point ID", 7}, {"xpos", 1}}),
                                 MapObject("BoomMachine", "BoomMachine_1", {{"Nozzle Side", "Right"}})}),
             Json::Value::array({MapObject("LiftPoint", "LiftPoint_1", {{"Lift Point ID", 7}}),
                                 MapObject("BoomMachine", "BoomMachine_2", {{"Nozzle Side", ""}}),
                                 MapObject("ZzzSpawner", "HaskHut_1", {{"xpos", 3}}),
                                 MapObject("Hoist", "Hoist_1", {{"Big Rocks", "Yes"}})})},
            SchemaOf<TypesCollectionTZ>()};
}

GameObjects FirstGame()
{
    // LiftMover carries two old labels at once, and the MeatSaw label differs only in the capital
    // of "Time". ContinuePoint's "Right" turns into "Left".
    return {"WN",
            {Json::Value::array({MapObject("LiftMover", "LiftMover_1", {{"Lift ID", 2}, {"Switch ID", 1}}),
                                 MapObject("ContinuePoint", "ContinuePoint_1", {{"Ixo Spawn Direction", "Right"}})}),
             Json::Value::array({MapObject("MeatSaw", "MeatSaw_1", {{"Switch Max TIme Off", 90}}),
                                 MapObject("HaskHut", "HaskHut_2", {{"ypos", 5}})})},
            {Json::Value::array({MapObject("LiftMover", "LiftMover_1",
                                           {{"Lift Mover Switch ID", 1}, {"Target Lift Point ID", 2}}),
                                 MapObject("ContinuePoint", "ContinuePoint_1", {{"Ixo Spawn Direction", "Left"}})}),
             Json::Value::array({MapObject("MeatSaw", "MeatSaw_1", {{"Switch Max Time Off", 90}}),
                                 MapObject("ZzzSpawner", "HaskHut_2", {{"ypos", 5}})})},
            SchemaOf<TypesCollectionWN>()};
}

struct PublicCase {
    const char* name;
    GameObjects (*game)();
    // The version written into the input document.
    int version;
    bool stepped; // whether the version-3 step applies
};

void PrintTo(const PublicCase& row, std::ostream* os)
{
    *os << row.name;
}

class UpgradePathJsonOfAVersion : public testing::TestWithParam<PublicCase> {};

TEST_P(UpgradePathJsonOfAVersion, GivesTheVersionFourDocument)
{
    const GameObjects game = GetParam().game();
    TestSupport::MemoryFileIO io;
    Json::Value input = MapDocument(GetParam().version, game.game, game.before);
    // The input carries a short schema. The output must carry the game's full schema instead, even
    // at version 4, where the objects are left alone.
    input["schema"] = {{"object_structures", J(R"([{"name": "HaskHut"}])")}};
    PutText(io, "old.json", input.dump(1, '\t'));

    const std::string text = UpgradePathJson(io, "old.json");

    // A version-4 input skips the step, so its objects come out as they went in.
    Json::Value expected = MapDocument(4, game.game, GetParam().stepped ? game.after : game.before);
    expected["schema"] = game.schema;
    const Json::Value upgraded = Json::Value::parse(text);
    EXPECT_EQ(upgraded, expected);
    EXPECT_TRUE(upgraded["api_version"].is_number_integer());
    // The text itself must be the expected document at an indent of four, not merely an equal
    // value.
    EXPECT_EQ(text, expected.dump(4));
    // The source file must be left as written; the upgrade only returns text.
    EXPECT_EQ(TextOf(io, "old.json"), input.dump(1, '\t'));
}

INSTANTIATE_TEST_SUITE_P(Versions, UpgradePathJsonOfAVersion,
                         testing::Values(PublicCase{"SecondGameVersion1", SecondGame, 1, true},
                                         PublicCase{"SecondGameVersion2", SecondGame, 2, true},
                                         PublicCase{"SecondGameVersion3", SecondGame, 3, true},
                                         PublicCase{"SecondGameVersion4", SecondGame, 4, false},
                                         PublicCase{"FirstGameVersion1", FirstGame, 1, true},
                                         PublicCase{"FirstGameVersion3", FirstGame, 3, true},
                                         PublicCase{"FirstGameVersion4", FirstGame, 4, false}),
                         [](const testing::TestParamInfo<PublicCase>& info) { return std::string(info.param.name); });

TEST(UpgradePathJson, TruncatesAFractionalVersion)
{
    const GameObjects game = SecondGame();
    TestSupport::MemoryFileIO io;
    Json::Value input = MapDocument(3, game.game, game.before);
    // 3.9 is read as version 3, so the version-3 step still applies and the after objects are
    // expected.
    input["api_version"] = 3.9;
    PutText(io, "old.json", input.dump());
    Json::Value expected = MapDocument(4, game.game, game.after);
    expected["schema"] = game.schema;
    EXPECT_EQ(Json::Value::parse(UpgradePathJson(io, "old.json")), expected);
}

struct RefusalCase {
    const char* name;
    std::string text; // the file's text; empty for no file
    const char* outcome;
};

void PrintTo(const RefusalCase& row, std::ostream* os)
{
    *os << row.name;
}

class UpgradePathJsonRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(UpgradePathJsonRefuses, WithTheExpectedError)
{
    TestSupport::MemoryFileIO io;
    // An empty text means no file is stored, so the read fails with an I/O error.
    if (!GetParam().text.empty()) {
        PutText(io, "old.json", GetParam().text);
    }
    // Outcome turns whatever UpgradePathJson throws into the text compared with the row.
    EXPECT_EQ(Outcome([&] { UpgradePathJson(io, "old.json"); }), GetParam().outcome);
}

std::string WithVersion(const char* game, int version)
{
    // A document with the given version and game and no cameras.
    return MapDocument(version, game, {}).dump();
}

// A version given as text counts as missing, and game names match case by case, so "wn" is
// refused. Versions 0 and -7 are too old and 5 too new. A number where "Left"/"Right" text is
// read, or cameras given as an object, fail with type errors from the JSON library.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradePathJsonRefuses,
    testing::Values(
        RefusalCase{"NoFile", "", "IOReadException(old.json)"},
        RefusalCase{"NotJson", "{\"api_version\": 3", "InvalidJsonException"},
        RefusalCase{"RootArray", "[{\"api_version\": 3, \"game\": \"TZ\"}]", "InvalidJsonException"},
        RefusalCase{"NoVersion", R"({"game": "TZ"})", "JsonKeyNotFoundException(api_version)"},
        RefusalCase{"VersionAsText", R"({"api_version": "3", "game": "TZ"})", "JsonKeyNotFoundException(api_version)"},
        RefusalCase{"NoGame", R"({"api_version": 3})", "JsonKeyNotFoundException(game)"},
        RefusalCase{"LowerCaseGame", R"({"api_version": 3, "game": "wn"})", "InvalidGameException(wn)"},
        RefusalCase{"SecondGameVersion0", WithVersion("TZ", 0), "JsonVersionTooOld"},
        RefusalCase{"FirstGameVersion0", WithVersion("WN", 0), "JsonVersionTooOld"},
        RefusalCase{"NegativeVersion", WithVersion("WN", -7), "JsonVersionTooOld"},
        RefusalCase{"SecondGameVersion5", WithVersion("TZ", 5), "JsonVersionTooNew"},
        RefusalCase{"FirstGameVersion5", WithVersion("WN", 5), "JsonVersionTooNew"},
        RefusalCase{"SecondGameNumericNozzleSide",
                    MapDocument(3, "TZ",
                                {Json::Value::array({MapObject("BoomMachine", "BoomMachine_1", {{"Nozzle Side", 1}})})})
                        .dump(),
                    "type_error 302"},
        RefusalCase{"FirstGameNumericIxoSpawnDirection",
                    MapDocument(2, "WN",
                                {Json::Value::array(
                                    {MapObject("ContinuePoint", "ContinuePoint_1", {{"Ixo Spawn Direction", 0}})})})
                        .dump(),
                    "type_error 302"},
        RefusalCase{"CamerasNotAnArray", R"({"api_version": 3, "game": "TZ", "map": {"cameras": {}}})",
                    "type_error 303"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace UpgradeTest
