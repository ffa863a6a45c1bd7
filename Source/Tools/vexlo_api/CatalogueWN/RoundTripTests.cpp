// Records through JSON text and back: valid records survive byte for byte; the few losses that
// are part of the format are pinned down one by one.

#include "vexlo_api/CatalogueWN/CatalogueWNTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace WNTest;
using VexloAPI::TlvObjectBase;
using VexloAPI::TypesCollectionWN;
using Json = VexloAPI::Json::Value;

// What import sees of an export: the instance written as text and parsed again.
Json ThroughText(const Json& instance)
{
    // The indentation only shapes the text. Parsing it again yields the values exactly as an
    // import of saved text would read them.
    return Json::parse(instance.dump(1, '\t'));
}

// record -> object -> JSON text -> object made by name -> record.
Bytes RoundTrip(TypesCollectionWN& types, const TypeLayout& type, Bytes record, bool last, Context& context,
                Json* exported = nullptr)
{
    // A null result means the type id has no registered object. Throwing names the type in the
    // failure instead of dereferencing null.
    auto source = types.MakeTlvWN(static_cast<WN::TlvTypes>(type.mId), AsRecord(record), 5);
    if (!source) {
        throw std::runtime_error("no object for " + type.mName);
    }
    // Exported JSON is passed through text before anything reads it, so both comparison and import
    // see parsed values.
    const Json instance = ThroughText(source->InstanceToJson(types, context));
    if (exported) {
        *exported = instance;
    }
    // The importing object is built from the name written in the export. This also checks that the
    // exported name resolves back to a registered type.
    auto imported = types.MakeTlvFromString(instance["object_structures_type"].get<std::string>());
    if (!imported) {
        throw std::runtime_error("no object named " + type.mName);
    }
    imported->InstanceFromJson(types, instance, context);
    // The same last flag is passed back in, so the last-record bit of the rebuilt header can be
    // compared with the original.
    return imported->GetTlvData(last);
}

class WNRandomRecords : public testing::TestWithParam<std::size_t> {};

TEST_P(WNRandomRecords, SurviveJsonTextByteForByte)
{
    const TypeLayout& type = Layouts().mTypes.at(GetParam());
    // The seed is fixed per type index, so every run draws the same records, and each type draws a
    // different sequence.
    std::mt19937 random(20240611u + static_cast<unsigned>(GetParam()));
    TypesCollectionWN types;
    for (int i = 0; i < 40; ++i) {
        // True for i = 0, 3, …, 39, so 14 of the 40 records carry the last-record bit.
        const bool last = i % 3 == 0;
        const Bytes record = RandomValidRecord(type, random, last);
        Context context;
        Json exported;
        EXPECT_EQ(RoundTrip(types, type, record, last, context, &exported), record) << exported.dump();
        // A valid record must never fall back to an unknown enumeration value.
        EXPECT_TRUE(context.mUnknownEnumValues.empty());

        // JSON -> record -> JSON: the record made from the export writes the same properties.
        // (An object holds corners after reading JSON, so the record is read into a new object.)
        auto imported = types.MakeTlvFromString(type.mName);
        imported->InstanceFromJson(types, exported, context);
        Bytes importedRecord = imported->GetTlvData(last);
        const Json again = types.MakeTlvWN(static_cast<WN::TlvTypes>(type.mId), AsRecord(importedRecord), 0)
                               ->InstanceToJson(types, context);
        // Only properties and the type name are compared, not the whole instance.
        EXPECT_EQ(again["properties"], exported["properties"]);
        EXPECT_EQ(again["object_structures_type"], type.mName);
    }
}

// One test instance per layout type, each named by that type's name.
INSTANTIATE_TEST_SUITE_P(AllTypes, WNRandomRecords, testing::Range<std::size_t>(0, Layouts().mTypes.size()),
                         [](const auto& info) { return Layouts().mTypes.at(info.param).mName; });

// One loss of the format: a change made to a valid record, what the round trip makes of it, and
// the unknown enumeration values it records.
struct Loss {
    const char* mCase;
    const char* mType;
    // Corrupts a valid record in place.
    std::function<void(Bytes&)> mChange;
    // Applied to a copy of the corrupted record, this gives the bytes the round trip is expected
    // to return.
    std::function<void(Bytes&)> mSurvives;
    // Expected unknown-value records: the enumeration, the value that was read and the value
    // written instead.
    std::vector<Context::UnknownEnumValueRecord> mContext;
};

class WNRoundTripLoss : public testing::TestWithParam<Loss> {};

TEST_P(WNRoundTripLoss, IsTheStatedOne)
{
    const Loss& loss = GetParam();
    const TypeLayout& type = Layouts().Type(loss.mType);
    // A fixed seed gives every loss case the same starting record.
    std::mt19937 random(77u);
    Bytes record = RandomValidRecord(type, random, false);
    loss.mChange(record);
    // The expected bytes start from the corrupted record, so only the bytes that mSurvives touches
    // may differ.
    Bytes expected = record;
    loss.mSurvives(expected);

    TypesCollectionWN types;
    Context context;
    EXPECT_EQ(RoundTrip(types, type, record, false, context), expected);
    EXPECT_EQ(context.mUnknownEnumValues, loss.mContext);
}

void ZeroPads(Bytes& record, const char* type)
{
    for (const int offset : PadOffsets(Layouts().Type(type))) {
        record.at(static_cast<std::size_t>(offset)) = 0;
    }
}

void SetPads(Bytes& record, const char* type)
{
    for (const int offset : PadOffsets(Layouts().Type(type))) {
        // Any nonzero byte works here. The matching expectation zeroes the same offsets.
        record.at(static_cast<std::size_t>(offset)) = 0x5A;
    }
}

std::vector<Loss> Losses()
{
    // A padding case sets every pad byte of the type and expects all of them to come back as zero,
    // with no context records.
    auto padCase = [](const char* name, const char* type) {
        return Loss{name, type, [type](Bytes& r) { SetPads(r, type); }, [type](Bytes& r) { ZeroPads(r, type); }, {}};
    };
    // Writes value little-endian over width bytes at offset. For example, set(36, 5, 2) makes
    // bytes 36 and 37 into 05 00.
    auto set = [](int offset, std::uint32_t value, int width) {
        return [=](Bytes& r) { PatchLE(r, offset, value, width); };
    };
    // In each context triple the read value is printed as the field reads it. For example, the
    // one-byte TPageAbr value 0xFF is recorded as "-1", so that byte is read as signed.
    return {
        padCase("PadBytesAtTheEndAreZeroed", "DoorFlame"),
        padCase("ThePadByteInsideARecordIsZeroed", "BackgroundAnimation"),
        padCase("DrobBytesBeyondItsSpawnerSwitchIdAreZeroed", "Drob"),
        padCase("TheWellsPadIsZeroed", "WellLocal"),
        Loss{"StrayHeaderBytesAreDropped", "Hoist",
             [](Bytes& r) {
                 r[0] = 0xF3; // flag bits other than the last-record bit
                 r[1] = 0x7E;
                 r[6] = 0x12;
                 r[7] = 0x34;
                 PatchLE(r, 8, 0x01000001u, 4);
                 PatchLE(r, 12, 0xBEEFu, 2);
                 PatchLE(r, 14, 0xCAFEu, 2);
             },
             [](Bytes& r) {
                 // Expected header: flag bytes 0 and 1, bytes 6 and 7, and bytes 8 to 11 all come
                 // back as zero.
                 r[0] = 0;
                 r[1] = 0;
                 r[6] = 0;
                 r[7] = 0;
                 PatchLE(r, 8, 0, 4);
                 r[12] = r[16]; // the copies of x1 and y1 are rewritten
                 r[13] = r[17];
                 r[14] = r[18];
                 r[15] = r[19];
             },
             {}},
        Loss{"UnnamedShadowZoneScaleBecomesTheFirstRegistered", "ShadowZone", set(36, 5, 2), set(36, 0, 2),
             {{"Enum_ShadowZoneScale", "5", "0"}}},
        Loss{"UnnamedHoistTypeBecomesNextEdge", "Hoist", set(24, 7, 2), set(24, 1, 2), {{"Enum_HoistType", "7", "1"}}},
        Loss{"PulleyScaleTwoBecomesFull", "Pulley", set(24, 2, 4), set(24, 0, 4), {{"Enum_Scale_int", "2", "0"}}},
        Loss{"HoneyScaleUpperBytesAreNotIgnored", "Honey", set(28, 0x00010001u, 4), set(28, 0, 4),
             {{"Enum_Scale_int", "65537", "0"}}},
        Loss{"TPageAbr0xFFBecomesBlend1", "BackgroundAnimation", set(28, 0xFF, 1), set(28, 1, 1),
             {{"Enum_TPageAbr", "-1", "1"}}},
        Loss{"BgAnimSoundTwoBecomesNoneMinusOne", "BackgroundAnimation", set(30, 2, 2), set(30, 0xFFFF, 2),
             {{"Enum_BgAnimSounds", "2", "-1"}}},
        Loss{"UnnamedLevelBecomesNone", "Door", set(24, 16, 2), set(24, 0xFFFF, 2), {{"Enum_LevelIds", "16", "-1"}}},
    };
}

// Each case is named by its mCase text.
INSTANTIATE_TEST_SUITE_P(Losses, WNRoundTripLoss, testing::ValuesIn(Losses()),
                         [](const auto& info) { return std::string(info.param.mCase); });

// A value name that the field's enumeration does not hold is read as its first registered value,
// and recorded.
struct UnknownName {
    const char* mCase;
    const char* mType;
    // The property label under "properties" that receives the unknown name.
    const char* mLabel;
    const char* mName;
    // Where the field sits in the record. Two bytes are expected there.
    int mOffset;
    std::uint32_t mStored;
    Context::UnknownEnumValueRecord mContext;
};

class WNUnknownValueName : public testing::TestWithParam<UnknownName> {};

TEST_P(WNUnknownValueName, ReadsAsTheFirstRegisteredValue)
{
    const UnknownName& unknown = GetParam();
    const TypeLayout& type = Layouts().Type(unknown.mType);
    TypesCollectionWN types;
    Context context;
    auto exporter = types.MakeTlvFromString(type.mName);
    // Exporting a default object yields a full property set, and one entry of it is then replaced.
    Json instance = exporter->InstanceToJson(types, context);
    instance["properties"][unknown.mLabel] = unknown.mName;

    auto imported = types.MakeTlvFromString(type.mName);
    imported->InstanceFromJson(types, instance, context);
    // The expected record is a zero header plus type.mSize - 24 bytes from Fill. For BellSongStone
    // that is 36 - 24 = 12 bytes, with mType at 26.
    Bytes expected = Header(type, 0, 0, 0, 0).Fill(static_cast<std::size_t>(type.mSize - 24)).Data();
    PatchLE(expected, unknown.mOffset, unknown.mStored, 2);
    EXPECT_EQ(imported->GetTlvData(false), expected);
    // Exactly one unknown-value record is expected, naming the enumeration, the rejected name and
    // the fallback name.
    EXPECT_EQ(context.mUnknownEnumValues, std::vector<Context::UnknownEnumValueRecord>{unknown.mContext});
}

// Matching is case-sensitive and exact. "Left" fails where "right" is registered, and "next floor"
// fails where "Next Edge" is, so both fall back to their first registered value.
INSTANTIATE_TEST_SUITE_P(
    Names, WNUnknownValueName,
    testing::Values(UnknownName{"ShadowZoneFull", "ShadowZone", "Scale", "Full", 36, 0, {"Enum_ShadowZoneScale", "Full", "both"}},
                    UnknownName{"MotionDetectorCapitalLeft", "MotionDetector", "Initial Move Direction", "Left", 32, 0,
                                {"Enum_MotionDetectorInitialMoveDirection", "Left", "right"}},
                    UnknownName{"HoistLowerCase", "Hoist", "Hoist Type", "next floor", 24, 1,
                                {"Enum_HoistType", "next floor", "Next Edge"}},
                    UnknownName{"BellsongStoneChime", "BellSongStone", "Type", "Chime", 26, 0,
                                {"Enum_BellsongTypes", "Chime", "Whistle"}}),
    [](const auto& info) { return std::string(info.param.mCase); });

} // namespace
