// Every first-game object type against its expected layout: registration, structure description,
// the placement of every field, decoding, record-less objects and required resources.

#include "vexlo_api/CatalogueWN/CatalogueWNTestSupport.hpp"
#include "vexlo_api/CatalogueWN/Objects01To14.hpp"
#include "vexlo_api/CatalogueWN/Objects71To97.hpp"
#include "ZentorLibCommon/AnimResources.hpp"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace {

using namespace WNTest;
using VexloAPI::AddResourceTo;
using VexloAPI::TlvObjectBase;
using VexloAPI::TypesCollectionWN;
using Json = VexloAPI::Json::Value;

// Uses the dynamic type through typeid, so a base reference still reports the most-derived class.
// When demangling fails, status is non-zero and the mangled name is used. The buffer is freed
// either way, and it is null on failure.
std::string ClassName(const TlvObjectBase& object)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : typeid(object).name();
    std::free(demangled);
    return name;
}

// Each parameter is an index into the loaded layouts. gtest builds a fresh fixture for every test,
// so each test gets its own TypesCollectionWN.
class WNObjectType : public testing::TestWithParam<std::size_t> {
protected:
    const TypeLayout& Type() const { return Layouts().mTypes.at(GetParam()); }
    WN::TlvTypes Id() const { return static_cast<WN::TlvTypes>(Type().mId); }

    // Throws instead of returning null so that a missing type fails the test at once. A
    // CorruptDataException from the factory passes through unchanged for EXPECT_THROW.
    std::unique_ptr<TlvObjectBase> FromRecord(Bytes& record, int instanceNumber = 0)
    {
        auto object = mTypes.MakeTlvWN(Id(), AsRecord(record), instanceNumber);
        if (!object) {
            throw std::runtime_error("no object for " + Type().mName);
        }
        return object;
    }

    // Goes through the name registration, while FromRecord goes through the id, so each path is
    // checked on its own.
    std::unique_ptr<TlvObjectBase> RecordLess()
    {
        auto object = mTypes.MakeTlvFromString(Type().mName);
        if (!object) {
            throw std::runtime_error("no object for " + Type().mName);
        }
        return object;
    }

    // The properties an object made from record writes.
    Json PropertiesOf(Bytes& record, Context& context)
    {
        // Only the "properties" object is returned. The instance name and the other members are
        // dropped.
        return FromRecord(record)->InstanceToJson(mTypes, context)["properties"];
    }

    // The record of an object read from properties.
    Bytes RecordFrom(const Json& properties, Context& context)
    {
        // The instance JSON is built with the name "<type>_0" to match what a record-less object
        // writes.
        auto object = RecordLess();
        object->InstanceFromJson(mTypes, {{"name", Type().mName + "_0"}, {"properties", properties}}, context);
        return object->GetTlvData(false);
    }

    // The record-less record: zero but for the length and the type id.
    Bytes ZeroRecord() const { return Header(Type(), 0, 0, 0, 0).Fill(static_cast<std::size_t>(Type().mSize - 24)).Data(); }

    TypesCollectionWN mTypes;
};

// Both factory paths must give the same class, name, type id and length. The instance number 41
// must come back as the name suffix "_41".
TEST_P(WNObjectType, IsRegisteredUnderItsNameAndId)
{
    const auto byName = RecordLess();
    EXPECT_EQ(byName->Name(), Type().mName);
    EXPECT_EQ(ClassName(*byName), "WNTlvs::" + Type().mClass);
    EXPECT_EQ(static_cast<int>(AsWN(*byName).TlvType()), Type().mId);
    EXPECT_EQ(byName->TlvLen(), Type().mSize);
    EXPECT_EQ(byName->GetTlvData(false).size(), static_cast<std::size_t>(Type().mSize));
    EXPECT_EQ(byName->InstanceNumber(), 0);

    const auto byId = mTypes.MakeTlvWN(Id(), nullptr, 41);
    ASSERT_TRUE(byId);
    EXPECT_EQ(ClassName(*byId), "WNTlvs::" + Type().mClass);
    EXPECT_EQ(byId->Name(), Type().mName);
    EXPECT_EQ(byId->InstanceNumber(), 41);
    Context context;
    EXPECT_EQ(byId->InstanceToJson(mTypes, context)["name"], Type().mName + "_41");
}

TEST_P(WNObjectType, DescribesItsStructure)
{
    // The four header properties always come first as visible SInt16 values, followed by each
    // layout field in layout order. Identity_string appears only when the layout gives one.
    Json properties = Json::array();
    for (const char* header : {"xpos", "ypos", "width", "height"}) {
        properties.push_back({{"name", header}, {"Type", "SInt16"}, {"Visible", true}});
    }
    for (const auto& field : Type().mFields) {
        Json description = {{"name", field.mLabel}, {"Type", field.mType}, {"Visible", field.mVisible}};
        if (field.mHasIdentity) {
            description["Identity_string"] = field.mIdentity;
        }
        properties.push_back(description);
    }
    const Json expected = {{"name", Type().mName}, {"enum_and_basic_type_properties", properties}};
    EXPECT_EQ(RecordLess()->StructureToJson(), expected);
}

TEST_P(WNObjectType, RecordLessObjectIsZeroButForLengthAndType)
{
    // A record-less object is built by name and by id with a null record, and both must give the
    // same bytes.
    EXPECT_EQ(RecordLess()->GetTlvData(false), ZeroRecord());
    EXPECT_EQ(mTypes.MakeTlvWN(Id(), nullptr, 0)->GetTlvData(false), ZeroRecord());
}

// A value in one field shows in that property only, in both directions.
TEST_P(WNObjectType, PlacesEveryFieldAtItsOffset)
{
    // The all-zero record's properties are the baseline. Each field in turn gets its sentinel, for
    // example raw 0xFFFE in an SInt16 field reads as -2. Only that label may change, and writing
    // the properties back must give exactly the patched record. This catches overlapping or
    // misplaced fields.
    Bytes zero = ZeroRecord();
    Context context;
    const Json zeroProperties = PropertiesOf(zero, context);
    for (const auto& field : Type().mFields) {
        SCOPED_TRACE(field.mLabel);
        const Sentinel sentinel = SentinelFor(field);
        Bytes record = ZeroRecord();
        PatchLE(record, field.mOffset, sentinel.mRaw, field.mWidth);

        Json expectedProperties = zeroProperties;
        expectedProperties[field.mLabel] = sentinel.mJson;
        EXPECT_EQ(PropertiesOf(record, context), expectedProperties);
        EXPECT_EQ(RecordFrom(expectedProperties, context), record);
    }
    // Sentinels for enumerations are registered values, so the shared context must stay empty.
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

TEST_P(WNObjectType, DecodesARecordFilledWith0xFF)
{
    // After the header every byte is 0xFF while the rectangle is zero. An SInt16 field reads -1, a
    // UInt16 field 65535 and a Byte 255. Enumerations that do not name such a value fall back to
    // their first name and add a context record, and these records are compared in order.
    Bytes record = FilledRecord(Type(), 0xFF);
    std::vector<Context::UnknownEnumValueRecord> expectedContext;
    Json expected = {{"xpos", 0}, {"ypos", 0}, {"width", 0}, {"height", 0}};
    for (const auto& field : Type().mFields) {
        expected[field.mLabel] = ExpectedJson(field, FieldValue(field, record), &expectedContext);
    }
    Context context;
    auto object = FromRecord(record);
    EXPECT_EQ(object->InstanceToJson(mTypes, context)["properties"], expected);
    EXPECT_EQ(context.mUnknownEnumValues, expectedContext);
    // Pad bytes and all are kept as read while no JSON has been read.
    EXPECT_EQ(object->GetTlvData(false), record);
}

// Each registered value is placed alone in a zero record, must read as its name and must write
// back to the same bytes.
TEST_P(WNObjectType, EnumFieldsMapEveryPairBothWays)
{
    Context context;
    for (const auto& field : Type().mFields) {
        if (IsBasic(field)) {
            continue;
        }
        for (const auto& [value, name] : EnumOf(field).mValues) {
            SCOPED_TRACE(field.mLabel + " = " + name);
            Bytes record = ZeroRecord();
            PatchLE(record, field.mOffset, static_cast<std::uint32_t>(value), field.mWidth);
            const Json properties = PropertiesOf(record, context);
            EXPECT_EQ(properties[field.mLabel], name);
            EXPECT_EQ(RecordFrom(properties, context), record);
        }
    }
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

// The resource list does not depend on the record, so a record-less object and an object from an
// all-zero record must list the same resources in the same order.
TEST_P(WNObjectType, ListsItsRequiredResources)
{
    std::vector<TlvObjectBase::RequiredResourceRecord> expected;
    for (const auto& [animId, addTo] : Type().mResources) {
        expected.push_back({static_cast<AnimId>(animId), static_cast<AddResourceTo>(addTo)});
    }
    Bytes record = FilledRecord(Type(), 0);
    EXPECT_EQ(RecordLess()->mRequiredResources, expected);
    EXPECT_EQ(FromRecord(record)->mRequiredResources, expected);
}

// A corner one less than the start, x2 9 against x1 10 or y2 19 against y1 20, must throw. Equal
// corners, as in the zero record, are accepted.
TEST_P(WNObjectType, ReversedCornersAreCorruptData)
{
    Bytes leftOfStart = Header(Type(), 10, 20, 9, 20).Fill(static_cast<std::size_t>(Type().mSize - 24)).Data();
    Bytes aboveStart = Header(Type(), 10, 20, 10, 19).Fill(static_cast<std::size_t>(Type().mSize - 24)).Data();
    EXPECT_THROW(FromRecord(leftOfStart), VexloAPI::CorruptDataException);
    EXPECT_THROW(FromRecord(aboveStart), VexloAPI::CorruptDataException);
}

// Width is 35 - 10 = 25 and height is 60 - 20 = 40. Reading the instance back must restore the
// corners and the copies of x1 and y1 at offsets 12 and 14.
TEST_P(WNObjectType, CornersBecomeWidthAndHeightAndBack)
{
    Bytes record = Header(Type(), 10, 20, 35, 60).Fill(static_cast<std::size_t>(Type().mSize - 24)).Data();
    auto object = FromRecord(record);
    Context context;
    Json instance = object->InstanceToJson(mTypes, context);
    const Json& properties = instance["properties"];
    EXPECT_EQ(properties["xpos"], 10);
    EXPECT_EQ(properties["ypos"], 20);
    EXPECT_EQ(properties["width"], 25);
    EXPECT_EQ(properties["height"], 40);
    object->InstanceFromJson(mTypes, instance, context);
    EXPECT_EQ(object->GetTlvData(false), record);
}

// Tests are named after the layout type, so a failure names its object type.
std::string TypeName(const testing::TestParamInfo<std::size_t>& info)
{
    return Layouts().mTypes.at(info.param).mName;
}

// Layouts() runs during test registration. Its function-local static loads the file on first use.
INSTANTIATE_TEST_SUITE_P(AllTypes, WNObjectType, testing::Range<std::size_t>(0, Layouts().mTypes.size()), TypeName);

// The 97 layouts, 97 ids and 97 names together with the per-type tests mean no type is missing and
// no id or name is registered twice.
TEST(WNObjectLayouts, CoverTheWholeCatalogue)
{
    EXPECT_EQ(Layouts().mGame, "WN");
    EXPECT_EQ(Layouts().mTypes.size(), 97u);
    TypesCollectionWN types;
    EXPECT_EQ(types.GetFactory().IdCount(), 97u);
    EXPECT_EQ(types.GetFactory().NameCount(), 97u);
}

// The named classes the catalogue's odd names map to.
TEST(WNObjectNames, PathTransitionAndBellSongStoneHaveTheirOwnClassNames)
{
    // These two catalogue names differ from their class names. BellSongStone is checked by id as
    // well as by name.
    TypesCollectionWN types;
    EXPECT_NE(dynamic_cast<WNTlvs::Path_Change*>(types.MakeTlvFromString("PathTransition").get()), nullptr);
    EXPECT_NE(dynamic_cast<WNTlvs::Path_BellsongStone*>(types.MakeTlvFromString("BellSongStone").get()), nullptr);
    EXPECT_NE(dynamic_cast<WNTlvs::Path_BellsongStone*>(
                  types.MakeTlvWN(WN::TlvTypes::BellSongStone_54, nullptr, 0).get()),
              nullptr);
}

// Import looks every required animation up in the first game's animation table; a missing row
// would end the process there.
TEST(WNRequiredResources, EveryAnimIdHasAFirstGameRowWithAFile)
{
    // The ASSERTs stop the test at the first missing row or file name. WN::AnimRec must return the
    // same id and file name as the table row.
    TypesCollectionWN types;
    std::size_t checked = 0;
    for (const auto& type : Layouts().mTypes) {
        const auto object = types.MakeTlvFromString(type.mName);
        for (const auto& resource : object->mRequiredResources) {
            SCOPED_TRACE(type.mName + " needs " + std::to_string(static_cast<int>(resource.mAnimId)));
            const auto row = std::find_if(kAnimRecords.begin(), kAnimRecords.end(),
                                          [&](const AnimTableRow& r) { return r.mId == resource.mAnimId; });
            ASSERT_NE(row, kAnimRecords.end());
            ASSERT_NE(row->mFirstGame.mFileName, nullptr);
            EXPECT_STRNE(row->mFirstGame.mFileName, "");
            const AnimRecord record = WN::AnimRec(resource.mAnimId);
            EXPECT_EQ(record.mAnimId, resource.mAnimId);
            ASSERT_NE(record.mFileName, nullptr);
            EXPECT_STREQ(record.mFileName, row->mFirstGame.mFileName);
            ++checked;
        }
    }
    // 80 is the total number of required resources over all types, so adding or removing one
    // changes it.
    EXPECT_EQ(checked, 80u);
}

} // namespace
