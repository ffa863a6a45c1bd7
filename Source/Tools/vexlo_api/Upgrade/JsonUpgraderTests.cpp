/*
 * Tests the version-3 steps of both games and the editing operations with table-driven rows, then
 * the whole Upgrade run through an in-memory file store. Each step row gives one object before the
 * step and after each game's step. Every row runs through both games' steps next to a bystander
 * object, which shows that edits are chosen by structure name. Further tables cover documents with
 * nothing to edit, documents whose members have kinds the walk cannot handle, version limits,
 * which steps run, the schema and text written, and which error each broken input reports. Errors
 * are compared as the strings Outcome returns, for example a JSON library type_error with its
 * number.
 */
#include "vexlo_api/Map/JsonReader.hpp"
#include "vexlo_api/Model/TestObjects.hpp"
#include "vexlo_api/Upgrade/JsonUpgrader.hpp"
#include "vexlo_api/Upgrade/UpgradeTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UpgradeTest {
namespace {

const std::map<std::string, std::string> kSwap = {{"Left", "Right"}, {"Right", "Left"}};

// ---------------------------------------------------------------------------------------------
// The version-3 steps. Every label and value a step renames or remaps has a row, run through the
// steps of both games: the object after the second game's step and after the first game's. A step
// edits only what its own game renamed, so a row of one game's names comes out of the other
// game's step unchanged.
struct StepCase {
    // Used both as the printed parameter and as the generated test name, so it must be unique and
    // hold only letters and digits.
    const char* name;
    Json::Value before;  // one object instance
    Json::Value afterTZ; // the same object after the second game's version-3 step
    Json::Value afterWN; // after the first game's
};

// googletest finds this overload through argument-dependent lookup, so failure messages show the
// row name instead of the bytes of a struct holding JSON values.
void PrintTo(const StepCase& row, std::ostream* os)
{
    *os << row.name;
}

// The constructor helpers fill the fields in declaration order, name, before, afterTZ, afterWN,
// and copy before into the field for the game whose step must leave the object unchanged.
StepCase SecondGameOnly(const char* name, const Json::Value& before, const Json::Value& after)
{
    return {name, before, after, before};
}

StepCase FirstGameOnly(const char* name, const Json::Value& before, const Json::Value& after)
{
    return {name, before, before, after};
}

StepCase BothGames(const char* name, const Json::Value& before, const Json::Value& after)
{
    return {name, before, after, after};
}

StepCase NeitherGame(const char* name, const Json::Value& object)
{
    return {name, object, object, object};
}

Json::Value Props(const char* text)
{
    return J(text);
}

// An object that each row's step must not change: the row's properties under a structure no step
// knows, in the same camera as the row's object.
Json::Value Bystander(const Json::Value& object)
{
    // The copy keeps the row's properties, including labels the steps rename, but sits under a
    // structure no step knows and has its own name. If it comes out unchanged, the step selected
    // objects by structure and not by property label.
    Json::Value bystander = object;
    bystander["object_structures_type"] = "Bystander";
    bystander["name"] = "Bystander_1";
    return bystander;
}

class VersionThreeStep : public testing::TestWithParam<StepCase> {};

TEST_P(VersionThreeStep, EditsTheObjectsOfItsGamesStructuresOnly)
{
    const StepCase& row = GetParam();
    for (const char* game : {"TZ", "WN"}) {
        SCOPED_TRACE(game);
        // The games are told apart by string content, so the runtime comparison is needed; the
        // pointers would not do.
        const bool secondGame = std::string(game) == "TZ";
        // Both the object and the bystander sit in one camera. The bystander in the expected
        // document is built from row.before, because it must not change.
        Json::Value document = MapDocument(3, game, {Json::Value::array({row.before, Bystander(row.before)})});
        const Json::Value expected = MapDocument(
            3, game, {Json::Value::array({secondGame ? row.afterTZ : row.afterWN, Bystander(row.before)})});

        std::string text;
        if (secondGame) {
            JsonUpgraderTZ upgrader;
            text = UpgraderTZ3().Upgrade(upgrader, document);
        } else {
            JsonUpgraderWN upgrader;
            text = UpgraderWN3().Upgrade(upgrader, document);
        }

        // Both results are checked: the in-place edit of document, and the returned text parsed
        // back, which must describe the same document.
        EXPECT_EQ(document, expected);
        EXPECT_EQ(Json::Value::parse(text), expected);
    }
}

// Rows worth tracing. "HaskSpawnerStartDirectionMarkedValue": "Right_unique" is outside the table,
// so the first pass gives the default "" and the second keeps it.
// "ContinuePointIxoSpawnDirectionOutsideTheTable": lower-case "left" also falls to "" because
// matching is exact. A row for one game comes out unchanged from the other game's step. For
// example, the first game renames LiftPoint's "Point ID", not "Lift Point Switch ID".
const StepCase kStepCases[] = {
    // Second game.
    SecondGameOnly("LiftMoverLiftPointSwitchId",
                   MapObject("LiftMover", "LiftMover_1", Props(R"({"Lift Point Switch ID": 7, "xpos": 10})")),
                   MapObject("LiftMover", "LiftMover_1", Props(R"({"Target Lift Point ID": 7, "xpos": 10})"))),
    SecondGameOnly(
        "RenamedPropertyReplacesAMemberOfTheNewName",
        MapObject("LiftMover", "LiftMover_2", Props(R"({"Lift Point Switch ID": 7, "Target Lift Point ID": 2})")),
        MapObject("LiftMover", "LiftMover_2", Props(R"({"Target Lift Point ID": 7})"))),
    SecondGameOnly("LiftPointLiftPointSwitchId",
                   MapObject("LiftPoint", "LiftPoint_1", Props(R"({"Lift Point Switch ID": 7})")),
                   MapObject("LiftPoint", "LiftPoint_1", Props(R"({"Lift Point ID": 7})"))),
    SecondGameOnly("SlapLockInvisibilityPowerUpId",
                   MapObject("SlapLock", "SlapLock_1", Props(R"({"Invisibility Power-up ID": 30})")),
                   MapObject("SlapLock", "SlapLock_1", Props(R"({"Invisibility Duration": 30})"))),
    SecondGameOnly("ExplosionSetExplosionInterval",
                   MapObject("ExplosionSet", "ExplosionSet_1", Props(R"({"Explosion Interval": 12})")),
                   MapObject("ExplosionSet", "ExplosionSet_1", Props(R"({"Asset Interval": 12})"))),
    SecondGameOnly(
        "ExplosionSetBigRocks",
        MapObject("ExplosionSet", "ExplosionSet_2", Props(R"({"Big Rocks": "Yes", "Explosion Interval": 3})")),
        MapObject("ExplosionSet", "ExplosionSet_2", Props(R"({"Asset Interval": 3, "Spawn Assets": "Yes"})"))),
    SecondGameOnly("HaskSpawnerStartDirectionLeft",
                   MapObject("HaskSpawner", "HaskSpawner_1", Props(R"({"Start Direction": "Left", "xpos": 4})")),
                   MapObject("HaskSpawner", "HaskSpawner_1", Props(R"({"Start Direction": "Right", "xpos": 4})"))),
    SecondGameOnly("HaskSpawnerStartDirectionRight",
                   MapObject("HaskSpawner", "HaskSpawner_2", Props(R"({"Start Direction": "Right"})")),
                   MapObject("HaskSpawner", "HaskSpawner_2", Props(R"({"Start Direction": "Left"})"))),
    SecondGameOnly("HaskSpawnerStartDirectionMarkedValue",
                   MapObject("HaskSpawner", "HaskSpawner_3", Props(R"({"Start Direction": "Right_unique"})")),
                   MapObject("HaskSpawner", "HaskSpawner_3", Props(R"({"Start Direction": ""})"))),

    // Both games.
    BothGames("HaskHutBecomesZzzSpawnerKeepingItsName",
              MapObject("HaskHut", "HaskHut_3", Props(R"({"xpos": 1, "ypos": 2})")),
              MapObject("ZzzSpawner", "HaskHut_3", Props(R"({"xpos": 1, "ypos": 2})"))),
    BothGames("BoomMachineNozzleSideLeft",
              MapObject("BoomMachine", "BoomMachine_1", Props(R"({"Nozzle Side": "Left"})")),
              MapObject("BoomMachine", "BoomMachine_1", Props(R"({"Nozzle Side": "Right"})"))),
    BothGames("BoomMachineNozzleSideRight",
              MapObject("BoomMachine", "BoomMachine_2", Props(R"({"Nozzle Side": "Right"})")),
              MapObject("BoomMachine", "BoomMachine_2", Props(R"({"Nozzle Side": "Left"})"))),
    BothGames("BoomMachineNozzleSideOutsideTheTable",
              MapObject("BoomMachine", "BoomMachine_3", Props(R"({"Nozzle Side": "Middle"})")),
              MapObject("BoomMachine", "BoomMachine_3", Props(R"({"Nozzle Side": ""})"))),

    // First game.
    FirstGameOnly("ContinuePointIxoSpawnDirectionLeft",
                  MapObject("ContinuePoint", "ContinuePoint_1", Props(R"({"Ixo Spawn Direction": "Left"})")),
                  MapObject("ContinuePoint", "ContinuePoint_1", Props(R"({"Ixo Spawn Direction": "Right"})"))),
    FirstGameOnly("ContinuePointIxoSpawnDirectionRight",
                  MapObject("ContinuePoint", "ContinuePoint_2", Props(R"({"Ixo Spawn Direction": "Right"})")),
                  MapObject("ContinuePoint", "ContinuePoint_2", Props(R"({"Ixo Spawn Direction": "Left"})"))),
    FirstGameOnly("ContinuePointIxoSpawnDirectionOutsideTheTable",
                  MapObject("ContinuePoint", "ContinuePoint_3", Props(R"({"Ixo Spawn Direction": "left"})")),
                  MapObject("ContinuePoint", "ContinuePoint_3", Props(R"({"Ixo Spawn Direction": ""})"))),
    FirstGameOnly(
        "MeatSawSwitchMaxTimeOff",
        MapObject("MeatSaw", "MeatSaw_1", Props(R"({"Switch Max TIme Off": 90, "Switch Min Time Off": 10})")),
        MapObject("MeatSaw", "MeatSaw_1", Props(R"({"Switch Max Time Off": 90, "Switch Min Time Off": 10})"))),
    FirstGameOnly("LiftPointPointId", MapObject("LiftPoint", "LiftPoint_1", Props(R"({"Point ID": 4})")),
                  MapObject("LiftPoint", "LiftPoint_1", Props(R"({"Lift Point ID": 4})"))),
    FirstGameOnly("LiftMoverSwitchIdAndLiftId",
                  MapObject("LiftMover", "LiftMover_1", Props(R"({"Lift ID": 6, "Switch ID": 5, "ypos": 3})")),
                  MapObject("LiftMover", "LiftMover_1",
                            Props(R"({"Lift Mover Switch ID": 5, "Target Lift Point ID": 6, "ypos": 3})"))),
    FirstGameOnly("LiftMoverSwitchIdAlone", MapObject("LiftMover", "LiftMover_2", Props(R"({"Switch ID": 5})")),
                  MapObject("LiftMover", "LiftMover_2", Props(R"({"Lift Mover Switch ID": 5})"))),
    FirstGameOnly("LiftVarnokiStartDirectionLeft",
                  MapObject("LiftVarnoki", "LiftVarnoki_1", Props(R"({"Start Direction": "Left"})")),
                  MapObject("LiftVarnoki", "LiftVarnoki_1", Props(R"({"Start Direction": "Right"})"))),
    FirstGameOnly("LiftVarnokiStartDirectionRight",
                  MapObject("LiftVarnoki", "LiftVarnoki_2", Props(R"({"Start Direction": "Right"})")),
                  MapObject("LiftVarnoki", "LiftVarnoki_2", Props(R"({"Start Direction": "Left"})"))),
    FirstGameOnly("HaskSpawnerHaskSpawnDelay",
                  MapObject("HaskSpawner", "HaskSpawner_1", Props(R"({"Hask Spawn Delay": 40})")),
                  MapObject("HaskSpawner", "HaskSpawner_1", Props(R"({"Hask Spawn Interval": 40})"))),

    // Labels the steps rename, under structures that no step edits them in.
    NeitherGame("BigRocksOfAnotherStructure", MapObject("Hoist", "Hoist_1", Props(R"({"Big Rocks": "Yes"})"))),
    NeitherGame("NozzleSideOfAnotherStructure",
                MapObject("HaskSpawner", "HaskSpawner_4", Props(R"({"Nozzle Side": "Left"})"))),
    NeitherGame("SwitchIdOfAnotherStructure", MapObject("MeatSaw", "MeatSaw_2", Props(R"({"Switch ID": 1})"))),
};

// The generator uses each row's name as the test name, so names must stay unique across
// kStepCases.
INSTANTIATE_TEST_SUITE_P(Steps, VersionThreeStep, testing::ValuesIn(kStepCases),
                         [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Three cameras with an empty one in the middle. Every BoomMachine in the first and third cameras
// must be swapped, so the walk neither stops at an empty camera nor visits only the first one.
TEST(VersionThreeStep, VisitsEveryObjectOfEveryCamera)
{
    const auto boom = [](const char* name, const char* side) {
        return MapObject("BoomMachine", name, {{"Nozzle Side", side}});
    };
    Json::Value document = MapDocument(
        3, "TZ",
        {Json::Value::array({boom("BoomMachine_1", "Left"), boom("BoomMachine_2", "Right")}), Json::Array(),
         Json::Value::array({boom("BoomMachine_3", "Right"), boom("BoomMachine_4", "Left")})});
    JsonUpgraderTZ upgrader;
    // The returned text is ignored here; the test checks only the in-place edits.
    UpgraderTZ3().Upgrade(upgrader, document);
    EXPECT_EQ(document,
              MapDocument(3, "TZ",
                          {Json::Value::array({boom("BoomMachine_1", "Right"), boom("BoomMachine_2", "Left")}),
                           Json::Array(),
                           Json::Value::array({boom("BoomMachine_3", "Left"), boom("BoomMachine_4", "Right")})}));
}

TEST(VersionThreeStep, WritesTheDocumentAsUpgradeOutput)
{
    // The document has no "map", so the first game's step edits nothing and only the output format
    // is tested.
    Json::Value document = J(R"({"b": [1, {"é": "ü"}], "a": {}})");
    JsonUpgraderWN upgrader;
    // The expected text shows four-space indentation, "a" sorted before "b", "é" and "ü" written
    // as raw UTF-8, and no newline after the closing brace.
    EXPECT_EQ(UpgraderWN3().Upgrade(upgrader, document),
              "{\n    \"a\": {},\n    \"b\": [\n        1,\n        {\n            \"é\": \"ü\"\n"
              "        }\n    ]\n}");
}

// ---------------------------------------------------------------------------------------------
// The editing operations on documents whose walk finds nothing to edit, or meets kinds it cannot
// walk.

struct DocumentCase {
    const char* name;
    Json::Value document;
};

void PrintTo(const DocumentCase& row, std::ostream* os)
{
    *os << row.name;
}

std::string RowName(const testing::TestParamInfo<DocumentCase>& info)
{
    return info.param.name;
}

class NothingToEdit : public testing::TestWithParam<DocumentCase> {};

// Runs both steps and two more edits that name absent members on one document. The document must
// equal the original afterwards, which shows that no lookup added a member along the way.
TEST_P(NothingToEdit, LeavesTheDocumentAsItWas)
{
    Json::Value document = GetParam().document;
    JsonUpgraderTZ tz;
    JsonUpgraderWN wn;
    UpgraderTZ3().Upgrade(tz, document);
    UpgraderWN3().Upgrade(wn, document);
    // Neither name occurs in any row, so these calls exercise the walk alone.
    tz.RenameMapObjectStructure(document, "Absent", "Other");
    tz.RenameMapLevelItem(document, "absent_key", "other_key");
    EXPECT_EQ(document, GetParam().document);
}

// "CamerasThatAreNotObjects" hides a map_objects member inside an array camera, which must be
// skipped. "TypeOfAnotherCase" holds a lower-case name and a name with a trailing space, neither
// of which matches. "ObjectWithoutType" carries properties that would be edited if the type check
// were skipped.
const DocumentCase kNothingToEditCases[] = {
    {"EmptyRoot", J(R"({})")},
    {"NullMap", J(R"({"map": null})")},
    {"MapWithoutCameras", J(R"({"map": {"path_id": 1}})")},
    {"NullCameras", J(R"({"map": {"cameras": null}})")},
    {"CameraWithoutObjects", J(R"({"map": {"cameras": [{"x": 0}]}})")},
    {"NullObjects", J(R"({"map": {"cameras": [{"map_objects": null}]}})")},
    {"CamerasThatAreNotObjects", J(R"({"map": {"cameras": [1, "LiftMover", null, [{"map_objects": []}]]}})")},
    {"ObjectsThatAreNotObjects",
     J(R"({"map": {"cameras": [{"map_objects": [1, null, "LiftMover", ["LiftMover"]]}]}})")},
    {"ObjectWithoutType",
     J(R"({"map": {"cameras": [{"map_objects": [{"properties": {"Nozzle Side": "Left", "Switch ID": 1}}]}]}})")},
    {"ObjectWithNumericType",
     J(R"({"map": {"cameras": [{"map_objects": [{"object_structures_type": 5, "properties": {"Switch ID": 1}}]}]}})")},
    {"TypeOfAnotherCase", J(R"({"map": {"cameras": [{"map_objects": [
        {"object_structures_type": "liftmover", "properties": {"Switch ID": 1}},
        {"object_structures_type": "HaskHut ", "properties": {}}]}]}})")},
    {"ObjectWithoutProperties", J(R"({"map": {"cameras": [{"map_objects": [
        {"object_structures_type": "LiftMover"}, {"object_structures_type": "BoomMachine"}]}]}})")},
    {"PropertiesThatAreNotAnObject", J(R"({"map": {"cameras": [{"map_objects": [
        {"object_structures_type": "LiftMover", "properties": ["Switch ID"]},
        {"object_structures_type": "BoomMachine", "properties": null},
        {"object_structures_type": "ContinuePoint", "properties": "Ixo Spawn Direction"}]}]}})")},
    {"PropertiesWithoutTheEditedNames", J(R"({"map": {"cameras": [{"map_objects": [
        {"object_structures_type": "LiftMover", "properties": {"Lift Mover Switch ID": 1}},
        {"object_structures_type": "BoomMachine", "properties": {"xpos": 1}}]}]}})")},
};

INSTANTIATE_TEST_SUITE_P(Documents, NothingToEdit, testing::ValuesIn(kNothingToEditCases), RowName);

class UnwalkableDocument : public testing::TestWithParam<DocumentCase> {};

TEST_P(UnwalkableDocument, EveryObjectEditLetsTheJsonLibraryTypeErrorOut)
{
    // The same upgrader and document serve all three calls. Each must throw type_error 303 before
    // touching anything, which the final comparison confirms.
    JsonUpgraderTZ upgrader;
    Json::Value document = GetParam().document;
    EXPECT_EQ(Outcome([&] { upgrader.RenameMapObjectStructure(document, "LiftMover", "Other"); }), "type_error 303");
    EXPECT_EQ(Outcome([&] { upgrader.RenameMapObjectProperty(document, "LiftMover", "Switch ID", "Other"); }),
              "type_error 303");
    EXPECT_EQ(Outcome([&] { upgrader.RemapMapObjectPropertyValues(document, "LiftMover", "Side", kSwap, ""); }),
              "type_error 303");
    EXPECT_EQ(document, GetParam().document);
}

// "MapNumber", "MapArray" and the others fail at WalkableMember's get_ref. The two root rows fail
// earlier, at the root's get_ref.
const DocumentCase kUnwalkableCases[] = {
    {"RootArray", J(R"([{"map": {"cameras": []}}])")},
    {"RootNull", J(R"(null)")},
    {"MapNumber", J(R"({"map": 5})")},
    {"MapArray", J(R"({"map": [{"cameras": []}]})")},
    {"CamerasObject", J(R"({"map": {"cameras": {"a": {"map_objects": []}}}})")},
    {"CamerasString", J(R"({"map": {"cameras": "none"}})")},
    {"MapObjectsObject",
     J(R"({"map": {"cameras": [{"map_objects": {"o": {"object_structures_type": "LiftMover"}}}]}})")},
    {"MapObjectsNumber", J(R"({"map": {"cameras": [{"map_objects": 0}]}})")},
};

INSTANTIATE_TEST_SUITE_P(Documents, UnwalkableDocument, testing::ValuesIn(kUnwalkableCases), RowName);

struct ValueCase {
    const char* name;
    Json::Value value;
};

void PrintTo(const ValueCase& row, std::ostream* os)
{
    *os << row.name;
}

class RemappedValueNotAString : public testing::TestWithParam<ValueCase> {};

// The full TZ step must fail the same way. It reaches the BoomMachine remap after its renames and
// lets the 302 from the string conversion pass out.
TEST_P(RemappedValueNotAString, LetsTheJsonLibraryTypeErrorOut)
{
    Json::Value document =
        MapDocument(3, "TZ", {Json::Value::array({MapObject("BoomMachine", "BoomMachine_1",
                                                            {{"Nozzle Side", GetParam().value}})})});
    JsonUpgraderTZ upgrader;
    EXPECT_EQ(Outcome([&] {
                  upgrader.RemapMapObjectPropertyValues(document, "BoomMachine", "Nozzle Side", kSwap, "");
              }),
              "type_error 302");
    EXPECT_EQ(Outcome([&] { UpgraderTZ3().Upgrade(upgrader, document); }), "type_error 302");
}

// The "Null" row shows that a null property value is not treated as absent, unlike a null "map",
// "cameras" or "map_objects".
INSTANTIATE_TEST_SUITE_P(Values, RemappedValueNotAString,
                         testing::Values(ValueCase{"Number", 1}, ValueCase{"Null", nullptr},
                                         ValueCase{"Bool", true}, ValueCase{"Array", J(R"(["Left"])")},
                                         ValueCase{"Object", J(R"({"Left": 1})")}),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// Table Open to Closed and Closed to Locked, default "Ajar". Door_1 "Open" becomes "Closed_unique"
// and then "Closed". Door_2 "Closed" becomes "Locked_unique" and then "Locked". "Locked" is not an
// old value, so Door_3 gets "Ajar". "Closed_unique" on Door_4 is outside the first table, so it
// becomes "Ajar". "Ajar" on Door_5 maps to the default, which is itself.
TEST(RemapMapObjectPropertyValues, MapsEachValueOnceAndTheRestToTheDefault)
{
    const auto door = [](const char* name, const char* state) {
        return MapObject("Door", name, {{"State", state}});
    };
    Json::Value document = MapDocument(
        3, "TZ",
        {Json::Value::array({door("Door_1", "Open"), door("Door_2", "Closed"), door("Door_3", "Locked"),
                             door("Door_4", "Closed_unique"), door("Door_5", "Ajar")})});
    JsonUpgraderTZ upgrader;
    upgrader.RemapMapObjectPropertyValues(document, "Door", "State", {{"Open", "Closed"}, {"Closed", "Locked"}},
                                          "Ajar");
    EXPECT_EQ(document, MapDocument(3, "TZ",
                                    {Json::Value::array({door("Door_1", "Closed"), door("Door_2", "Locked"),
                                                         door("Door_3", "Ajar"), door("Door_4", "Ajar"),
                                                         door("Door_5", "Ajar")})}));
}

// One pass leaves the marked value "Open_unique" in place, because no second pass strips the mark.
// "x" is outside the table and becomes "gone".
TEST(RemapMapObjectPropertyValuesImpl, IsOnePassOfTheTable)
{
    Json::Value document = MapDocument(
        3, "TZ",
        {Json::Value::array(
            {MapObject("Door", "Door_1", {{"State", "Open"}}), MapObject("Door", "Door_2", {{"State", "x"}})})});
    JsonUpgraderTZ upgrader;
    upgrader.RemapMapObjectPropertyValuesImpl(document, "Door", "State",
                                              std::map<std::string, std::string>{{"Open", "Open_unique"}},
                                              std::string("gone"));
    EXPECT_EQ(document, MapDocument(3, "TZ",
                                    {Json::Value::array({MapObject("Door", "Door_1", {{"State", "Open_unique"}}),
                                                         MapObject("Door", "Door_2", {{"State", "gone"}})})}));
}

struct LevelItemCase {
    const char* name;
    Json::Value before;
    Json::Value after;
};

void PrintTo(const LevelItemCase& row, std::ostream* os)
{
    *os << row.name;
}

class RenameMapLevelItem : public testing::TestWithParam<LevelItemCase> {};

TEST_P(RenameMapLevelItem, MovesTheMemberOfMap)
{
    Json::Value document = GetParam().before;
    JsonUpgraderWN upgrader;
    upgrader.RenameMapLevelItem(document, "old", "new");
    EXPECT_EQ(document, GetParam().after);
}

// "ReplacesTheNewName" shows that "new": 0 is overwritten. "OnlyInsideMap" and "NoMap" show that a
// root member named "old" is never moved.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenameMapLevelItem,
    testing::Values(LevelItemCase{"Moved", J(R"({"map": {"old": [1], "x": 2}})"),
                                  J(R"({"map": {"new": [1], "x": 2}})")},
                    LevelItemCase{"ReplacesTheNewName", J(R"({"map": {"new": 0, "old": "a"}})"),
                                  J(R"({"map": {"new": "a"}})")},
                    LevelItemCase{"AbsentOldName", J(R"({"map": {"new": 0}})"), J(R"({"map": {"new": 0}})")},
                    LevelItemCase{"OnlyInsideMap", J(R"({"old": 1, "map": {}})"), J(R"({"old": 1, "map": {}})")},
                    LevelItemCase{"NoMap", J(R"({"old": 1})"), J(R"({"old": 1})")}),
    [](const testing::TestParamInfo<LevelItemCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Versions.

struct VersionCase {
    int current;
    int target;
    const char* outcome;
};

void PrintTo(const VersionCase& row, std::ostream* os)
{
    *os << "version " << row.current << " to " << row.target;
}

class UpgradeTargetIsValid : public testing::TestWithParam<VersionCase> {};

TEST_P(UpgradeTargetIsValid, RefusesNewerAndNonPositiveVersions)
{
    JsonUpgraderTZ upgrader;
    EXPECT_EQ(Outcome([&] { upgrader.UpgradeTargetIsValid(GetParam().current, GetParam().target); }),
              GetParam().outcome);
}

// {0, -1} expects JsonVersionTooNew, because the target check runs before the check for a
// non-positive current version. {4, 4} is valid and runs no step.
INSTANTIATE_TEST_SUITE_P(Versions, UpgradeTargetIsValid,
                         testing::Values(VersionCase{1, 4, "no exception"}, VersionCase{4, 4, "no exception"},
                                         VersionCase{0, 4, "JsonVersionTooOld"},
                                         VersionCase{-3, 4, "JsonVersionTooOld"},
                                         VersionCase{5, 4, "JsonVersionTooNew"},
                                         VersionCase{0, -1, "JsonVersionTooNew"}));

// A step for every version that records, in the document, that it ran and whether the document it
// was given still had a "schema".
class RecordingStep final : public IJsonUpgrader {
public:
    explicit RecordingStep(int version) : mVersion(version) {}
    std::string Upgrade(JsonUpgraderBase& /*upgrader*/, Json::Value& document) override
    {
        // operator[] creates "steps" as null on the first step, and push_back turns that null into
        // an array. Because each step's text is parsed again by the next iteration, the array
        // grows across versions.
        document["steps"].push_back({{"version", mVersion}, {"saw_schema", document.contains("schema")}});
        return UpgradeOutputText(document);
    }

private:
    // Recorded in each entry so the test sees the order in which steps ran.
    int mVersion;
};

class RecordingUpgrader final : public JsonUpgraderBase {
public:
    void AddUpgraders() override
    {
        // Steps are registered for versions below 1 and above 4 as well, so the loop bounds in
        // Upgrade decide which steps run, not the table.
        for (int version = -2; version <= 6; ++version) {
            mUpgraders[version] = [version] { return std::make_unique<RecordingStep>(version); };
        }
    }
};

struct StepsCase {
    int version;
    // An empty array would differ from null, so null marks the case where no step ran.
    Json::Value steps; // null when no step runs
};

void PrintTo(const StepsCase& row, std::ostream* os)
{
    *os << "version " << row.version;
}

class UpgradeRunsSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(UpgradeRunsSteps, FromTheDocumentVersionUpToTheTarget)
{
    TestSupport::MemoryFileIO io;
    PutText(io, "map.json", MapDocument(GetParam().version, "WN", {}).dump());
    ModelTest::BareCollection types;
    RecordingUpgrader upgrader;
    const Json::Value upgraded = Json::Value::parse(upgrader.Upgrade(types, io, "map.json", GetParam().version, 4));
    const auto steps = upgraded.find("steps");
    // An absent "steps" member is compared as a null value, so the version-4 row expects null.
    EXPECT_EQ(steps == upgraded.end() ? Json::Value() : *steps, GetParam().steps);
}

// From version 1 the steps for 1, 2 and 3 run in ascending order, and none for 4 or above. Every
// entry has saw_schema false, because Upgrade erases "schema" before each step.
INSTANTIATE_TEST_SUITE_P(
    Versions, UpgradeRunsSteps,
    testing::Values(StepsCase{1, J(R"([{"saw_schema": false, "version": 1}, {"saw_schema": false, "version": 2},
                                       {"saw_schema": false, "version": 3}])")},
                    StepsCase{2, J(R"([{"saw_schema": false, "version": 2}, {"saw_schema": false, "version": 3}])")},
                    StepsCase{3, J(R"([{"saw_schema": false, "version": 3}])")}, StepsCase{4, nullptr}));

// A second-game document holding a version-3 name, as Upgrade reads it.
Json::Value LiftMoverDocument(int version)
{
    return MapDocument(version, "TZ",
                       {Json::Value::array({MapObject("LiftMover", "LiftMover_1", {{"Lift Point Switch ID", 7}})})});
}

struct GameVersionCase {
    int version;
    bool renamed; // whether the version-3 step ran
};

void PrintTo(const GameVersionCase& row, std::ostream* os)
{
    *os << "version " << row.version;
}

class UpgradeOfAGame : public testing::TestWithParam<GameVersionCase> {};

// Versions 1 and 2 have no step of their own but still reach the version-3 step, so they are
// renamed as version 3 is. Version 4 runs no step, and the old label survives.
TEST_P(UpgradeOfAGame, AppliesTheVersionThreeStepBelowVersionFour)
{
    TestSupport::MemoryFileIO io;
    PutText(io, "map.json", LiftMoverDocument(GetParam().version).dump());
    ModelTest::TestCollectionTZ types;
    JsonUpgraderTZ upgrader;
    const Json::Value upgraded = Json::Value::parse(upgrader.Upgrade(types, io, "map.json", GetParam().version, 4));

    const Json::Value& properties = upgraded["map"]["cameras"][0]["map_objects"][0]["properties"];
    EXPECT_EQ(properties,
              GetParam().renamed ? J(R"({"Target Lift Point ID": 7})") : J(R"({"Lift Point Switch ID": 7})"));
    EXPECT_EQ(upgraded["api_version"], 4);
    // The equality check alone would also accept 4.0. This line requires an integer.
    EXPECT_TRUE(upgraded["api_version"].is_number_integer());
}

INSTANTIATE_TEST_SUITE_P(Versions, UpgradeOfAGame,
                         testing::Values(GameVersionCase{1, true}, GameVersionCase{2, true}, GameVersionCase{3, true},
                                         GameVersionCase{4, false}));

TEST(Upgrade, ReplacesTheSchemaWithTheCollectionsDescription)
{
    TestSupport::MemoryFileIO io;
    Json::Value document = LiftMoverDocument(3);
    // Both the stale structure list and the extra "stale" member must be gone from the written
    // schema.
    document["schema"] = {{"object_structures", J(R"([{"name": "HaskHut"}])")}, {"stale", true}};
    PutText(io, "map.json", document.dump());
    ModelTest::TestCollectionTZ types;
    JsonUpgraderTZ upgrader;
    const Json::Value upgraded = Json::Value::parse(upgrader.Upgrade(types, io, "map.json", 3, 4));

    // A separate collection of the same type gives the expected description.
    ModelTest::TestCollectionTZ reference;
    Json::Value structures = Json::Array();
    reference.AddTlvsToJsonArray(structures);
    // Without this, an empty structure list on both sides would let the comparison pass without
    // testing anything.
    ASSERT_FALSE(structures.empty());
    EXPECT_EQ(upgraded["schema"], Json::Value({{"object_structure_property_basic_types", reference.BasicTypesToJson()},
                                               {"object_structure_property_enums", reference.EnumsToJson()},
                                               {"object_structures", structures}}));
}

// At version 4 no step runs. The document gains a schema and otherwise comes back exactly as
// written.
TEST(Upgrade, GivesADocumentWithoutSchemaOne)
{
    TestSupport::MemoryFileIO io;
    Json::Value document = LiftMoverDocument(4);
    document.erase("schema");
    PutText(io, "map.json", document.dump());
    ModelTest::BareCollection types;
    JsonUpgraderTZ upgrader;
    const Json::Value upgraded = Json::Value::parse(upgrader.Upgrade(types, io, "map.json", 4, 4));
    // With BareCollection the enum and structure lists are empty arrays, and only the basic types
    // come from the collection.
    document["schema"] = {{"object_structure_property_basic_types", types.BasicTypesToJson()},
                          {"object_structure_property_enums", Json::Array()},
                          {"object_structures", Json::Array()}};
    EXPECT_EQ(upgraded, document);
}

TEST(Upgrade, WritesFourSpaceIndentedSortedTextWithoutFinalNewline)
{
    TestSupport::MemoryFileIO io;
    // The input holds a stale schema, api_version 3.0 as a float, unsorted keys and non-ASCII
    // text. The expected output shows each of them normalised.
    const std::string input =
        R"({"schema": {"x": 1}, "map": {"path_id": 1, "lcdscreen_messages": ["Grüße"], "cameras": []},)"
        R"( "game": "TZ", "api_version": 3.0})";
    PutText(io, "map.json", input);
    ModelTest::BareCollection types;
    JsonUpgraderTZ upgrader;
    const std::string text = upgrader.Upgrade(types, io, "map.json", 3, 4);

    const std::string expected = R"({
    "api_version": 4,
    "game": "TZ",
    "map": {
        "cameras": [],
        "lcdscreen_messages": [
            "Grüße"
        ],
        "path_id": 1
    },
    "schema": {
        "object_structure_property_basic_types": [
            {
                "max_value": 255,
                "min_value": 0,
                "name": "Byte"
            },
            {
                "max_value": 65535,
                "min_value": 0,
                "name": "UInt16"
            },
            {
                "max_value": 32767,
                "min_value": -32768,
                "name": "SInt16"
            },
            {
                "max_value": 4294967295,
                "min_value": 0,
                "name": "Uint32"
            },
            {
                "max_value": 2147483647,
                "min_value": -2147483648,
                "name": "SInt32"
            }
        ],
        "object_structure_property_enums": [],
        "object_structures": []
    }
})";
    EXPECT_EQ(text, expected);
    // The shared buffer holds the same text as the returned string.
    EXPECT_EQ(getStaticStringBuffer(), expected);
    // The stored file is unchanged, because Upgrade only returns text and writes nothing.
    EXPECT_EQ(TextOf(io, "map.json"), input);
}

// ---------------------------------------------------------------------------------------------
// Failures.

struct FailureCase {
    const char* name;
    std::function<void(TestSupport::MemoryFileIO&)> arrange; // puts or breaks "map.json"
    int version;
    const char* outcome;
};

void PrintTo(const FailureCase& row, std::ostream* os)
{
    *os << row.name;
}

class UpgradeFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(UpgradeFailure, EndsWithTheExpectedError)
{
    TestSupport::MemoryFileIO io;
    GetParam().arrange(io);
    // Stale text is put in the shared buffer first, so no row can pass on content left there by an
    // earlier run.
    getStaticStringBuffer() = "left over";
    ModelTest::BareCollection types;
    JsonUpgraderWN upgrader;
    EXPECT_EQ(Outcome([&] { upgrader.Upgrade(types, io, "map.json", GetParam().version, 4); }), GetParam().outcome);
}

std::function<void(TestSupport::MemoryFileIO&)> Text(std::string text)
{
    return [text](TestSupport::MemoryFileIO& io) { PutText(io, "map.json", text); };
}

const std::string kGood = R"({"api_version": 3, "game": "WN", "map": {"cameras": []}})";

// The rows show the order of the checks. The file is read before the versions are checked
// ("MissingFileBeforeTheVersionCheck" with version 0). Versions are checked before parsing
// ("VersionFiveOfText"). erase("schema") throws type_error 307 inside an iteration, while get_ref
// throws 303 when no iteration runs. An unwalkable map fails only when a step walks it; at version
// 4 no step runs and the upgrade succeeds.
const FailureCase kFailureCases[] = {
    {"MissingFile", [](TestSupport::MemoryFileIO&) {}, 3, "IOReadException(map.json)"},
    {"MissingFileBeforeTheVersionCheck", [](TestSupport::MemoryFileIO&) {}, 0, "IOReadException(map.json)"},
    {"OpenFails",
     [](TestSupport::MemoryFileIO& io) {
         PutText(io, "map.json", kGood);
         io.FaultsOf("map.json").failOpen = true;
     },
     3, "IOReadException(map.json)"},
    {"OpenGivesClosedFile",
     [](TestSupport::MemoryFileIO& io) {
         PutText(io, "map.json", kGood);
         io.FaultsOf("map.json").openGivesClosedFile = true;
     },
     3, "IOReadException(map.json)"},
    {"ReadFails",
     [](TestSupport::MemoryFileIO& io) {
         PutText(io, "map.json", kGood);
         // Version 4 runs no step, so any failure must come from reading alone.
         io.FaultsOf("map.json").failReadFrom = 10;
     },
     4, "IOReadException(map.json)"},
    {"VersionZero", Text(kGood), 0, "JsonVersionTooOld"},
    {"NegativeVersion", Text(kGood), -1, "JsonVersionTooOld"},
    {"VersionFive", Text(kGood), 5, "JsonVersionTooNew"},
    {"VersionFiveOfText", Text("not JSON"), 5, "JsonVersionTooNew"},
    {"NotJsonInAnIteration", Text("{\"api_version\": 3,"), 3, "InvalidJsonException"},
    {"NotJsonWithoutIteration", Text("{} trailing"), 4, "InvalidJsonException"},
    {"EmptyFile", Text(""), 4, "InvalidJsonException"},
    {"RootArrayInAnIteration", Text("[1, 2]"), 3, "type_error 307"},
    {"RootArrayWithoutIteration", Text("[1, 2]"), 4, "type_error 303"},
    {"UnwalkableMapInTheStep", Text(R"({"map": {"cameras": {}}})"), 3, "type_error 303"},
    {"UnwalkableMapWithoutStep", Text(R"({"map": {"cameras": {}}})"), 4, "no exception"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UpgradeFailure, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace UpgradeTest
