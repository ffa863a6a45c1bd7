/*
 * Tests how the path lookup finds a level archive's path bundle and the path inside it, for both
 * games. Each test builds an archive in a MemoryFileIO with the fixture builders. It then drives
 * OpenPathBndGeneric, EnumeratePaths, OpenPathBnd, export or import. The checks compare the
 * returned status, the filled PathBND or the exported JSON against the engine tables or against a
 * hand-built "dtxP" chunk stored under path id times 257. The cases cover where the path numbers
 * come from, which bundle wins when several match, the id range 1 to 98 and how read failures
 * surface as exceptions.
 */
#include "vexlo_api/Map/MapFixtures.hpp"

#include "vexlo_api/Map/PathData.hpp"

#include "TestSupport/FailingCallFileIO.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using namespace MapTest;
using VexloAPI::Context;
using VexloAPI::Game;

// A path of one named camera cell without records or lines.
BuiltPath OneCellPath(const GameSetup& setup, int pathId)
{
    // One cell for a 1 by 1 grid with no records or lines; BuildPathResource yields the resource
    // bytes together with the offsets that a matching path-info chunk needs.
    PathPlan plan;
    plan.xSize = 1;
    plan.ySize = 1;
    plan.cells = {{CameraName(setup, pathId, 1), {}}};
    return BuildPathResource(plan);
}

// The first path id of bundle's level that the engine tables lack.
int IdUnknownToTheEngine(const GameSetup& setup)
{
    // Scans ids upward through the range the lookup accepts, so the result is the smallest unknown
    // id; callers needing a second unknown id search upward from it.
    for (int id = 1; id <= 98; ++id) {
        if (!EngineHasPath(setup.game, setup.bundle, id)) {
            return id;
        }
    }
    // Throwing instead of returning a sentinel stops a test that relies on an unknown id rather
    // than letting it run with a known one.
    throw std::runtime_error("every path id is known");
}

// One engine-table case: the setup names game and bundle, pathId must be known to the engine for
// that bundle, and secondGameResult is the status expected when the eTZ lookup runs first.
struct EngineCase {
    std::string name;
    GameSetup setup;
    int pathId;
    int secondGameResult; // what the second game's attempt returns on an archive of this bundle
    // Lets gtest print the case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const EngineCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture only binds the parameter type; all setup happens in the test body.
class EngineLookup : public testing::TestWithParam<EngineCase> {};

// A bundle without path-info chunk: the path's numbers come from the engine tables, the settings
// of its game from the fixed values of that game.
TEST_P(EngineLookup, FillsThePathInfoFromTheEngineTables)
{
    const EngineCase& c = GetParam();
    // A 64-byte dummy resource: only its round trip into pathBytes is checked, so its content
    // needs no structure.
    const Bytes resource = Pattern(64, 9);
    MemoryFileIO io;
    // The bundle holds only the path chunk and no "dtxP" chunk, which forces the info to be filled
    // from the engine tables.
    const Bytes bundle = Bundle({{"Path", static_cast<std::uint32_t>(c.pathId), resource}});
    // An unrelated file is listed first, so the lookup must pick the bundle by name rather than by
    // position.
    io.Put("level.lvl", BuildArchive({{"OTHER.BAN", Pattern(100)}, {c.setup.bundle, bundle}}));
    VexloAPI::LvlReader archive(io, "level.lvl");
    std::vector<std::uint8_t> buffer;
    VexloAPI::PathBND bnd;
    // OpenPathBndGeneric takes the id by pointer, so a mutable copy is passed instead of the
    // case's const value.
    int id = c.pathId;

    // The eTZ lookup runs first; for a first-game bundle it reports kPathBndNotFound and only the
    // following eWN lookup opens it, the same game order export uses.
    ASSERT_EQ(VexloAPI::Detail::OpenPathBndGeneric(buffer, bnd, archive, Game::eTZ, &id), c.secondGameResult);
    if (c.secondGameResult != VexloAPI::Detail::kPathBndOpened) {
        ASSERT_EQ(VexloAPI::Detail::OpenPathBndGeneric(buffer, bnd, archive, Game::eWN, &id),
                  VexloAPI::Detail::kPathBndOpened);
    }
    EXPECT_EQ(bnd.bndName, c.setup.bundle);
    EXPECT_EQ(bnd.pathBytes, resource);
    EXPECT_TRUE(bnd.pathIds.empty());

    // Every numeric field below must equal the engine record's, which shows none came from a
    // chunk.
    const EnginePath engine = EnginePathOf(c.setup.game, c.setup.bundle, c.pathId);
    const VexloAPI::PathInfo& info = bnd.info;
    EXPECT_EQ(info.xSize, engine.xSize);
    EXPECT_EQ(info.ySize, engine.ySize);
    EXPECT_EQ(info.xGridSize, engine.gridWidth);
    EXPECT_EQ(info.yGridSize, engine.gridHeight);
    EXPECT_EQ(info.numCollisionItems, engine.lineCount);
    EXPECT_EQ(info.collisionOffset, engine.collisionOffset);
    EXPECT_EQ(info.objectOffset, engine.objectOffset);
    EXPECT_EQ(info.indexTableOffset, engine.indexTableOffset);
    // Messages exist only in a path-info chunk, so an info filled from the tables has none.
    EXPECT_TRUE(info.lcdScreenMessages.empty() && info.hintFlyMessages.empty());
    if (c.setup.game == "TZ") {
        EXPECT_EQ(info.ixoStartX, engine.ixoStartX);
        EXPECT_EQ(info.ixoStartY, engine.ixoStartY);
        // Only the first 15 levels have a row of creature counts.
        if (engine.levelIndex < 15) {
            // A zero count could not tell reading the row apart from leaving the field at its
            // default, hence the guard on the chosen level.
            const int vrns =
                Path_GetVrnsInLevel(static_cast<LevelIds>(engine.levelIndex), static_cast<u32>(c.pathId));
            EXPECT_NE(vrns, 0) << "pick a level whose creature count is not 0";
            EXPECT_EQ(info.vrnsInPath, vrns);
        } else {
            // Levels from 15 on, such as the CRPATH.BND case, leave the count at 0.
            EXPECT_EQ(info.vrnsInPath, 0);
        }
        // These totals do not depend on the path; they are the second game's fixed values.
        EXPECT_EQ(std::vector<int>({info.totalVrns, info.badEndingVrns, info.goodEndingVrns}),
                  std::vector<int>({300, 20, 255}));
    } else {
        // The first game has no start position or per-path count, so all three stay 0, and its
        // fixed totals differ from the second game's.
        EXPECT_EQ(std::vector<int>({info.ixoStartX, info.ixoStartY, info.vrnsInPath}), std::vector<int>({0, 0, 0}));
        EXPECT_EQ(std::vector<int>({info.totalVrns, info.badEndingVrns, info.goodEndingVrns}),
                  std::vector<int>({99, 75, 50}));
    }
}

// A first-game bundle that only the eWN lookup opens, a second-game bundle of a level with a
// creature row, and a second-game level past the row table whose GameSetup is built inline for
// CRPATH.BND.
INSTANTIATE_TEST_SUITE_P(
    BothGames, EngineLookup,
    testing::Values(EngineCase{"FirstGameBundleOnly", kSetupWN, 19, VexloAPI::Detail::kPathBndNotFound},
                    EngineCase{"SecondGameBundle", kSetupTZ, 2, VexloAPI::Detail::kPathBndOpened},
                    EngineCase{"SecondGameLevelWithoutCreatureCounts", {"TZ", "CRPATH.BND", 375, 260}, 2,
                               VexloAPI::Detail::kPathBndOpened}),
    [](const auto& info) { return info.param.name; });

// The second game's creature count comes from the row of the level record that opened the bundle.
// Levels 0 to 14 have a row (levels 8 and 14 both hold 31); the later levels have none. Level 14
// shares its bundle with level 8, so it opens the bundle only when reading it for level 8 fails
// and the walk goes on to the next level of that name.
struct CreatureCountCase {
    std::string name;
    std::string bundle;
    // When true, the read of the bundle for the first level record naming it is made to fail, so a
    // later record of the same bundle must open it.
    bool firstReadFails;
    // Expected vrnsInPath: 31 for both BWPATH.BND cases, 0 past the table.
    int creatureCount;
    friend void PrintTo(const CreatureCountCase& c, std::ostream* os) { *os << c.name; }
};

class SecondGameCreatureCount : public testing::TestWithParam<CreatureCountCase> {};

TEST_P(SecondGameCreatureCount, ComesFromTheRowOfTheOpeningLevel)
{
    const CreatureCountCase& c = GetParam();
    // The first engine id of the bundle; at() throws if the tables list no path for it, failing
    // the test instead of reading past the list.
    int pathId = EnginePathIds("TZ", c.bundle).at(0);
    MemoryFileIO files;
    // Only the path chunk is stored, so the creature count can come only from the engine row of
    // the level record that opened the bundle.
    files.Put("level.lvl",
              BuildArchive({{c.bundle, Bundle({{"Path", static_cast<std::uint32_t>(pathId), Pattern(64)}})}}));

    // Looks the path up through io.
    const auto lookUp = [&](VexloAPI::IFileIO& io) {
        // A fresh reader per call, so the traced run and the failing run each start from the same
        // archive state.
        VexloAPI::LvlReader archive(io, "level.lvl");
        std::vector<std::uint8_t> buffer;
        VexloAPI::PathBND bnd;
        EXPECT_EQ(VexloAPI::Detail::OpenPathBndGeneric(buffer, bnd, archive, Game::eTZ, &pathId),
                  VexloAPI::Detail::kPathBndOpened);
        return bnd;
    };

    // The bundle is read by the last seek of a clean lookup; the failing run fails that seek.
    std::size_t bundleSeek = 0;
    // A first traced run with nothing failing records every file call; the loop keeps the last
    // "Seek" as its zero-based index plus one, leaving 0 for the clean case, which io.Failed()
    // below confirms fails nothing.
    if (c.firstReadFails) {
        TestSupport::FailingCallFileIO traced(files);
        lookUp(traced);
        for (std::size_t i = 0; i < traced.Calls().size(); ++i) {
            if (traced.Calls()[i].operation == "Seek") {
                bundleSeek = i + 1;
            }
        }
        // Guards against a lookup that never seeks, which would leave bundleSeek at 0 and silently
        // turn the failing case into a clean one.
        ASSERT_NE(bundleSeek, 0u);
    }
    // With a nonzero bundleSeek the bundle read for level 8 fails and the walk must go on to level
    // 14, which names the same bundle.
    TestSupport::FailingCallFileIO io(files, bundleSeek);
    const VexloAPI::PathBND bnd = lookUp(io);
    // Failed() must match the case, so a failing case cannot pass by never reaching the failing
    // call.
    EXPECT_EQ(io.Failed(), c.firstReadFails);
    EXPECT_EQ(bnd.bndName, c.bundle);
    EXPECT_EQ(bnd.info.vrnsInPath, c.creatureCount);
}

// Both BWPATH.BND cases expect 31 because levels 8 and 14 hold the same count, so they check that
// the shared level still opens the bundle with a count from the row.
INSTANTIATE_TEST_SUITE_P(
    Levels, SecondGameCreatureCount,
    testing::Values(CreatureCountCase{"LevelEightOpensItsBundle", "BWPATH.BND", false, 31},
                    CreatureCountCase{"LastLevelWithARowOpensTheSharedBundle", "BWPATH.BND", true, 31},
                    CreatureCountCase{"LevelAfterTheTable", "CRPATH.BND", false, 0}),
    [](const auto& info) { return info.param.name; });

// Two bundles of the second game in one archive, the later level's listed first: the walk over the
// level records stops at the first record whose bundle the archive holds ("MIPATH.BND"), even when
// that bundle cannot open the path and the later level's bundle ("PVPATH.BND") could.
struct FirstBundleCase {
    std::string name;
    bool firstBundleHasThePathChunk; // without the engine knowing the path there or a path-info chunk
    friend void PrintTo(const FirstBundleCase& c, std::ostream* os) { *os << c.name; }
};

class FirstMatchingBundle : public testing::TestWithParam<FirstBundleCase> {};

TEST_P(FirstMatchingBundle, EndsTheWalkEvenWhenItLacksThePath)
{
    const std::string first = "MIPATH.BND";
    const std::string later = "PVPATH.BND";
    // The test rests on MIPATH.BND belonging to the earlier level record; otherwise the walk would
    // reach PVPATH.BND first.
    ASSERT_LT(EngineLevelOf("TZ", first), EngineLevelOf("TZ", later));
    int pathId = 1;
    // Finds the smallest id only the later bundle knows, so the first bundle can open it neither
    // through the engine tables nor through an info chunk.
    while (pathId <= 98 && (!EngineHasPath("TZ", later, pathId) || EngineHasPath("TZ", first, pathId))) {
        ++pathId;
    }
    // If no such id exists, the loop ends at 99 and this assertion stops the test.
    ASSERT_LE(pathId, 98);
    const auto chunkId = static_cast<std::uint32_t>(pathId);
    std::vector<ChunkEntry> firstChunks;
    // The chunk-bearing variant shows that a bare "Path" chunk, with no table entry and no "dtxP"
    // chunk, is still not a path.
    if (GetParam().firstBundleHasThePathChunk) {
        firstChunks.push_back({"Path", chunkId, Pattern(64)});
    }
    MemoryFileIO io;
    io.Put("level.lvl",
           BuildArchive({{later, Bundle({{"Path", chunkId, Pattern(64)}})}, {first, Bundle(firstChunks)}}));

    VexloAPI::LvlReader archive(io, "level.lvl");
    std::vector<std::uint8_t> buffer;
    VexloAPI::PathBND bnd;
    // kPathNotOpened rather than kPathBndNotFound: a bundle was found but lacks the path, and
    // bndName records which bundle ended the walk.
    EXPECT_EQ(VexloAPI::Detail::OpenPathBndGeneric(buffer, bnd, archive, Game::eTZ, &pathId),
              VexloAPI::Detail::kPathNotOpened);
    EXPECT_EQ(bnd.bndName, first);
    Context context;
    // Export goes through the same walk, so it throws instead of falling back to PVPATH.BND.
    EXPECT_THROW(VexloAPI::ExportPathBinaryToJson(io, "map.json", "level.lvl", pathId, context),
                 VexloAPI::OpenPathException);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstMatchingBundle,
                         testing::Values(FirstBundleCase{"WithoutThePathChunk", false},
                                         FirstBundleCase{"WithAChunkNoTableOrPathInfoDescribes", true}),
                         [](const auto& info) { return info.param.name; });

// The parameter is the raw int id, negatives included.
class PathIdOutsideTheRange : public testing::TestWithParam<int> {};

// Ids 0 and from 99 up (negative ids too) are never paths, even when the bundle has chunks of
// those ids.
TEST_P(PathIdOutsideTheRange, IsNotOpened)
{
    const int pathId = GetParam();
    // The cast keeps the bit pattern modulo 2^32, so -1 becomes chunk id 0xFFFFFFFF.
    const auto chunkId = static_cast<std::uint32_t>(pathId);
    // A real one-cell path with a matching info chunk, so only the id can make the lookup reject
    // it.
    const BuiltPath path = OneCellPath(kSetupWN, 1);
    PathInfoPlan info;
    info.xSize = 1;
    info.ySize = 1;
    info.objectOffset = path.objectOffset;
    info.indexTableOffset = path.indexTableOffset;
    info.collisionOffset = path.collisionOffset;
    std::vector<ChunkEntry> chunks{{"Path", chunkId, path.resource}};
    // For id 0 the info id 0 * 257 would equal the path chunk's own id, so no info chunk is added;
    // every other case gets one, -1 wrapping modulo 2^32.
    if (chunkId * 257u != chunkId) {
        chunks.push_back({"dtxP", chunkId * 257u, BuildPathInfoData(info)});
    }
    MemoryFileIO io;
    io.Put("level.lvl", BuildArchive({{kSetupWN.bundle, Bundle(chunks)}}));

    VexloAPI::LvlReader archive(io, "level.lvl");
    std::vector<std::uint8_t> buffer;
    VexloAPI::PathBND bnd;
    int id = pathId;
    // The eTZ lookup finds no second-game bundle here; the eWN lookup finds the bundle but rejects
    // the id.
    EXPECT_EQ(VexloAPI::Detail::OpenPathBndGeneric(buffer, bnd, archive, Game::eTZ, &id),
              VexloAPI::Detail::kPathBndNotFound);
    EXPECT_EQ(VexloAPI::Detail::OpenPathBndGeneric(buffer, bnd, archive, Game::eWN, &id),
              VexloAPI::Detail::kPathNotOpened);

    Context context;
    EXPECT_THROW(VexloAPI::ExportPathBinaryToJson(io, "map.json", "level.lvl", pathId, context),
                 VexloAPI::OpenPathException);
    // A failed export must leave no output file behind.
    EXPECT_FALSE(io.Exists("map.json"));
    // The debug dump applies the same id check and throws the same exception.
    EXPECT_THROW(VexloAPI::Detail::DebugDumpTlvs("dump", io, "level.lvl", pathId), VexloAPI::OpenPathException);
}

// Zero, the first id past 98, a far larger id and a negative one; the name lambda spells -1 as
// minus1 because gtest parameter names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ids, PathIdOutsideTheRange, testing::Values(0, 99, 1000, -1),
                         [](const auto& info) { return info.param < 0 ? "minus" + std::to_string(-info.param)
                                                                       : std::to_string(info.param); });

// A path that import wrote under an id the engine tables lack is found through its path-info
// chunk; a chunk of such an id without path-info chunk is no path.
TEST(PathLookup, APathUnknownToTheEngineIsOpenedAndListedThroughItsInfoChunk)
{
    const GameSetup& setup = kSetupTZ;
    // known gets a full path plus info chunk despite the engine lacking it; orphan is the next
    // unknown id above it and gets only a path chunk.
    const int known = IdUnknownToTheEngine(setup);
    int orphan = known + 1;
    while (EngineHasPath(setup.game, setup.bundle, orphan)) {
        ++orphan;
    }
    // orphan must stay within 1 to 98, so that its rejection below comes from the missing info
    // chunk and not from the range check.
    ASSERT_LE(orphan, 98);

    PathPlan plan;
    plan.xSize = 2;
    plan.ySize = 1;
    plan.cells = {{CameraName(setup, known, 1), {}}, {CameraName(setup, known, 2), {}}};
    const BuiltPath built = BuildPathResource(plan);
    // ixoStartX and the message are overwritten after InfoFor, so the export can only have taken
    // them from this chunk.
    PathInfoPlan info = InfoFor(setup, known, plan, built);
    info.ixoStartX = 77;
    info.lcdScreenMessages = {"hello"};
    MemoryFileIO io;
    // The orphan reuses the same resource bytes, so only its missing "dtxP" chunk separates it
    // from known.
    const Bytes bundle = Bundle({{"Path", static_cast<std::uint32_t>(known), built.resource},
                                 {"dtxP", static_cast<std::uint32_t>(known) * 257u, BuildPathInfoData(info)},
                                 {"Path", static_cast<std::uint32_t>(orphan), built.resource}});
    io.Put("level.lvl", BuildArchive({{setup.bundle, bundle}}));

    Context context;
    // Export opens known although the engine tables lack it, because the "dtxP" chunk under known
    // * 257 describes it.
    const json map = ExportMap(io, "level.lvl", known, context)["map"];
    EXPECT_EQ(map["path_id"], known);
    EXPECT_EQ(map["x_size"], 2);
    EXPECT_EQ(map["y_size"], 1);
    EXPECT_EQ(map["ixo_start_xpos"], 77);
    EXPECT_EQ(map["lcdscreen_messages"], json({"hello"}));
    EXPECT_EQ(map["cameras"].size(), 2u);

    // The orphan's path chunk is valid, yet without a table entry or info chunk it is no path.
    EXPECT_THROW(VexloAPI::ExportPathBinaryToJson(io, "other.json", "level.lvl", orphan, context),
                 VexloAPI::OpenPathException);

    // binary_search presumes the listing is sorted, which the Listing tests check.
    const auto listed = VexloAPI::EnumeratePaths(io, "level.lvl");
    EXPECT_TRUE(std::binary_search(listed.paths.begin(), listed.paths.end(), known));
    EXPECT_FALSE(std::binary_search(listed.paths.begin(), listed.paths.end(), orphan));
}

// An archive with a path bundle of each game that both hold the path: export takes the second
// game's, wherever the archive lists it.
TEST(PathLookup, ExportTriesTheSecondGameFirst)
{
    const int pathId = 40;
    std::vector<ArchiveFile> files;
    // The first-game bundle is listed first in the archive, so picking TZ shows that game order,
    // not archive order, decides.
    for (const GameSetup* setup : {&kSetupWN, &kSetupTZ}) {
        PathPlan plan;
        plan.xSize = 1;
        plan.ySize = 1;
        plan.cells = {{CameraName(*setup, pathId, 1), {}}};
        const BuiltPath built = BuildPathResource(plan);
        const Bytes info = BuildPathInfoData(InfoFor(*setup, pathId, plan, built));
        // pathId * 257 is int arithmetic here, 10280, converted to the chunk id.
        files.push_back({setup->bundle, Bundle({{"Path", pathId, built.resource}, {"dtxP", pathId * 257, info}})});
    }
    MemoryFileIO io;
    io.Put("level.lvl", BuildArchive(files));
    Context context;
    const json document = ExportMap(io, "level.lvl", pathId, context);
    EXPECT_EQ(document["game"], "TZ");
    EXPECT_EQ(document["map"]["path_bnd"], kSetupTZ.bundle);
}

class InfoChunkOverEngine : public testing::TestWithParam<std::pair<GameSetup, int>> {};

// The engine tables know the path, but the bundle also holds its path-info chunk: every number and
// message comes from the chunk, the grid sizes included.
TEST_P(InfoChunkOverEngine, TakesEverythingFromTheChunk)
{
    const auto& [setup, pathId] = GetParam();
    const EnginePath engine = EnginePathOf(setup.game, setup.bundle, pathId);
    PathPlan plan;
    // One more cell each way than the engine record, so sizes taken from the engine would disagree
    // with the plan's camera count.
    plan.xSize = engine.xSize + 1;
    plan.ySize = engine.ySize + 1;
    // Fills every cell of the enlarged grid; the export must report all xSize * ySize cameras.
    for (int cell = 0; cell < plan.xSize * plan.ySize; ++cell) {
        plan.cells.push_back({CameraName(setup, pathId, cell), {}});
    }
    const BuiltPath built = BuildPathResource(plan);
    PathInfoPlan info = InfoFor(setup, pathId, plan, built);
    // The other game's grid, so that neither the engine's nor this game's constant can pass.
    info.gridWidth = setup.game == "TZ" ? 1024 : 375;
    info.gridHeight = setup.game == "TZ" ? 480 : 260;
    // Each value differs from the engine record and from the game's fixed settings, so a field
    // read from anywhere but the chunk shows up as a mismatch.
    info.ixoStartX = engine.ixoStartX + 13;
    info.ixoStartY = -4;
    info.vrnsInPath = 123;
    info.totalVrns = 1;
    info.badEndingVrns = 2;
    info.goodEndingVrns = 3;
    info.lcdScreenMessages = {"screen one", "screen two"};
    info.hintFlyMessages = {"fly"};

    MemoryFileIO io;
    io.Put("level.lvl", PathArchive(setup, pathId, built.resource, BuildPathInfoData(info)));
    Context context;
    const json map = ExportMap(io, "level.lvl", pathId, context)["map"];
    EXPECT_EQ(map["x_size"], plan.xSize);
    EXPECT_EQ(map["y_size"], plan.ySize);
    EXPECT_EQ(map["x_grid_size"], info.gridWidth);
    EXPECT_EQ(map["y_grid_size"], info.gridHeight);
    EXPECT_EQ(map["ixo_start_xpos"], info.ixoStartX);
    EXPECT_EQ(map["ixo_start_ypos"], -4);
    EXPECT_EQ(map["num_vrns_in_path"], 123);
    EXPECT_EQ(map["total_vrns"], 1);
    EXPECT_EQ(map["num_vrns_for_bad_ending"], 2);
    EXPECT_EQ(map["num_vrns_for_good_ending"], 3);
    EXPECT_EQ(map["lcdscreen_messages"], json(info.lcdScreenMessages));
    EXPECT_EQ(map["hintfly_messages"], json(info.hintFlyMessages));
    EXPECT_EQ(map["cameras"].size(), static_cast<std::size_t>(plan.xSize * plan.ySize));
}

// Names each case by its game, TZ or WN.
INSTANTIATE_TEST_SUITE_P(BothGames, InfoChunkOverEngine,
                         testing::Values(std::make_pair(kSetupTZ, 2), std::make_pair(kSetupWN, 19)),
                         [](const auto& info) { return info.param.first.game; });

// Files and expected are functions so that archive building, engine lookups and the EXPECTs inside
// them run within the test body, not when the parameter list is built at registration.
struct ListingCase {
    std::string name;
    std::function<std::vector<ArchiveFile>()> files;
    std::string bundle;
    std::function<std::vector<int>()> expected;
    friend void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }
};

class Listing : public testing::TestWithParam<ListingCase> {};

TEST_P(Listing, ReportsTheBundleAndItsPathIds)
{
    const ListingCase& c = GetParam();
    MemoryFileIO io;
    io.Put("level.lvl", BuildArchive(c.files()));

    const VexloAPI::EnumeratePathsResult result = VexloAPI::EnumeratePaths(io, "level.lvl");
    EXPECT_EQ(result.pathBndName, c.bundle);
    EXPECT_EQ(result.paths, c.expected());
    // Beyond equality with expected, the listing must be ascending and within 1 to 98 whatever ids
    // the bundle's chunks claim.
    EXPECT_TRUE(std::is_sorted(result.paths.begin(), result.paths.end()));
    for (const int id : result.paths) {
        EXPECT_TRUE(id >= 1 && id <= 98) << id;
    }

    // The buffer starts with stale bytes to show the Detail variant gives the same result whatever
    // the buffer holds.
    std::vector<std::uint8_t> buffer = Pattern(10);
    const auto detail = VexloAPI::Detail::EnumeratePaths(buffer, io, "level.lvl");
    EXPECT_EQ(detail.pathBndName, result.pathBndName);
    EXPECT_EQ(detail.paths, result.paths);

    // The whole bundle listed, chunk by chunk.
    const auto chunks = [](const VexloAPI::ChunkedLvlFile& file) {
        std::vector<std::pair<std::uint32_t, Bytes>> out;
        for (const auto& chunk : file.mChunks) {
            out.emplace_back(chunk.mId, chunk.mData);
        }
        return out;
    };
    // files() is called again to get the same input bytes the archive was built from.
    const std::vector<ArchiveFile> files = c.files();
    const auto listed =
        std::find_if(files.begin(), files.end(), [&](const auto& file) { return file.name == c.bundle; });
    ASSERT_NE(listed, files.end());
    // OpenPathBnd must return the bundle the listing named, parsed chunk for chunk like the input,
    // while reusing the buffer EnumeratePaths left behind.
    EXPECT_EQ(chunks(*VexloAPI::Detail::OpenPathBnd(io, "level.lvl", buffer)),
              chunks(VexloAPI::ChunkedLvlFile(listed->data)));
}

// A bundle with no chunks, used where only the engine tables should supply ids.
Bytes EmptyBundle() { return Bundle({}); }

// Info data from a default plan; only the chunk's presence and id matter to the listing.
Bytes InfoChunkOnly() { return BuildPathInfoData(PathInfoPlan{}); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Listing,
    testing::Values(
        // The engine tables alone list these ids; the bundle needs no chunk for them.
        ListingCase{"FirstGameBundleFromTheEngineTables",
                    [] { return std::vector<ArchiveFile>{{"R1PATH.BND", EmptyBundle()}}; }, "R1PATH.BND",
                    [] {
                        // Pins the hard-coded ids to the engine tables, so the two cannot drift
                        // apart unnoticed.
                        EXPECT_EQ(EnginePathIds("WN", "R1PATH.BND"), (std::vector<int>{15, 16, 18, 19, 20}));
                        return std::vector<int>{15, 16, 18, 19, 20};
                    }},
        // Path-info chunks add ids, but only from 1 to 98: the chunk of id 0 (path 0's) and those
        // of 99 and 100 count for nothing.
        ListingCase{"SecondGameBundleWithInfoChunks",
                    [] {
                        // Chunk ids 50 * 257 and 98 * 257 map back to paths 50 and 98; 99 * 257
                        // and 100 * 257 map to ids the listing drops.
                        return std::vector<ArchiveFile>{
                            {"MIPATH.BND", Bundle({{"Path", 0, Pattern(16)},
                                                   {"dtxP", 0, InfoChunkOnly()},
                                                   {"dtxP", 50 * 257, InfoChunkOnly()},
                                                   {"dtxP", 98 * 257, InfoChunkOnly()},
                                                   {"dtxP", 99 * 257, InfoChunkOnly()},
                                                   {"dtxP", 100 * 257, InfoChunkOnly()}})}};
                    },
                    "MIPATH.BND",
                    [] {
                        // Appending 50 and 98 after the engine ids matches the sorted listing only
                        // while every engine id of MIPATH.BND lies below 50.
                        std::vector<int> ids = EnginePathIds("TZ", "MIPATH.BND");
                        // Confirms 50 and 98 can come only from the info chunks, not from the
                        // tables.
                        EXPECT_FALSE(EngineHasPath("TZ", "MIPATH.BND", 50) || EngineHasPath("TZ", "MIPATH.BND", 98));
                        ids.push_back(50);
                        ids.push_back(98);
                        return ids;
                    }},
        // Of two bundles of one game, the one of the earlier level record, wherever the archive
        // lists it.
        ListingCase{"TwoBundlesOfOneGame",
                    [] {
                        // NEPATH.BND is listed first but MIPATH.BND is expected, so level record
                        // order, not archive order, picks the bundle.
                        return std::vector<ArchiveFile>{{"NEPATH.BND", EmptyBundle()}, {"MIPATH.BND", EmptyBundle()}};
                    },
                    "MIPATH.BND", [] { return EnginePathIds("TZ", "MIPATH.BND"); }},
        // The second game's tables are searched first.
        ListingCase{"BothGamesBundles",
                    [] {
                        // The first-game bundle even holds a path chunk, yet the empty second-game
                        // bundle wins.
                        return std::vector<ArchiveFile>{{"R1PATH.BND", Bundle({{"Path", 15, Pattern(8)}})},
                                                        {"NEPATH.BND", EmptyBundle()}};
                    },
                    "NEPATH.BND", [] { return EnginePathIds("TZ", "NEPATH.BND"); }}),
    [](const auto& info) { return info.param.name; });

// Listing does not look at the path chunks; export needs them.
TEST(PathLookup, AListedPathWithoutItsChunkCannotBeExported)
{
    MemoryFileIO io;
    // The engine tables list 15 for R1PATH.BND, but with no chunk export cannot open it.
    io.Put("level.lvl", BuildArchive({{"R1PATH.BND", EmptyBundle()}}));
    Context context;
    EXPECT_THROW(VexloAPI::ExportPathBinaryToJson(io, "map.json", "level.lvl", 15, context),
                 VexloAPI::OpenPathException);
}

struct FailureCase {
    std::string name;
    // setUp writes or omits level.lvl; expected is the Outcome label that both entry points must
    // produce.
    std::function<void(MemoryFileIO&)> setUp;
    std::string expected;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class ListingFailure : public testing::TestWithParam<FailureCase> {};

// Maps a call's exception to a label so two entry points compare against one expected string; the
// read exception adds its Name(), level.lvl in the MissingFile case. Exceptions not derived from
// VexloAPI::Exception propagate and fail the test.
std::string Outcome(const std::function<void()>& run)
{
    try {
        run();
    } catch (const VexloAPI::IOReadException& e) {
        return "IORead:" + e.Name();
    } catch (const VexloAPI::OpenPathException&) {
        return "OpenPath";
    } catch (const VexloAPI::IOReadPastEOFException&) {
        return "IOReadPastEOF";
    } catch (const VexloAPI::Exception&) {
        return "other library exception";
    }
    return "no exception";
}

TEST_P(ListingFailure, Throws)
{
    const FailureCase& c = GetParam();
    MemoryFileIO io;
    c.setUp(io);
    // Both the public listing and OpenPathBnd must fail the same way for the same archive.
    EXPECT_EQ(Outcome([&] { VexloAPI::EnumeratePaths(io, "level.lvl"); }), c.expected);
    std::vector<std::uint8_t> buffer;
    EXPECT_EQ(Outcome([&] { VexloAPI::Detail::OpenPathBnd(io, "level.lvl", buffer); }), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListingFailure,
    testing::Values(FailureCase{"NoPathBundle",
                                [](MemoryFileIO& io) {
                                    // A camera file and a bundle whose name matches no level
                                    // record: neither counts as a path bundle.
                                    io.Put("level.lvl", BuildArchive({{"R1P15C01.CAM", Pattern(40)},
                                                                      {"XXPATH.BND", EmptyBundle()}}));
                                },
                                "OpenPath"},
                    FailureCase{"EmptyArchive", [](MemoryFileIO& io) { io.Put("level.lvl", BuildArchive({})); },
                                "OpenPath"},
                    FailureCase{"MissingFile", [](MemoryFileIO&) {}, "IORead:level.lvl"},
                    FailureCase{"BundleCutShort",
                                [](MemoryFileIO& io) {
                                    Bytes bundle = Bundle({{"Path", 15, Pattern(40)}});
                                    // Cutting the bundle to 30 bytes leaves it shorter than its
                                    // 40-byte chunk data alone, so the bundle is found but reading
                                    // it runs past its end.
                                    bundle.resize(30);
                                    io.Put("level.lvl", BuildArchive({{"R1PATH.BND", bundle}}));
                                },
                                "IOReadPastEOF"}),
    [](const auto& info) { return info.param.name; });

class InfoChunkIdOfImport : public testing::TestWithParam<std::pair<int, std::uint32_t>> {};

// Import adds the path chunk under the path id and the path-info chunk under path id x 257, both
// before the bundle's "End!", and leaves the other chunks as they were.
TEST_P(InfoChunkIdOfImport, IsThePathIdTimes257)
{
    const auto& [pathId, infoId] = GetParam();
    const GameSetup& setup = kSetupWN;
    MemoryFileIO io;
    // The existing chunk 5 must keep its place, with import adding after it.
    io.Put("level.lvl", BuildArchive({{setup.bundle, Bundle({{"Path", 5, Pattern(12)}})}}));
    // The map JSON carries pathId, from which import derives both new chunk ids.
    PutText(io, "map.json", MinimalMap(setup, pathId));
    Context context;
    std::vector<std::uint8_t> buffer;
    VexloAPI::Detail::ImportPathJsonToBinary(buffer, io, "map.json", "level.lvl", "out.lvl", {}, true, context);

    const VexloAPI::ChunkedLvlFile bundle = BundleOf(io, "out.lvl", setup.bundle);
    // An outline of (type tag, id) pairs in bundle order checks placement as well as presence.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> outline;
    for (const auto& chunk : bundle.mChunks) {
        outline.emplace_back(chunk.mType, chunk.mId);
    }
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{
        {VexloAPI::ChunkTag("Path"), 5},
        {VexloAPI::ChunkTag("Path"), static_cast<std::uint32_t>(pathId)},
        {VexloAPI::ChunkTag("dtxP"), infoId},
        {VexloAPI::ChunkTag("End!"), 0}};
    EXPECT_EQ(outline, expected);
    // The untouched chunk keeps its bytes.
    EXPECT_EQ(ChunkData(bundle, 5), Pattern(12));
    const auto info = ChunkData(bundle, infoId);
    ASSERT_TRUE(info.has_value());
    // The info data holds the path id as a 4-byte little-endian value at offset 56.
    EXPECT_EQ(ReadLE(*info, 56, 4), static_cast<std::uint32_t>(pathId));
}

// 1 * 257 = 257, 19 * 257 = 4883 and 98 * 257 = 25186; the first and last valid ids bound the
// range.
INSTANTIATE_TEST_SUITE_P(Ids, InfoChunkIdOfImport,
                         testing::Values(std::make_pair(1, 257u), std::make_pair(19, 4883u),
                                         std::make_pair(98, 25186u)),
                         [](const auto& info) { return "Path" + std::to_string(info.param.first); });

} // namespace
