/*
 * A parameterised round-trip test over paths whose geometry comes from the engine tables. For each
 * case it builds a path resource with the engine's grid, line count and offsets, and stores it in
 * an in-memory archive. It exports the path and imports the result, then checks three things. The
 * "Path" chunk must come back byte for byte. The new path-info chunk must carry the engine's
 * numbers. Re-exporting the imported archive must give the same "map".
 */
#include "vexlo_api/Map/MapFixtures.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace MapTest;
using VexloAPI::Context;

struct EngineRoundTripCase {
    GameSetup setup;
    int pathId;
    // Seeds the generator, so each case builds the same random path on every run.
    unsigned seed;
    friend void PrintTo(const EngineRoundTripCase& c, std::ostream* os)
    {
        *os << c.setup.bundle << " path " << c.pathId;
    }
};

// A path laid out exactly as the engine tables place it: their grid, their line count, and
// records filling the bytes between their object and index-table offsets, spread over the cells.
PathPlan PathOfEngineGeometry(const GameSetup& setup, int pathId, const EnginePath& engine, std::mt19937& rng)
{
    const GameLayouts& game = Layouts(setup.game);
    PathPlan plan;
    plan.xSize = engine.xSize;
    plan.ySize = engine.ySize;
    const int cellCount = plan.xSize * plan.ySize;
    plan.cells.resize(static_cast<std::size_t>(cellCount));
    for (int cell = 0; cell < cellCount; ++cell) {
        // Every third cell (indices 2, 5, 8, …) stays unnamed. Names count from 1, so cell 0 gets
        // camera index 01.
        if (cell % 3 != 2) {
            plan.cells[static_cast<std::size_t>(cell)].name = CameraName(setup, pathId, cell + 1);
        }
    }
    // The chosen record types fill the byte span between the engine's object and index-table
    // offsets. That span is what makes the built offsets match, as the assertions below check.
    // Each record lands in a random cell, named or not.
    for (const TypeLayout* type : TypesFillingBytes(game, engine.indexTableOffset - engine.objectOffset, rng)) {
        plan.cells[rng() % plan.cells.size()].records.push_back(RandomRecord(game, *type, rng));
    }
    for (int i = 0; i < engine.lineCount; ++i) {
        plan.lines.push_back(RandomLine(setup.game, rng));
    }
    return plan;
}

class EngineRoundTrip : public testing::TestWithParam<EngineRoundTripCase> {};

// A path known only to the engine tables comes back byte for byte after export and import, and
// import describes it in a path-info chunk with the engine's numbers.
TEST_P(EngineRoundTrip, GivesTheSamePathAndAMatchingInfoChunk)
{
    const EngineRoundTripCase& c = GetParam();
    const EnginePath engine = EnginePathOf(c.setup.game, c.setup.bundle, c.pathId);
    std::mt19937 rng(c.seed);
    const PathPlan plan = PathOfEngineGeometry(c.setup, c.pathId, engine, rng);
    const BuiltPath built = BuildPathResource(plan);
    // ASSERT stops the test here, because every later comparison assumes the built resource
    // matches the engine's layout.
    ASSERT_EQ(built.collisionOffset, engine.collisionOffset);
    ASSERT_EQ(built.objectOffset, engine.objectOffset);
    ASSERT_EQ(built.indexTableOffset, engine.indexTableOffset);
    ASSERT_EQ(built.lineCount, engine.lineCount);

    MemoryFileIO io;
    // The archive holds an unrelated file ahead of the path bundle, and the bundle holds only this
    // one Path chunk.
    io.Put("level.lvl",
           BuildArchive({{"OTHER.BAN", Pattern(500, 4)},
                         {c.setup.bundle, Bundle({{"Path", static_cast<std::uint32_t>(c.pathId), built.resource}})}}));
    Context context;
    const json document = ExportMap(io, "level.lvl", c.pathId, context);
    EXPECT_EQ(document["map"]["x_size"], engine.xSize);
    EXPECT_EQ(document["map"]["x_grid_size"], engine.gridWidth);
    EXPECT_EQ(document["map"]["collisions"]["items"].size(), static_cast<std::size_t>(engine.lineCount));

    std::vector<std::uint8_t> buffer;
    // Imports map.json into out.lvl with the final flag true and no resource archives.
    VexloAPI::Detail::ImportPathJsonToBinary(buffer, io, "map.json", "level.lvl", "out.lvl", {}, true, context);
    // The context is shared by export and import, so this checks that neither run recorded an
    // unknown enum value.
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
    const VexloAPI::ChunkedLvlFile bundle = BundleOf(io, "out.lvl", c.setup.bundle);
    EXPECT_EQ(ChunkData(bundle, static_cast<std::uint32_t>(c.pathId)), built.resource);

    // The expected info starts from the plan and the built offsets; the start position then comes
    // from the engine tables.
    PathInfoPlan info = InfoFor(c.setup, c.pathId, plan, built);
    info.ixoStartX = engine.ixoStartX;
    info.ixoStartY = engine.ixoStartY;
    // These are the values import is expected to write for each game. Only the TZ count for this
    // path is looked up from the engine tables; the rest are fixed.
    if (c.setup.game == "TZ") {
        info.vrnsInPath = Path_GetVrnsInLevel(static_cast<LevelIds>(engine.levelIndex), static_cast<u32>(c.pathId));
        info.totalVrns = 300;
        info.badEndingVrns = 20;
        info.goodEndingVrns = 255;
    } else {
        info.totalVrns = 99;
        info.badEndingVrns = 75;
        info.goodEndingVrns = 50;
    }
    // The path-info chunk id is the path id times 257: path 2 uses 514, and path 19 uses 4883.
    EXPECT_EQ(ChunkData(bundle, static_cast<std::uint32_t>(c.pathId) * 257u), BuildPathInfoData(info));

    // The path-info chunk now describes the path: exporting the import gives the same document.
    Context again;
    // A fresh context keeps this second export apart from anything recorded during the first
    // export and the import.
    EXPECT_EQ(ExportMap(io, "out.lvl", c.pathId, again)["map"], document["map"]);
}

// Four cases, two paths per game, each with its own seed.
INSTANTIATE_TEST_SUITE_P(BothGames, EngineRoundTrip,
                         testing::Values(EngineRoundTripCase{kSetupTZ, 2, 21}, EngineRoundTripCase{kSetupTZ, 1, 22},
                                         EngineRoundTripCase{kSetupWN, 19, 23}, EngineRoundTripCase{kSetupWN, 15, 24}),
                         [](const auto& info) {
                             // The test name is the bundle's first two characters, then "Path" and
                             // the path id.
                             return info.param.setup.bundle.substr(0, 2) + "Path" + std::to_string(info.param.pathId);
                         });

} // namespace
