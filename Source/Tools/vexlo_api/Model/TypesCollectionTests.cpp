/*
 * Tests the type registry through two fixtures. BareCollection holds what the base constructor
 * seeds, and EnumRegistry adds four enumerations whose first pairs serve as fallbacks.
 * Table-driven suites cover lookup by native type and by name, JSON descriptions, duplicate
 * registration, conversion in both directions with its Context records, and lookup errors.
 * Duplicate pairs end the process, so those cases run as death tests: a child process echoes log
 * lines and the fatal hook's text to standard error for EXPECT_EXIT to match. Exceptions are
 * compared as the strings ThrownBy gives.
 */
#include "vexlo_api/Model/TestObjects.hpp"

#include "vexlo_api/Core/Fatal.hpp"

#include "TestSupport/LogCapture.hpp"

#include <easylogging++.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace {

// Table rows print as their names in test output.
template <typename Row>
    requires requires(const Row& row) { row.mName; }
// Googletest finds PrintTo by argument-dependent lookup, so defining it beside the row structs
// makes failures print a row's mName instead of raw bytes. The requires clause limits it to types
// that have mName.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.mName;
}

using namespace ModelTest;
using Json::Value;

// A registry holding one enumeration of every underlying width, each registered with a first pair
// that is neither the lowest value nor the first name in alphabetical order.
struct EnumRegistry : BareCollection {
    EnumRegistry()
    {
        // The first pairs make the fallbacks Angry (value 1), Green (value 2), Upright (value 0)
        // and Half. The conversion rows below depend on exactly this order.
        AddEnum<Mood>("Enum_Mood", {{Mood::eAngry, "Angry"}, {Mood::eCalm, "Calm"}, {Mood::eSleepy, "Sleepy"}});
        AddEnum<Tint>("Enum_Tint", {{Tint::eGreen, "Green"}, {Tint::eRed, "Red"}});
        AddEnum<Lean>("Enum_Lean", {{Lean::eUpright, "Upright"}, {Lean::eBack, "Back"}});
        AddEnum<Scale_int>("Enum_Scale_int", {{Scale_int::eHalf, "Half"}, {Scale_int::eFull, "Full"}});
    }
};

// Gives the names in description order, so tests can check ordering without spelling out every
// field.
std::vector<std::string> Names(const Value& descriptions)
{
    std::vector<std::string> names;
    for (const auto& description : descriptions) {
        names.push_back(description.at("name").get<std::string>());
    }
    return names;
}

// ---------------------------------------------------------------------------------------------
// Basic types

TEST(BasicTypes, NewRegistryDescribesTheFiveInOrderWithIntegerBounds)
{
    BareCollection types;
    const Value expected = Value::parse(R"([
        {"name": "Byte", "min_value": 0, "max_value": 255},
        {"name": "UInt16", "min_value": 0, "max_value": 65535},
        {"name": "SInt16", "min_value": -32768, "max_value": 32767},
        {"name": "Uint32", "min_value": 0, "max_value": 4294967295},
        {"name": "SInt32", "min_value": -2147483648, "max_value": 2147483647}])");
    // The parsed expectation is compared structurally. The dump comparison below then fixes the
    // exact serialized text.
    const Value described = types.BasicTypesToJson();
    EXPECT_EQ(described, expected);
    for (const auto& type : described) {
        // Bounds are pushed as s64, so they must come out as JSON integers rather than floating
        // point numbers.
        EXPECT_TRUE(type.at("min_value").is_number_integer()) << type.dump();
        EXPECT_TRUE(type.at("max_value").is_number_integer()) << type.dump();
    }
    // Keys come out as max_value, min_value, name whatever order ToJson inserts them in. The text
    // also shows 4294967295 and -2147483648 kept as written.
    EXPECT_EQ(described.dump(),
              R"([{"max_value":255,"min_value":0,"name":"Byte"},)"
              R"({"max_value":65535,"min_value":0,"name":"UInt16"},)"
              R"({"max_value":32767,"min_value":-32768,"name":"SInt16"},)"
              R"({"max_value":4294967295,"min_value":0,"name":"Uint32"},)"
              R"({"max_value":2147483647,"min_value":-2147483648,"name":"SInt32"}])");
    // A fresh collection registers no enumeration, so the enumeration list is an empty array.
    EXPECT_EQ(types.EnumsToJson().dump(), "[]");
}

struct TypeNameRow {
    const char* mName;
    std::type_index mType;
    std::string mExpected; // "" when the type is not registered
    // Checked against IsBasicType only for rows whose type is registered.
    bool mBasic;
};

class TypeNames : public ::testing::TestWithParam<TypeNameRow> {};

TEST_P(TypeNames, NameTheRegisteredTypesOnly)
{
    const auto& row = GetParam();
    EnumRegistry types;
    EXPECT_EQ(types.TypeName(row.mType), row.mExpected);
    const ITypeBase* byIndex = types.FindByTypeIndex(row.mType);
    // For an unregistered type, TypeName gives the empty name and the index lookup gives null.
    if (row.mExpected.empty()) {
        EXPECT_EQ(byIndex, nullptr);
        return;
    }
    ASSERT_NE(byIndex, nullptr);
    // The name lookup and the type-index lookup must reach the same object.
    EXPECT_EQ(types.FindByTypeName(row.mExpected), byIndex);
    EXPECT_EQ(byIndex->TypeIndex(), row.mType);
    EXPECT_EQ(byIndex->IsBasicType(), row.mBasic);
}

// The first six rows are the five seeded basic types and one enumeration. The last three are
// native types the fixture never registers: s8, long and Choice_short.
INSTANTIATE_TEST_SUITE_P(Rows, TypeNames,
                         ::testing::Values(TypeNameRow{"Byte", typeid(u8), "Byte", true},
                                           TypeNameRow{"UInt16", typeid(u16), "UInt16", true},
                                           TypeNameRow{"SInt16", typeid(s16), "SInt16", true},
                                           TypeNameRow{"Uint32", typeid(u32), "Uint32", true},
                                           TypeNameRow{"SInt32", typeid(s32), "SInt32", true},
                                           TypeNameRow{"Enumeration", typeid(Tint), "Enum_Tint", false},
                                           TypeNameRow{"SignedByteIsNotRegistered", typeid(s8), "", false},
                                           TypeNameRow{"LongIsNotRegistered", typeid(long), "", false},
                                           TypeNameRow{"EnumNotRegistered", typeid(Choice_short), "", false}),
                         [](const auto& info) { return std::string(info.param.mName); });

TEST(BasicTypes, AddingARegisteredNativeTypeAgainReturnsNullAndChangesNothing)
{
    BareCollection types;
    const Value before = types.BasicTypesToJson();
    // AddBasicType checks only the native type, so a new name for u8 and the seeded name for s32
    // are both refused. The bounds passed are ignored.
    EXPECT_EQ(types.AddBasicType<u8>("Octet", 0, 255), nullptr);
    EXPECT_EQ(types.AddBasicType<s32>("SInt32", 0, 1), nullptr);
    EXPECT_EQ(types.BasicTypesToJson(), before);
    EXPECT_EQ(types.FindByTypeName("Octet"), nullptr);
    EXPECT_EQ(types.TypeName(typeid(u8)), "Byte");

    // A native type not yet registered is appended after the five.
    const auto* added = types.AddBasicType<s8>("SByte", -128, 127);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(types.TypeName(typeid(s8)), "SByte");
    // A newly accepted type is appended after the five seeded ones.
    EXPECT_EQ(Names(types.BasicTypesToJson()),
              (std::vector<std::string>{"Byte", "UInt16", "SInt16", "Uint32", "SInt32", "SByte"}));
}

// ---------------------------------------------------------------------------------------------
// Enumerations: registration

TEST(Enumerations, AreDescribedInRegistrationOrderWithTheirValuesInRegistrationOrder)
{
    EnumRegistry types;
    const Value expected = Value::parse(R"([
        {"name": "Enum_Mood", "values": ["Angry", "Calm", "Sleepy"]},
        {"name": "Enum_Tint", "values": ["Green", "Red"]},
        {"name": "Enum_Lean", "values": ["Upright", "Back"]},
        {"name": "Enum_Scale_int", "values": ["Half", "Full"]}])");
    // Values follow registration order, not value or name order. For example, Lean lists Upright
    // (0) before Back (-3).
    EXPECT_EQ(types.EnumsToJson(), expected);
    EXPECT_EQ(types.BasicTypesToJson().size(), 5u); // enumerations are not basic types
}

TEST(Enumerations, RegisteringTheSameNativeTypeAgainThrowsWithTheSecondName)
{
    // The duplicate check is by native type alone, so both the same name and a new name throw, and
    // each exception carries the second name.
    for (const std::string secondName : {"Enum_Mood", "Enum_Temper"}) {
        SCOPED_TRACE(secondName);
        EnumRegistry types;
        const Value before = types.EnumsToJson();
        TestSupport::LogCapture log;
        EXPECT_EQ(ThrownBy([&] { types.AddEnum<Mood>(secondName, {{Mood::eCalm, "Quiet"}}); }),
                  "DuplicateEnumNameException(" + secondName + ")");
        // The capture formats a line as a space, the bracketed level letter, a space, then the
        // message.
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{" [E] " + secondName + " exists more than once "}));
        // The throw comes before any pair is added or anything is registered, so descriptions and
        // Mood's name stay as they were.
        EXPECT_EQ(types.EnumsToJson(), before);
        EXPECT_EQ(types.TypeName(typeid(Mood)), "Enum_Mood");
    }
}

TEST(Enumerations, AnotherNativeTypeUnderAUsedNameIsAcceptedAndTheNameLeadsToIt)
{
    BareCollection types;
    types.AddEnum<Mood>("Enum_Shared", {{Mood::eCalm, "Calm"}});
    TestSupport::LogCapture log;
    // Names are not checked for duplicates, so this registers silently.
    const auto* tint = types.AddEnum<Tint>("Enum_Shared", {{Tint::eRed, "Red"}});
    EXPECT_TRUE(log.Messages().empty());
    // The name map's entry for Enum_Shared was replaced by the Tint object.
    EXPECT_EQ(types.FindByTypeName("Enum_Shared"), tint);
    // Each type-index entry still points to its own object, so both native types report the shared
    // name.
    EXPECT_EQ(types.TypeName(typeid(Mood)), "Enum_Shared");
    EXPECT_EQ(types.TypeName(typeid(Tint)), "Enum_Shared");
    // Both objects remain in the owned list, so both are described.
    EXPECT_EQ(types.EnumsToJson(), Value::parse(R"([{"name": "Enum_Shared", "values": ["Calm"]},
                                                   {"name": "Enum_Shared", "values": ["Red"]}])"));
    // The name now leads to the later enumeration, so it no longer names Mood.
    Context context;
    // The name now reaches the Tint object, whose type index differs from Mood's, so the lookup
    // throws before any conversion.
    EXPECT_EQ(ThrownBy([&] { types.EnumValueFromString<Mood>("Enum_Shared", "Calm", context); }),
              "UnknownEnumTypeException(Enum_Shared, Calm)");
    EXPECT_EQ(types.EnumValueFromString<Tint>("Enum_Shared", "Red", context), Tint::eRed);
}

// The fatal registration paths write their line to the logger's standard output and then go
// through the fatal hook; the death tests below read the child's standard error, so the child
// echoes every log message there and installs a hook that echoes the message it is given.
class EchoLogToStderr : public el::LogDispatchCallback {
protected:
    // Writes each dispatched log message unchanged and flushes, so it reaches standard error
    // before the process dies.
    void handle(const el::LogDispatchData* data) override
    {
        std::fprintf(stderr, "%s", data->logMessage()->message().c_str());
        std::fflush(stderr);
    }
};

void EchoFatalMessage(const char* message)
{
    // The prefix marks where the hook's copy of the message begins in the death test's expected
    // output.
    std::fprintf(stderr, "fatal hook: %s", message);
    std::fflush(stderr);
}

void RegisterWithEcho(const std::function<void(BareCollection&)>& registration)
{
    // Runs inside the death test's child, so the callback and hook affect only that process.
    el::Helpers::installLogDispatchCallback<EchoLogToStderr>("ModelTestEchoLogToStderr");
    // The test still expects death by SIGABRT after this hook returns.
    VexloAPI::SetZentorFatalCallBack(&EchoFatalMessage);
    BareCollection types;
    registration(types);
}

struct DuplicatePairRow {
    const char* mName;
    std::function<void(BareCollection&)> mRegistration;
    const char* mTag;     // the log line's level letter
    const char* mMessage; // a regular expression over the log line's message and the hook's text
};

class EnumerationDuplicatePair : public ::testing::TestWithParam<DuplicatePairRow> {};

TEST_P(EnumerationDuplicatePair, EndsTheProcessThroughTheFatalHookAfterItsLogLine)
{
    const auto& row = GetParam();
    // Matches the log line followed by the hook's echo of the same message. Brackets are escaped
    // because the pattern is a regular expression. Each message ends in a newline, so the two
    // outputs follow each other directly.
    const std::string expected =
        std::string(" \\[") + row.mTag + "\\] " + row.mMessage + "fatal hook: " + row.mMessage;
    // Add writes its log line, then calls the fatal hook.
    EXPECT_EXIT(RegisterWithEcho(row.mRegistration), ::testing::KilledBySignal(SIGABRT), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnumerationDuplicatePair,
    ::testing::Values(
        DuplicatePairRow{"ValueTwice",
                         [](BareCollection& t) {
                             // The value is a short, so it prints as the number 1.
                             t.AddEnum<Mood>("Enum_Mood", {{Mood::eAngry, "Angry"}, {Mood::eAngry, "Cross"}});
                         },
                         "E", "Enum with value '1' already present \\('Angry'\\), could not insert 'Cross'\n"},
        // 8-bit values are written as the character with that code: 65 is 'A'.
        DuplicatePairRow{"ByteValueTwiceIsWrittenAsACharacter",
                         [](BareCollection& t) {
                             t.AddEnum<Tint>("Enum_Tint", {{Tint{65}, "Red"}, {Tint{65}, "Crimson"}});
                         },
                         "E", "Enum with value 'A' already present \\('Red'\\), could not insert 'Crimson'\n"},
        DuplicatePairRow{"NameTwiceIsAnInfoLine",
                         [](BareCollection& t) {
                             // A repeated name is logged at info level, and the two values print
                             // as numbers.
                             t.AddEnum<Mood>("Enum_Mood", {{Mood::eAngry, "Angry"}, {Mood::eSleepy, "Angry"}});
                         },
                         "I", "Enum with name 'Angry' already present \\('1'\\), could not insert '2'\n"},
        DuplicatePairRow{"SignedByteNameTwice",
                         [](BareCollection& t) {
                             // The values are signed char, so like Tint they print as characters.
                             t.AddEnum<Lean>("Enum_Lean", {{Lean{66}, "Back"}, {Lean{67}, "Back"}});
                         },
                         "I", "Enum with name 'Back' already present \\('B'\\), could not insert 'C'\n"}),
    [](const auto& info) { return std::string(info.param.mName); });

// ---------------------------------------------------------------------------------------------
// Enumerations: values to names and back

using ValueToStringFn = std::string (*)(const TypesCollectionBase&, long long, Context&);

template <typename E>
std::string NameOf(const TypesCollectionBase& types, long long value, Context& context)
{
    const EnumType<E>* type = types.FindEnum<E>();
    EXPECT_NE(type, nullptr);
    // The row's long long is narrowed to the enumeration's underlying type, so one function
    // pointer type serves every width. A null FindEnum fails the test and gives an empty string.
    return type ? type->ValueToString(static_cast<std::underlying_type_t<E>>(value), context) : "";
}

struct ValueToStringRow {
    const char* mName;
    ValueToStringFn mCall;
    long long mValue;
    std::string mExpected;
    std::optional<Context::UnknownEnumValueRecord> mRecord;
};

class EnumValueToString : public ::testing::TestWithParam<ValueToStringRow> {};

TEST_P(EnumValueToString, GivesTheNameOrTheFirstRegisteredPairWithARecord)
{
    const auto& row = GetParam();
    EnumRegistry types;
    Context context;
    // A known value leaves the context empty. An unknown one adds exactly one record.
    EXPECT_EQ(row.mCall(types, row.mValue, context), row.mExpected);
    std::vector<Context::UnknownEnumValueRecord> expectedRecords;
    if (row.mRecord) {
        expectedRecords.push_back(*row.mRecord);
    }
    EXPECT_EQ(context.mUnknownEnumValues, expectedRecords);
}

// A record holds the enumeration name, the unknown value as text, and the fallback's value as
// text. The value is widened to long long, so 255 in an unsigned char stays 255 while -1 in a
// signed char stays -1. Mood's 7 falls back to Angry, recorded as 1. Tint's 255 falls back to
// Green, recorded as 2. Lean's -1 falls back to Upright, recorded as 0. The int case carries
// -2147483648 through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnumValueToString,
    ::testing::Values(
        ValueToStringRow{"Registered", &NameOf<Mood>, 2, "Sleepy", std::nullopt},
        ValueToStringRow{"RegisteredByte", &NameOf<Tint>, 1, "Red", std::nullopt},
        ValueToStringRow{"RegisteredNegativeSignedByte", &NameOf<Lean>, -3, "Back", std::nullopt},
        ValueToStringRow{"UnknownShort", &NameOf<Mood>, 7, "Angry", {{"Enum_Mood", "7", "1"}}},
        ValueToStringRow{"UnknownNegativeShort", &NameOf<Mood>, -32768, "Angry", {{"Enum_Mood", "-32768", "1"}}},
        ValueToStringRow{"UnknownByteIsZeroExtended", &NameOf<Tint>, 255, "Green", {{"Enum_Tint", "255", "2"}}},
        ValueToStringRow{"UnknownSignedByteIsSignExtended", &NameOf<Lean>, -1, "Upright", {{"Enum_Lean", "-1", "0"}}},
        ValueToStringRow{"UnknownInt", &NameOf<Scale_int>, -2147483648LL, "Half",
                         {{"Enum_Scale_int", "-2147483648", "1"}}}),
    [](const auto& info) { return std::string(info.param.mName); });

struct ValueFromStringRow {
    const char* mName;
    std::string mValueName;
    Mood mExpected;
    std::optional<Context::UnknownEnumValueRecord> mRecord;
};

class EnumValueFromString : public ::testing::TestWithParam<ValueFromStringRow> {};

TEST_P(EnumValueFromString, GivesTheValueOrTheFirstRegisteredPairWithARecord)
{
    const auto& row = GetParam();
    EnumRegistry types;
    Context context;
    // Enum_Mood is registered as Mood, so the type check passes and only the value name decides
    // the outcome.
    EXPECT_EQ(types.EnumValueFromString<Mood>("Enum_Mood", row.mValueName, context), row.mExpected);
    std::vector<Context::UnknownEnumValueRecord> expectedRecords;
    if (row.mRecord) {
        expectedRecords.push_back(*row.mRecord);
    }
    EXPECT_EQ(context.mUnknownEnumValues, expectedRecords);
}

// Here a record holds the missing name and the fallback's name. Matching is exact, so "calm"
// misses and falls back. Asking for Angry itself returns it without a record.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnumValueFromString,
    ::testing::Values(ValueFromStringRow{"Registered", "Sleepy", Mood::eSleepy, std::nullopt},
                      ValueFromStringRow{"RegisteredFallbackItself", "Angry", Mood::eAngry, std::nullopt},
                      ValueFromStringRow{"Unknown", "Grumpy", Mood::eAngry, {{"Enum_Mood", "Grumpy", "Angry"}}},
                      ValueFromStringRow{"NamesAreCaseSensitive", "calm", Mood::eAngry, {{"Enum_Mood", "calm", "Angry"}}},
                      ValueFromStringRow{"Empty", "", Mood::eAngry, {{"Enum_Mood", "", "Angry"}}}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(EnumValueFromString, FallbackOfAByteEnumerationIsItsFirstRegisteredPair)
{
    EnumRegistry types;
    Context context;
    EXPECT_EQ(types.EnumValueFromString<Tint>("Enum_Tint", "Blue", context), Tint::eGreen);
    EXPECT_EQ(types.EnumValueFromString<Lean>("Enum_Lean", "Forward", context), Lean::eUpright);
    // Records accumulate in the shared context in call order.
    const std::vector<Context::UnknownEnumValueRecord> expected = {{"Enum_Tint", "Blue", "Green"},
                                                                   {"Enum_Lean", "Forward", "Upright"}};
    EXPECT_EQ(context.mUnknownEnumValues, expected);
}

struct EnumLookupErrorRow {
    const char* mName;
    std::function<void(const TypesCollectionBase&, Context&)> mCall;
    std::string mExpected;
};

class EnumLookupError : public ::testing::TestWithParam<EnumLookupErrorRow> {};

TEST_P(EnumLookupError, ThrowsUnknownEnumTypeAndRecordsNothing)
{
    const auto& row = GetParam();
    EnumRegistry types;
    Context context;
    EXPECT_EQ(ThrownBy([&] { row.mCall(types, context); }), row.mExpected);
    // Every error is thrown before ValueFromString runs, so nothing is recorded.
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

// Covers each way the check fails: a name not registered, a name registered for another
// enumeration, a basic type's name, and an enumeration type absent from the registry.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnumLookupError,
    ::testing::Values(
        EnumLookupErrorRow{"UnregisteredName",
                           [](const TypesCollectionBase& t, Context& c) { t.EnumValueFromString<Mood>("Enum_Nope", "Calm", c); },
                           "UnknownEnumTypeException(Enum_Nope, Calm)"},
        EnumLookupErrorRow{"NameOfAnotherEnumeration",
                           [](const TypesCollectionBase& t, Context& c) { t.EnumValueFromString<Mood>("Enum_Tint", "Red", c); },
                           "UnknownEnumTypeException(Enum_Tint, Red)"},
        EnumLookupErrorRow{"NameOfABasicType",
                           [](const TypesCollectionBase& t, Context& c) { t.EnumValueFromString<Mood>("SInt16", "Calm", c); },
                           "UnknownEnumTypeException(SInt16, Calm)"},
        EnumLookupErrorRow{"EnumerationNotRegistered",
                           [](const TypesCollectionBase& t, Context& c) {
                               t.EnumValueFromString<Choice_short>("Enum_Choice_short", "Yes", c);
                           },
                           "UnknownEnumTypeException(Enum_Choice_short, Yes)"}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(Enumerations, AnEnumerationWithoutPairsHasNoFallbackAndThrowsInsteadOfGuessing)
{
    BareCollection types;
    // An empty pair list is accepted and registered like any other enumeration.
    const auto* empty = types.AddEnum<Mood>("Enum_Empty", {});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(types.EnumsToJson(), Value::parse(R"([{"name": "Enum_Empty", "values": []}])"));
    Context context;
    // The name is missing and Fallback finds no first pair. It throws with an empty value name,
    // not the name asked for.
    EXPECT_EQ(ThrownBy([&] { types.EnumValueFromString<Mood>("Enum_Empty", "Calm", context); }),
              "UnknownEnumTypeException(Enum_Empty, )");
    EXPECT_EQ(ThrownBy([&] { empty->ValueToString(0, context); }), "UnknownEnumTypeException(Enum_Empty, )");
    // Fallback throws before the context call, so neither direction leaves a record.
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

} // namespace
