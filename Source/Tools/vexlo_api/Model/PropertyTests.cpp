/*
 * Tests PropertyCollection: the binding checks and their order, property descriptions, value
 * writing and reading, the number-truncation rules for each integer width, malformed value objects
 * and enumeration fallbacks. Registry registers two enumerations, and Fields binds one field of
 * every bindable type, so a single object exercises every read and write path. Failures are
 * compared through ThrownBy's string for the exception, and log lines through LogCapture.
 */
#include "vexlo_api/Model/TestObjects.hpp"

#include "TestSupport/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <limits>
#include <string>
#include <vector>

namespace {

// Table rows print as their names in test output.
template <typename Row>
    requires requires(const Row& row) { row.mName; }
// With this overload, gtest prints a table row as its name instead of its bytes. It only applies
// to types that have an mName member.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.mName;
}

using namespace ModelTest;
using Json::Value;

struct Registry : BareCollection {
    Registry()
    {
        // Mood and Tint are registered so that their fields get type names and value names. Lean
        // is left unregistered.
        AddEnum<Mood>("Enum_Mood", {{Mood::eAngry, "Angry"}, {Mood::eCalm, "Calm"}, {Mood::eSleepy, "Sleepy"}});
        AddEnum<Tint>("Enum_Tint", {{Tint::eGreen, "Green"}, {Tint::eRed, "Red"}});
    }
};

// One field of every type a property binds, bound in this order.
struct Fields : PropertyCollection {
    // Every basic field starts at zero, so the malformed-object tests can tell which fields a
    // failed read had already set.
    u8 mByte = 0;
    u16 mUnsigned = 0;
    s16 mSigned = 0;
    s32 mWide = 0;
    u32 mUint32 = 0;
    Mood mMood = Mood::eCalm;
    // Tint starts as eRed, which GoodValues would change to eGreen, so a Tint still at eRed shows
    // it was never read.
    Tint mTint = Tint::eRed;

    // Binding order, from Byte to Tint, is also the order PropertiesFromJson reads in.
    explicit Fields(const TypesCollectionBase& types)
    {
        BindProperty(types, "Byte", mByte);
        BindProperty(types, "Unsigned", mUnsigned);
        BindProperty(types, "Signed", mSigned);
        BindProperty(types, "Wide", mWide);
        BindProperty(types, "Uint32", mUint32);
        BindProperty(types, "Mood", mMood);
        BindProperty(types, "Tint", mTint);
    }
};

// A well-formed value object for Fields.
Value GoodValues()
{
    return Value::parse(R"({"Byte": 1, "Unsigned": 2, "Signed": 3, "Wide": 4, "Uint32": 5,
                            "Mood": "Sleepy", "Tint": "Green"})");
}

// ---------------------------------------------------------------------------------------------
// Binding

struct Unbound : PropertyCollection {
    s16 mFirst = 0;
    s16 mSecond = 0;
    // No type name is registered for Lean, so binding it through the registry is refused.
    Lean mLean = Lean::eUpright; // its enumeration is not registered
};

struct AddPropertyRow {
    const char* mName;
    std::function<void(Unbound&, const TypesCollectionBase&)> mAdd;
    std::string mExpected;
};

class AddPropertyChecks : public ::testing::TestWithParam<AddPropertyRow> {};

TEST_P(AddPropertyChecks, ThrowTheFirstFailureInOrderAndLeaveTheCollectionAsItWas)
{
    const auto& row = GetParam();
    Registry types;
    Unbound collection;
    // mFirst is bound as "Switch ID" first, so that rows can collide with its field or its name.
    collection.AddProperty<s16>("Switch ID", "SInt16", &collection.mFirst, true, nullptr);
    // This snapshot is compared after the failed add to show that nothing changed.
    const Value before = collection.PropertiesToJson();

    EXPECT_EQ(ThrownBy([&] { row.mAdd(collection, types); }), row.mExpected);

    EXPECT_EQ(collection.PropertiesToJson(), before);
    // The refused add must not have bound mSecond.
    EXPECT_EQ(ThrownBy([&] { collection.PropName(&collection.mSecond); }), "PropertyNotFoundException");
    EXPECT_EQ(collection.PropName(&collection.mFirst), "Switch ID");
    // Nothing of the refused property was kept: its name and the second field are still free.
    collection.AddProperty<s16>("Other", "SInt16", &collection.mSecond, true, nullptr);
    EXPECT_EQ(collection.PropName(&collection.mSecond), "Other");
}

// The rows pin the check order. An empty name wins over an empty type name, an empty type name
// wins over an already-bound field and a used name, and an already-bound field wins over a used
// name. BindProperty on the unregistered Lean is expected to get an empty type name from the
// registry.
INSTANTIATE_TEST_SUITE_P(
    Rows, AddPropertyChecks,
    ::testing::Values(
        AddPropertyRow{"EmptyNameAndEmptyTypeName",
                       [](Unbound& c, const TypesCollectionBase&) { c.AddProperty<s16>("", "", &c.mSecond, true, nullptr); },
                       "EmptyPropertyNameException"},
        AddPropertyRow{"EmptyNameOnABoundField",
                       [](Unbound& c, const TypesCollectionBase&) { c.AddProperty<s16>("", "SInt16", &c.mFirst, true, nullptr); },
                       "EmptyPropertyNameException"},
        AddPropertyRow{"EmptyTypeName",
                       [](Unbound& c, const TypesCollectionBase&) { c.AddProperty<s16>("Other", "", &c.mSecond, true, nullptr); },
                       "EmptyTypeNameException"},
        AddPropertyRow{"UnregisteredTypeGivesAnEmptyTypeName",
                       [](Unbound& c, const TypesCollectionBase& t) { c.BindProperty(t, "Lean", c.mLean); },
                       "EmptyTypeNameException"},
        AddPropertyRow{"EmptyTypeNameOnABoundFieldUnderAUsedName",
                       [](Unbound& c, const TypesCollectionBase&) { c.AddProperty<s16>("Switch ID", "", &c.mFirst, true, nullptr); },
                       "EmptyTypeNameException"},
        AddPropertyRow{"SameFieldUnderAnotherName",
                       [](Unbound& c, const TypesCollectionBase&) { c.AddProperty<s16>("Other", "SInt16", &c.mFirst, true, nullptr); },
                       "DuplicatePropertyKeyException"},
        AddPropertyRow{"SameFieldUnderTheSameName",
                       [](Unbound& c, const TypesCollectionBase&) { c.AddProperty<s16>("Switch ID", "SInt16", &c.mFirst, true, nullptr); },
                       "DuplicatePropertyKeyException"},
        AddPropertyRow{"AnotherFieldUnderAUsedName",
                       [](Unbound& c, const TypesCollectionBase&) { c.AddProperty<s16>("Switch ID", "SInt16", &c.mSecond, true, nullptr); },
                       "DuplicatePropertyNameException(Switch ID)"}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(Properties, EveryUseOfAnUnboundFieldThrowsPropertyNotFound)
{
    Registry types;
    Unbound collection;
    Value object = Value::parse(R"({"Lean": "Back"})");
    Context context;
    // Each use looks the field up before doing anything else, so even the enumeration uses fail
    // with PropertyNotFound rather than an enumeration error.
    const std::vector<std::function<void()>> uses = {
        [&] { collection.PropName(&collection.mFirst); },
        [&] { collection.PropType(&collection.mFirst); },
        [&] { collection.ReadBasicType(collection.mFirst, object); },
        [&] { collection.WriteBasicType(collection.mFirst, object); },
        [&] { collection.ReadEnumValue(types, collection.mLean, object, context); },
        [&] { collection.WriteEnumValue(types, object, collection.mLean, context); },
    };
    for (std::size_t i = 0; i < uses.size(); ++i) {
        EXPECT_EQ(ThrownBy(uses[i]), "PropertyNotFoundException") << "use " << i;
    }
    // The failed write must not have inserted or changed any member.
    EXPECT_EQ(object, Value::parse(R"({"Lean": "Back"})"));
}

// ---------------------------------------------------------------------------------------------
// Descriptions

TEST(PropertyDescriptions, ListEveryPropertyInBindingOrder)
{
    Registry types;
    struct Described : PropertyCollection {
        s16 mZeta = 0;
        Mood mMood = Mood::eCalm;
        u8 mAlpha = 0;
        explicit Described(const TypesCollectionBase& types)
        {
            // A string literal lives for the whole program, which satisfies the rule that an
            // identity string must outlive its property.
            BindProperty(types, "Zeta", mZeta, true, "zeta_id");
            BindProperty(types, "Mood", mMood);
            BindProperty(types, "Alpha", mAlpha, false);
        }
    } described(types);

    // The descriptions list properties in binding order, not by name: Zeta, then Mood, then Alpha.
    // Type is the registered type name: "SInt16" for s16 and "Byte" for u8.
    const Value expected = Value::parse(R"([
        {"name": "Zeta", "Type": "SInt16", "Visible": true, "Identity_string": "zeta_id"},
        {"name": "Mood", "Type": "Enum_Mood", "Visible": true},
        {"name": "Alpha", "Type": "Byte", "Visible": false}])");
    const Value description = described.PropertiesToJson();
    EXPECT_EQ(description, expected);
    // Properties bound without an identity string must have no such key at all, not a null value.
    EXPECT_FALSE(description[1].contains("Identity_string"));
    EXPECT_FALSE(description[2].contains("Identity_string"));
}

TEST(PropertyDescriptions, OfAnEmptyCollectionIsAnEmptyArray)
{
    // A collection with no bindings describes itself as an empty array.
    const PropertyCollection empty;
    EXPECT_EQ(empty.PropertiesToJson().dump(), "[]");
}

// ---------------------------------------------------------------------------------------------
// Values

TEST(PropertyValues, AreWrittenAsIntegerNumbersAndValueNames)
{
    Registry types;
    Fields fields(types);
    fields.mByte = 200;
    fields.mUnsigned = 65535;
    fields.mSigned = -5;
    fields.mWide = std::numeric_limits<s32>::min();
    fields.mUint32 = 4294967295u;
    fields.mMood = Mood::eSleepy;
    fields.mTint = Tint::eGreen;

    // Writing must replace the existing "Byte" value and leave the unrelated "Extra" member
    // untouched.
    Value object = Value::parse(R"({"Byte": "replaced", "Extra": 1.5})");
    Context context;
    fields.PropertiesToJson(types, object, context);

    // nlohmann::json keeps object members sorted by key by default, so the dump lists them
    // alphabetically whatever the binding order.
    EXPECT_EQ(object.dump(), R"({"Byte":200,"Extra":1.5,"Mood":"Sleepy","Signed":-5,"Tint":"Green",)"
                             R"("Uint32":4294967295,"Unsigned":65535,"Wide":-2147483648})");
    for (const char* name : {"Byte", "Unsigned", "Signed", "Wide", "Uint32"}) {
        // is_number_integer is true for signed and unsigned JSON integers alike, so this checks
        // that no value was written as a float.
        EXPECT_TRUE(object[name].is_number_integer()) << name;
    }
    // Every value was known to its enumeration, so no fallback was recorded.
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

TEST(PropertyValues, SurviveARoundTripThroughJsonText)
{
    Registry types;
    Fields written(types);
    written.mByte = 200;
    written.mUnsigned = 40000;
    written.mSigned = -5;
    written.mWide = -123456789;
    // 3000000000 is larger than any s32. It survives because u32 reads through a 64-bit
    // intermediate. Likewise, u16 40000 reads through s32.
    written.mUint32 = 3000000000u;
    written.mMood = Mood::eAngry;
    written.mTint = Tint::eGreen;
    Value object = Value::object();
    Context context;
    written.PropertiesToJson(types, object, context);

    Fields read(types);
    // The values are dumped to text and parsed again, so numbers reach the reader as the parser
    // produces them.
    read.PropertiesFromJson(types, Value::parse(object.dump()), context);
    EXPECT_EQ(read.mByte, 200);
    EXPECT_EQ(read.mUnsigned, 40000);
    EXPECT_EQ(read.mSigned, -5);
    EXPECT_EQ(read.mWide, -123456789);
    EXPECT_EQ(read.mUint32, 3000000000u);
    EXPECT_EQ(read.mMood, Mood::eAngry);
    EXPECT_EQ(read.mTint, Tint::eGreen);
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

// ---------------------------------------------------------------------------------------------
// The number rules: truncate toward zero into the intermediate width (the width's lowest value
// when it does not fit), then keep the low bits the field holds. Run under UBSan with
// float-cast-overflow: no conversion here may be undefined.

enum class Field { eByte, eUInt16, eSInt16, eSInt32, eUint32 };

struct NumberRow {
    const char* mName;
    Field mField;
    Value mNumber;
    long long mStored;
};

class NumberRules : public ::testing::TestWithParam<NumberRow> {};

TEST_P(NumberRules, StoreTheTruncatedLowBits)
{
    const auto& row = GetParam();
    Registry types;
    Fields fields(types);
    // The fields are preset to a nonzero pattern, so a row that stored nothing cannot pass by
    // matching a zero.
    fields.mByte = 0x5A;
    fields.mUnsigned = 0x5A5A;
    fields.mSigned = 0x5A5A;
    fields.mWide = 0x5A5A5A5A;
    fields.mUint32 = 0x5A5A5A5A;
    long long stored = 0;
    // Builds a one-member object keyed by the field's bound name, so only that field is read.
    const auto read = [&](auto& field) {
        const Value object = {{fields.PropName(&field), row.mNumber}};
        fields.ReadBasicType(field, object);
        // Widening to long long lets one comparison cover every field type.
        stored = static_cast<long long>(field);
    };
    switch (row.mField) {
    case Field::eByte: read(fields.mByte); break;
    case Field::eUInt16: read(fields.mUnsigned); break;
    case Field::eSInt16: read(fields.mSigned); break;
    case Field::eSInt32: read(fields.mWide); break;
    case Field::eUint32: read(fields.mUint32); break;
    }
    EXPECT_EQ(stored, row.mStored) << row.mNumber.dump();
}

// Worked rows: Byte 300 fits s16, and its low 8 bits give 300 - 256 = 44. Byte 32768 does not fit
// s16, becomes -32768, and its low byte is 0. UInt16 70000 fits s32 and keeps 70000 - 65536 =
// 4464. UInt16 -2147483647 fits s32 as 0x80000001, whose low 16 bits are 1.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
constexpr unsigned long long kU64Max = std::numeric_limits<unsigned long long>::max();
// SInt32 4294967296 does not fit s32, so it becomes the lowest s32 rather than its low bits.
// Uint32 2^63 as a double fails the s64 upper comparison, becomes the lowest s64, and its low 32
// bits are 0.
constexpr long long kS64Min = std::numeric_limits<long long>::min();

// Value(300) is a signed JSON integer, Value(300u) an unsigned one (as the parser reads "300"),
// Value(300.0) a floating-point number: each kind takes its own path.
INSTANTIATE_TEST_SUITE_P(
    Rows, NumberRules,
    ::testing::Values(
        NumberRow{"SInt16_2_9", Field::eSInt16, Value(2.9), 2},
        NumberRow{"SInt16_Minus2_9", Field::eSInt16, Value(-2.9), -2},
        NumberRow{"SInt16_Minus5", Field::eSInt16, Value(-5), -5},
        NumberRow{"SInt16_MinusZero", Field::eSInt16, Value(-0.0), 0},
        NumberRow{"SInt16_40000", Field::eSInt16, Value(40000u), -32768},
        NumberRow{"SInt16_40000Float", Field::eSInt16, Value(40000.0), -32768},
        NumberRow{"SInt16_32767_9", Field::eSInt16, Value(32767.9), 32767},
        NumberRow{"SInt16_32768", Field::eSInt16, Value(32768), -32768},
        NumberRow{"SInt16_Minus32768_5", Field::eSInt16, Value(-32768.5), -32768},
        NumberRow{"SInt16_Minus32769", Field::eSInt16, Value(-32769), -32768},
        NumberRow{"SInt16_NaN", Field::eSInt16, Value(kNaN), -32768},
        NumberRow{"SInt16_Infinity", Field::eSInt16, Value(kInf), -32768},
        NumberRow{"SInt16_MinusInfinity", Field::eSInt16, Value(-kInf), -32768},
        NumberRow{"SInt16_1e300", Field::eSInt16, Value(1e300), -32768},
        NumberRow{"SInt16_1e20", Field::eSInt16, Value(1e20), -32768},
        NumberRow{"SInt16_UInt64Max", Field::eSInt16, Value(kU64Max), -32768},
        NumberRow{"SInt16_Int64Lowest", Field::eSInt16, Value(kS64Min), -32768},

        NumberRow{"SInt32_Highest", Field::eSInt32, Value(2147483647), 2147483647},
        NumberRow{"SInt32_2147483647_9", Field::eSInt32, Value(2147483647.9), 2147483647},
        NumberRow{"SInt32_2147483648", Field::eSInt32, Value(2147483648u), -2147483648LL},
        NumberRow{"SInt32_Minus2147483648_9", Field::eSInt32, Value(-2147483648.9), -2147483648LL},
        NumberRow{"SInt32_Minus2147483649", Field::eSInt32, Value(-2147483649LL), -2147483648LL},
        NumberRow{"SInt32_4294967296IsNotCut", Field::eSInt32, Value(4294967296LL), -2147483648LL},
        NumberRow{"SInt32_3e9", Field::eSInt32, Value(3e9), -2147483648LL},
        NumberRow{"SInt32_1e20", Field::eSInt32, Value(1e20), -2147483648LL},
        NumberRow{"SInt32_NaN", Field::eSInt32, Value(kNaN), -2147483648LL},
        NumberRow{"SInt32_UInt64Max", Field::eSInt32, Value(kU64Max), -2147483648LL},

        NumberRow{"Byte_300", Field::eByte, Value(300), 44},
        NumberRow{"Byte_300Unsigned", Field::eByte, Value(300u), 44},
        NumberRow{"Byte_300Float", Field::eByte, Value(300.0), 44},
        NumberRow{"Byte_Minus1", Field::eByte, Value(-1), 255},
        NumberRow{"Byte_200", Field::eByte, Value(200), 200},
        NumberRow{"Byte_255_9", Field::eByte, Value(255.9), 255},
        NumberRow{"Byte_Minus2_9", Field::eByte, Value(-2.9), 254},
        NumberRow{"Byte_256", Field::eByte, Value(256), 0},
        NumberRow{"Byte_32767", Field::eByte, Value(32767), 255},
        NumberRow{"Byte_32768", Field::eByte, Value(32768), 0},
        NumberRow{"Byte_40000", Field::eByte, Value(40000), 0},
        NumberRow{"Byte_1e300", Field::eByte, Value(1e300), 0},
        NumberRow{"Byte_1e20", Field::eByte, Value(1e20), 0},
        NumberRow{"Byte_NaN", Field::eByte, Value(kNaN), 0},
        NumberRow{"Byte_UInt64Max", Field::eByte, Value(kU64Max), 0},

        NumberRow{"UInt16_70000", Field::eUInt16, Value(70000), 4464},
        NumberRow{"UInt16_70000_7", Field::eUInt16, Value(70000.7), 4464},
        NumberRow{"UInt16_Minus1", Field::eUInt16, Value(-1), 65535},
        NumberRow{"UInt16_Minus1_5", Field::eUInt16, Value(-1.5), 65535},
        NumberRow{"UInt16_65535", Field::eUInt16, Value(65535u), 65535},
        NumberRow{"UInt16_65536", Field::eUInt16, Value(65536), 0},
        NumberRow{"UInt16_2147483647", Field::eUInt16, Value(2147483647), 65535},
        NumberRow{"UInt16_Minus2147483647KeepsLowBits", Field::eUInt16, Value(-2147483647), 1},
        NumberRow{"UInt16_2147483648", Field::eUInt16, Value(2147483648LL), 0},
        NumberRow{"UInt16_3e9", Field::eUInt16, Value(3e9), 0},
        NumberRow{"UInt16_1e20", Field::eUInt16, Value(1e20), 0},
        NumberRow{"UInt16_NaN", Field::eUInt16, Value(kNaN), 0},
        NumberRow{"UInt16_UInt64Max", Field::eUInt16, Value(kU64Max), 0},

        // "Uint32" reads through a 64-bit intermediate and keeps the low 32 bits.
        NumberRow{"Uint32_Highest", Field::eUint32, Value(4294967295u), 4294967295LL},
        NumberRow{"Uint32_Minus1", Field::eUint32, Value(-1), 4294967295LL},
        NumberRow{"Uint32_4294967296", Field::eUint32, Value(4294967296LL), 0},
        NumberRow{"Uint32_4294967297Float", Field::eUint32, Value(4294967297.0), 1},
        NumberRow{"Uint32_2_9", Field::eUint32, Value(2.9), 2},
        NumberRow{"Uint32_Int64Highest", Field::eUint32, Value(std::numeric_limits<long long>::max()), 4294967295LL},
        NumberRow{"Uint32_JustPastInt64", Field::eUint32, Value(9223372036854775808ULL), 0},
        NumberRow{"Uint32_UInt64Max", Field::eUint32, Value(kU64Max), 0},
        NumberRow{"Uint32_9_2e18Float", Field::eUint32, Value(9.2e18), 2643984384LL},
        NumberRow{"Uint32_2Pow63Float", Field::eUint32, Value(9223372036854775808.0), 0},
        NumberRow{"Uint32_1e20", Field::eUint32, Value(1e20), 0},
        NumberRow{"Uint32_NaN", Field::eUint32, Value(kNaN), 0}),
    [](const auto& info) { return std::string(info.param.mName); });

// ---------------------------------------------------------------------------------------------
// Malformed value objects

struct MalformedRow {
    const char* mName;
    // Each spoil function receives a fresh GoodValues() object to change.
    std::function<void(Value&)> mSpoil; // applied to GoodValues()
    std::string mExpected;
    // The exact log lines the read must emit, with an empty vector meaning none.
    std::vector<std::string> mLog;
    // True for the enumeration rows, because Mood is bound after every basic field.
    bool mBasicFieldsRead; // the failure comes after every basic field was read
};

class MalformedPropertyValues : public ::testing::TestWithParam<MalformedRow> {};

TEST_P(MalformedPropertyValues, EndInALibraryExceptionAfterTheFieldsBeforeIt)
{
    const auto& row = GetParam();
    Registry types;
    Fields fields(types);
    Value object = GoodValues();
    row.mSpoil(object);
    Context context;
    // Collects log messages for the comparison below.
    TestSupport::LogCapture log;
    // ThrownBy fails the test on an exception of the JSON library.
    EXPECT_EQ(ThrownBy([&] { fields.PropertiesFromJson(types, object, context); }), row.mExpected);
    // Only an enumeration failure logs. Basic-field failures throw without logging.
    EXPECT_EQ(log.Messages(), row.mLog);

    // Properties are read in binding order; the read stops at the failure.
    EXPECT_EQ(fields.mByte, row.mBasicFieldsRead ? 1 : 0);
    // Byte is the first basic field bound and Uint32 the last, so together they show whether every
    // basic field was read before the failure.
    EXPECT_EQ(fields.mUint32, row.mBasicFieldsRead ? 5u : 0u);
    // Tint is bound after Mood, so no row reaches it, and it keeps its initial eRed.
    EXPECT_EQ(fields.mTint, Tint::eRed);
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

// The lookup is case-sensitive, so "byte" does not stand in for "Byte". A value that is not an
// object has no members, so the read fails on the first bound property, Byte. Any non-string Mood
// logs "Missing json property" even when the member is present.
INSTANTIATE_TEST_SUITE_P(
    Rows, MalformedPropertyValues,
    ::testing::Values(
        MalformedRow{"MissingNumber", [](Value& v) { v.erase("Byte"); }, "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"StringForNumber", [](Value& v) { v["Byte"] = "1"; }, "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"BoolForNumber", [](Value& v) { v["Byte"] = true; }, "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"NullForNumber", [](Value& v) { v["Byte"] = nullptr; }, "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"ArrayForNumber", [](Value& v) { v["Byte"] = Value::array({1}); },
                     "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"ObjectForNumber", [](Value& v) { v["Byte"] = Value::object(); },
                     "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"NumberNamedInAnotherCase", [](Value& v) { v.erase("Byte"); v["byte"] = 1; },
                     "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"ArrayInsteadOfObject", [](Value& v) { v = Value::array({1, 2}); },
                     "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"NullInsteadOfObject", [](Value& v) { v = nullptr; }, "JsonKeyNotFoundException(Byte)", {}, false},
        MalformedRow{"NumberForEnumeration", [](Value& v) { v["Mood"] = 2; }, "UnknownEnumTypeException(Enum_Mood, Mood)",
                     {" [E] Missing json property Mood"}, true},
        MalformedRow{"MissingEnumeration", [](Value& v) { v.erase("Mood"); }, "UnknownEnumTypeException(Enum_Mood, Mood)",
                     {" [E] Missing json property Mood"}, true},
        MalformedRow{"NullForEnumeration", [](Value& v) { v["Mood"] = nullptr; },
                     "UnknownEnumTypeException(Enum_Mood, Mood)", {" [E] Missing json property Mood"}, true},
        MalformedRow{"ArrayForEnumeration", [](Value& v) { v["Mood"] = Value::array({"Calm"}); },
                     "UnknownEnumTypeException(Enum_Mood, Mood)", {" [E] Missing json property Mood"}, true}),
    [](const auto& info) { return std::string(info.param.mName); });

// ---------------------------------------------------------------------------------------------
// Enumeration values that the enumeration does not hold, and enumerations that are not registered

TEST(EnumerationProperties, UnknownNameReadsTheFallbackAndRecordsIt)
{
    Registry types;
    Fields fields(types);
    Value object = GoodValues();
    // Neither name belongs to its enumeration, so each read takes that enumeration's fallback
    // value and records the miss without logging.
    object["Mood"] = "Grumpy";
    object["Tint"] = "Blue";
    Context context;
    TestSupport::LogCapture log;
    fields.PropertiesFromJson(types, object, context);
    EXPECT_EQ(fields.mMood, Mood::eAngry);
    EXPECT_EQ(fields.mTint, Tint::eGreen);
    // Each record holds the enumeration's type name, the unknown name and the fallback name that
    // was read.
    const std::vector<Context::UnknownEnumValueRecord> expected = {{"Enum_Mood", "Grumpy", "Angry"},
                                                                   {"Enum_Tint", "Blue", "Green"}};
    EXPECT_EQ(context.mUnknownEnumValues, expected);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(EnumerationProperties, UnknownValueWritesTheFallbackNameAndRecordsTheNumbers)
{
    Registry types;
    Fields fields(types);
    // Both numbers lie outside their enumerations, so each write emits the fallback name and
    // records the number.
    fields.mMood = static_cast<Mood>(-7);
    fields.mTint = static_cast<Tint>(200);
    Value object = Value::object();
    Context context;
    fields.PropertiesToJson(types, object, context);
    EXPECT_EQ(object["Mood"], "Angry");
    EXPECT_EQ(object["Tint"], "Green");
    // For writes, each record holds the numbers as strings: the unknown value, then the value of
    // the fallback that was written.
    const std::vector<Context::UnknownEnumValueRecord> expected = {{"Enum_Mood", "-7", "1"},
                                                                   {"Enum_Tint", "200", "2"}};
    EXPECT_EQ(context.mUnknownEnumValues, expected);
}

TEST(EnumerationProperties, AnEnumerationThatIsNotRegisteredCannotBeReadOrWritten)
{
    Registry types;
    Unbound collection;
    // AddProperty takes the type name directly, so Lean can be bound even though its enumeration
    // is not registered.
    collection.AddProperty<Lean>("Lean", "Enum_Lean", &collection.mLean, true, nullptr);
    Context context;
    Value object = Value::object();
    // Writing needs the registered enumeration and throws with empty names before anything is
    // written, so object stays empty.
    EXPECT_EQ(ThrownBy([&] { collection.PropertiesToJson(types, object, context); }),
              "UnknownEnumTypeException(, )");
    EXPECT_EQ(object, Value::object());
    // Reading fails with the type name given at binding and the value name from the document. The
    // field keeps its earlier value, and no fallback is recorded.
    EXPECT_EQ(ThrownBy([&] { collection.PropertiesFromJson(types, Value::parse(R"({"Lean": "Back"})"), context); }),
              "UnknownEnumTypeException(Enum_Lean, Back)");
    EXPECT_EQ(collection.mLean, Lean::eUpright);
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

} // namespace
