// The first game's type collection as a whole: its enumerations, its factory tables, its schema
// and what it does with ids and names it does not know.

#include "vexlo_api/CatalogueWN/CatalogueWNTestSupport.hpp"
#include "vexlo_api/CatalogueWN/LineTypes.hpp"

#include "TestSupport/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using namespace WNTest;
using VexloAPI::TypesCollectionWN;
using Json = VexloAPI::Json::Value;

// Rebuilds the expected enumeration list from the layout table: each type's own enumerations in
// type order, then the shared ones, each as a name plus its value names in listed order. The size
// assertion pins the table at 50 entries before anything is compared with the collection.
TEST(WNTypesCollection, ListsFiftyEnumerationsClassOwnedFirstThenShared)
{
    Json expected = Json::array();
    auto append = [&expected](const EnumLayout& enumeration) {
        Json values = Json::array();
        for (const auto& pair : enumeration.mValues) {
            values.push_back(pair.second);
        }
        expected.push_back({{"name", enumeration.mName}, {"values", values}});
    };
    for (const auto& type : Layouts().mTypes) {
        for (const auto& enumeration : type.mEnums) {
            append(enumeration);
        }
    }
    for (const auto& enumeration : Layouts().mSharedEnums) {
        append(enumeration);
    }
    ASSERT_EQ(expected.size(), 50u);

    TypesCollectionWN types;
    EXPECT_EQ(types.EnumsToJson(), expected);
    EXPECT_EQ(types.EnumsToJson().back()["name"], "Enum_XDirection_short");
}

// Both factory tables must hold 97 entries, and the layout table's ids and names must be 97
// distinct values each, so the table itself repeats no id or name.
TEST(WNTypesCollection, FactoryTablesHoldEveryTypeOnce)
{
    TypesCollectionWN types;
    EXPECT_EQ(types.GetFactory().IdCount(), 97u);
    EXPECT_EQ(types.GetFactory().NameCount(), 97u);
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& type : Layouts().mTypes) {
        ids.insert(type.mId);
        names.insert(type.mName);
    }
    EXPECT_EQ(ids.size(), 97u);
    EXPECT_EQ(names.size(), 97u);
}

// Each structure lists four header properties, from xpos to height, ahead of its own fields, so a
// type with three fields gives seven properties.
TEST(WNTypesCollection, SchemaDescribesEveryTypeInRegistrationOrder)
{
    TypesCollectionWN types;
    Json structures = Json::array();
    types.AddTlvsToJsonArray(structures);
    ASSERT_EQ(structures.size(), Layouts().mTypes.size());
    for (std::size_t i = 0; i < structures.size(); ++i) {
        SCOPED_TRACE(Layouts().mTypes[i].mName);
        EXPECT_EQ(structures[i]["name"], Layouts().mTypes[i].mName);
        const Json& properties = structures[i]["enum_and_basic_type_properties"];
        ASSERT_EQ(properties.size(), 4 + Layouts().mTypes[i].mFields.size());
        EXPECT_EQ(properties[0]["name"], "xpos");
        EXPECT_EQ(properties[3]["name"], "height");
    }
}

// Two collections built one after the other must agree on structures, enumerations and basic
// types. This fails if construction depends on anything left behind by an earlier collection.
TEST(WNTypesCollection, TwoCollectionsDescribeEverythingAlike)
{
    TypesCollectionWN first;
    Json firstStructures = Json::array();
    first.AddTlvsToJsonArray(firstStructures);
    TypesCollectionWN second;
    Json secondStructures = Json::array();
    second.AddTlvsToJsonArray(secondStructures);
    EXPECT_EQ(firstStructures, secondStructures);
    EXPECT_EQ(first.EnumsToJson(), second.EnumsToJson());
    EXPECT_EQ(first.BasicTypesToJson(), second.BasicTypesToJson());
}

// The collision lines' enumeration types no object field, so it is checked through the registry.
TEST(WNTypesCollection, LineTypesMapEveryPairBothWays)
{
    TypesCollectionWN types;
    const auto* lineTypes = types.FindEnum<WN::eLineTypes>();
    ASSERT_NE(lineTypes, nullptr);
    EXPECT_EQ(lineTypes->Name(), "Enum_LineTypes");
    const EnumLayout& expected = Layouts().mSharedEnums.front();
    ASSERT_EQ(expected.mName, "Enum_LineTypes");
    Context context;
    for (const auto& [value, name] : expected.mValues) {
        // The value is cast to u8 before formatting, and each name must read back to its number.
        // Any miss would land in the context, which must stay empty.
        EXPECT_EQ(lineTypes->ValueToString(static_cast<std::uint8_t>(value), context), name);
        EXPECT_EQ(static_cast<long long>(types.EnumValueFromString<WN::eLineTypes>("Enum_LineTypes", name, context)),
                  value);
    }
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

// One unregistered id: mCase names the test, and mWarning is the exact line logged.
struct UnknownId {
    const char* mCase;
    int mId;
    const char* mWarning;
};

class WNUnknownTypeId : public testing::TestWithParam<UnknownId> {};

TEST_P(WNUnknownTypeId, GivesNoObjectAndAWarningNamingTheId)
{
    TypesCollectionWN types;
    TestSupport::LogCapture log;
    Bytes record(128, 0);
    // Each id is tried over a 128-byte zero record with instance 3, and then with no record. Both
    // calls must give null and log the same warning, hence two identical messages.
    EXPECT_EQ(types.MakeTlvWN(static_cast<WN::TlvTypes>(GetParam().mId), AsRecord(record), 3), nullptr);
    EXPECT_EQ(types.MakeTlvWN(static_cast<WN::TlvTypes>(GetParam().mId), nullptr, 0), nullptr);
    EXPECT_EQ(log.Messages(), std::vector<std::string>(2, GetParam().mWarning));
}

// 96 and -1 have enumerator names but no registered type. 9 falls in a gap of the enumeration and
// 200 lies beyond it, so their warnings have an empty name and a doubled space.
INSTANTIATE_TEST_SUITE_P(Ids, WNUnknownTypeId,
                         testing::Values(UnknownId{"DemoPlaybackStone", 96, " [W] Type DemoPlaybackStone_96 unknown"},
                                         UnknownId{"None", -1, " [W] Type None_m1 unknown"},
                                         UnknownId{"GapWithoutEnumerator", 9, " [W] Type  unknown"},
                                         UnknownId{"BeyondTheEnumeration", 200, " [W] Type  unknown"}),
                         [](const auto& info) { return std::string(info.param.mCase); });

class WNUnknownTypeName : public testing::TestWithParam<const char*> {};

TEST_P(WNUnknownTypeName, GivesNoObjectAndAWarningNamingTheName)
{
    TypesCollectionWN types;
    TestSupport::LogCapture log;
    EXPECT_EQ(types.MakeTlvFromString(GetParam()), nullptr);
    EXPECT_EQ(types.MakeTlvWN(std::string(GetParam()), nullptr), nullptr);
    const std::string warning = std::string(" [W] Type ") + GetParam() + " unknown";
    EXPECT_EQ(log.Messages(), std::vector<std::string>(2, warning));
}

// Names must match a registered name exactly. The prefixed class name, the enumerator spelling,
// lower case, the empty string and the unregistered DemoPlaybackStone all fail, and so do Change
// and BellsongStone.
INSTANTIATE_TEST_SUITE_P(Names, WNUnknownTypeName,
                         testing::Values("Change", "Path_Change", "BellsongStone", "hoist", "Hoist_3",
                                         "DemoPlaybackStone", ""));

TEST(WNTypesCollection, ObjectsByNameOverARecordCopyItWithInstanceNumberZero)
{
    TypesCollectionWN types;
    const TypeLayout& door = Layouts().Type("Door");
    // The header spans x 100 to 160 and y 50 to 90. The rest of the record, its size less the 24
    // header bytes, is filled with 0x11. The expected bytes at offsets 20 and 22 become 60 and 40,
    // the width and the height.
    Bytes record = Header(door, 100, 50, 160, 90).Fill(static_cast<std::size_t>(door.mSize - 24), 0x11).Data();
    auto object = types.MakeTlvWN("Door", AsRecord(record));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->InstanceNumber(), 0);
    Bytes expected = record;
    PatchLE(expected, 20, 60, 2); // the corner holds the width and height while the object exists
    PatchLE(expected, 22, 40, 2);
    EXPECT_EQ(object->GetTlvData(false), expected);
}

// Widths beyond 16 bits export negative; reading them back wraps to the same corner.
TEST(WNTypesCollection, WidthsBeyondSixteenBitsWrapBackToTheCorner)
{
    TypesCollectionWN types;
    const TypeLayout& hoist = Layouts().Type("Hoist");
    // A span of -30000 to 30000 is 60000 wide, and -20000 to 25000 is 45000 high. As 16-bit values
    // they export as -5536 and -20536, and importing that instance into a fresh Hoist must
    // reproduce the original record byte for byte.
    Bytes record = Header(hoist, -30000, -20000, 30000, 25000).Fill(8).Data();
    auto object = types.MakeTlvWN(WN::TlvTypes::Hoist_3, AsRecord(record), 0);
    Context context;
    const Json instance = object->InstanceToJson(types, context);
    EXPECT_EQ(instance["properties"]["width"], 60000 - 65536);
    EXPECT_EQ(instance["properties"]["height"], 45000 - 65536);
    auto imported = types.MakeTlvFromString("Hoist");
    imported->InstanceFromJson(types, instance, context);
    EXPECT_EQ(imported->GetTlvData(false), record);
}

TEST(WNTypesCollection, EveryTypeIdHasItsEnumeratorName)
{
    std::map<int, std::string> expected;
    for (const auto& [id, name] : Layouts().mTypeIdNames) {
        expected[id] = name;
    }
    // The layout table names 99 ids, two more than there are types. The sweep from -2 to 130 also
    // covers ids outside and between the named ones, and those must give an empty name.
    ASSERT_EQ(expected.size(), 99u);
    for (int id = -2; id <= 130; ++id) {
        const auto found = expected.find(id);
        EXPECT_EQ(WN::TlvTypeName(static_cast<WN::TlvTypes>(id)), found == expected.end() ? "" : found->second)
            << id;
    }
}

// A broken instance ends the read with a library exception.
struct BrokenInstance {
    const char* mCase;
    std::function<void(Json&)> mBreak;
    std::function<void(std::function<void()>)> mExpectThrow;
};

// Returns the check as a function, so each table row can carry its own exception type, which a
// value parameter cannot hold directly.
template <typename E>
std::function<void(std::function<void()>)> Throws()
{
    return [](std::function<void()> read) { EXPECT_THROW(read(), E); };
}

class WNBrokenInstance : public testing::TestWithParam<BrokenInstance> {};

TEST_P(WNBrokenInstance, EndsTheReadWithALibraryException)
{
    TypesCollectionWN types;
    Context context;
    auto door = types.MakeTlvFromString("Door");
    Json instance = door->InstanceToJson(types, context);
    GetParam().mBreak(instance);
    // The instance comes from a record-less Door and is read back into a second fresh Door, so
    // only the row's edit can cause the throw.
    GetParam().mExpectThrow([&] { types.MakeTlvFromString("Door")->InstanceFromJson(types, instance, context); });
}

// A value of the wrong JSON type throws the same as a missing key. Enumeration properties are the
// exception: both a number and an absent property throw UnknownEnumTypeException.
INSTANTIATE_TEST_SUITE_P(
    Cases, WNBrokenInstance,
    testing::Values(
        BrokenInstance{"PropertiesMissing", [](Json& i) { i.erase("properties"); },
                       Throws<VexloAPI::JsonKeyNotFoundException>()},
        BrokenInstance{"PropertiesAnArray", [](Json& i) { i["properties"] = Json::array(); },
                       Throws<VexloAPI::JsonKeyNotFoundException>()},
        BrokenInstance{"NumberMissing", [](Json& i) { i["properties"].erase("Door Number"); },
                       Throws<VexloAPI::JsonKeyNotFoundException>()},
        BrokenInstance{"NumberAString", [](Json& i) { i["properties"]["Door Number"] = "7"; },
                       Throws<VexloAPI::JsonKeyNotFoundException>()},
        BrokenInstance{"EnumerationANumber", [](Json& i) { i["properties"]["Level"] = 3; },
                       Throws<VexloAPI::UnknownEnumTypeException>()},
        BrokenInstance{"EnumerationMissing", [](Json& i) { i["properties"].erase("Start State"); },
                       Throws<VexloAPI::UnknownEnumTypeException>()},
        BrokenInstance{"NameMissing", [](Json& i) { i.erase("name"); }, Throws<VexloAPI::JsonKeyNotFoundException>()},
        BrokenInstance{"NameANumber", [](Json& i) { i["name"] = 12; }, Throws<VexloAPI::JsonKeyNotFoundException>()}),
    [](const auto& info) { return std::string(info.param.mCase); });

} // namespace
