/*
 * Round-trip tests over randomly generated paths for both games. Each case builds a path resource
 * and a path-info chunk from a seeded plan. It stores them in an in-memory archive beside an
 * unrelated file and another "Path" chunk. It exports through the public API and checks every
 * exported field against values computed from the plan. It then imports that JSON and requires the
 * path, path-info and untouched chunks back byte for byte.
 */
#include "vexlo_api/Map/MapTestSupport.hpp"

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/VexloAPI.hpp"
#include "ZentorLibTZ/PathData.hpp"
#include "ZentorLibWN/PathData.hpp"

#include <gtest/gtest.h>

namespace {

using namespace MapTest;
using VexloAPI::Context;

// Per game: its bundle, a camera name prefix, the grid size import writes and a level whose
// engine tables hold a path of known geometry.
struct GameSetup {
    std::string game;
    std::string bundle;
    // The grid size the exported map must report as x_grid_size, and the one the expected
    // path-info chunk holds.
    int gridWidth;
    int gridHeight;
};

const GameSetup kTZ{"TZ", "MIPATH.BND", 375, 260};
const GameSetup kWN{"WN", "R1PATH.BND", 1024, 480};

// Builds names as two bundle characters, "P", a two-digit path id, "C" and a two-digit index. For
// kTZ, path 45 and index 3 this gives "MIP45C03", well within the 16-byte buffer.
std::string CameraName(const GameSetup& setup, int pathId, int index)
{
    char name[16];
    std::snprintf(name, sizeof(name), "%.2sP%02dC%02d", setup.bundle.c_str(), pathId, index);
    return name;
}

// The chunks of a bundle stored in an archive file of io.
VexloAPI::ChunkedLvlFile BundleOf(MemoryFileIO& io, const std::string& archive, const std::string& bundle)
{
    VexloAPI::LvlReader reader(io, archive.c_str());
    std::vector<std::uint8_t> bytes;
    // EXPECT rather than ASSERT records a failed read without ending the test.
    EXPECT_TRUE(reader.ReadFileInto(bytes, bundle.c_str()));
    return VexloAPI::ChunkedLvlFile(bytes);
}

Bytes ChunkData(const VexloAPI::ChunkedLvlFile& file, std::uint32_t id)
{
    const auto chunk = file.ChunkById(id);
    EXPECT_TRUE(chunk.has_value()) << "no chunk " << id;
    // A missing chunk yields empty bytes, so the caller's comparison fails instead of
    // dereferencing nothing.
    return chunk ? chunk->mData : Bytes{};
}

PathInfoPlan InfoFor(const GameSetup& setup, int pathId, const PathPlan& plan, const BuiltPath& built)
{
    PathInfoPlan info;
    // The path id is not zero-padded here: kTZ and path 45 give "MIP45.BLY".
    info.blyName = setup.bundle.substr(0, 2) + "P" + std::to_string(pathId) + ".BLY";
    info.pathId = pathId;
    info.xSize = plan.xSize;
    info.ySize = plan.ySize;
    info.lineCount = built.lineCount;
    info.objectOffset = built.objectOffset;
    info.indexTableOffset = built.indexTableOffset;
    info.collisionOffset = built.collisionOffset;
    info.gridWidth = setup.gridWidth;
    info.gridHeight = setup.gridHeight;
    return info;
}

// A random path: some cells named, some with records, some both, some neither.
PathPlan RandomPath(const GameSetup& setup, int pathId, std::mt19937& rng)
{
    const GameLayouts& game = Layouts(setup.game);
    PathPlan plan;
    // Grids run from 1 to 4 cells wide and 1 to 3 high.
    plan.xSize = 1 + static_cast<int>(rng() % 4);
    plan.ySize = 1 + static_cast<int>(rng() % 3);
    for (int cell = 0; cell < plan.xSize * plan.ySize; ++cell) {
        CellPlan cellPlan;
        // A cell is named unless rng() % 3 is 0. Cell indices here start at 0, so the first camera
        // is C00.
        if (rng() % 3 != 0) {
            cellPlan.name = CameraName(setup, pathId, cell);
        }
        // Each cell gets 0 to 3 records of types picked uniformly from the game's layouts.
        const int records = static_cast<int>(rng() % 4);
        for (int i = 0; i < records; ++i) {
            const TypeLayout& type = game.mTypes[rng() % game.mTypes.size()];
            cellPlan.records.push_back(RandomRecord(game, type, rng));
        }
        plan.cells.push_back(std::move(cellPlan));
    }
    // A path gets 0 to 4 collision lines.
    const int lines = static_cast<int>(rng() % 5);
    for (int i = 0; i < lines; ++i) {
        plan.lines.push_back(RandomLine(setup.game, rng));
    }
    return plan;
}

const TypeLayout& TypeOfRecord(const GameLayouts& game, const Bytes& record)
{
    // The record's type id is the two bytes at offset 4, sign-extended through std::int16_t.
    const int id = static_cast<std::int16_t>(ReadLE(record, 4, 2));
    for (const auto& type : game.mTypes) {
        if (type.mId == id) {
            return type;
        }
    }
    // A record whose type id matches no layout throws, which fails the test.
    throw std::runtime_error("record of unknown type");
}

// The "cameras" export should write for plan: cells with a name or records, in row order, with
// instance numbers counted per type over the path.
json ExpectedCameras(const GameSetup& setup, const PathPlan& plan)
{
    const GameLayouts& game = Layouts(setup.game);
    std::map<int, int> counters;
    json cameras = json::array();
    for (int cell = 0; cell < plan.xSize * plan.ySize; ++cell) {
        const CellPlan& cellPlan = plan.cells[static_cast<std::size_t>(cell)];
        json objects = json::array();
        for (const Bytes& record : cellPlan.records) {
            const TypeLayout& type = TypeOfRecord(game, record);
            // Counters run per type across the whole path, not per cell. Two records of one type
            // in cell 0 and one in cell 4 are numbered 1, 2 and 3.
            objects.push_back(ExpectedInstance(game, type, record, ++counters[type.mId]));
        }
        // Only cells with neither a name nor records are left out of "cameras". Skipping here
        // loses no counts, since such cells have no records.
        if (cellPlan.name.empty() && cellPlan.records.empty()) {
            continue;
        }
        const std::string& name = cellPlan.name;
        // The id is read back from the name's digits. "MIP45C03" gives 45 × 100 + 3 = 4503, and an
        // unnamed cell gets 0.
        const int id = name.empty() ? 0 : std::stoi(name.substr(3, 2)) * 100 + std::stoi(name.substr(6, 2));
        // Position comes from the row-major cell index: with xSize 3, cell 4 is at x 1, y 1.
        cameras.push_back({{"name", name},
                           {"x", cell % plan.xSize},
                           {"y", cell / plan.xSize},
                           {"id", id},
                           {"map_objects", objects}});
    }
    return cameras;
}

class ExportImport : public testing::TestWithParam<std::tuple<GameSetup, unsigned>> {};

// A path written with a path-info chunk is exported as the layouts say, and importing the export
// gives back the same "Path" and path-info chunks byte for byte.
TEST_P(ExportImport, RoundTripsGeneratedPaths)
{
    const auto& [setup, seed] = GetParam();
    std::mt19937 rng(seed);
    // Path ids fall in 40 to 89, so they never collide with the other Path chunk's id 3. Seed 1
    // gives path 41.
    const int pathId = 40 + static_cast<int>(seed % 50);
    const PathPlan plan = RandomPath(setup, pathId, rng);
    const BuiltPath built = BuildPathResource(plan);
    PathInfoPlan info = InfoFor(setup, pathId, plan, built);
    info.ixoStartX = -120;
    info.ixoStartY = 3000;
    info.vrnsInPath = 7;
    info.totalVrns = 300;
    // The messages include an empty one between two others, and both lists must come back
    // unchanged.
    info.lcdScreenMessages = {"first", "", "third line"};
    info.hintFlyMessages = {"hint"};
    const Bytes pathInfo = BuildPathInfoData(info);

    MemoryFileIO io;
    const Bytes otherPath = Pattern(60, 3);
    // The bundle holds an unrelated Path chunk 3, this path's chunk, and its "dtxP" path-info
    // chunk with id pathId × 257.
    io.Put("source.lvl", BuildArchive({{"OTHER.DAT", Pattern(3000, 1)},
                                       {setup.bundle, Bundle({{"Path", 3, otherPath},
                                                              {"Path", static_cast<std::uint32_t>(pathId), built.resource},
                                                              {"dtxP", static_cast<std::uint32_t>(pathId * 257), pathInfo}})}}));

    Context context;
    VexloAPI::ExportPathBinaryToJson(io, "map.json", "source.lvl", pathId, context);
    EXPECT_TRUE(context.mUnknownEnumValues.empty());

    const Bytes& text = io.Get("map.json");
    const json document = json::parse(text.begin(), text.end());
    // The exported document must report API version 4.
    EXPECT_EQ(document["api_version"], 4);
    EXPECT_EQ(document["game"], setup.game);
    const json& map = document["map"];
    EXPECT_EQ(map["path_bnd"], setup.bundle);
    EXPECT_EQ(map["path_id"], pathId);
    EXPECT_EQ(map["x_size"], plan.xSize);
    EXPECT_EQ(map["y_size"], plan.ySize);
    EXPECT_EQ(map["x_grid_size"], setup.gridWidth);
    EXPECT_EQ(map["ixo_start_xpos"], -120);
    EXPECT_EQ(map["ixo_start_ypos"], 3000);
    EXPECT_EQ(map["num_vrns_in_path"], 7);
    EXPECT_EQ(map["lcdscreen_messages"], json(info.lcdScreenMessages));
    EXPECT_EQ(map["hintfly_messages"], json(info.hintFlyMessages));
    EXPECT_EQ(map["cameras"], ExpectedCameras(setup, plan));
    json lines = json::array();
    for (const Bytes& line : plan.lines) {
        lines.push_back(ExpectedLine(setup.game, line));
    }
    EXPECT_EQ(map["collisions"]["items"], lines);

    std::vector<std::uint8_t> buffer;
    // Imports the exported map.json with the final flag true, reusing the export's context.
    VexloAPI::Detail::ImportPathJsonToBinary(buffer, io, "map.json", "source.lvl", "out.lvl", {}, true, context);
    const auto bundle = BundleOf(io, "out.lvl", setup.bundle);
    EXPECT_EQ(ChunkData(bundle, static_cast<std::uint32_t>(pathId)), built.resource);
    EXPECT_EQ(ChunkData(bundle, static_cast<std::uint32_t>(pathId * 257)), pathInfo);
    // The unrelated path chunk must pass through import unchanged.
    EXPECT_EQ(ChunkData(bundle, 3), otherPath);
}

std::vector<std::tuple<GameSetup, unsigned>> RoundTripCases()
{
    std::vector<std::tuple<GameSetup, unsigned>> cases;
    // Seeds 1 to 12 for each game give 24 cases.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        cases.emplace_back(kTZ, seed);
        cases.emplace_back(kWN, seed);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BothGames, ExportImport, testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) {
                             // Case names read like "TZ_seed1".
                             return std::get<0>(info.param).game + "_seed" + std::to_string(std::get<1>(info.param));
                         });

} // namespace
