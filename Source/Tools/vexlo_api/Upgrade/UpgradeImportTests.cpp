/*
 * Checks, for each of two games, that an older map document upgrades to exactly the version-4
 * export and imports back to the same path bytes. A path resource with random records of the
 * listed object types is built. It is stored in an in-memory archive beside its path info, then
 * exported to JSON. AsVersionThree rewrites the export into the older form, which import must
 * refuse. The upgraded text must equal the export and must import to the original "Path" chunk.
 * Each OldFormOfAGame row drives the rewrite and also gives the game, bundle and grid sizes that
 * the path info needs.
 */
#include "vexlo_api/Map/MapTestSupport.hpp"

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/Upgrade/UpgradeTestSupport.hpp"
#include "vexlo_api/VexloAPI.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace UpgradeTest {
namespace {

using MapTest::Bytes;

// What the version-3 step of a game undoes: a property label of a structure that an older map
// wrote under another label, structures that had another name, and "Left"/"Right" values that an
// older map wrote swapped.
struct OldLabel {
    const char* structure;
    const char* current;
    const char* old;
};

struct OldStructure {
    const char* current;
    const char* old;
};

struct SwappedProperty {
    const char* structure;
    const char* property;
};

// One row per game. The labels, structure names and swapped properties listed here must be exactly
// the ones that game's upgrader reverses, or the upgraded document will differ from the export.
struct OldFormOfAGame {
    const char* game;
    const char* bundle;
    int gridWidth;
    int gridHeight;
    std::vector<const char*> types; // the object types of the generated path
    std::vector<OldLabel> labels;
    std::vector<OldStructure> structures;
    std::vector<SwappedProperty> swapped;
};

// Lets gtest name a failing row by its game instead of printing its raw fields.
void PrintTo(const OldFormOfAGame& row, std::ostream* os)
{
    *os << row.game;
}

// Each label, structure and swapped property listed here belongs to a type in the types list, so
// each rewrite in AsVersionThree has an object of its type to act on.
const OldFormOfAGame kSecondGame{
    "TZ",
    "MIPATH.BND",
    375,
    260,
    {"LiftMover", "LiftPoint", "ZzzSpawner", "SlapLock", "ExplosionSet", "BoomMachine", "HaskSpawner", "BoomMachine"},
    {{"LiftMover", "Target Lift Point ID", "Lift Point Switch ID"},
     {"LiftPoint", "Lift Point ID", "Lift Point Switch ID"},
     {"SlapLock", "Invisibility Duration", "Invisibility Power-up ID"},
     {"ExplosionSet", "Asset Interval", "Explosion Interval"},
     {"ExplosionSet", "Spawn Assets", "Big Rocks"}},
    {{"ZzzSpawner", "HaskHut"}},
    {{"BoomMachine", "Nozzle Side"}, {"HaskSpawner", "Start Direction"}}};

const OldFormOfAGame kFirstGame{
    "WN",
    "R1PATH.BND",
    1024,
    480,
    {"ContinuePoint", "MeatSaw", "LiftPoint", "LiftMover", "ZzzSpawner", "LiftVarnoki", "BoomMachine", "HaskSpawner"},
    {{"MeatSaw", "Switch Max Time Off", "Switch Max TIme Off"},
     {"LiftPoint", "Lift Point ID", "Point ID"},
     {"LiftMover", "Lift Mover Switch ID", "Switch ID"},
     {"LiftMover", "Target Lift Point ID", "Lift ID"},
     {"HaskSpawner", "Hask Spawn Interval", "Hask Spawn Delay"}},
    {{"ZzzSpawner", "HaskHut"}},
    {{"ContinuePoint", "Ixo Spawn Direction"}, {"LiftVarnoki", "Start Direction"}, {"BoomMachine", "Nozzle Side"}}};

// A version-4 document written back in the form of version 3.
Json::Value AsVersionThree(Json::Value document, const OldFormOfAGame& game)
{
    // The exported schema is cut down to an empty structure list. Because the upgraded document is
    // compared with the full export, the upgrade has to rebuild the schema.
    document["api_version"] = 3;
    document["schema"] = {{"object_structures", Json::Array()}};
    for (Json::Value& camera : document["map"]["cameras"]) {
        for (Json::Value& object : camera["map_objects"]) {
            // type is a copy taken before any change. The structure rename below therefore cannot
            // stop the label and swap rules, which match on the current name, from applying.
            const std::string type = object["object_structures_type"];
            Json::Value& properties = object["properties"];
            for (const OldLabel& label : game.labels) {
                if (type == label.structure) {
                    // Moves the value to the old label and drops the current one. LiftMover in
                    // kFirstGame has two such rules, and each moves its own property.
                    properties[label.old] = properties[label.current];
                    properties.erase(label.current);
                }
            }
            for (const SwappedProperty& swap : game.swapped) {
                if (type == swap.structure) {
                    // Any value other than "Left" becomes "Left", so swapping twice restores only
                    // "Left" and "Right". For example, "Right" is written as "Left".
                    properties[swap.property] = properties[swap.property] == "Left" ? "Right" : "Left";
                }
            }
            for (const OldStructure& structure : game.structures) {
                if (type == structure.current) {
                    // For example, ZzzSpawner is written back as HaskHut.
                    object["object_structures_type"] = structure.old;
                }
            }
        }
    }
    return document;
}

class UpgradedMap : public testing::TestWithParam<OldFormOfAGame> {};

// A path exported, written back as version 3, upgraded and imported gives back its "Path" chunk.
TEST_P(UpgradedMap, ImportsToTheSamePath)
{
    const OldFormOfAGame& game = GetParam();
    const TestSupport::GameLayouts& layouts = MapTest::Layouts(game.game);
    // A fixed seed keeps the random records, and so the expected bytes, the same on every run.
    std::mt19937 rng(20240);
    const int pathId = 12;

    TestSupport::PathPlan plan;
    // A 2 by 1 grid. Records alternate between its two cells, so the eight types of either game
    // give four records per cell.
    plan.xSize = 2;
    plan.ySize = 1;
    plan.cells.resize(2);
    for (std::size_t i = 0; i < game.types.size(); ++i) {
        plan.cells[i % 2].records.push_back(MapTest::RandomRecord(layouts, layouts.Type(game.types[i]), rng));
    }
    plan.lines.push_back(MapTest::RandomLine(game.game, rng));
    const TestSupport::BuiltPath built = TestSupport::BuildPathResource(plan);
    TestSupport::PathInfoPlan info;
    // The first two letters of the bundle plus the path number. For example, "MIPATH.BND" gives
    // "MIP12.BLY".
    info.blyName = std::string(game.bundle).substr(0, 2) + "P12.BLY";
    info.pathId = pathId;
    info.xSize = plan.xSize;
    info.ySize = plan.ySize;
    info.lineCount = built.lineCount;
    info.objectOffset = built.objectOffset;
    info.indexTableOffset = built.indexTableOffset;
    info.collisionOffset = built.collisionOffset;
    info.gridWidth = game.gridWidth;
    info.gridHeight = game.gridHeight;
    info.lcdScreenMessages = {"lcd"};
    const Bytes pathInfo = TestSupport::BuildPathInfoData(info);

    TestSupport::MemoryFileIO io;
    io.Put("source.lvl",
           TestSupport::BuildArchive(
               {{game.bundle, MapTest::Bundle({{"Path", static_cast<std::uint32_t>(pathId), built.resource},
                                               {"dtxP", static_cast<std::uint32_t>(pathId * 257), pathInfo}})}}));
    Context context;
    ExportPathBinaryToJson(io, "v4.json", "source.lvl", pathId, context);
    const Json::Value exported = Json::Value::parse(TextOf(io, "v4.json"));

    const Json::Value old = AsVersionThree(exported, game);
    // Guards against a rewrite that changed nothing, which would let the upgrade check below pass
    // without testing anything.
    ASSERT_NE(old["map"], exported["map"]);
    PutText(io, "v3.json", old.dump(1, '\t'));
    // Import must refuse a version-3 document outright rather than read it.
    EXPECT_THROW(ImportPathJsonToBinary(io, "v3.json", "source.lvl", "out.lvl", {}, context),
                 JsonNeedsUpgradingException);

    const std::string upgraded = UpgradePathJson(io, "v3.json");
    // The upgrade has to undo every rewrite, schema included, to equal the export.
    EXPECT_EQ(Json::Value::parse(upgraded), exported);

    PutText(io, "upgraded.json", upgraded);
    // A fresh context, so that mUnknownEnumValues holds only what this import recorded.
    Context importContext;
    ImportPathJsonToBinary(io, "upgraded.json", "source.lvl", "out.lvl", {}, importContext);
    EXPECT_TRUE(importContext.mUnknownEnumValues.empty());
    LvlReader reader(io, "out.lvl");
    std::vector<u8> bundle;
    ASSERT_TRUE(reader.ReadFileInto(bundle, game.bundle));
    const auto chunk = ChunkedLvlFile(bundle).ChunkById(static_cast<u32>(pathId));
    ASSERT_TRUE(chunk.has_value());
    // The imported chunk must match, byte for byte, the resource the path was built from.
    EXPECT_EQ(chunk->mData, built.resource);
}

// Names each instance after its game, TZ or WN.
INSTANTIATE_TEST_SUITE_P(BothGames, UpgradedMap, testing::Values(kSecondGame, kFirstGame),
                         [](const testing::TestParamInfo<OldFormOfAGame>& info) {
                             return std::string(info.param.game);
                         });

} // namespace
} // namespace UpgradeTest
