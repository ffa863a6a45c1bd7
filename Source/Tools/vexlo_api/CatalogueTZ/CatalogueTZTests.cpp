// The second game's catalogue checked against the expected layouts (TestSupport/layouts), which
// were written down separately from the classes. Records are built byte by byte from the layouts,
// and the values an object should show are decoded from those bytes by the layouts, never by the
// library's own record structures.

#include "vexlo_api/CatalogueTZ/TypesCollectionTZ.hpp"

#include "vexlo_api/CatalogueTZ/LineTypes.hpp"
#include "vexlo_api/CatalogueTZ/SharedEnumsTZ.hpp"

#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Model/TlvObjectBase.hpp"

#include "ZentorLibCommon/AnimResources.hpp"

#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/Layouts.hpp"
#include "TestSupport/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace VexloAPI;
using TestSupport::ByteBuilder;
using TestSupport::EnumLayout;
using TestSupport::FieldLayout;
using TestSupport::TypeLayout;
using UnknownValue = Context::UnknownEnumValueRecord;
using Bytes = std::vector<std::uint8_t>;

// The number of object types. The layouts, the factory's id and name tables, and the parameterised
// suite must all agree on it.
constexpr std::size_t kTypeCount = 101;

// Loaded once, on first use, and then shared by every test in this file.
const TestSupport::GameLayouts& Layouts()
{
    static const TestSupport::GameLayouts layouts = TestSupport::LoadLayouts("tz_object_layouts.json");
    return layouts;
}

// The map is built once from the layouts. An unlisted name makes at() throw std::out_of_range, so
// a layout naming an unknown type fails its test.
const EnumLayout& EnumNamed(const std::string& name)
{
    static const std::map<std::string, const EnumLayout*> enums = Layouts().EnumsByName();
    return *enums.at(name);
}

bool IsBasicType(const std::string& typeName)
{
    // Any other type name is taken to be an enumeration and looked up with EnumNamed.
    return typeName == "SInt16" || typeName == "UInt16" || typeName == "SInt32" || typeName == "Byte";
}

// The little-endian number of width bytes at offset, sign-extended when isSigned.
long long NumberAt(const Bytes& record, int offset, int width, bool isSigned)
{
    const std::uint32_t raw = TestSupport::ReadLE(record, offset, width);
    // A 4-byte field is cast straight to int32. Unsigned fields of any width are returned as read.
    if (!isSigned || width == 4) {
        return isSigned ? static_cast<std::int32_t>(raw) : static_cast<long long>(raw);
    }
    // Sign extension by flipping and subtracting the top bit. With width 2 and raw 0x8001, half is
    // 0x8000: 0x8001 ^ 0x8000 = 1, and 1 - 0x8000 = -32767. Raw 5 becomes 0x8005 - 0x8000 = 5.
    const long long half = 1LL << (8 * width - 1);
    return (static_cast<long long>(raw) ^ half) - half;
}

// The JSON value a field holding value should be written as. A value that the field's enumeration
// does not list is written as the enumeration's first listed name, and recorded in unknown.
Json::Value ExpectedValue(const FieldLayout& field, long long value, std::vector<UnknownValue>& unknown)
{
    if (IsBasicType(field.mType)) {
        return value;
    }
    const EnumLayout& enumeration = EnumNamed(field.mType);
    // The first listed pair with a matching value wins.
    for (const auto& [listed, name] : enumeration.mValues) {
        if (listed == value) {
            return name;
        }
    }
    const auto& fallback = enumeration.mValues.front();
    // Recorded as (enumeration name, value read, fallback value), both numbers as decimal text.
    // This matches what the library puts into Context::mUnknownEnumValues.
    unknown.push_back({enumeration.mName, std::to_string(value), std::to_string(fallback.first)});
    return fallback.second;
}

// What an object made over record should show: the header's rectangle as position and size, then
// every field of the layout.
Json::Value ExpectedProperties(const TypeLayout& type, const Bytes& record, std::vector<UnknownValue>& unknown)
{
    // The header stores two corners as signed 16-bit numbers: x1 and y1 at offsets 8 and 10, x2
    // and y2 at 12 and 14.
    const auto s16At = [&](int offset) { return NumberAt(record, offset, 2, true); };
    Json::Value properties = Json::Object();
    properties["xpos"] = s16At(8);
    properties["ypos"] = s16At(10);
    // The difference is cut back to 16 bits. Corners 100 and 160 give a width of 60. Corners
    // -32768 and 32767 give 65535, which wraps to -1.
    properties["width"] = static_cast<std::int16_t>(s16At(12) - s16At(8));
    properties["height"] = static_cast<std::int16_t>(s16At(14) - s16At(10));
    for (const FieldLayout& field : type.mFields) {
        properties[field.mLabel] =
            ExpectedValue(field, NumberAt(record, field.mOffset, field.mWidth, field.mSigned), unknown);
    }
    return properties;
}

// A record of type with a clean header (flags and byte 1 zero, its length and id) and the given
// corners; everything after the header is zero.
ByteBuilder CleanRecord(const TypeLayout& type, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0)
{
    ByteBuilder record;
    // Header order: flags byte, byte 1, length, type id, the upper type word, then x1, y1, x2, y2.
    record.U8(0).U8(0).U16(type.mSize).U16(type.mId).U16(0).S16(x1).S16(y1).S16(x2).S16(y2);
    // Pads the record to the type's full length after the header.
    record.Fill(type.mSize - Layouts().mHeaderSize);
    return record;
}

// The record is taken by value, so the object is made over this function's own bytes and the
// caller's vector is left untouched.
std::unique_ptr<TlvObjectBase> MakeOverRecord(TypesCollectionTZ& types, const TypeLayout& type, Bytes record,
                                              int instanceNumber)
{
    auto object = types.MakeTlvTZ(static_cast<TlvTypes>(type.mId), reinterpret_cast<Path_TLV*>(record.data()),
                                  instanceNumber);
    // A type the factory does not make under its id fails the test that asked, not the program.
    if (!object) {
        throw std::logic_error("no object is made for type " + type.mName);
    }
    return object;
}

// The record an object made over record gives back after a trip through JSON text into a
// record-less object of another collection.
Bytes ThroughJson(TypesCollectionTZ& writer, TypesCollectionTZ& reader, const TypeLayout& type, const Bytes& record,
                  bool last, Context& context)
{
    auto exported = MakeOverRecord(writer, type, record, 1);
    // The JSON is dumped to text and parsed again, so anything that cannot survive text is lost
    // just as it would be in a saved file.
    const std::string text = exported->InstanceToJson(writer, context).dump();
    // A separate collection reads the text, so nothing set up in the writer can help the import.
    auto imported = reader.MakeTlvFromString(type.mName);
    if (!imported) {
        ADD_FAILURE() << "no object named " << type.mName;
        // An empty result makes the caller's byte comparison fail visibly as well.
        return {};
    }
    imported->InstanceFromJson(reader, Json::Value::parse(text), context);
    // The last argument controls the end-of-list flag in byte 0, as set by the tests below.
    return imported->GetTlvData(last);
}

std::string Hex(const Bytes& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // Two upper-case hex digits and a space for each byte, so 0x8A becomes "8A ". Failing
        // comparisons then show which byte differs.
        text += digits[byte >> 4];
        text += digits[byte & 15];
        text += ' ';
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// The collection as a whole.

TEST(TypesCollectionTZ, RegistersEveryEnumerationInSchemaOrder)
{
    // Expected order: every type's own enumerations in type order, then the shared ones.
    std::vector<const EnumLayout*> expected;
    for (const TypeLayout& type : Layouts().mTypes) {
        for (const EnumLayout& enumeration : type.mEnums) {
            expected.push_back(&enumeration);
        }
    }
    // 44 per-type enumerations plus the shared ones make the 58 that the collection must register.
    EXPECT_EQ(expected.size(), 44u);
    for (const EnumLayout& enumeration : Layouts().mSharedEnums) {
        expected.push_back(&enumeration);
    }

    TypesCollectionTZ types;
    const Json::Value enums = types.EnumsToJson();
    ASSERT_EQ(enums.size(), 58u);
    ASSERT_EQ(enums.size(), expected.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < enums.size(); ++i) {
        SCOPED_TRACE(expected[i]->mName);
        EXPECT_EQ(enums[i]["name"], expected[i]->mName);
        Json::Value values = Json::Array();
        for (const auto& pair : expected[i]->mValues) {
            values.push_back(pair.second);
        }
        EXPECT_EQ(enums[i]["values"], values);
        names.insert(enums[i]["name"].get<std::string>());
    }
    // 58 distinct names means no enumeration is registered twice under one name.
    EXPECT_EQ(names.size(), 58u);
}

TEST(TypesCollectionTZ, RegistersTheFiveBasicTypes)
{
    TypesCollectionTZ types;
    const Json::Value basic = types.BasicTypesToJson();
    ASSERT_EQ(basic.size(), 5u);
    // The basic types are checked in this fixed order and with these exact spellings.
    const char* names[] = {"Byte", "UInt16", "SInt16", "Uint32", "SInt32"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(basic[i]["name"], names[i]);
    }
}

TEST(TypesCollectionTZ, FactoryHoldsOneMakerPerType)
{
    TypesCollectionTZ types;
    // One maker per type under its id and one under its name.
    EXPECT_EQ(types.Factory().IdCount(), kTypeCount);
    EXPECT_EQ(types.Factory().NameCount(), kTypeCount);
}

TEST(TypesCollectionTZ, SchemaListsStructuresInRegistrationOrder)
{
    ASSERT_EQ(Layouts().mTypes.size(), kTypeCount);
    TypesCollectionTZ types;
    Json::Value structures = Json::Array();
    types.AddTlvsToJsonArray(structures);
    ASSERT_EQ(structures.size(), kTypeCount);
    for (std::size_t i = 0; i < kTypeCount; ++i) {
        // The registration index is printed from 1.
        EXPECT_EQ(structures[i]["name"], Layouts().mTypes[i].mName) << "registration index " << i + 1;
    }
}

TEST(TypesCollectionTZ, TwoCollectionsHoldTheSameSchema)
{
    // Two independent collections must produce equal schemas, so registration must not depend on
    // another instance having been built first.
    TypesCollectionTZ first;
    TypesCollectionTZ second;
    Json::Value firstStructures = Json::Array();
    Json::Value secondStructures = Json::Array();
    first.AddTlvsToJsonArray(firstStructures);
    second.AddTlvsToJsonArray(secondStructures);
    EXPECT_EQ(firstStructures, secondStructures);
    EXPECT_EQ(first.EnumsToJson(), second.EnumsToJson());
    EXPECT_EQ(first.BasicTypesToJson(), second.BasicTypesToJson());
}

TEST(TypesCollectionTZ, TypeIdNamesFollowTheTable)
{
    // Ids outside the table, such as 112 and -2, have an empty name.
    ASSERT_EQ(Layouts().mTypeIdNames.size(), 113u);
    for (const auto& [id, name] : Layouts().mTypeIdNames) {
        EXPECT_EQ(TlvTypeName(static_cast<TlvTypes>(id)), name) << id;
    }
    EXPECT_EQ(TlvTypeName(static_cast<TlvTypes>(112)), "");
    EXPECT_EQ(TlvTypeName(static_cast<TlvTypes>(-2)), "");
}

TEST(TypesCollectionTZ, IdsWithoutAClassWarnAndMakeNothing)
{
    std::set<int> idsWithClass;
    for (const TypeLayout& type : Layouts().mTypes) {
        idsWithClass.insert(type.mId);
    }
    std::vector<std::pair<int, std::string>> classless;
    for (const auto& entry : Layouts().mTypeIdNames) {
        if (!idsWithClass.contains(entry.first)) {
            classless.push_back(entry);
        }
    }
    // 113 table ids less the 101 with a class leave these 12. The four ids added below are outside
    // the table, so they warn with an empty name.
    ASSERT_EQ(classless.size(), 12u);
    for (const int outside : {112, 200, -2, 32767}) {
        classless.emplace_back(outside, ""); // named by no enumerator
    }

    TypesCollectionTZ types;
    // A zeroed record is passed as well as a null one, to show that having a record does not
    // change the outcome.
    Bytes record(80, 0);
    for (const auto& [id, name] : classless) {
        SCOPED_TRACE(id);
        TestSupport::LogCapture log;
        EXPECT_EQ(types.MakeTlvTZ(static_cast<TlvTypes>(id), nullptr, 1), nullptr);
        EXPECT_EQ(types.MakeTlvTZ(static_cast<TlvTypes>(id), reinterpret_cast<Path_TLV*>(record.data()), 1),
                  nullptr);
        // Each of the two calls logs one identical warning.
        EXPECT_EQ(log.Messages(), std::vector<std::string>(2, " [W] Type " + name + " unknown"));
    }
}

TEST(TypesCollectionTZ, UnknownStructureNamesWarnAndMakeNothing)
{
    TypesCollectionTZ types;
    // Names compare exactly: the type-id enumerator names and other spellings are not structure names.
    for (const std::string name : {"hoist", "HOIST", "Hoist ", "", "LCD_60", "GasCountdown", "MovieHandStone",
                                   "LocalWell", "DrobBoundLeft", "Null_18", "RollingRock"}) {
        SCOPED_TRACE(name);
        TestSupport::LogCapture log;
        EXPECT_EQ(types.MakeTlvFromString(name), nullptr);
        EXPECT_EQ(types.MakeTlvTZ(name, nullptr), nullptr);
        EXPECT_EQ(log.Messages(), std::vector<std::string>(2, " [W] Type " + name + " unknown"));
    }
}

TEST(TypesCollectionTZ, ObjectsByNameOverARecordCopyItWithInstanceNumberZero)
{
    // Corners (100, 50) and (160, 90), with every byte after the header set to 0x11.
    const TypeLayout& door = Layouts().Type("Door");
    Bytes record = CleanRecord(door, 100, 50, 160, 90).Data();
    std::fill(record.begin() + Layouts().mHeaderSize, record.end(), 0x11);
    TypesCollectionTZ types;
    auto object = types.MakeTlvTZ("Door", reinterpret_cast<Path_TLV*>(record.data()));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->InstanceNumber(), 0);
    Bytes expected = record;
    // x2 = 160 was stored as 0xA0 and becomes 60. y2 = 90 becomes 40. Their high bytes are zero
    // before and after.
    expected[12] = 60; // the corner holds the width and height while the object exists
    expected[14] = 40;
    EXPECT_EQ(Hex(object->GetTlvData(false)), Hex(expected));
}

// An enumeration that no record field uses is pinned here, value by value in both directions.
template <typename E>
void ExpectEveryPairBothWays(const TypesCollectionTZ& types, const EnumLayout& expected)
{
    SCOPED_TRACE(expected.mName);
    const auto* registered = types.FindEnum<E>();
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->Name(), expected.mName);
    Context context;
    for (const auto& [value, name] : expected.mValues) {
        // Each listed value must map to its name and each name back to its value.
        EXPECT_EQ(registered->ValueToString(static_cast<std::underlying_type_t<E>>(value), context), name);
        EXPECT_EQ(static_cast<long long>(types.EnumValueFromString<E>(expected.mName, name, context)), value) << name;
    }
    // No pair may fall back to a default.
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

TEST(TypesCollectionTZ, EnumerationsNoFieldUsesMapEveryPairBothWays)
{
    std::set<std::string> unused;
    for (const auto& [name, enumeration] : Layouts().EnumsByName()) {
        unused.insert(name);
    }
    for (const TypeLayout& type : Layouts().mTypes) {
        for (const FieldLayout& field : type.mFields) {
            unused.erase(field.mType);
        }
    }
    // Every enumeration used by a field is removed, leaving exactly the two unused ones.
    ASSERT_EQ(unused, (std::set<std::string>{"Enum_CameraSwapEffects", "Enum_LineTypes"}));

    TypesCollectionTZ types;
    ExpectEveryPairBothWays<eLineTypes>(types, EnumNamed("Enum_LineTypes"));
    ExpectEveryPairBothWays<CameraSwapEffects>(types, EnumNamed("Enum_CameraSwapEffects"));
}

TEST(TypesCollectionTZ, ReversedCornersAreCorruptData)
{
    const TypeLayout& hoist = Layouts().Type("Hoist");
    TypesCollectionTZ types;
    // x2 one less than x1 throws, and so does y2 one less than y1. Equal corners, giving an empty
    // rectangle, still make an object.
    EXPECT_THROW(MakeOverRecord(types, hoist, CleanRecord(hoist, 10, 0, 9, 0).Data(), 1), CorruptDataException);
    EXPECT_THROW(MakeOverRecord(types, hoist, CleanRecord(hoist, 0, -5, 0, -6).Data(), 1), CorruptDataException);
    EXPECT_NE(MakeOverRecord(types, hoist, CleanRecord(hoist, 10, -5, 10, -5).Data(), 1), nullptr);
}

TEST(TypesCollectionTZ, EveryRequiredAnimationHasASecondGameFile)
{
    TypesCollectionTZ types;
    Json::Value structures = Json::Array();
    types.AddTlvsToJsonArray(structures);
    std::set<int> animIds;
    for (const Json::Value& structure : structures) {
        // Objects are built record-less, by the names the schema lists.
        const auto object = types.MakeTlvFromString(structure["name"].get<std::string>());
        for (const auto& resource : object->mRequiredResources) {
            animIds.insert(static_cast<int>(resource.mAnimId));
        }
    }
    // 155 distinct animation ids across all types.
    EXPECT_EQ(animIds.size(), 155u);
    for (const int animId : animIds) {
        SCOPED_TRACE(animId);
        // Looked up in the table first: the lookup function ends the process on a missing row.
        const auto row = std::find_if(kAnimRecords.begin(), kAnimRecords.end(),
                                      [animId](const AnimTableRow& entry) { return entry.mId == AnimId{animId}; });
        ASSERT_NE(row, kAnimRecords.end());
        // The table row must carry a file name for the second game before AnimRec is called.
        ASSERT_NE(row->mSecondGame.mFileName, nullptr);
        const AnimRecord record = AnimRec(AnimId{animId});
        ASSERT_NE(record.mFileName, nullptr);
        EXPECT_STRNE(record.mFileName, "");
    }
}

// ---------------------------------------------------------------------------------------------
// Every object type against its layout.

class ObjectTypeTZ : public ::testing::TestWithParam<std::size_t> {
protected:
    // The index is the test parameter. at() throws if the layouts hold fewer types than the suite
    // runs.
    const TypeLayout& Type() const { return Layouts().mTypes.at(GetParam()); }
};

TEST_P(ObjectTypeTZ, DescribesItsStructure)
{
    const TypeLayout& type = Type();
    TypesCollectionTZ types;
    auto object = types.MakeTlvFromString(type.mName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), type.mName);
    EXPECT_EQ(object->TlvLen(), type.mSize);

    Json::Value properties = Json::Array();
    // The four header properties come first, always SInt16 and always visible.
    for (const char* header : {"xpos", "ypos", "width", "height"}) {
        properties.push_back({{"name", header}, {"Type", "SInt16"}, {"Visible", true}});
    }
    for (const FieldLayout& field : type.mFields) {
        Json::Value property = {{"name", field.mLabel}, {"Type", field.mType}, {"Visible", field.mVisible}};
        // Identity_string appears only for fields that have an identity.
        if (field.Identity()) {
            property["Identity_string"] = field.mIdentity;
        }
        properties.push_back(std::move(property));
    }
    const Json::Value expected = {{"name", type.mName}, {"enum_and_basic_type_properties", properties}};
    // dump(1) prints the actual structure, indented, on failure.
    EXPECT_EQ(object->StructureToJson(), expected) << object->StructureToJson().dump(1);
}

TEST_P(ObjectTypeTZ, NeedsItsAnimationResources)
{
    const TypeLayout& type = Type();
    TypesCollectionTZ types;
    std::vector<TlvObjectBase::RequiredResourceRecord> expected;
    for (const auto& [animId, addTo] : type.mResources) {
        expected.push_back({AnimId{animId}, static_cast<AddResourceTo>(addTo)});
    }
    // The list belongs to the type: a record-less object and one over a record need the same.
    EXPECT_EQ(types.MakeTlvFromString(type.mName)->mRequiredResources, expected);
    // An all-0xFF record would expose any dependence of the list on the record's bytes.
    Bytes record(type.mSize, 0xFF);
    EXPECT_EQ(MakeOverRecord(types, type, record, 1)->mRequiredResources, expected);
}

TEST_P(ObjectTypeTZ, RecordLessObjectHoldsOnlyItsLengthAndId)
{
    const TypeLayout& type = Type();
    TypesCollectionTZ types;
    auto object = types.MakeTlvFromString(type.mName);
    ASSERT_NE(object, nullptr);

    // A record-less object is a clean record with zero corners.
    const Bytes expected = CleanRecord(type).Data();
    EXPECT_EQ(Hex(object->GetTlvData(false)), Hex(expected));
    Bytes last = expected;
    // Asking for the last record sets only the 0x04 flag in byte 0.
    last[0] = 0x04;
    EXPECT_EQ(Hex(object->GetTlvData(true)), Hex(last));

    Context context;
    std::vector<UnknownValue> unknown;
    const Json::Value instance = object->InstanceToJson(types, context);
    // A record-less object takes instance number 0, hence the "_0" suffix.
    EXPECT_EQ(instance["name"], type.mName + "_0");
    EXPECT_EQ(instance["object_structures_type"], type.mName);
    // All fields read zero. Zero may not be a listed value of some enumeration, so the fallbacks
    // recorded by ExpectedProperties must match the context exactly.
    EXPECT_EQ(instance["properties"], ExpectedProperties(type, expected, unknown)) << instance.dump(1);
    EXPECT_EQ(context.mUnknownEnumValues, unknown);
}

TEST_P(ObjectTypeTZ, EachFieldLiesAtItsOffset)
{
    // One field at a time holds a sentinel whose bytes tell width and sign apart; every other
    // field must still read zero.
    const TypeLayout& type = Type();
    TypesCollectionTZ types;
    for (const FieldLayout& field : type.mFields) {
        SCOPED_TRACE(field.mLabel);
        std::uint32_t sentinel = 0;
        if (!IsBasicType(field.mType)) {
            // An enumeration field gets its last listed value. For basic fields, 0x8001 reads as
            // 32769 unsigned but -32767 signed, and 0x80000001 tells the sign apart in the same
            // way.
            sentinel = static_cast<std::uint32_t>(EnumNamed(field.mType).mValues.back().first);
        } else if (field.mWidth == 1) {
            sentinel = 0xAB;
        } else if (field.mWidth == 2) {
            sentinel = 0x8001;
        } else {
            sentinel = 0x80000001;
        }
        // Corners (3, 5) and (10, 20) give a width of 7 and a height of 15.
        ByteBuilder record = CleanRecord(type, 3, 5, 10, 20);
        record.PatchAt(field.mOffset, sentinel, field.mWidth);

        Context context;
        std::vector<UnknownValue> unknown;
        auto object = MakeOverRecord(types, type, record.Data(), 7);
        ASSERT_NE(object, nullptr);
        const Json::Value instance = object->InstanceToJson(types, context);
        const Json::Value expected = ExpectedProperties(type, record.Data(), unknown);
        EXPECT_EQ(instance["properties"], expected) << instance["properties"].dump(1);
        EXPECT_EQ(context.mUnknownEnumValues, unknown);
        // Instance number 7 must appear in the name.
        EXPECT_EQ(instance["name"], type.mName + "_7");
    }
}

TEST_P(ObjectTypeTZ, EnumerationFieldsWriteEveryListedValueByName)
{
    const TypeLayout& type = Type();
    TypesCollectionTZ types;
    for (const FieldLayout& field : type.mFields) {
        if (IsBasicType(field.mType)) {
            continue;
        }
        // Each listed value is written, exported by name, and then imported back into a
        // record-less object.
        for (const auto& [value, name] : EnumNamed(field.mType).mValues) {
            SCOPED_TRACE(field.mLabel + " = " + name);
            ByteBuilder record = CleanRecord(type);
            record.PatchAt(field.mOffset, static_cast<std::uint32_t>(value), field.mWidth);
            Context context;
            auto exported = MakeOverRecord(types, type, record.Data(), 1);
            const Json::Value properties = exported->InstanceToJson(types, context)["properties"];
            EXPECT_EQ(properties[field.mLabel], name);

            // Only the name and the properties are supplied. Everything else comes from the
            // record-less object.
            Json::Value instance = {{"name", "x"}, {"properties", properties}};
            auto imported = types.MakeTlvFromString(type.mName);
            imported->InstanceFromJson(types, instance, context);
            // NumberAt applies the field's sign, so negative listed values compare correctly.
            EXPECT_EQ(NumberAt(imported->GetTlvData(false), field.mOffset, field.mWidth, field.mSigned), value);
        }
    }
}

TEST_P(ObjectTypeTZ, DecodesARecordOfAllOnes)
{
    const TypeLayout& type = Type();
    TypesCollectionTZ types;
    const Bytes record(type.mSize, 0xFF);
    // All corners read -1, so the width and height are 0. A 0xFF pattern may not be a listed
    // value, so enumeration fields can fall back here.
    auto object = MakeOverRecord(types, type, record, 1);
    ASSERT_NE(object, nullptr);

    Context context;
    std::vector<UnknownValue> unknown;
    const Json::Value instance = object->InstanceToJson(types, context);
    EXPECT_EQ(instance["properties"], ExpectedProperties(type, record, unknown)) << instance.dump(1);
    EXPECT_EQ(context.mUnknownEnumValues, unknown);

    // The copy keeps every byte of the record, pads and header included; only the corner has
    // become width and height (here 0 and 0).
    Bytes kept = record;
    for (int offset = 12; offset < 16; ++offset) {
        kept[offset] = 0;
    }
    EXPECT_EQ(Hex(object->GetTlvData(true)), Hex(kept));
}

TEST_P(ObjectTypeTZ, RandomRecordsComeBackByteForByte)
{
    const TypeLayout& type = Type();
    // A fixed seed offset by the type id makes each type's records repeatable and different from
    // the other types'.
    std::mt19937 random(20240611u + static_cast<unsigned>(type.mId));
    const auto uniform = [&random](long long low, long long high) {
        return std::uniform_int_distribution<long long>(low, high)(random);
    };
    TypesCollectionTZ writer;
    TypesCollectionTZ reader;
    for (int round = 0; round < 25; ++round) {
        const int x1 = static_cast<int>(uniform(-32768, 32767));
        const int y1 = static_cast<int>(uniform(-32768, 32767));
        // x2 and y2 are drawn no lower than x1 and y1, since reversed corners throw.
        ByteBuilder record = CleanRecord(type, x1, y1, static_cast<int>(uniform(x1, 32767)),
                                         static_cast<int>(uniform(y1, 32767)));
        for (const FieldLayout& field : type.mFields) {
            long long value = 0;
            if (IsBasicType(field.mType)) {
                // Any bit pattern of the field's width, drawn as unsigned. A 4-byte field ranges
                // over 0 to 2^32 - 1.
                value = uniform(0, (1LL << (8 * field.mWidth)) - 1);
            } else {
                const auto& values = EnumNamed(field.mType).mValues;
                const long long pick = uniform(0, static_cast<long long>(values.size()) - 1);
                // Only listed values are used, so the export records no fallbacks.
                value = values.at(static_cast<std::size_t>(pick)).first;
            }
            record.PatchAt(field.mOffset, static_cast<std::uint32_t>(value), field.mWidth);
        }
        const bool last = uniform(0, 1) == 1;
        Bytes expected = record.Data();
        // Byte 0 comes back as only the last flag. Every other byte, corners included, must return
        // unchanged.
        expected[0] = last ? 0x04 : 0x00;

        SCOPED_TRACE(Hex(record.Data()));
        Context context;
        EXPECT_EQ(Hex(ThroughJson(writer, reader, type, record.Data(), last, context)), Hex(expected));
        EXPECT_TRUE(context.mUnknownEnumValues.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ObjectTypeTZ, ::testing::Range<std::size_t>(0, kTypeCount),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const auto& types = Layouts().mTypes;
                             // If the layouts hold fewer types, the test is still named, as
                             // "Missing<n>", and Type() then throws.
                             return info.param < types.size() ? types[info.param].mName
                                                              : "Missing" + std::to_string(info.param);
                         });

// ---------------------------------------------------------------------------------------------
// What a trip through JSON does not keep.

struct Patch {
    // Byte offset in the record.
    int mOffset;
    // Field width in bytes.
    int mWidth;
    // Value written over that width.
    std::uint32_t mValue;
};

struct LossCase {
    // Case name shown by gtest.
    const char* mName;
    // Layout type name.
    const char* mType;
    std::vector<Patch> mRecord;            // written over a clean record
    std::vector<Patch> mReadBack;          // written over that record: what comes back
    std::vector<UnknownValue> mUnknown;    // what the export records
};

class LossesThroughJsonTZ : public ::testing::TestWithParam<LossCase> {};

TEST_P(LossesThroughJsonTZ, ComeBackAsStated)
{
    const LossCase& loss = GetParam();
    const TypeLayout& type = Layouts().Type(loss.mType);
    ByteBuilder record = CleanRecord(type);
    for (const Patch& patch : loss.mRecord) {
        record.PatchAt(patch.mOffset, patch.mValue, patch.mWidth);
    }
    // The expected bytes start from the patched record, so only the listed bytes are expected to
    // change.
    ByteBuilder readBack = record;
    for (const Patch& patch : loss.mReadBack) {
        readBack.PatchAt(patch.mOffset, patch.mValue, patch.mWidth);
    }
    TypesCollectionTZ writer;
    TypesCollectionTZ reader;
    Context context;
    // The record is exported without the last flag, so byte 0 expects no flag.
    EXPECT_EQ(Hex(ThroughJson(writer, reader, type, record.Data(), false, context)), Hex(readBack.Data()));
    EXPECT_EQ(context.mUnknownEnumValues, loss.mUnknown);
}

// Pad bytes, header byte 1, the upper type word and every flag bit except 0x04 come back as zero.
// 0xFB has all flag bits set but that one. Unlisted values fall back to the first listed value, so
// Door's level 17 returns as 0xFFFF (-1). 0x80 in a signed byte reads as -128. The widest
// rectangle keeps its corners even though its width wraps to -1.
INSTANTIATE_TEST_SUITE_P(
    StatedLosses, LossesThroughJsonTZ,
    ::testing::Values(
        LossCase{"HoistPadByte", "Hoist", {{21, 1, 0xAA}}, {{21, 1, 0}}, {}},
        LossCase{"LeverPadBytes", "Lever", {{30, 2, 0xBEEF}}, {{30, 2, 0}}, {}},
        LossCase{"HeaderByteOne", "Hoist", {{1, 1, 7}}, {{1, 1, 0}}, {}},
        LossCase{"FlagBitsOtherThanLast", "Lever", {{0, 1, 0xFB}}, {{0, 1, 0}}, {}},
        LossCase{"UpperTypeBytes", "Door", {{6, 2, 0x1234}}, {{6, 2, 0}}, {}},
        LossCase{"ShootPossessedDrobsTwo", "Drob", {{30, 2, 2}}, {{30, 2, 0}},
                 {{"Enum_ShootPossessedDrobs", "2", "0"}}},
        LossCase{"SemiTransModeHighByte", "BackgroundAnimation", {{20, 1, 0x80}}, {{20, 1, 0}},
                 {{"Enum_TPageAbr", "-128", "0"}}},
        LossCase{"HideBoardUpperBits", "LCDStatusBoard", {{20, 4, 0x00010001}}, {{20, 4, 0}},
                 {{"Enum_Choice_int", "65537", "0"}}},
        LossCase{"LevelBeyondCredits", "Door", {{16, 2, 17}}, {{16, 2, 0xFFFF}}, {{"Enum_LevelIds", "17", "-1"}}},
        LossCase{"TeleporterCameraSwapEffectTen", "Teleporter", {{30, 2, 10}}, {{30, 2, 0}},
                 {{"Enum_ScreenChangeEffects", "10", "0"}}},
        LossCase{"WidestRectangleIsKept", "Hoist", {{8, 2, 0x8000}, {12, 2, 0x7FFF}}, {}, {}}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.mName); });

// ---------------------------------------------------------------------------------------------
// Reading single properties from JSON: numbers are cut to the field's width without a range
// check, value names are looked up exactly.

struct ReadCase {
    // Case name shown by gtest.
    const char* mName;
    // Layout type name.
    const char* mType;
    // Property label to overwrite.
    const char* mLabel;
    // JSON value put in its place.
    Json::Value mJson;
    // Byte offset read back.
    int mOffset;
    // Width read back.
    int mWidth;
    // Expected raw unsigned value.
    std::uint32_t mStored;
    // Fallbacks the import must record.
    std::vector<UnknownValue> mUnknown;
};

class PropertyReadsTZ : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PropertyReadsTZ, StoreWhatTheFieldCanHold)
{
    const ReadCase& read = GetParam();
    TypesCollectionTZ types;
    Context context;
    auto source = types.MakeTlvFromString(read.mType);
    ASSERT_NE(source, nullptr);
    // The record-less export supplies every property, so only one is changed.
    Json::Value instance = source->InstanceToJson(types, context);
    // Checked first so that a misspelt label fails the test instead of adding a new property.
    ASSERT_TRUE(instance["properties"].contains(read.mLabel));
    instance["properties"][read.mLabel] = read.mJson;

    auto imported = types.MakeTlvFromString(read.mType);
    imported->InstanceFromJson(types, instance, context);
    EXPECT_EQ(TestSupport::ReadLE(imported->GetTlvData(false), read.mOffset, read.mWidth), read.mStored);
    EXPECT_EQ(context.mUnknownEnumValues, read.mUnknown);
}

// Worked values: 300 keeps 300 - 256 = 44, -1 gives 255, and 70000 gives 70000 - 65536 = 4464. For
// signed fields, 40000 and 3e9 store the lowest value, and -2.9 stores -2 as 0xFFFE. "next edge"
// does not match "Next Edge", so it stores 1 and records the fallback.
INSTANTIATE_TEST_SUITE_P(
    Fields, PropertyReadsTZ,
    ::testing::Values(
        ReadCase{"ByteKeepsLowBits", "Hoist", "Switch ID (Unused?)", 300, 20, 1, 44, {}},
        ReadCase{"ByteFromMinusOne", "Hoist", "Switch ID (Unused?)", -1, 20, 1, 255, {}},
        ReadCase{"UInt16KeepsLowBits", "MultiSwitchController", "On/Off Delay", 70000, 20, 2, 4464, {}},
        ReadCase{"SInt16OutOfRangeIsLowest", "Door", "Path", 40000, 18, 2, 0x8000, {}},
        ReadCase{"FractionTruncatesTowardZero", "Door", "Path", -2.9, 18, 2, 0xFFFE, {}},
        ReadCase{"SInt32OutOfRangeIsLowest", "LCDScreen", "Toggle Message Switch ID", 3000000000.0, 24, 4,
                 0x80000000u, {}},
        ReadCase{"NameInAnotherCaseIsUnknown", "Hoist", "Hoist Type", "next edge", 16, 2, 1,
                 {{"Enum_HoistType", "next edge", "Next Edge"}}},
        ReadCase{"BruxxalSwitchFullIsOne", "BruxxalSwitch", "Scale", "Full", 16, 2, 1, {}},
        ReadCase{"HaskSpawnerLeftIsOne", "HaskSpawner", "Start Direction", "Left", 22, 2, 1, {}},
        ReadCase{"DrillDownIsZero", "Drill", "Start Direction", "Down", 38, 2, 0, {}},
        ReadCase{"TeleporterInstantChangeIsNine", "Teleporter", "Camera Swap Effect", "Instant Change", 30, 2, 9,
                 {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.mName); });

TEST(PropertyReadsTZ, HiddenEnumerationMemberIsRequired)
{
    TypesCollectionTZ types;
    Context context;
    auto source = types.MakeTlvFromString("Varnoki");
    Json::Value instance = source->InstanceToJson(types, context);
    // The hidden property is both removed and replaced by a plain number. Either way the import
    // throws, naming the enumeration and the property.
    for (const bool remove : {true, false}) {
        Json::Value damaged = instance;
        if (remove) {
            damaged["properties"].erase("Deaf (Unused?)");
        } else {
            damaged["properties"]["Deaf (Unused?)"] = 1;
        }
        auto imported = types.MakeTlvFromString("Varnoki");
        TestSupport::LogCapture log;
        try {
            imported->InstanceFromJson(types, damaged, context);
            ADD_FAILURE() << "no exception";
        } catch (const UnknownEnumTypeException& error) {
            EXPECT_EQ(error.EnumTypeName(), "Enum_Choice_short");
            EXPECT_EQ(error.ValueOrPropertyName(), "Deaf (Unused?)");
        }
        // Both cases also log the missing-property error.
        EXPECT_TRUE(log.Contains(" [E] Missing json property Deaf (Unused?)"));
    }
}

} // namespace
