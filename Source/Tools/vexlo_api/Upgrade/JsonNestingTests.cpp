#include "vexlo_api/Map/MapFixtures.hpp"

#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/VexloAPI.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

// Every entry point that reads JSON text refuses a document nested deeper than a map can be, before
// anything walks, copies or writes it, and still reads one nested exactly as deep as allowed.
namespace MapTest {
namespace {

using VexloAPI::Json::kMaxNestingDepth;

enum class EntryPoint { Import, Upgrade };
enum class Containers { Arrays, Objects };
// Where the deep value stands: inside a member the readers walk ("map", "cameras") or as a member
// of the root they do not know.
enum class Placement { KnownMember, UnknownMember };

// A JSON value of depth levels of nested arrays or objects.
std::string Nested(Containers containers, int depth)
{
    const auto levels = static_cast<std::size_t>(depth);
    if (containers == Containers::Arrays) {
        return std::string(levels, '[') + std::string(levels, ']');
    }
    std::string text;
    text.reserve(levels * 6 + 1);
    for (std::size_t i = 0; i < levels; ++i) {
        text += "{\"k\":";
    }
    text += '0';
    text.append(levels, '}');
    return text;
}

// A valid map of the second game, at the version the entry point reads without complaint, holding
// value at the placement. The value is spliced into the text: a document this deep cannot be
// built as a JSON value.
std::string MapText(EntryPoint entry, Placement placement, const std::string& value)
{
    json document = MinimalMap(kSetupTZ, 1);
    document["api_version"] = entry == EntryPoint::Upgrade ? 3 : 4;
    const std::string marker = "\"deep value\"";
    if (placement == Placement::KnownMember) {
        document["map"]["cameras"] = json::array({"deep value"});
    } else {
        document["unknown member"] = "deep value";
    }
    std::string text = document.dump();
    text.replace(text.find(marker), marker.size(), value);
    return text;
}

// Runs the entry point over text as "map.json"; the upgraded text for the upgrader.
std::string RunEntryPoint(EntryPoint entry, const std::string& text)
{
    MemoryFileIO io;
    io.Put("level.lvl", BuildArchive({{kSetupTZ.bundle, Bundle({})}}));
    io.Put("map.json", Bytes(text.begin(), text.end()));
    if (entry == EntryPoint::Upgrade) {
        return VexloAPI::UpgradePathJson(io, "map.json");
    }
    VexloAPI::Context context;
    VexloAPI::ImportPathJsonToBinary(io, "map.json", "level.lvl", "out.lvl", {}, context);
    return "";
}

std::string EntryName(EntryPoint entry) { return entry == EntryPoint::Import ? "Import" : "Upgrade"; }
std::string ContainersName(Containers containers) { return containers == Containers::Arrays ? "Arrays" : "Objects"; }
std::string PlacementName(Placement placement)
{
    return placement == Placement::KnownMember ? "InKnownMember" : "InUnknownMember";
}
void PrintTo(EntryPoint entry, std::ostream* os) { *os << EntryName(entry); }
void PrintTo(Containers containers, std::ostream* os) { *os << ContainersName(containers); }
void PrintTo(Placement placement, std::ostream* os) { *os << PlacementName(placement); }

class TooDeepDocument : public testing::TestWithParam<std::tuple<EntryPoint, Containers, Placement, int>> {};

TEST_P(TooDeepDocument, IsInvalidJson)
{
    const auto& [entry, containers, placement, depth] = GetParam();
    const std::string text = MapText(entry, placement, Nested(containers, depth));
    EXPECT_THROW(RunEntryPoint(entry, text), VexloAPI::InvalidJsonException);
}

INSTANTIATE_TEST_SUITE_P(
    EntryPoints, TooDeepDocument,
    testing::Combine(testing::Values(EntryPoint::Import, EntryPoint::Upgrade),
                     testing::Values(Containers::Arrays, Containers::Objects),
                     testing::Values(Placement::KnownMember, Placement::UnknownMember),
                     testing::Values(300, 20000, 1000000)),
    [](const auto& info) {
        return EntryName(std::get<0>(info.param)) + ContainersName(std::get<1>(info.param)) +
               PlacementName(std::get<2>(info.param)) + std::to_string(std::get<3>(info.param));
    });

class DocumentAtTheLimit : public testing::TestWithParam<std::tuple<EntryPoint, Containers>> {};

// The root is one level, so a member nested one level less than the limit makes the document
// exactly as deep as allowed; one level more is refused.
TEST_P(DocumentAtTheLimit, IsReadAndOneLevelMoreIsNot)
{
    const auto& [entry, containers] = GetParam();
    const std::string deepest = Nested(containers, kMaxNestingDepth - 1);
    const std::string upgraded = RunEntryPoint(entry, MapText(entry, Placement::UnknownMember, deepest));
    if (entry == EntryPoint::Upgrade) {
        EXPECT_EQ(json::parse(upgraded)["unknown member"], json::parse(deepest));
    }

    const std::string tooDeep = Nested(containers, kMaxNestingDepth);
    EXPECT_THROW(RunEntryPoint(entry, MapText(entry, Placement::UnknownMember, tooDeep)),
                 VexloAPI::InvalidJsonException);
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, DocumentAtTheLimit,
                         testing::Combine(testing::Values(EntryPoint::Import, EntryPoint::Upgrade),
                                          testing::Values(Containers::Arrays, Containers::Objects)),
                         [](const auto& info) {
                             return EntryName(std::get<0>(info.param)) + ContainersName(std::get<1>(info.param));
                         });

} // namespace
} // namespace MapTest
