/*
 * Golden tests that pin down byte layouts and exported text for paths. They cover the string-table
 * and path-info chunk formats, collision-line labels and their round trip back to bytes, the exact
 * JSON text exported for a small first-game path, and the path and path-info bytes an import
 * writes for a 2 x 1 grid in both games. Inputs are built with the MapTest builders and held in
 * MemoryFileIO, and each test checks results by exact equality.
 */
#include "vexlo_api/Map/MapFixtures.hpp"

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/CatalogueTZ/TypesCollectionTZ.hpp"
#include "vexlo_api/CatalogueWN/TypesCollectionWN.hpp"
#include "vexlo_api/Map/CollisionLines.hpp"
#include "vexlo_api/Map/JsonReader.hpp"
#include "vexlo_api/Map/PathData.hpp"
#include "vexlo_api/VexloAPI.hpp"

#include <gtest/gtest.h>

namespace {

using namespace MapTest;
using VexloAPI::Context;

TEST(StringTable, IsCountLengthsThenNulTerminatedStrings)
{
    VexloAPI::ByteStream stream;
    VexloAPI::WriteStringTable({"ab", ""}, stream);
    // A count written as two U32 words (value, then 0), then each string's length including its
    // NUL, then the texts. "ab" has length 3 and "" has length 1.
    const Bytes expected = ByteBuilder().U32(2).U32(0).U32(3).U32(0).U32(1).U32(0).Text("ab", 3).U8(0).Data();
    EXPECT_EQ(stream.Data(), expected);
}

TEST(PathInfoChunk, WithEmptyTablesIs132BytesAndReadsBack)
{
    PathInfoPlan plan;
    plan.xSize = 2;
    plan.ySize = 3;
    plan.lineCount = 4;
    plan.objectOffset = 128;
    plan.indexTableOffset = 200;
    plan.collisionOffset = 48;
    plan.gridWidth = 375;
    plan.gridHeight = 260;
    plan.ixoStartX = -5;
    plan.goodEndingVrns = 255;
    const Bytes data = BuildPathInfoData(plan);
    // 132 bytes are the 116-byte fixed part plus two empty string tables of 8 bytes each, one per
    // message list.
    ASSERT_EQ(data.size(), 132u);

    VexloAPI::PathInfo info;
    VexloAPI::ReadPathInfoChunk(data, info);
    EXPECT_EQ(info.xSize, 2);
    EXPECT_EQ(info.ySize, 3);
    EXPECT_EQ(info.numCollisionItems, 4);
    EXPECT_EQ(info.objectOffset, 128);
    EXPECT_EQ(info.indexTableOffset, 200);
    EXPECT_EQ(info.collisionOffset, 48);
    EXPECT_EQ(info.xGridSize, 375);
    EXPECT_EQ(info.yGridSize, 260);
    EXPECT_EQ(info.ixoStartX, -5);
    EXPECT_EQ(info.goodEndingVrns, 255);
    EXPECT_TRUE(info.lcdScreenMessages.empty());
    EXPECT_TRUE(info.hintFlyMessages.empty());
}

TEST(PathInfoChunk, ReadsMessagesUpToTheirNul)
{
    PathInfoPlan plan;
    plan.lcdScreenMessages = {"ab", ""};
    plan.hintFlyMessages = {"hint"};
    Bytes data = BuildPathInfoData(plan);
    VexloAPI::PathInfo info;
    VexloAPI::ReadPathInfoChunk(data, info);
    EXPECT_EQ(info.lcdScreenMessages, (std::vector<std::string>{"ab", ""}));
    EXPECT_EQ(info.hintFlyMessages, (std::vector<std::string>{"hint"}));
}

struct MalformedInfo {
    std::string name;
    std::function<void(Bytes&)> edit;
};

class PathInfoChunkMalformed : public testing::TestWithParam<MalformedInfo> {};

// Every damaged chunk must end in IOReadPastEOFException rather than a read outside the buffer.
TEST_P(PathInfoChunkMalformed, EndsInALibraryException)
{
    PathInfoPlan plan;
    plan.lcdScreenMessages = {"one", "two"};
    Bytes data = BuildPathInfoData(plan);
    GetParam().edit(data);
    VexloAPI::PathInfo info;
    EXPECT_THROW(VexloAPI::ReadPathInfoChunk(data, info), VexloAPI::IOReadPastEOFException);
}

// FixedPartOnly keeps 116 bytes, dropping both tables. HugeCount leaves the low word of the first
// count at offset 116 zero and puts 0x100 in its high word. The two length cases damage the first
// string's length at 124 and 128. SecondTableCut trims into the last table.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathInfoChunkMalformed,
    testing::Values(MalformedInfo{"TenBytes", [](Bytes& d) { d.resize(10); }},
                    MalformedInfo{"FixedPartOnly", [](Bytes& d) { d.resize(116); }},
                    MalformedInfo{"HugeCount", [](Bytes& d) { PatchLE(d, 116, 0, 4); PatchLE(d, 120, 0x100, 4); }},
                    MalformedInfo{"LengthPastTheEnd", [](Bytes& d) { PatchLE(d, 124, 5000, 4); }},
                    MalformedInfo{"HugeLength", [](Bytes& d) { PatchLE(d, 128, 0xFFFFFFFF, 4); }},
                    MalformedInfo{"SecondTableCut", [](Bytes& d) { d.resize(d.size() - 3); }}),
    [](const auto& info) { return info.param.name; });

// A line with a distinct value in every field: each property shows the value of its own offset.
TEST(CollisionLines, SecondGameLabelsFollowTheirOffsets)
{
    VexloAPI::TypesCollectionTZ types;
    // The arguments end up under "Previous", "Next", "Previous 2", "Next 2" in that order, so the
    // labels follow byte offsets, not the order the structure lists them in.
    const Bytes line = LineTZ(1, 2, 3, 4, 18, 10, 12, 14, 16, -1);
    Context context;
    const json items = VexloAPI::TZLinesToJson(types, line, context);
    ASSERT_EQ(items.size(), 1u);
    const json expected = {{"x1", 1}, {"y1", 2}, {"x2", 3}, {"y2", 4}, {"Type", "Background Flying Drob Ceiling"},
                           {"Previous", 10}, {"Next", 12}, {"Previous 2", 14}, {"Next 2", 16}, {"Length", -1}};
    EXPECT_EQ(items[0], expected);

    // Converting the JSON back must reproduce the original bytes exactly.
    const auto records = VexloAPI::JsonReaderBase::ReadTZLines(types, items, context);
    ASSERT_EQ(records.size(), 1u);
    Bytes back(sizeof(PathLine));
    std::memcpy(back.data(), &records[0], back.size());
    EXPECT_EQ(back, line);
}

TEST(CollisionLines, FirstGameLabelsFollowTheirOffsets)
{
    VexloAPI::TypesCollectionWN types;
    // 70000 does not fit in 16 bits, which shows that the first game's link fields are 32-bit.
    // Type 36 has no name and is written as "eUnknown_36".
    const Bytes line = LineWN(-7, 8, 9, 10, 36, 70000, -2);
    Context context;
    const json items = VexloAPI::WNLinesToJson(types, line, context);
    const json expected = {{"x1", -7}, {"y1", 8}, {"x2", 9}, {"y2", 10}, {"Type", "eUnknown_36"},
                           {"Previous", 70000}, {"Next", -2}};
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], expected);

    const auto records = VexloAPI::JsonReaderBase::ReadWNLines(types, items, context);
    ASSERT_EQ(records.size(), 1u);
    Bytes back(sizeof(WN::PathLine));
    std::memcpy(back.data(), &records[0], back.size());
    EXPECT_EQ(back, line);
}

TEST(CollisionLines, StructureListsEveryPropertyInBindingOrder)
{
    VexloAPI::TypesCollectionTZ tz;
    VexloAPI::TypesCollectionWN wn;
    const auto names = [](const json& structure) {
        std::vector<std::string> out;
        for (const auto& property : structure) {
            out.push_back(property["name"]);
        }
        return out;
    };
    EXPECT_EQ(names(VexloAPI::TZLine(tz, nullptr).PropertiesToJson()),
              (std::vector<std::string>{"x1", "y1", "x2", "y2", "Type", "Next", "Previous", "Next 2", "Previous 2",
                                        "Length"}));
    EXPECT_EQ(names(VexloAPI::WNLine(wn, nullptr).PropertiesToJson()),
              (std::vector<std::string>{"x1", "y1", "x2", "y2", "Type", "Next", "Previous"}));
    // Index 6 is "Previous", the last property of a first-game line.
    EXPECT_EQ(VexloAPI::WNLine(wn, nullptr).PropertiesToJson()[6]["Type"], "SInt32");
}

TEST(CollisionLines, AnUnnamedLineTypeIsWrittenAsTheFallbackAndRecorded)
{
    VexloAPI::TypesCollectionTZ types;
    Context context;
    // Type value 25 is unnamed. It is written as the value-0 name "Floor" and recorded in context
    // as replaced by 0.
    const json items = VexloAPI::TZLinesToJson(types, LineTZ(0, 0, 0, 0, 25, 0, 0, 0, 0, 0), context);
    EXPECT_EQ(items[0]["Type"], "Floor");
    ASSERT_EQ(context.mUnknownEnumValues.size(), 1u);
    EXPECT_EQ(context.mUnknownEnumValues[0].mEnumTypeName, "Enum_LineTypes");
    EXPECT_EQ(context.mUnknownEnumValues[0].mValue, "25");
    EXPECT_EQ(context.mUnknownEnumValues[0].mUsedInstead, "0");
}

// The text export writes for a small first-game path: members in ascending key order, one TAB per
// level, every number an integer, no newline after the closing brace. The "schema" is checked by
// value elsewhere; here only its place at the end of the text.
TEST(MapDocumentText, IsTabIndentedWithSortedKeysAndIntegers)
{
    const GameLayouts& game = Layouts("WN");
    const TypeLayout& zone = game.Type("ContinueZone");
    ASSERT_EQ(zone.mFields.size(), 1u);
    PathPlan plan;
    plan.xSize = 1;
    plan.ySize = 1;
    // Rect {-5, 10, 95, 40} exports as xpos -5, ypos 10, width 100 (95 - -5) and height 30 (40 -
    // 10).
    const Bytes record = RecordBuilder(game, zone).Rect({-5, 10, 95, 40}).Field(zone.mFields[0], -70000).Bytes();
    plan.cells = {{"R1P07C01", {record}}};
    plan.lines = {LineWN(-7, 8, 9, 10, 2, 70000, -2)};
    const BuiltPath built = BuildPathResource(plan);
    PathInfoPlan info = InfoFor(kSetupWN, 7, plan, built);
    info.ixoStartX = -3;
    info.ixoStartY = 4;
    info.vrnsInPath = 5;
    info.totalVrns = 99;
    info.badEndingVrns = 75;
    info.goodEndingVrns = 50;
    info.lcdScreenMessages = {"Hi"};
    MemoryFileIO io;
    io.Put("level.lvl", PathArchive(kSetupWN, 7, built.resource, BuildPathInfoData(info)));

    Context context;
    VexloAPI::ExportPathBinaryToJson(io, "map.json", "level.lvl", 7, context);
    const std::string text(io.Get("map.json").begin(), io.Get("map.json").end());

    // One member of the line structure: a property's type, visibility and name.
    const auto entry = [](const std::string& type, const std::string& name) {
        // Nesting depth 4 to 5 gives the structure entries four and five TABs.
        return "\t\t\t\t{\n\t\t\t\t\t\"Type\": \"" + type + "\",\n\t\t\t\t\t\"Visible\": true,\n" +
               "\t\t\t\t\t\"name\": \"" + name + "\"\n\t\t\t\t}";
    };
    // Keys sort with capitals first, so "Next" comes before "x1". Camera "R1P07C01" gets id 701,
    // and line type 2 appears as "Wall Right".
    const std::string expectedHead =
        "{\n"
        "\t\"api_version\": 4,\n"
        "\t\"game\": \"WN\",\n"
        "\t\"map\": {\n"
        "\t\t\"cameras\": [\n"
        "\t\t\t{\n"
        "\t\t\t\t\"id\": 701,\n"
        "\t\t\t\t\"map_objects\": [\n"
        "\t\t\t\t\t{\n"
        "\t\t\t\t\t\t\"name\": \"ContinueZone_1\",\n"
        "\t\t\t\t\t\t\"object_structures_type\": \"ContinueZone\",\n"
        "\t\t\t\t\t\t\"properties\": {\n"
        "\t\t\t\t\t\t\t\"Zone Number\": -70000,\n"
        "\t\t\t\t\t\t\t\"height\": 30,\n"
        "\t\t\t\t\t\t\t\"width\": 100,\n"
        "\t\t\t\t\t\t\t\"xpos\": -5,\n"
        "\t\t\t\t\t\t\t\"ypos\": 10\n"
        "\t\t\t\t\t\t}\n"
        "\t\t\t\t\t}\n"
        "\t\t\t\t],\n"
        "\t\t\t\t\"name\": \"R1P07C01\",\n"
        "\t\t\t\t\"x\": 0,\n"
        "\t\t\t\t\"y\": 0\n"
        "\t\t\t}\n"
        "\t\t],\n"
        "\t\t\"collisions\": {\n"
        "\t\t\t\"items\": [\n"
        "\t\t\t\t{\n"
        "\t\t\t\t\t\"Next\": -2,\n"
        "\t\t\t\t\t\"Previous\": 70000,\n"
        "\t\t\t\t\t\"Type\": \"Wall Right\",\n"
        "\t\t\t\t\t\"x1\": -7,\n"
        "\t\t\t\t\t\"x2\": 9,\n"
        "\t\t\t\t\t\"y1\": 8,\n"
        "\t\t\t\t\t\"y2\": 10\n"
        "\t\t\t\t}\n"
        "\t\t\t],\n"
        "\t\t\t\"structure\": [\n" +
        entry("SInt16", "x1") + ",\n" + entry("SInt16", "y1") + ",\n" + entry("SInt16", "x2") + ",\n" +
        entry("SInt16", "y2") + ",\n" + entry("Enum_LineTypes", "Type") + ",\n" + entry("SInt32", "Next") + ",\n" +
        entry("SInt32", "Previous") + "\n" +
        "\t\t\t]\n"
        "\t\t},\n"
        "\t\t\"hintfly_messages\": [],\n"
        "\t\t\"ixo_start_xpos\": -3,\n"
        "\t\t\"ixo_start_ypos\": 4,\n"
        "\t\t\"lcdscreen_messages\": [\n"
        "\t\t\t\"Hi\"\n"
        "\t\t],\n"
        "\t\t\"num_vrns_for_bad_ending\": 75,\n"
        "\t\t\"num_vrns_for_good_ending\": 50,\n"
        "\t\t\"num_vrns_in_path\": 5,\n"
        "\t\t\"path_bnd\": \"R1PATH.BND\",\n"
        "\t\t\"path_id\": 7,\n"
        "\t\t\"total_vrns\": 99,\n"
        "\t\t\"x_grid_size\": 1024,\n"
        "\t\t\"x_size\": 1,\n"
        "\t\t\"y_grid_size\": 480,\n"
        "\t\t\"y_size\": 1\n"
        "\t},\n"
        "\t\"schema\": {\n"
        "\t\t\"object_structure_property_basic_types\": [\n";
    EXPECT_EQ(text.substr(0, expectedHead.size()), expectedHead);
    // The schema must close the document, with no newline after the final brace.
    const std::string expectedTail = "\n\t\t]\n\t}\n}";
    ASSERT_GT(text.size(), expectedTail.size());
    EXPECT_EQ(text.substr(text.size() - expectedTail.size()), expectedTail);
}

// The worked example: a 2 x 1 grid, one named camera at (0, 0) with records of 24 and 32 bytes and
// one collision line gives a 100-byte path resource.
class TwoByOneImport : public testing::TestWithParam<std::string> {};

TEST_P(TwoByOneImport, WritesTheDocumentedLayout)
{
    const std::string gameName = GetParam();
    const GameLayouts& game = Layouts(gameName);
    const TypeLayout* small = nullptr;
    const TypeLayout* large = nullptr;
    for (const auto& type : game.mTypes) {
        // The first type of each size is taken, so the 24-byte and 32-byte records give the
        // offsets checked below.
        small = (!small && type.mSize == 24) ? &type : small;
        large = (!large && type.mSize == 32) ? &type : large;
    }
    ASSERT_TRUE(small && large);
    // A fixed seed keeps the random records and line identical on every run.
    std::mt19937 rng(11);
    const Bytes first = RandomRecord(game, *small, rng);
    const Bytes second = RandomRecord(game, *large, rng);
    const Bytes line = RandomLine(gameName, rng);
    const std::string bundle = gameName == "TZ" ? "MIPATH.BND" : "R1PATH.BND";
    const std::string name = gameName == "TZ" ? "MIP12C01" : "R1P12C01";

    const json doc = {
        {"api_version", 4},
        {"game", gameName},
        {"map",
         {{"path_bnd", bundle}, {"path_id", 12}, {"x_grid_size", 1}, {"y_grid_size", 1}, {"x_size", 2}, {"y_size", 1},
          {"ixo_start_xpos", 11}, {"ixo_start_ypos", 22}, {"num_vrns_in_path", 33}, {"total_vrns", 44},
          {"num_vrns_for_bad_ending", 55}, {"num_vrns_for_good_ending", 66},
          {"lcdscreen_messages", json::array()}, {"hintfly_messages", {"h"}},
          {"collisions", {{"items", {ExpectedLine(gameName, line)}}}},
          {"cameras",
           {{{"name", name}, {"x", 0}, {"y", 0}, {"id", 1201},
             {"map_objects", {ExpectedInstance(game, *small, first, 1), ExpectedInstance(game, *large, second, 1)}}}}}}}};
    MemoryFileIO io;
    const std::string text = doc.dump();
    io.Put("map.json", Bytes(text.begin(), text.end()));
    io.Put("source.lvl", BuildArchive({{bundle, Bundle({{"Path", 12, Pattern(8)}})}}));

    Context context;
    std::vector<std::uint8_t> buffer;
    VexloAPI::Detail::ImportPathJsonToBinary(buffer, io, "map.json", "source.lvl", "out.lvl", {}, true, context);

    Bytes lastRecord = second;
    // The import marks the camera's last record by setting bit 0x04 in its first byte.
    lastRecord[0] = static_cast<std::uint8_t>(lastRecord[0] | 0x04);
    // Layout: 8-byte name plus 8 zero bytes for the empty second cell (16 bytes), a 20-byte line,
    // records of 24 and 32 bytes, then index entries 0 and -1. In total 16 + 20 + 56 + 8 = 100.
    const Bytes expectedPath =
        ByteBuilder().Text(name, 8).Fill(8).Bytes(line).Bytes(first).Bytes(lastRecord).S32(0).S32(-1).Data();
    ASSERT_EQ(expectedPath.size(), 100u);

    const int gridWidth = gameName == "TZ" ? 375 : 1024;
    const int gridHeight = gameName == "TZ" ? 260 : 480;
    ByteBuilder info;
    // After the path id 12 come 2, 1, 1, 36, 92 and 16. These match the grid size, the single
    // line, the records starting at 16 + 20 = 36, the index table at 36 + 56 = 92, and the lines
    // at 16.
    info.S32(116).Text(bundle.substr(0, 2) + "P12.BLY", 52).S32(12).S32(2).S32(1).S32(1).S32(36).S32(92).S32(16);
    info.S32(gridWidth).S32(gridHeight).S32(11).S32(22).S32(33).S32(44).S32(55).S32(66);
    // An empty LCD table, then a hint table of count 1, length 2 and the text "h" with its NUL.
    info.U32(0).U32(0).U32(1).U32(0).U32(2).U32(0).Text("h", 2);

    VexloAPI::LvlReader output(io, "out.lvl");
    std::vector<std::uint8_t> bundleBytes;
    ASSERT_TRUE(output.ReadFileInto(bundleBytes, bundle.c_str()));
    const VexloAPI::ChunkedLvlFile chunks(bundleBytes);
    const auto path = chunks.ChunkById(12);
    // The path-info chunk is stored under id 12 * 257 = 3084, next to path chunk 12.
    const auto pathInfo = chunks.ChunkById(12 * 257);
    ASSERT_TRUE(path && pathInfo);
    EXPECT_EQ(path->mType, VexloAPI::kChunkTagPath);
    EXPECT_EQ(path->mData, expectedPath);
    EXPECT_EQ(pathInfo->mType, VexloAPI::kChunkTagPathInfo);
    EXPECT_EQ(pathInfo->mData, info.Data());
}

INSTANTIATE_TEST_SUITE_P(BothGames, TwoByOneImport, testing::Values("TZ", "WN"));

} // namespace
