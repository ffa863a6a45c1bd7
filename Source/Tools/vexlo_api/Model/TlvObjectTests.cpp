/*
 * Tests the per-game object layer with GoogleTest. The fixtures are Gadget records laid out byte
 * by byte for both games, plus recordless objects the test collections make from a null record.
 * Objects come from the collections' factory, by type id or by structure name, and are read back
 * as record bytes, JSON instances or JSON structure descriptions. The suites follow an object's
 * life: corners turned into width and height on creation, record bytes with the last-of-camera
 * flag, the JSON form and reading it back, and the factory's answers to unknown ids and names.
 * Several suites run once per game through a Game traits struct.
 */
#include "vexlo_api/Model/TestObjects.hpp"

#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <limits>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

// Table rows print as their names in test output.
template <typename Row>
    requires requires(const Row& row) { row.mName; }
// GoogleTest finds this overload by argument-dependent lookup, since the row types share its
// namespace; the requires clause limits it to rows that have an mName.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.mName;
}

using namespace ModelTest;
using Json::Value;
using TestSupport::ByteBuilder;

// The carried header bytes of every fixture record: no JSON member holds them.
constexpr u8 kFlags = 0xF3; // bit 0x04 clear
// Nonzero values make any carried byte that an object loses or moves show up in a byte comparison;
// kFlags has bit 0x04 clear, so GetTlvData(false) hands it back unchanged.
constexpr u8 kUnknown1 = 0x5C;
constexpr u16 kUnknown6 = 0xA1B2;
constexpr s32 kUnknown8 = 0x01020304;

// Two corners as a level file holds them: (mX1, mY1) top-left and (mX2, mY2) bottom-right.
struct Rect {
    s16 mX1, mY1, mX2, mY2;
};

// The second game's Gadget record as it lies in a level file.
struct TZGame {
    using Collection = TestCollectionTZ;
    using Record = Path_GadgetTZ;
    using RecordHeader = Path_TLV;
    // The collection makes a Gadget for this id, and Header writes the same number, 2, at offset
    // 4.
    static constexpr TlvTypes kId = TlvTypes::Hoist_2;
    // Offset of the rectangle's first coordinate: flags, unknown1, length, type id and unknown6
    // take the first 8 bytes.
    static constexpr std::size_t kX1 = 8;

    static ByteBuilder Header(u8 flags, u8 unknown1, u16 unknown6, const Rect& r)
    {
        ByteBuilder header;
        // The length field holds sizeof(Record), and the four corner values follow from offset 8.
        header.U8(flags).U8(unknown1).U16(sizeof(Record)).S16(2).U16(unknown6);
        header.S16(r.mX1).S16(r.mY1).S16(r.mX2).S16(r.mY2);
        return header;
    }
    static std::vector<u8> Bytes(const Rect& r, u8 flags = kFlags, bool carried = true)
    {
        // The body follows the 16-byte header: Switch ID 42, Mood 2, Byte 200, Tint 2, Unsigned
        // 65000, Wide -70000 and Choice 1. Two zero bytes that no property covers then end the
        // record at 32 bytes. With carried false, unknown1 and unknown6 are zero, as a by-name
        // object filled from JSON writes them.
        return Header(flags, carried ? kUnknown1 : 0, carried ? kUnknown6 : 0, r)
            .S16(42).S16(2).U8(200).U8(2).U16(65000).S32(-70000).S16(1).S16(0)
            .Data();
    }
};

// The first game's Gadget record as it lies in a level file.
struct WNGame {
    using Collection = TestCollectionWN;
    using Record = Path_GadgetWN;
    using RecordHeader = WN::Path_TLV;
    // Type id 3 for the first game's Gadget, written at offset 4 by Bytes.
    static constexpr WN::TlvTypes kId = WN::TlvTypes::Hoist_3;
    // The rectangle starts at 16 because this header adds a 32-bit field at offset 8 and the
    // corner copy at 12 and 14.
    static constexpr std::size_t kX1 = 16;

    static std::vector<u8> Bytes(const Rect& r, u8 flags = kFlags, bool carried = true)
    {
        // With carried false, the unknown bytes are zero and the corner copy equals the corner,
        // which is what InstanceFromJsonBase writes. With carried true, the copy holds values that
        // InstanceFromJsonBase will overwrite. The record is 28 bytes in all.
        return ByteBuilder()
            .U8(flags).U8(carried ? kUnknown1 : 0).U16(sizeof(Record)).S16(3).U16(carried ? kUnknown6 : 0)
            .S32(carried ? kUnknown8 : 0)
            .S16(carried ? 0x1111 : r.mX1).S16(carried ? 0x2222 : r.mY1) // the corner copy
            .S16(r.mX1).S16(r.mY1).S16(r.mX2).S16(r.mY2)
            .S16(42).S16(1) // Mood Angry: the first game registers Calm and Angry only
            .Data();
    }
};

// Builds a Game::Record from the bytes and has the factory make an object over its header. The
// object copies the record when it is made, so the local record may end with this function.
template <typename Game>
std::unique_ptr<TlvObjectBase> MakeFromBytes(typename Game::Collection& types, const std::vector<u8>& bytes,
                                             int instance)
{
    auto record = RecordFromBytes<typename Game::Record>(bytes);
    return types.MakeTlv(Game::kId, &record.mBase, instance);
}

// Collects each entry's "name" member in array order, for comparing lists of structures,
// enumerations or properties.
std::vector<std::string> Names(const Value& descriptions)
{
    std::vector<std::string> names;
    for (const auto& description : descriptions) {
        names.push_back(description.at("name").get<std::string>());
    }
    return names;
}

// ---------------------------------------------------------------------------------------------
// The rectangle: corners in the file, width and height while the object exists

struct RectangleRow {
    const char* mName;
    Rect mRect;
    // Expected width and height as the object shows them: mX2 - mX1 and mY2 - mY1, cut to 16 bits.
    s16 mWidth;
    s16 mHeight;
};

class Rectangle : public ::testing::TestWithParam<RectangleRow> {
protected:
    template <typename Game>
    void Check()
    {
        const auto& row = GetParam();
        typename Game::Collection types;
        const auto bytes = Game::Bytes(row.mRect);
        // Instance number 4 only shapes the instance name; every property comes from the bytes.
        auto object = MakeFromBytes<Game>(types, bytes, 4);
        ASSERT_TRUE(object);
        Context context;
        // The corners were already turned into width and height when the object was made, so this
        // shows that form.
        const Value instance = object->InstanceToJson(types, context);
        const Value& properties = instance.at("properties");
        EXPECT_EQ(properties.at("xpos"), row.mRect.mX1);
        EXPECT_EQ(properties.at("ypos"), row.mRect.mY1);
        EXPECT_EQ(properties.at("width"), row.mWidth);
        EXPECT_EQ(properties.at("height"), row.mHeight);

        // Reading the instance back restores the corners (and, in the first game, the corner copy);
        // every other byte travels unchanged.
        object->InstanceFromJson(types, instance, context);
        // The expected bytes are the source, unchanged for the second game. For the first game,
        // the corner copy at offsets 12 and 14 becomes the top-left corner, as
        // InstanceFromJsonBase sets it.
        ByteBuilder expected;
        expected.Bytes(bytes);
        if constexpr (Game::kX1 == 16) {
            expected.PatchAt(12, static_cast<u16>(row.mRect.mX1), 2).PatchAt(14, static_cast<u16>(row.mRect.mY1), 2);
        }
        // Byte equality shows the corners came back from width and height: for Plain, 10 + 25
        // gives 35 and 20 + 40 gives 60.
        EXPECT_EQ(object->GetTlvData(false), expected.Data());
        // Every enumeration value in the fixture is registered, so the context must collect no
        // unknown values in either direction.
        EXPECT_TRUE(context.mUnknownEnumValues.empty());
    }
};

TEST_P(Rectangle, SecondGameShowsWidthAndHeightAndRestoresTheCorners)
{
    Check<TZGame>();
}

TEST_P(Rectangle, FirstGameShowsWidthAndHeightAndRestoresTheCornersAndTheirCopy)
{
    Check<WNGame>();
}

// WrapsIn16Bits: 30000 - (-30000) is 60000, shown as 60000 - 65536 = -5536; reading back, -30000 +
// -5536 is -35536, which wraps to 30000. WholeRange: 32767 - (-32768) is 65535, shown as -1, and
// -32768 + -1 wraps back to 32767.
INSTANTIATE_TEST_SUITE_P(
    Rows, Rectangle,
    ::testing::Values(RectangleRow{"Plain", {10, 20, 35, 60}, 25, 40},
                      RectangleRow{"Empty", {5, 5, 5, 5}, 0, 0},
                      RectangleRow{"Negative", {-100, -50, -10, -5}, 90, 45},
                      // widths that do not fit 16 bits wrap, and wrap back on the way in
                      RectangleRow{"WrapsIn16Bits", {-30000, -20000, 30000, 20000}, -5536, 40000 - 65536},
                      RectangleRow{"WholeRange", {-32768, -32768, 32767, 32767}, -1, -1}),
    [](const auto& info) { return std::string(info.param.mName); });

struct ReversedRow {
    const char* mName;
    Rect mRect;
};

class ReversedCorners : public ::testing::TestWithParam<ReversedRow> {
protected:
    template <typename Game>
    void Check()
    {
        typename Game::Collection types;
        const auto bytes = Game::Bytes(GetParam().mRect);
        // The corner check runs while the object is made, so the factory call itself throws and no
        // object comes back.
        EXPECT_EQ(ThrownBy([&] { MakeFromBytes<Game>(types, bytes, 0); }), "CorruptDataException");
    }
};

TEST_P(ReversedCorners, EndTheSecondGameRecordWithCorruptData)
{
    Check<TZGame>();
}

TEST_P(ReversedCorners, EndTheFirstGameRecordWithCorruptData)
{
    Check<WNGame>();
}

// Read as unsigned, -30000 would be 35536 and lie right of 30000; as a signed number it lies left,
// so the record is rejected.
INSTANTIATE_TEST_SUITE_P(Rows, ReversedCorners,
                         ::testing::Values(ReversedRow{"RightOfLeft", {10, 20, 9, 60}},
                                           ReversedRow{"BottomAboveTop", {10, 20, 35, 19}},
                                           // compared as signed 16-bit numbers: -30000 is left of 30000
                                           ReversedRow{"SignedComparison", {30000, 0, -30000, 10}}),
                         [](const auto& info) { return std::string(info.param.mName); });

// ---------------------------------------------------------------------------------------------
// Record bytes

struct FlagRow {
    const char* mName;
    u8 mFlagsIn;
    bool mLast;
    u8 mFlagsOut;
};

class LastOfCameraFlag : public ::testing::TestWithParam<FlagRow> {
protected:
    template <typename Game>
    void Check()
    {
        const auto& row = GetParam();
        typename Game::Collection types;
        const Rect rect{10, 20, 35, 60};
        auto object = MakeFromBytes<Game>(types, Game::Bytes(rect, row.mFlagsIn), 0);
        ASSERT_TRUE(object);
        const auto data = object->GetTlvData(row.mLast);
        // The data is exactly the record size, 32 bytes for the second game and 28 for the first,
        // and TlvLen agrees with it.
        ASSERT_EQ(data.size(), sizeof(typename Game::Record));
        EXPECT_EQ(object->TlvLen(), static_cast<int>(sizeof(typename Game::Record)));
        // Byte 0 is the flags byte; only its bit 0x04 may change, e.g. 0xFF not last gives 0xFB
        // and 0xFB last gives 0xFF.
        EXPECT_EQ(data[0], row.mFlagsOut);
        // Everything but the flag is the object's record copy, width and height included.
        auto expected = Game::Bytes({10, 20, 25, 40}, row.mFlagsOut);
        EXPECT_EQ(data, expected);
    }
};

TEST_P(LastOfCameraFlag, SecondGameSetsOrClearsBit2AndKeepsTheOtherBits)
{
    Check<TZGame>();
}

TEST_P(LastOfCameraFlag, FirstGameSetsOrClearsBit2AndKeepsTheOtherBits)
{
    Check<WNGame>();
}

// AlreadySetLast shows that setting an already set flag changes nothing; OnlyFlagNotLast shows
// that clearing touches no other bit.
INSTANTIATE_TEST_SUITE_P(Rows, LastOfCameraFlag,
                         ::testing::Values(FlagRow{"AllSetNotLast", 0xFF, false, 0xFB},
                                           FlagRow{"NoneSetLast", 0x00, true, 0x04},
                                           FlagRow{"OthersSetLast", 0xFB, true, 0xFF},
                                           FlagRow{"OnlyFlagNotLast", 0x04, false, 0x00},
                                           FlagRow{"AlreadySetLast", 0x04, true, 0x04}),
                         [](const auto& info) { return std::string(info.param.mName); });

// An object copies exactly its record size from the source, whatever the source's length field
// says. The copy keeps every header byte as read (in the first game the corner's second copy
// too) but the corner, which becomes width and height.
struct LengthFieldRow {
    const char* mName;
    u16 mLength;
};

class RecordCopy : public ::testing::TestWithParam<LengthFieldRow> {
protected:
    template <typename Game>
    void Check()
    {
        const u16 length = GetParam().mLength;
        // Overwrites the little-endian length field at bytes 2 and 3. It is applied to both source
        // and expected bytes because the object keeps the field as read.
        const auto withLength = [length](std::vector<u8> bytes) {
            bytes[2] = static_cast<u8>(length);
            bytes[3] = static_cast<u8>(length >> 8);
            return bytes;
        };
        std::vector<u8> source = withLength(Game::Bytes({10, 20, 35, 60}));
        // Copying more than sizeof(Record) would pick up these 0xEE bytes and lengthen the data.
        source.resize(source.size() + 64, 0xEE); // what follows the record in the path data
        typename Game::Collection types;
        // The vector's buffer is handed over directly as the header, so the memory behind the
        // record is the 0xEE padding.
        auto object = types.MakeTlv(Game::kId, reinterpret_cast<typename Game::RecordHeader*>(source.data()), 0);
        ASSERT_TRUE(object);
        // TlvLen stays the record size, 32 or 28, whether the field says 0, 26, 40 or 0xFFFF.
        EXPECT_EQ(object->TlvLen(), static_cast<int>(sizeof(typename Game::Record)));
        // The expected bytes are the fixture with width and height (25 and 40) in place of the
        // corner and with the overwritten length field.
        EXPECT_EQ(object->GetTlvData(false), withLength(Game::Bytes({10, 20, 25, 40})));
    }
};

TEST_P(RecordCopy, SecondGameTakesTheRecordSizeWhateverTheLengthFieldSays)
{
    Check<TZGame>();
}

TEST_P(RecordCopy, FirstGameTakesTheRecordSizeWhateverTheLengthFieldSays)
{
    Check<WNGame>();
}

INSTANTIATE_TEST_SUITE_P(Rows, RecordCopy,
                         ::testing::Values(LengthFieldRow{"Zero", 0}, LengthFieldRow{"Shorter", 26},
                                           LengthFieldRow{"Longer", 40}, LengthFieldRow{"AllOnes", 0xFFFF}),
                         [](const auto& info) { return std::string(info.param.mName); });

TEST(RecordLength, IsTheRecordSizeCutTo16BitsAndReadAsSigned)
{
    Path_TLV header{};
    // TlvLen keeps the size's low 16 bits read as s16: 32768 becomes -32768, 65535 becomes -1, and
    // 65552, which is 65536 + 16, becomes 16.
    const std::pair<std::size_t, int> rows[] = {{16, 16}, {32767, 32767}, {32768, -32768}, {65535, -1}, {65552, 16}};
    for (const auto& [size, expected] : rows) {
        // The registration constructor binds no property, so an empty stack header is enough here.
        const TlvObjectBaseTZ object(size, TlvTypes::Hoist_2, "Sized", &header);
        EXPECT_EQ(object.TlvLen(), expected) << size;
    }
}

TEST(RecordlessObjects, AreZeroButTheirLengthAndTypeId)
{
    TestCollectionTZ tz;
    TestCollectionWN wn;
    struct Case {
        std::unique_ptr<TlvObjectBase> mObject;
        std::vector<u8> mExpected;
    };
    // A null record gives all zero bytes except the length at offset 2 and the type id at offset
    // 4. That makes Gadget 32 and Plain 16 bytes in the second game, and Gadget 28 and Door 24 in
    // the first.
    Case cases[] = {
        {tz.MakeTlv(TlvTypes::Hoist_2, nullptr, 0), ByteBuilder().U16(0).U16(32).S16(2).Fill(26).Data()},
        {tz.MakeTlv(TlvTypes::Edge_3, nullptr, 0), ByteBuilder().U16(0).U16(16).S16(3).Fill(10).Data()},
        {wn.MakeTlv(WN::TlvTypes::Hoist_3, nullptr, 0), ByteBuilder().U16(0).U16(28).S16(3).Fill(22).Data()},
        {wn.MakeTlv(WN::TlvTypes::Door_6, nullptr, 0), ByteBuilder().U16(0).U16(24).S16(6).Fill(18).Data()},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(c.mObject);
        SCOPED_TRACE(c.mObject->Name());
        EXPECT_EQ(c.mObject->GetTlvData(false), c.mExpected);
        // TlvLen matches the byte count of each recordless record.
        EXPECT_EQ(c.mObject->TlvLen(), static_cast<int>(c.mExpected.size()));
    }
}

TEST(RequiredResources, AreKeptInTheOrderTheClassAddsThem)
{
    TestCollectionTZ tz;
    TestCollectionWN wn;
    // The second game's Gadget adds these two in this order when made; Plain adds none.
    const std::vector<TlvObjectBase::RequiredResourceRecord> expected = {{AnimId{608}, AddResourceTo::ePath},
                                                                         {AnimId{12}, AddResourceTo::eCamera}};
    EXPECT_EQ(tz.MakeTlv(TlvTypes::Hoist_2, nullptr, 0)->mRequiredResources, expected);
    EXPECT_TRUE(tz.MakeTlv(TlvTypes::Edge_3, nullptr, 0)->mRequiredResources.empty());

    auto object = wn.MakeTlv(WN::TlvTypes::Door_6, nullptr, 0);
    // AddResource appends without looking for an equal entry, so each call adds one.
    object->AddResource(AnimId{7}, AddResourceTo::eCamera);
    object->AddResource(AnimId{7}, AddResourceTo::eCamera); // duplicates stay
    const std::vector<TlvObjectBase::RequiredResourceRecord> twice = {{AnimId{7}, AddResourceTo::eCamera},
                                                                      {AnimId{7}, AddResourceTo::eCamera}};
    EXPECT_EQ(object->mRequiredResources, twice);
}

// ---------------------------------------------------------------------------------------------
// JSON instances and structures

TEST(Structure, DescribesTheRectangleFirstThenTheClassFieldsInBindingOrder)
{
    TestCollectionTZ types;
    const Value expected = Value::parse(R"({"name": "Gadget", "enum_and_basic_type_properties": [
        {"name": "xpos", "Type": "SInt16", "Visible": true},
        {"name": "ypos", "Type": "SInt16", "Visible": true},
        {"name": "width", "Type": "SInt16", "Visible": true},
        {"name": "height", "Type": "SInt16", "Visible": true},
        {"name": "Switch ID", "Type": "SInt16", "Visible": true},
        {"name": "Mood", "Type": "Enum_Mood", "Visible": true},
        {"name": "Byte", "Type": "Byte", "Visible": false},
        {"name": "Tint", "Type": "Enum_Tint", "Visible": true},
        {"name": "Unsigned", "Type": "UInt16", "Visible": true},
        {"name": "Wide", "Type": "SInt32", "Visible": true, "Identity_string": "identity"},
        {"name": "Choice", "Type": "Enum_Choice_short", "Visible": true}]})");
    // The four rectangle properties come first because the game layer's constructor binds them
    // before the class binds its own. The rest follow the class's binding order, with attributes
    // such as Visible false appearing as bound.
    EXPECT_EQ(types.MakeTlv(TlvTypes::Hoist_2, nullptr, 0)->StructureToJson(), expected);
}

TEST(Instance, OfASecondGameRecordHoldsEveryPropertyValue)
{
    TestCollectionTZ types;
    auto object = MakeFromBytes<TZGame>(types, TZGame::Bytes({10, 20, 35, 60}), 4);
    Context context;
    // Mood 2 shows as Sleepy, Tint 2 as Green and Choice 1 as Yes, by the registered enumerations.
    // Unsigned 65000 stays positive, and Wide keeps its sign across 32 bits.
    const Value expected = Value::parse(R"({"name": "Gadget_4", "object_structures_type": "Gadget",
        "properties": {"xpos": 10, "ypos": 20, "width": 25, "height": 40, "Switch ID": 42, "Mood": "Sleepy",
                       "Byte": 200, "Tint": "Green", "Unsigned": 65000, "Wide": -70000, "Choice": "Yes"}})");
    const Value instance = object->InstanceToJson(types, context);
    EXPECT_EQ(instance, expected);
    EXPECT_EQ(instance.dump().find('.'), std::string::npos) << instance.dump(); // integers only
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

struct NameRow {
    const char* mName;
    int mInstance;
    std::string mExpected;
};

class InstanceName : public ::testing::TestWithParam<NameRow> {};

TEST_P(InstanceName, IsTheStructureNameAndTheInstanceNumber)
{
    const auto& row = GetParam();
    TestCollectionWN types;
    auto door = types.MakeTlv(WN::TlvTypes::Door_6, nullptr, row.mInstance);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->InstanceNumber(), row.mInstance);
    Context context;
    // A recordless Door has only the rectangle, all zero. The name is the structure name, an
    // underscore and the instance number in decimal, so int's minimum gives Door_-2147483648.
    const Value expected = {{"name", row.mExpected},
                            {"object_structures_type", "Door"},
                            {"properties", {{"xpos", 0}, {"ypos", 0}, {"width", 0}, {"height", 0}}}};
    EXPECT_EQ(door->InstanceToJson(types, context), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, InstanceName,
                         ::testing::Values(NameRow{"Twelve", 12, "Door_12"}, NameRow{"Zero", 0, "Door_0"},
                                           NameRow{"MinusOne", -1, "Door_-1"},
                                           NameRow{"Lowest", std::numeric_limits<int>::min(), "Door_-2147483648"}),
                         [](const auto& info) { return std::string(info.param.mName); });

template <typename Game>
void CheckRoundTrip()
{
    typename Game::Collection types;
    // A record as import writes it: nothing carried, the corner copy equal to the corner.
    const auto source = Game::Bytes({-300, 120, 500, 480}, 0x00, false);
    // Instance 9 only shapes the exported name, which import requires but does not keep.
    auto exported = MakeFromBytes<Game>(types, source, 9);
    Context context;
    // Export goes through indented text and a fresh parse, so every value must survive being
    // written as text.
    const std::string text = exported->InstanceToJson(types, context).dump(1, '\t');

    // A by-name object starts from a zeroed record with only its length and type id. That is why
    // the source uses flags 0 and carries no header bytes that JSON does not hold.
    auto imported = types.MakeTlvFromString("Gadget");
    ASSERT_TRUE(imported);
    imported->InstanceFromJson(types, Value::parse(text), context);
    // Equality shows import turned width and height back into corners (-300 + 800 = 500, 120 + 360
    // = 480) and, in the first game, set the copy to the corner.
    EXPECT_EQ(imported->GetTlvData(false), source);
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
}

TEST(Instance, SecondGameRecordSurvivesExportAndImport)
{
    CheckRoundTrip<TZGame>();
}

TEST(Instance, FirstGameRecordSurvivesExportAndImport)
{
    CheckRoundTrip<WNGame>();
}

TEST(Instance, ReadingKeepsTheStructureNameAndTheInstanceNumber)
{
    TestCollectionTZ types;
    auto object = MakeFromBytes<TZGame>(types, TZGame::Bytes({10, 20, 35, 60}), 5);
    Context context;
    Value instance = object->InstanceToJson(types, context);
    // Both members get values that a reader could act on, yet the object keeps the name and
    // instance number it was made with.
    instance["name"] = "Hoist_99";
    instance["object_structures_type"] = "Other";
    object->InstanceFromJson(types, instance, context);
    EXPECT_EQ(object->Name(), "Gadget");
    EXPECT_EQ(object->InstanceNumber(), 5);
    EXPECT_EQ(object->StructureToJson().at("name"), "Gadget");
}

// Every malformed instance ends in a library exception; none aborts or lets a JSON library
// exception out (ThrownBy fails the test on one).
struct MalformedInstanceRow {
    const char* mName;
    std::function<void(Value&)> mSpoil; // applied to a good instance whose "Switch ID" is 777
    std::string mExpected;
    std::vector<std::string> mLog;
    bool mPropertiesRead; // "name" is checked only after every property has been read
};

class MalformedInstance : public ::testing::TestWithParam<MalformedInstanceRow> {};

TEST_P(MalformedInstance, EndsInALibraryException)
{
    const auto& row = GetParam();
    TestCollectionTZ types;
    auto object = MakeFromBytes<TZGame>(types, TZGame::Bytes({10, 20, 35, 60}), 4);
    Context context;
    Value instance = object->InstanceToJson(types, context);
    // Switch ID gets 777 so the check after the failure shows whether property reading got that
    // far before stopping.
    instance["properties"]["Switch ID"] = 777;
    row.mSpoil(instance);

    TestSupport::LogCapture log;
    EXPECT_EQ(ThrownBy([&] { object->InstanceFromJson(types, instance, context); }), row.mExpected);
    EXPECT_EQ(log.Messages(), row.mLog);
    EXPECT_EQ(object->Name(), "Gadget");
    EXPECT_EQ(object->InstanceNumber(), 4);
    const Value after = object->InstanceToJson(types, context);
    // Properties are written in binding order and not rolled back. A failure past the rectangle
    // leaves Switch ID at 777, while one at properties or xpos leaves it at 42.
    EXPECT_EQ(after["properties"]["Switch ID"], row.mPropertiesRead ? 777 : 42);
    // The corners are restored only after every property is read and "name" is found, so no row
    // gets that far.
    EXPECT_EQ(after["properties"]["width"], 25); // the corners were not restored
}

// A non-object value or a wrong type is reported as if the key were missing. An enumeration given
// as a number or left out logs a missing-property error before UnknownEnumTypeException.
INSTANTIATE_TEST_SUITE_P(
    Rows, MalformedInstance,
    ::testing::Values(
        MalformedInstanceRow{"MissingProperties", [](Value& v) { v.erase("properties"); },
                             "JsonKeyNotFoundException(properties)", {}, false},
        MalformedInstanceRow{"ArrayForProperties", [](Value& v) { v["properties"] = Value::array({1}); },
                             "JsonKeyNotFoundException(properties)", {}, false},
        MalformedInstanceRow{"StringForProperties", [](Value& v) { v["properties"] = "xpos"; },
                             "JsonKeyNotFoundException(properties)", {}, false},
        MalformedInstanceRow{"NullForProperties", [](Value& v) { v["properties"] = nullptr; },
                             "JsonKeyNotFoundException(properties)", {}, false},
        MalformedInstanceRow{"InstanceIsAnArray", [](Value& v) { v = Value::array({v}); },
                             "JsonKeyNotFoundException(properties)", {}, false},
        MalformedInstanceRow{"InstanceIsAString", [](Value& v) { v = "Gadget_4"; },
                             "JsonKeyNotFoundException(properties)", {}, false},
        MalformedInstanceRow{"MissingRectangleMember", [](Value& v) { v["properties"].erase("xpos"); },
                             "JsonKeyNotFoundException(xpos)", {}, false},
        MalformedInstanceRow{"MissingMember", [](Value& v) { v["properties"].erase("Unsigned"); },
                             "JsonKeyNotFoundException(Unsigned)", {}, true},
        MalformedInstanceRow{"StringForNumber", [](Value& v) { v["properties"]["Wide"] = "-70000"; },
                             "JsonKeyNotFoundException(Wide)", {}, true},
        MalformedInstanceRow{"BoolForNumber", [](Value& v) { v["properties"]["Byte"] = false; },
                             "JsonKeyNotFoundException(Byte)", {}, true},
        MalformedInstanceRow{"NumberForEnumeration", [](Value& v) { v["properties"]["Mood"] = 1; },
                             "UnknownEnumTypeException(Enum_Mood, Mood)", {" [E] Missing json property Mood"}, true},
        MalformedInstanceRow{"MissingEnumeration", [](Value& v) { v["properties"].erase("Tint"); },
                             "UnknownEnumTypeException(Enum_Tint, Tint)", {" [E] Missing json property Tint"}, true},
        MalformedInstanceRow{"MissingName", [](Value& v) { v.erase("name"); }, "JsonKeyNotFoundException(name)", {},
                             true},
        MalformedInstanceRow{"NumberForName", [](Value& v) { v["name"] = 12; }, "JsonKeyNotFoundException(name)", {},
                             true},
        MalformedInstanceRow{"NullForName", [](Value& v) { v["name"] = nullptr; }, "JsonKeyNotFoundException(name)",
                             {}, true},
        MalformedInstanceRow{"ObjectForName", [](Value& v) { v["name"] = Value::object(); },
                             "JsonKeyNotFoundException(name)", {}, true}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(Instance, ObjectStructuresTypeIsNotRead)
{
    TestCollectionTZ types;
    auto object = MakeFromBytes<TZGame>(types, TZGame::Bytes({10, 20, 35, 60}), 4);
    Context context;
    Value instance = object->InstanceToJson(types, context);
    instance.erase("object_structures_type");
    // Reading needs only "properties" and "name", so erasing the type member changes nothing.
    EXPECT_EQ(ThrownBy([&] { object->InstanceFromJson(types, instance, context); }), "no exception");
    // The same object restores its corners and keeps its carried bytes, giving back the source
    // exactly.
    EXPECT_EQ(object->GetTlvData(false), TZGame::Bytes({10, 20, 35, 60}));
}

// ---------------------------------------------------------------------------------------------
// Factory

TEST(Factory, MakesEveryRegisteredClassByIdWithItsInstanceNumber)
{
    TestCollectionTZ tz;
    TestCollectionWN wn;
    struct Made {
        std::unique_ptr<TlvObjectBase> mObject;
        std::string mName;
        int mId;
    };
    // Each class is made by its type id with the instance number passed through, negative ones
    // included.
    Made made[] = {
        {tz.MakeTlv(TlvTypes::Hoist_2, nullptr, 7), "Gadget", 2},
        {tz.MakeTlv(TlvTypes::Edge_3, nullptr, -2), "Plain", 3},
        {tz.MakeTlv(TlvTypes::ContinuePoint_0, nullptr, 0), "Marker", 0},
        {wn.MakeTlv(WN::TlvTypes::Hoist_3, nullptr, 7), "Gadget", 3},
        {wn.MakeTlv(WN::TlvTypes::Door_6, nullptr, -2), "Door", 6},
    };
    const int instances[] = {7, -2, 0, 7, -2};
    for (std::size_t i = 0; i < std::size(made); ++i) {
        ASSERT_TRUE(made[i].mObject) << made[i].mName;
        EXPECT_EQ(made[i].mObject->Name(), made[i].mName);
        EXPECT_EQ(made[i].mObject->InstanceNumber(), instances[i]);
        // Bytes 4 and 5 of each recordless record hold the type id the factory filled in.
        EXPECT_EQ(TestSupport::ReadLE(made[i].mObject->GetTlvData(false), 4, 2), static_cast<u32>(made[i].mId));
    }
    // The game layer keeps the id it was made with, reachable after a cast to the game's base.
    EXPECT_EQ(static_cast<const TlvObjectBaseTZ&>(*made[0].mObject).TlvType(), TlvTypes::Hoist_2);
    EXPECT_EQ(static_cast<const TlvObjectBaseWN&>(*made[4].mObject).TlvType(), WN::TlvTypes::Door_6);
    // Three classes are registered for the second game, each under one id and one name.
    EXPECT_EQ(tz.mFactory.IdCount(), 3u);
    EXPECT_EQ(tz.mFactory.NameCount(), 3u);
}

struct UnknownIdRow {
    const char* mName;
    bool mFirstGame;
    int mId;
    std::string mWarning;
};

class UnknownTypeId : public ::testing::TestWithParam<UnknownIdRow> {};

TEST_P(UnknownTypeId, GivesNullAfterAWarningNamingTheId)
{
    const auto& row = GetParam();
    TestSupport::LogCapture log;
    std::unique_ptr<TlvObjectBase> object;
    if (row.mFirstGame) {
        TestCollectionWN types;
        object = types.MakeTlv(static_cast<WN::TlvTypes>(row.mId), nullptr, 1);
    } else {
        TestCollectionTZ types;
        object = types.MakeTlv(static_cast<TlvTypes>(row.mId), nullptr, 1);
    }
    EXPECT_EQ(object, nullptr);
    // An unregistered id gives null and exactly one warning. The warning shows the id's enum name,
    // which is empty for an id without a name or outside the enumeration's range, hence the double
    // space.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{row.mWarning}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnknownTypeId,
    ::testing::Values(UnknownIdRow{"SecondGameNamedId", false, 18, " [W] Type Null_18 unknown"},
                      UnknownIdRow{"SecondGameMinusOne", false, -1, " [W] Type None_m1 unknown"},
                      UnknownIdRow{"SecondGamePastTheRange", false, 112, " [W] Type  unknown"},
                      UnknownIdRow{"SecondGameBelowTheRange", false, -2, " [W] Type  unknown"},
                      UnknownIdRow{"FirstGameNamedId", true, 18, " [W] Type PullRingRope_18 unknown"},
                      UnknownIdRow{"FirstGameIdWithoutAName", true, 9, " [W] Type  unknown"},
                      UnknownIdRow{"FirstGamePastTheRange", true, 116, " [W] Type  unknown"}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(Factory, ByNameMakesInstanceZeroFromTheRecordOrWithoutOne)
{
    TestCollectionTZ types;
    TestSupport::LogCapture log;
    // The object gets instance 0, and with no record only length 32 and type id 2 are set.
    auto recordless = types.mFactory.MakeTlvByName(types, "Gadget", nullptr);
    ASSERT_TRUE(recordless);
    EXPECT_EQ(recordless->InstanceNumber(), 0);
    EXPECT_EQ(recordless->GetTlvData(false), ByteBuilder().U16(0).U16(32).S16(2).Fill(26).Data());

    // With a record, creation turns the corners into width and height as the id path does: 35 - 10
    // = 25 and 60 - 20 = 40.
    auto record = RecordFromBytes<Path_GadgetTZ>(TZGame::Bytes({10, 20, 35, 60}));
    auto fromRecord = types.mFactory.MakeTlvByName(types, "Gadget", &record.mBase);
    ASSERT_TRUE(fromRecord);
    EXPECT_EQ(fromRecord->InstanceNumber(), 0);
    EXPECT_EQ(fromRecord->GetTlvData(false), TZGame::Bytes({10, 20, 25, 40}));

    auto fromString = types.MakeTlvFromString("Marker");
    ASSERT_TRUE(fromString);
    EXPECT_EQ(fromString->Name(), "Marker");
    EXPECT_EQ(fromString->InstanceNumber(), 0);
    // None of the three successful makes logs anything.
    EXPECT_TRUE(log.Messages().empty());
}

TEST(Factory, ByAnUnknownNameGivesNullAfterAWarning)
{
    TestCollectionTZ types;
    // Only the exact structure name matches: a lowercase form, an instance name, another word and
    // the empty string all fail.
    for (const std::string name : {"gadget", "Gadget_4", "Hoist", ""}) {
        TestSupport::LogCapture log;
        EXPECT_EQ(types.mFactory.MakeTlvByName(types, name, nullptr), nullptr) << name;
        EXPECT_EQ(types.MakeTlvFromString(name), nullptr) << name;
        // Each of the two failing calls logs one warning quoting the name as given.
        EXPECT_EQ(log.Messages(), (std::vector<std::string>(2, " [W] Type " + name + " unknown")));
    }
}

template <typename Collection>
void CheckStructures(const std::vector<std::string>& expectedNames)
{
    Collection types;
    Value array = Value::array();
    // An entry already in the array must stay in front, which shows AddTlvsToJsonArray appends.
    array.push_back({{"name", "already there"}});
    types.AddTlvsToJsonArray(array);
    std::vector<std::string> names = {"already there"};
    names.insert(names.end(), expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(Names(array), names);
    // Each appended structure equals what a fresh object of that name describes, and begins with
    // the rectangle's four properties.
    for (std::size_t i = 1; i < array.size(); ++i) {
        const Value& structure = array[i];
        EXPECT_EQ(structure, types.MakeTlvFromString(names[i])->StructureToJson());
        const Value& properties = structure.at("enum_and_basic_type_properties");
        ASSERT_GE(properties.size(), 4u);
        EXPECT_EQ(Names(Value::array({properties[0], properties[1], properties[2], properties[3]})),
                  (std::vector<std::string>{"xpos", "ypos", "width", "height"}));
    }
}

TEST(Factory, DescribesEverySecondGameClassOnceInRegistrationOrder)
{
    CheckStructures<TestCollectionTZ>({"Gadget", "Plain", "Marker"});
}

TEST(Factory, DescribesEveryFirstGameClassOnceInRegistrationOrder)
{
    CheckStructures<TestCollectionWN>({"Gadget", "Door"});
}

TEST(Factory, RegistrationRegistersEachClassesEnumerationsInOrder)
{
    EXPECT_EQ(Names(TestCollectionTZ().EnumsToJson()),
              (std::vector<std::string>{"Enum_Mood", "Enum_Tint", "Enum_Choice_short"}));
    // The first game registers only Calm and Angry for Enum_Mood, so one enumeration name carries
    // different values in each game.
    EXPECT_EQ(TestCollectionWN().EnumsToJson(),
              Value::parse(R"([{"name": "Enum_Mood", "values": ["Calm", "Angry"]},
                              {"name": "Enum_Choice_short", "values": ["No", "Yes"]}])"));
}

} // namespace
