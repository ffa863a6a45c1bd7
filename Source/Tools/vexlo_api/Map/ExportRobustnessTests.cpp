#include "vexlo_api/Map/MapFixtures.hpp"

#include "TestSupport/CameraBuilder.hpp"
#include "TestSupport/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>

namespace {

using namespace MapTest;
using VexloAPI::Context;

constexpr int kPathId = 7;

// A 3 x 1 path: cell 0 named, with a Hoist first and two more records; cell 1 unnamed, with many
// records (so that more than 500 bytes follow the first record); cell 2 named, without records.
// Two collision lines. Everything in the form import writes back.
struct PathFixture {
    GameSetup setup;
    PathPlan plan;

    const GameLayouts& Game() const { return Layouts(setup.game); }
    int HeaderSize() const { return Game().mHeaderSize; }
    BuiltPath Built() const { return BuildPathResource(plan); }
    PathInfoPlan Info(const BuiltPath& built) const { return InfoFor(setup, kPathId, plan, built); }
    // The offset of record index of cell in the resource.
    std::size_t RecordOffset(std::size_t cell, std::size_t index) const
    {
        std::size_t offset = static_cast<std::size_t>(Built().objectOffset);
        for (std::size_t c = 0; c <= cell; ++c) {
            const auto& records = plan.cells[c].records;
            for (std::size_t r = 0; r < records.size() && (c < cell || r < index); ++r) {
                offset += records[r].size();
            }
        }
        return offset;
    }
};

PathFixture MakeFixture(const std::string& gameName)
{
    PathFixture f{SetupOf(gameName), {}};
    const GameLayouts& game = f.Game();
    std::mt19937 rng(31);
    const auto randomType = [&]() -> const TypeLayout& { return game.mTypes[rng() % game.mTypes.size()]; };
    f.plan.xSize = 3;
    f.plan.ySize = 1;
    CellPlan first{CameraName(f.setup, kPathId, 1), {}};
    first.records.push_back(RandomRecord(game, game.Type("Hoist"), rng));
    for (int i = 0; i < 2; ++i) {
        first.records.push_back(RandomRecord(game, randomType(), rng));
    }
    CellPlan second{"", {}};
    for (int i = 0; i < 20; ++i) {
        second.records.push_back(RandomRecord(game, randomType(), rng));
    }
    f.plan.cells = {first, second, {CameraName(f.setup, kPathId, 3), {}}};
    f.plan.lines = {RandomLine(gameName, rng), RandomLine(gameName, rng)};
    return f;
}

// A path resource and the path-info chunk that describes it.
struct PathBytes {
    Bytes resource;
    PathInfoPlan info;
};

PathBytes BytesOf(const PathFixture& f)
{
    const BuiltPath built = f.Built();
    return {built.resource, f.Info(built)};
}

// The same path with the index table before the object records, so that the records end the
// resource.
PathBytes IndexFirst(const PathFixture& f)
{
    const BuiltPath built = f.Built();
    const auto at = [&](int offset) { return built.resource.begin() + offset; };
    PathBytes moved{Bytes(built.resource.begin(), at(built.objectOffset)), f.Info(built)};
    moved.resource.insert(moved.resource.end(), at(built.indexTableOffset), built.resource.end());
    moved.resource.insert(moved.resource.end(), at(built.objectOffset), at(built.indexTableOffset));
    moved.info.indexTableOffset = built.objectOffset;
    moved.info.objectOffset = built.objectOffset + static_cast<int>(built.resource.size()) - built.indexTableOffset;
    return moved;
}

void PutPath(MemoryFileIO& io, const GameSetup& setup, const PathBytes& path)
{
    io.Put("level.lvl", PathArchive(setup, kPathId, path.resource, BuildPathInfoData(path.info)));
}

std::string ExportOutcome(MemoryFileIO& io, Context& context)
{
    try {
        VexloAPI::ExportPathBinaryToJson(io, "map.json", "level.lvl", kPathId, context);
    } catch (const VexloAPI::IOReadPastEOFException&) {
        return "IOReadPastEOF";
    } catch (const VexloAPI::WrongTLVLengthException&) {
        return "WrongTLVLength";
    } catch (const VexloAPI::BadCameraNameException& e) {
        return "BadCameraName:" + e.Name();
    } catch (const VexloAPI::IOWriteException& e) {
        return "IOWrite:" + e.Name();
    } catch (const VexloAPI::Exception&) {
        return "other library exception";
    }
    return "exported";
}

// The name the game's type-id enumeration gives id ("" for none).
std::string TypeIdName(const GameLayouts& game, int id)
{
    for (const auto& [value, name] : game.mTypeIdNames) {
        if (value == id) {
            return name;
        }
    }
    return "";
}

bool IsKnownType(const GameLayouts& game, int id)
{
    return std::any_of(game.mTypes.begin(), game.mTypes.end(), [id](const auto& type) { return type.mId == id; });
}

// An id that the type-id enumeration names but that no object type has.
int NamedUnknownTypeId(const GameLayouts& game)
{
    for (const auto& [value, name] : game.mTypeIdNames) {
        if (value >= 0 && !IsKnownType(game, value)) {
            return value;
        }
    }
    throw std::runtime_error("no named unknown type id");
}

// An id that neither the enumeration nor an object type has.
int NamelessTypeId(const GameLayouts& game)
{
    for (int id = 0;; ++id) {
        if (TypeIdName(game, id).empty() && !IsKnownType(game, id)) {
            return id;
        }
    }
}

// A record of a type no object type has: the header alone, or length bytes.
Bytes UnknownRecord(const GameLayouts& game, int typeId, int length = 0)
{
    Bytes record(static_cast<std::size_t>(length ? length : game.mHeaderSize), 0);
    PatchLE(record, 2, static_cast<std::uint32_t>(record.size()), 2);
    PatchLE(record, 4, static_cast<std::uint32_t>(typeId), game.mHeaderSize == 24 ? 4 : 2);
    return record;
}

// ---------------------------------------------------------------------------------------------
// Damaged path data ends the export with a library exception, never a crash, an endless walk or a
// read outside the path resource.

struct DamageCase {
    std::string name;
    std::set<std::string> games;
    std::function<PathBytes(const PathFixture&)> damage;
    std::string expected;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedPath : public testing::TestWithParam<std::tuple<DamageCase, std::string>> {};

TEST_P(DamagedPath, EndsInALibraryException)
{
    const auto& [c, game] = GetParam();
    const PathFixture f = MakeFixture(game);
    MemoryFileIO io;
    PutPath(io, f.setup, c.damage(f));
    Context context;
    EXPECT_EQ(ExportOutcome(io, context), c.expected);
    EXPECT_FALSE(io.Exists("map.json"));
}

const std::set<std::string> kBoth{"TZ", "WN"};

// Each case with each game it applies to.
template <typename Case, std::size_t N>
std::vector<std::tuple<Case, std::string>> ForTheirGames(const Case (&cases)[N])
{
    std::vector<std::tuple<Case, std::string>> rows;
    for (const Case& c : cases) {
        for (const std::string& game : c.games) {
            rows.emplace_back(c, game);
        }
    }
    return rows;
}

// The path with record index of cell given flags 0, this length and, when given, this type.
PathBytes WithRecordHeader(const PathFixture& f, std::size_t cell, std::size_t index, int length,
                           std::optional<int> typeId = std::nullopt)
{
    PathBytes path = BytesOf(f);
    const std::size_t at = f.RecordOffset(cell, index);
    path.resource[at] = 0;
    PatchLE(path.resource, at + 2, static_cast<std::uint32_t>(length), 2);
    if (typeId) {
        PatchLE(path.resource, at + 4, static_cast<std::uint32_t>(*typeId), 2);
    }
    return path;
}

PathBytes WithIndexEntry(const PathFixture& f, std::size_t cell, std::int32_t entry)
{
    PathBytes path = BytesOf(f);
    PatchLE(path.resource, static_cast<std::size_t>(path.info.indexTableOffset) + 4 * cell,
            static_cast<std::uint32_t>(entry), 4);
    return path;
}

PathBytes WithInfo(const PathFixture& f, const std::function<void(PathInfoPlan&)>& edit)
{
    PathBytes path = BytesOf(f);
    edit(path.info);
    return path;
}

// The path with its grid replaced by xSize × ySize cells.
std::function<PathBytes(const PathFixture&)> WithGrid(int xSize, int ySize)
{
    return [=](const PathFixture& f) {
        return WithInfo(f, [&](PathInfoPlan& i) {
            i.xSize = xSize;
            i.ySize = ySize;
        });
    };
}

// The records end the resource, and the last one is cut to keep bytes of it.
PathBytes LastRecordCut(const PathFixture& f, std::size_t keep)
{
    PathBytes path = IndexFirst(f);
    const std::size_t lastSize = f.plan.cells[1].records.back().size();
    path.resource.resize(path.resource.size() - lastSize + keep);
    return path;
}

const DamageCase kDamageCases[] = {
    {"UnknownTypeOfLengthZeroWithoutEndBit", kBoth,
     [](const PathFixture& f) { return WithRecordHeader(f, 0, 0, 0, NamelessTypeId(f.Game())); }, "WrongTLVLength"},
    {"NegativeLength", kBoth, [](const PathFixture& f) { return WithRecordHeader(f, 0, 1, -16); }, "WrongTLVLength"},
    {"LengthBelowTheHeader", kBoth,
     [](const PathFixture& f) { return WithRecordHeader(f, 0, 1, f.HeaderSize() - 2); }, "WrongTLVLength"},
    // The first game ends a cell at a length above 480, so only the second game can walk this far.
    {"UnknownTypeJumpingPastTheEnd", {"TZ"},
     [](const PathFixture& f) { return WithRecordHeader(f, 0, 0, 0x4000, NamelessTypeId(f.Game())); },
     "IOReadPastEOF"},
    {"RecordRunningPastTheEnd", kBoth,
     [](const PathFixture& f) { return LastRecordCut(f, f.plan.cells[1].records.back().size() - 4); },
     "IOReadPastEOF"},
    {"KnownTypeEightBytesBeforeTheEnd", kBoth, [](const PathFixture& f) { return LastRecordCut(f, 8); },
     "IOReadPastEOF"},
    {"IndexEntryMinusTwo", kBoth, [](const PathFixture& f) { return WithIndexEntry(f, 1, -2); }, "IOReadPastEOF"},
    {"IndexEntryPastTheEnd", kBoth,
     [](const PathFixture& f) {
         const BuiltPath built = f.Built();
         return WithIndexEntry(f, 1, static_cast<std::int32_t>(built.resource.size()) - built.objectOffset);
     },
     "IOReadPastEOF"},
    {"IndexEntryTwoBytesBeforeTheEnd", kBoth,
     [](const PathFixture& f) {
         const BuiltPath built = f.Built();
         return WithIndexEntry(f, 1, static_cast<std::int32_t>(built.resource.size()) - built.objectOffset - 2);
     },
     "IOReadPastEOF"},
    {"GridBeyondTheResource", kBoth, WithGrid(1000, 1000), "IOReadPastEOF"},
    {"GridBeyondThirtyTwoBits", kBoth, WithGrid(0x10000, 0x10000), "IOReadPastEOF"},
    {"NegativeGrid", kBoth,
     [](const PathFixture& f) { return WithInfo(f, [](PathInfoPlan& i) { i.xSize = -3; }); }, "IOReadPastEOF"},
    // Grids whose table sizes wrap when the axes are multiplied out: each must be refused before
    // any cell is read (the sanitizer build sees a read outside the resource or a signed overflow).
    {"GridWhoseNameTableSizeWrapsTo64", kBoth, WithGrid(0x40010002, 0x7FFE0004), "IOReadPastEOF"},
    {"GridWhoseNameTableSizeWrapsNegative", kBoth, WithGrid(0x40000000, 0x7FFFFFFF), "IOReadPastEOF"},
    {"LargestGrid", kBoth, WithGrid(0x7FFFFFFF, 0x7FFFFFFF), "IOReadPastEOF"},
    // In 32 bits the name table's size wraps to 0 and the index table's end to below its start.
    {"GridWhoseTablesWrapIn32Bits", kBoth, WithGrid(0x8000, 0x4000), "IOReadPastEOF"},
    // Two negative axes multiply to a small positive count.
    {"BothAxesMinusOne", kBoth, WithGrid(-1, -1), "IOReadPastEOF"},
    {"BothAxesSmallest", kBoth, WithGrid(INT32_MIN, INT32_MIN), "IOReadPastEOF"},
    {"NoColumnsAndNegativeRows", kBoth, WithGrid(0, -1), "IOReadPastEOF"},
    // The index table's end lies beyond 2^31: in 32 bits it would wrap below its start.
    {"IndexTableAtTheLargestOffset", kBoth,
     [](const PathFixture& f) { return WithInfo(f, [](PathInfoPlan& i) { i.indexTableOffset = 0x7FFFFFFC; }); },
     "IOReadPastEOF"},
    {"IndexTableBeyondTheResource", kBoth,
     [](const PathFixture& f) { return WithInfo(f, [](PathInfoPlan& i) { i.indexTableOffset += 8; }); },
     "IOReadPastEOF"},
    {"LineCountBeyondTheResource", kBoth,
     [](const PathFixture& f) { return WithInfo(f, [](PathInfoPlan& i) { i.lineCount = 1000; }); }, "IOReadPastEOF"},
    {"LargestLineCount", kBoth,
     [](const PathFixture& f) { return WithInfo(f, [](PathInfoPlan& i) { i.lineCount = 0x7FFFFFFF; }); },
     "IOReadPastEOF"},
    {"NegativeCollisionOffset", kBoth,
     [](const PathFixture& f) { return WithInfo(f, [](PathInfoPlan& i) { i.collisionOffset = -20; }); },
     "IOReadPastEOF"},
    {"NegativeObjectOffset", kBoth,
     [](const PathFixture& f) { return WithInfo(f, [](PathInfoPlan& i) { i.objectOffset = -4; }); },
     "IOReadPastEOF"},
    {"NegativeIndexTableOffset", kBoth,
     [](const PathFixture& f) { return WithInfo(f, [](PathInfoPlan& i) { i.indexTableOffset = -4; }); },
     "IOReadPastEOF"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPath, testing::ValuesIn(ForTheirGames(kDamageCases)),
                         [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param); });

struct EmptyGridCase {
    std::string name;
    int xSize;
    int ySize;
    int indexTableOffset; // -1 keeps the built offset
    friend void PrintTo(const EmptyGridCase& c, std::ostream* os) { *os << c.name; }
};

class EmptyGrid : public testing::TestWithParam<std::tuple<EmptyGridCase, std::string>> {};

// A grid with an axis of 0 has no cells, whatever the other axis and the index table say: the path
// is exported without cameras.
TEST_P(EmptyGrid, IsExportedWithoutCameras)
{
    const auto& [c, game] = GetParam();
    const PathFixture f = MakeFixture(game);
    MemoryFileIO io;
    PutPath(io, f.setup, WithInfo(f, [&](PathInfoPlan& i) {
                i.xSize = c.xSize;
                i.ySize = c.ySize;
                if (c.indexTableOffset != -1) {
                    i.indexTableOffset = c.indexTableOffset;
                }
            }));
    Context context;
    ASSERT_EQ(ExportOutcome(io, context), "exported");
    const Bytes& text = io.Get("map.json");
    const json map = json::parse(text.begin(), text.end())["map"];
    EXPECT_EQ(map["x_size"], c.xSize);
    EXPECT_EQ(map["y_size"], c.ySize);
    EXPECT_EQ(map["cameras"], json::array());
    EXPECT_EQ(map["collisions"]["items"].size(), f.plan.lines.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyGrid,
                         testing::Combine(testing::Values(EmptyGridCase{"NoColumnsLargestRows", 0, INT32_MAX, -1},
                                                          EmptyGridCase{"LargestColumnsNoRows", INT32_MAX, 0, -1},
                                                          EmptyGridCase{"NoCellsIndexTableOutside", 0, 0, INT32_MIN}),
                                          testing::Values("TZ", "WN")),
                         [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param); });

class CameraNameBytes : public testing::TestWithParam<std::tuple<std::string, char>> {};

// Camera names go into the JSON document as text: anything but printable ASCII (from ' ' to '~')
// is refused, with the name's eight bytes.
TEST_P(CameraNameBytes, AreKeptOnlyWhenPrintableAscii)
{
    const auto& [game, byte] = GetParam();
    const PathFixture f = MakeFixture(game);
    PathBytes path = BytesOf(f);
    path.resource[16 + 6] = static_cast<std::uint8_t>(byte);
    std::string expected = CameraName(f.setup, kPathId, 3);
    expected[6] = byte;
    MemoryFileIO io;
    PutPath(io, f.setup, path);
    Context context;
    const bool printable = byte >= ' ' && byte <= '~';
    EXPECT_EQ(ExportOutcome(io, context), printable ? "exported" : "BadCameraName:" + expected);
}

INSTANTIATE_TEST_SUITE_P(Bytes, CameraNameBytes,
                         testing::Combine(testing::Values("TZ", "WN"),
                                          testing::Values('\x1F', ' ', '~', '\x7F', '\xC3')),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" +
                                    std::to_string(static_cast<unsigned char>(std::get<1>(info.param)));
                         });

// ---------------------------------------------------------------------------------------------
// The first game's rules for implausible first records.

struct FirstGameRule {
    std::string name;
    std::function<PathBytes(const PathFixture&)> edit;
    std::string expected;       // the outcome of the export
    std::size_t cellZeroObjects; // when exported: the objects of cell 0
    bool warnsAboutCellZero;
    friend void PrintTo(const FirstGameRule& c, std::ostream* os) { *os << c.name; }
};

class FirstGameStream : public testing::TestWithParam<FirstGameRule> {};

TEST_P(FirstGameStream, FollowsTheEngine)
{
    const FirstGameRule& c = GetParam();
    const PathFixture f = MakeFixture("WN");
    MemoryFileIO io;
    PutPath(io, f.setup, c.edit(f));
    TestSupport::LogCapture log;
    Context context;
    ASSERT_EQ(ExportOutcome(io, context), c.expected);

    const auto messages = log.Messages();
    const bool warned = std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
        return m.rfind(" [W] ", 0) == 0 && m.find("0,0") != std::string::npos;
    });
    EXPECT_EQ(warned, c.warnsAboutCellZero);
    if (c.expected != "exported") {
        return;
    }
    const Bytes& text = io.Get("map.json");
    const json cameras = json::parse(text.begin(), text.end())["map"]["cameras"];
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0]["map_objects"].size(), c.cellZeroObjects);
    // The next cell is read as usual.
    EXPECT_EQ(cameras[1]["map_objects"].size(), f.plan.cells[1].records.size());
}

PathBytes WithS32At8(const PathFixture& f, std::uint32_t value)
{
    PathBytes path = BytesOf(f);
    PatchLE(path.resource, f.RecordOffset(0, 0) + 8, value, 4);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FirstGameStream,
    testing::Values(
        FirstGameRule{"FirstRecordLength500IsTheLastAndTooLong",
                      [](const PathFixture& f) { return WithRecordHeader(f, 0, 0, 500); }, "WrongTLVLength", 0, false},
        FirstGameRule{"FirstRecordLength9000EmptiesTheCell",
                      [](const PathFixture& f) { return WithRecordHeader(f, 0, 0, 9000); }, "exported", 0, true},
        FirstGameRule{"FirstRecordLength8192EndsTheCellAfterIt",
                      [](const PathFixture& f) {
                          return WithRecordHeader(f, 0, 0, 8192, NamelessTypeId(f.Game()));
                      },
                      "exported", 0, false},
        // Just past the window of plausible lengths (24 to 480): the stream ends after this record.
        FirstGameRule{"FirstRecordLength481EndsTheCellAfterIt",
                      [](const PathFixture& f) {
                          return WithRecordHeader(f, 0, 0, 481, NamelessTypeId(f.Game()));
                      },
                      "exported", 0, false},
        FirstGameRule{"ValueAtByte8Above0x1000000EmptiesTheCell",
                      [](const PathFixture& f) { return WithS32At8(f, 0x1000001); }, "exported", 0, true},
        FirstGameRule{"ValueAtByte8Of0x1000000IsKept", [](const PathFixture& f) { return WithS32At8(f, 0x1000000); },
                      "exported", 3, false},
        FirstGameRule{"NextRecordOutsideTheWindowEndsTheCellAfterIt",
                      [](const PathFixture& f) {
                          // The second record becomes an unknown one of 500 bytes: the third is
                          // no longer part of the cell.
                          return WithRecordHeader(f, 0, 1, 500, NamelessTypeId(f.Game()));
                      },
                      "exported", 1, false},
        FirstGameRule{"RecordsOf480BytesStayInTheCell",
                      [](const PathFixture& f) {
                          // Two unknown records of 480 bytes, the longest the window keeps, before
                          // the cell's three: the first-record and the next-record rules let both
                          // pass.
                          PathFixture longer = f;
                          const Bytes unknown = UnknownRecord(f.Game(), NamelessTypeId(f.Game()), 480);
                          auto& records = longer.plan.cells[0].records;
                          records.insert(records.begin(), {unknown, unknown});
                          return BytesOf(longer);
                      },
                      "exported", 3, false}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Records of unknown types and of wrong lengths.

class RecordProblems : public testing::TestWithParam<std::string> {};

// Unknown types are logged twice (by the factory and by export) and skipped; they use up instance
// numbers of their own type only.
TEST_P(RecordProblems, UnknownTypesAreSkippedAndTheKnownOneIsNumberedOne)
{
    PathFixture f = MakeFixture(GetParam());
    const GameLayouts& game = f.Game();
    const int named = NamedUnknownTypeId(game);
    const int nameless = NamelessTypeId(game);
    auto& records = f.plan.cells[0].records;
    records.insert(records.begin(), {UnknownRecord(game, named), UnknownRecord(game, nameless)});
    records.resize(3);

    MemoryFileIO io;
    PutPath(io, f.setup, BytesOf(f));
    TestSupport::LogCapture log;
    Context context;
    ASSERT_EQ(ExportOutcome(io, context), "exported");

    const std::string namedName = TypeIdName(game, named);
    ASSERT_FALSE(namedName.empty());
    std::vector<std::string> typeMessages;
    for (const std::string& message : log.Messages()) {
        if (message.rfind(" [W] Type ", 0) == 0 || message.rfind(" [W] Ignoring type: ", 0) == 0) {
            typeMessages.push_back(message);
        }
    }
    EXPECT_EQ(typeMessages, (std::vector<std::string>{" [W] Type " + namedName + " unknown",
                                                      " [W] Ignoring type: " + namedName, " [W] Type  unknown",
                                                      " [W] Ignoring type: "}));
    const Bytes& text = io.Get("map.json");
    const json objects = json::parse(text.begin(), text.end())["map"]["cameras"][0]["map_objects"];
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["name"], "Hoist_1");
}

// A record whose length is not its type's size stops the export, naming the type in an error.
TEST_P(RecordProblems, ARecordOfTheWrongLengthIsAnError)
{
    PathFixture f = MakeFixture(GetParam());
    const TypeLayout& hoist = f.Game().Type("Hoist");
    Bytes& record = f.plan.cells[0].records[0];
    record.resize(record.size() + 4, 0);
    PatchLE(record, 2, static_cast<std::uint32_t>(record.size()), 2);

    MemoryFileIO io;
    PutPath(io, f.setup, BytesOf(f));
    TestSupport::LogCapture log;
    Context context;
    EXPECT_EQ(ExportOutcome(io, context), "WrongTLVLength");
    const std::string expected = " [E] " + TypeIdName(f.Game(), hoist.mId) + " size should be " +
                                 std::to_string(hoist.mSize + 4) + " but got " + std::to_string(hoist.mSize);
    EXPECT_TRUE(log.Contains(expected)) << expected;
}

// A named camera without its camera file is exported without images and with a warning; a cell
// with records but a zero first name byte is exported without name.
TEST_P(RecordProblems, CellsWithoutCameraFileOrName)
{
    const PathFixture f = MakeFixture(GetParam());
    PathBytes path = BytesOf(f);
    // The name entry of cell 1 holds bytes after its zero first byte.
    for (std::size_t i = 1; i < 8; ++i) {
        path.resource[8 + i] = static_cast<std::uint8_t>('A' + i);
    }
    MemoryFileIO io;
    PutPath(io, f.setup, path);
    TestSupport::LogCapture log;
    Context context;
    ASSERT_EQ(ExportOutcome(io, context), "exported");

    const std::string name = CameraName(f.setup, kPathId, 1);
    EXPECT_TRUE(log.Contains(" [W] Camera " + name + " not found in the LVL"));
    EXPECT_TRUE(log.Contains(" [W] Camera " + CameraName(f.setup, kPathId, 3) + " not found in the LVL"));
    const Bytes& text = io.Get("map.json");
    const json cameras = json::parse(text.begin(), text.end())["map"]["cameras"];
    ASSERT_EQ(cameras.size(), 3u);
    std::set<std::string> keys;
    for (const auto& [key, value] : cameras[0].items()) {
        keys.insert(key);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"id", "map_objects", "name", "x", "y"}));
    EXPECT_EQ(cameras[0]["name"], name);
    EXPECT_EQ(cameras[0]["id"], CameraId(name));
    EXPECT_EQ(cameras[1]["name"], "");
    EXPECT_EQ(cameras[1]["id"], 0);
    EXPECT_EQ(cameras[1]["x"], 1);
    EXPECT_EQ(cameras[1]["map_objects"].size(), f.plan.cells[1].records.size());
}

// A camera file that cannot be converted ends the export; the exception names the file.
TEST_P(RecordProblems, ACorruptCameraFileIsNamed)
{
    const PathFixture f = MakeFixture(GetParam());
    const std::string camera = CameraName(f.setup, kPathId, 1) + ".CAM";
    const Picture picture(static_cast<std::size_t>(kCameraWidth * kCameraHeight), 0x1234);
    const Bytes cameraFile =
        ChunkStreamBuilder()
            .Chunk("Bits", static_cast<std::uint32_t>(CameraId(camera)), RawBitsData(picture))
            .Chunk("FG1 ", 1, Fg1Blocks().FullBlock(7, 0, 0, 32, 16).End().GameChunk())
            .End()
            .Data();
    MemoryFileIO io;
    const PathBytes path = BytesOf(f);
    io.Put("level.lvl", PathArchive(f.setup, kPathId, path.resource, BuildPathInfoData(path.info),
                                    {{camera, cameraFile}}));
    Context context;
    try {
        VexloAPI::ExportPathBinaryToJson(io, "map.json", "level.lvl", kPathId, context);
        FAIL() << "no exception";
    } catch (const VexloAPI::CorruptDataException& e) {
        EXPECT_EQ(e.Name(), camera);
    }
}

INSTANTIATE_TEST_SUITE_P(BothGames, RecordProblems, testing::Values("TZ", "WN"));

// ---------------------------------------------------------------------------------------------
// What export and import do not keep: each difference is reset exactly where expected, and every
// other byte comes back.

struct NonCanonicalCase {
    std::string name;
    std::set<std::string> games;
    // Edits the source path; the second plan is what import must write back.
    std::function<void(const GameLayouts&, PathPlan& source, PathPlan& expected)> edit;
    bool recordsUnknownValue;
    friend void PrintTo(const NonCanonicalCase& c, std::ostream* os) { *os << c.name; }
};

class NonCanonicalInput : public testing::TestWithParam<std::tuple<NonCanonicalCase, std::string>> {};

TEST_P(NonCanonicalInput, DiffersAfterTheRoundTripOnlyWhereExpected)
{
    const auto& [c, game] = GetParam();
    const PathFixture f = MakeFixture(game);
    PathPlan source = f.plan;
    PathPlan expected = f.plan;
    c.edit(f.Game(), source, expected);
    const BuiltPath sourceBuilt = BuildPathResource(source);
    const Bytes expectedResource = BuildPathResource(expected).resource;
    ASSERT_NE(sourceBuilt.resource, expectedResource);

    MemoryFileIO io;
    io.Put("level.lvl", PathArchive(f.setup, kPathId, sourceBuilt.resource,
                                    BuildPathInfoData(InfoFor(f.setup, kPathId, source, sourceBuilt))));
    Context context;
    ExportMap(io, "level.lvl", kPathId, context);
    EXPECT_EQ(ReimportedPath(io, "level.lvl", f.setup, kPathId, context), expectedResource);

    std::vector<Context::UnknownEnumValueRecord> records;
    if (c.recordsUnknownValue) {
        const EnumLayout& hoistType = *f.Game().EnumsByName().at("Enum_HoistType");
        records.push_back({hoistType.mName, "5", std::to_string(hoistType.mValues.front().first)});
    }
    EXPECT_EQ(context.mUnknownEnumValues, records);
}

Bytes& Hoist(PathPlan& plan) { return plan.cells[0].records[0]; }

// The first byte of the Hoist that no field covers.
std::size_t HoistPad(const GameLayouts& game)
{
    const TypeLayout& hoist = game.Type("Hoist");
    for (int at = game.mHeaderSize; at < hoist.mSize; ++at) {
        if (std::none_of(hoist.mFields.begin(), hoist.mFields.end(),
                         [at](const FieldLayout& f) { return at >= f.mOffset && at < f.mOffset + f.mWidth; })) {
            return static_cast<std::size_t>(at);
        }
    }
    throw std::runtime_error("the Hoist has no pad byte");
}

const NonCanonicalCase kNonCanonicalCases[] = {
    {"PadByte", kBoth, [](const GameLayouts& g, PathPlan& s, PathPlan&) { Hoist(s)[HoistPad(g)] = 0x5A; }, false},
    {"StrayFlagBit", kBoth, [](const GameLayouts&, PathPlan& s, PathPlan&) { Hoist(s)[0] = 0x01; }, false},
    {"HeaderByte1", kBoth, [](const GameLayouts&, PathPlan& s, PathPlan&) { Hoist(s)[1] = 0x80; }, false},
    {"HeaderBytes6And7", kBoth,
     [](const GameLayouts&, PathPlan& s, PathPlan&) {
         Hoist(s)[6] = 0x12;
         Hoist(s)[7] = 0x34;
     },
     false},
    {"LinePad", kBoth, [](const GameLayouts&, PathPlan& s, PathPlan&) { s.lines[1][9] = 0x7E; }, false},
    {"ZeroNameWithTrailingBytes", kBoth,
     [](const GameLayouts&, PathPlan& s, PathPlan&) { s.cells[1].name = std::string("\0IP07C02", 8); }, false},
    {"UnnamedEnumerationValue", kBoth,
     [](const GameLayouts& g, PathPlan& s, PathPlan& e) {
         const FieldLayout& field = g.Type("Hoist").mFields.at(0);
         const EnumLayout& hoistType = *g.EnumsByName().at(field.mType);
         PatchLE(Hoist(s), static_cast<std::size_t>(field.mOffset), 5, 2);
         PatchLE(Hoist(e), static_cast<std::size_t>(field.mOffset),
                 static_cast<std::uint32_t>(hoistType.mValues.front().first), 2);
     },
     true},
    {"UnknownType", kBoth,
     [](const GameLayouts& g, PathPlan& s, PathPlan&) {
         auto& records = s.cells[0].records;
         records.insert(records.begin() + 1, UnknownRecord(g, NamelessTypeId(g), g.mHeaderSize + 12));
     },
     false},
    {"ValueAtByte8", {"WN"},
     [](const GameLayouts&, PathPlan& s, PathPlan&) { PatchLE(Hoist(s), 8, 0xABCDEF, 4); }, false},
    {"CornerCopy", {"WN"},
     [](const GameLayouts&, PathPlan& s, PathPlan&) { PatchLE(Hoist(s), 12, ReadLE(Hoist(s), 12, 2) + 5, 2); }, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, NonCanonicalInput,
                         testing::ValuesIn(ForTheirGames(kNonCanonicalCases)),
                         [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param); });

// ---------------------------------------------------------------------------------------------
// The raw record dump and failing output files.

// Every record of the path, each with its cell's end bit, in resource order.
std::vector<Bytes> RecordsInOrder(const PathPlan& plan)
{
    std::vector<Bytes> records;
    for (const CellPlan& cell : plan.cells) {
        for (std::size_t i = 0; i < cell.records.size(); ++i) {
            Bytes record = cell.records[i];
            if (i + 1 == cell.records.size()) {
                record[0] = static_cast<std::uint8_t>(record[0] | 0x04);
            }
            records.push_back(record);
        }
    }
    return records;
}

std::string DumpName(const Bytes& record, int index)
{
    return "dump_" + std::to_string(static_cast<std::int16_t>(ReadLE(record, 4, 2))) + "_" + std::to_string(index) +
           ".dat";
}

class DebugDump : public testing::TestWithParam<std::string> {};

TEST_P(DebugDump, WritesEveryRecordToItsOwnFile)
{
    const PathFixture f = MakeFixture(GetParam());
    MemoryFileIO io;
    PutPath(io, f.setup, BytesOf(f));
    VexloAPI::Detail::DebugDumpTlvs("dump", io, "level.lvl", kPathId);

    const std::vector<Bytes> records = RecordsInOrder(f.plan);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string name = DumpName(records[i], static_cast<int>(i + 1));
        ASSERT_TRUE(io.Exists(name)) << name;
        EXPECT_EQ(io.Get(name), records[i]) << name;
    }
}

// With records up to the end of the resource and an index-table offset beyond it, the walk ends
// at the resource's end, before a record that does not fit.
TEST_P(DebugDump, StopsAtTheEndOfTheResource)
{
    const PathFixture f = MakeFixture(GetParam());
    PathBytes path = LastRecordCut(f, f.plan.cells[1].records.back().size() - 2);
    path.info.indexTableOffset = 0x7FFFFFFF;
    MemoryFileIO io;
    PutPath(io, f.setup, path);
    VexloAPI::Detail::DebugDumpTlvs("dump", io, "level.lvl", kPathId);

    const std::vector<Bytes> records = RecordsInOrder(f.plan);
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        EXPECT_EQ(io.Get(DumpName(records[i], static_cast<int>(i + 1))), records[i]);
    }
    EXPECT_FALSE(io.Exists(DumpName(records.back(), static_cast<int>(records.size()))));
}

// The walk ends where the path info says the index table starts, whatever follows.
TEST_P(DebugDump, StopsAtTheIndexTableOffset)
{
    const PathFixture f = MakeFixture(GetParam());
    PathBytes path = BytesOf(f);
    path.info.indexTableOffset = static_cast<int>(f.RecordOffset(1, 0));
    MemoryFileIO io;
    PutPath(io, f.setup, path);
    VexloAPI::Detail::DebugDumpTlvs("dump", io, "level.lvl", kPathId);

    const std::vector<Bytes> records = RecordsInOrder(f.plan);
    const std::size_t cellZero = f.plan.cells[0].records.size();
    for (std::size_t i = 0; i < cellZero; ++i) {
        EXPECT_EQ(io.Get(DumpName(records[i], static_cast<int>(i + 1))), records[i]);
    }
    EXPECT_FALSE(io.Exists(DumpName(records[cellZero], static_cast<int>(cellZero + 1))));
}

// A type id with its top bit set is named as a negative number.
TEST_P(DebugDump, NamesTheTypeIdAsASignedNumber)
{
    const PathFixture f = MakeFixture(GetParam());
    PathBytes path = BytesOf(f);
    const std::size_t at = f.RecordOffset(0, 0);
    path.resource[at + 4] = 0xFE;
    path.resource[at + 5] = 0xFF;
    MemoryFileIO io;
    PutPath(io, f.setup, path);
    VexloAPI::Detail::DebugDumpTlvs("dump", io, "level.lvl", kPathId);

    Bytes expected = RecordsInOrder(f.plan)[0];
    expected[4] = 0xFE;
    expected[5] = 0xFF;
    ASSERT_TRUE(io.Exists("dump_-2_1.dat"));
    EXPECT_EQ(io.Get("dump_-2_1.dat"), expected);
}

INSTANTIATE_TEST_SUITE_P(BothGames, DebugDump, testing::Values("TZ", "WN"));

struct FileFault {
    std::string name;
    std::function<void(MemoryFileIO::Faults&)> set;
    friend void PrintTo(const FileFault& c, std::ostream* os) { *os << c.name; }
};

const FileFault kFileFaults[] = {
    {"OpenFails", [](MemoryFileIO::Faults& f) { f.failOpen = true; }},
    {"OpensClosed", [](MemoryFileIO::Faults& f) { f.openGivesClosedFile = true; }},
    {"WriteFails", [](MemoryFileIO::Faults& f) { f.failWriteFrom = 10; }},
};

class OutputFault : public testing::TestWithParam<FileFault> {};

TEST_P(OutputFault, InADumpFileIsAWriteErrorNamingIt)
{
    const PathFixture f = MakeFixture("TZ");
    MemoryFileIO io;
    PutPath(io, f.setup, BytesOf(f));
    const std::vector<Bytes> records = RecordsInOrder(f.plan);
    const std::string failing = DumpName(records[1], 2);
    GetParam().set(io.FaultsOf(failing));
    try {
        VexloAPI::Detail::DebugDumpTlvs("dump", io, "level.lvl", kPathId);
        FAIL() << "no exception";
    } catch (const VexloAPI::IOWriteException& e) {
        EXPECT_EQ(e.Name(), failing);
    }
    EXPECT_EQ(io.Get(DumpName(records[0], 1)), records[0]);
}

TEST_P(OutputFault, InTheJsonFileIsAWriteErrorNamingIt)
{
    const PathFixture f = MakeFixture("WN");
    MemoryFileIO io;
    PutPath(io, f.setup, BytesOf(f));
    GetParam().set(io.FaultsOf("map.json"));
    Context context;
    EXPECT_EQ(ExportOutcome(io, context), "IOWrite:map.json");
}

INSTANTIATE_TEST_SUITE_P(Faults, OutputFault, testing::ValuesIn(kFileFaults),
                         [](const auto& info) { return info.param.name; });

} // namespace
