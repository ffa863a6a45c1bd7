/*
 * Tests the core pieces the rest of the library builds on: the exception family and its payloads,
 * the Context problem records, the fatal-error callback hook, and the byte reader and stream.
 * Table-driven suites use rows with an mName member, which names each generated test and, through
 * PrintTo, each row in failure output. The fatal-hook tests are death tests run in a child
 * process. Their fixture clears the global callback after each test, so no hook outlives its test.
 */
#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/ByteStream.hpp"
#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Fatal.hpp"

#include "TestSupport/ByteBuilder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

// Table rows print as their names in test output.
template <typename Row>
    requires requires(const Row& row) { row.mName; }
// The requires clause limits this overload to row types with an mName member. Since it sits in the
// rows' namespace, argument-dependent lookup finds it when the test framework prints a parameter.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.mName;
}

using VexloAPI::ByteReader;
using VexloAPI::ByteStream;
using VexloAPI::Context;
using VexloAPI::IOReadPastEOFException;
using TestSupport::ByteBuilder;

// ---------------------------------------------------------------------------------------------
// Exception family

const std::string kPayload = "R1PATH.BND";

// Policy for exceptions built with no arguments, which carry nothing to check.
template <typename E>
struct WithoutPayload {
    using Class = E;
    static E Make() { return E(); }
    static void CheckPayload(const E&) {}
};

// Policy for exceptions built from one name string, checked through Name().
template <typename E>
struct WithName {
    using Class = E;
    static E Make() { return E(kPayload); }
    static void CheckPayload(const E& e) { EXPECT_EQ(e.Name(), kPayload); }
};

struct UnknownEnumType {
    using Class = VexloAPI::UnknownEnumTypeException;
    static Class Make() { return Class("Enum_Mood", "Grumpy"); }
    static void CheckPayload(const Class& e)
    {
        EXPECT_EQ(e.EnumTypeName(), "Enum_Mood");
        EXPECT_EQ(e.ValueOrPropertyName(), "Grumpy");
    }
};

struct JsonNeedsUpgrading {
    using Class = VexloAPI::JsonNeedsUpgradingException;
    // The first argument is the required version and the second the map version, as CheckPayload
    // reads them back.
    static Class Make() { return Class(4, 3); }
    static void CheckPayload(const Class& e)
    {
        EXPECT_EQ(e.RequiredVersion(), 4);
        EXPECT_EQ(e.MapVersion(), 3);
    }
};

using ExceptionCases = ::testing::Types<
    WithName<VexloAPI::IOReadException>, WithName<VexloAPI::IOWriteException>,
    WithoutPayload<VexloAPI::IOReadPastEOFException>, WithoutPayload<VexloAPI::OpenPathException>,
    WithName<VexloAPI::InvalidGameException>, WithoutPayload<VexloAPI::InvalidJsonException>,
    WithName<VexloAPI::JsonKeyNotFoundException>, JsonNeedsUpgrading, WithoutPayload<VexloAPI::JsonVersionTooNew>,
    WithoutPayload<VexloAPI::JsonVersionTooOld>, WithName<VexloAPI::BadCameraNameException>,
    WithoutPayload<VexloAPI::CameraOutOfBoundsException>, WithName<VexloAPI::UnknownStructureTypeException>,
    WithoutPayload<VexloAPI::WrongTLVLengthException>, UnknownEnumType, WithName<VexloAPI::DuplicateEnumNameException>,
    WithoutPayload<VexloAPI::EmptyPropertyNameException>, WithoutPayload<VexloAPI::EmptyTypeNameException>,
    WithoutPayload<VexloAPI::DuplicatePropertyKeyException>, WithName<VexloAPI::DuplicatePropertyNameException>,
    WithoutPayload<VexloAPI::PropertyNotFoundException>, WithName<VexloAPI::CorruptDataException>>;

template <typename Case>
class ExceptionFamily : public ::testing::Test {};
// Each policy in ExceptionCases becomes one instance of the typed test, 22 in all.
TYPED_TEST_SUITE(ExceptionFamily, ExceptionCases);

TYPED_TEST(ExceptionFamily, IsCaughtAsExceptionAndCarriesItsPayload)
{
    using Class = typename TypeParam::Class;
    static_assert(std::is_base_of_v<VexloAPI::Exception, Class>);
    static_assert(std::is_convertible_v<const Class*, const VexloAPI::Exception*>, "public base");
    // The exceptions carry no virtual functions, so a handler sees the payload only when it
    // catches the exact class.
    static_assert(!std::is_polymorphic_v<Class>);

    bool caughtAsBase = false;
    try {
        // Thrown twice: once to be caught through the base, and once through its own class, where
        // the payload is checked.
        throw TypeParam::Make();
    } catch (const VexloAPI::Exception&) {
        caughtAsBase = true;
    }
    EXPECT_TRUE(caughtAsBase);

    bool caughtAsItself = false;
    try {
        throw TypeParam::Make();
    } catch (const Class& e) {
        caughtAsItself = true;
        TypeParam::CheckPayload(e);
    }
    EXPECT_TRUE(caughtAsItself);
}

TEST(ExceptionFamily, BaseIsEmptySoCatchingItByValueKeepsNoPayload)
{
    // An empty, non-polymorphic base holds no data, so a handler catching Exception by value has
    // nothing to copy from the thrown object.
    static_assert(std::is_empty_v<VexloAPI::Exception>);
    static_assert(!std::is_polymorphic_v<VexloAPI::Exception>);
}

// ---------------------------------------------------------------------------------------------
// Warning context

struct NumberFormRow {
    const char* mName;
    long long mValue;
    long long mUsedInstead;
    std::string mValueText;
    std::string mUsedInsteadText;
};

class ContextNumberForm : public ::testing::TestWithParam<NumberFormRow> {};

// Both numbers are recorded as decimal text, whatever width the caller widened them from.
TEST_P(ContextNumberForm, RecordsBothNumbersInDecimal)
{
    const auto& row = GetParam();
    Context context;
    context.UnknownEnumValue("Enum_Mood", row.mValue, row.mUsedInstead);
    ASSERT_EQ(context.mUnknownEnumValues.size(), 1u);
    EXPECT_EQ(context.mUnknownEnumValues[0],
              (Context::UnknownEnumValueRecord{"Enum_Mood", row.mValueText, row.mUsedInsteadText}));
}

// The rows cover a byte value that must print as 255 rather than as a character, a sign-extended
// -128, and the lowest 32-bit and long long values, whose decimal forms are the longest.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContextNumberForm,
    ::testing::Values(
        NumberFormRow{"MinusOne", -1, 0, "-1", "0"},
        // an unsigned 8-bit value widened by zero extension is a number, never a character
        NumberFormRow{"UnsignedByte255", static_cast<long long>(static_cast<u8>(255)), 7, "255", "7"},
        NumberFormRow{"SignedByteMinus128", static_cast<long long>(static_cast<s8>(-128)), 1, "-128", "1"},
        NumberFormRow{"Int32Lowest", std::numeric_limits<s32>::min(), std::numeric_limits<s32>::max(),
                      "-2147483648", "2147483647"},
        NumberFormRow{"LongLongLowest", std::numeric_limits<long long>::min(), 100, "-9223372036854775808", "100"}),
    [](const auto& info) { return std::string(info.param.mName); });

// Text records are neither merged nor sorted: the repeated first record appears twice, in call
// order.
TEST(Context, TextFormAppendsEveryRecordInOrder)
{
    Context context;
    context.UnknownEnumValue("Enum_Mood", "Grumpy", "Angry");
    context.UnknownEnumValue("Enum_Tint", "Blue", "Red");
    context.UnknownEnumValue("Enum_Mood", "Grumpy", "Angry");
    const std::vector<Context::UnknownEnumValueRecord> expected = {
        {"Enum_Mood", "Grumpy", "Angry"}, {"Enum_Tint", "Blue", "Red"}, {"Enum_Mood", "Grumpy", "Angry"}};
    EXPECT_EQ(context.mUnknownEnumValues, expected);
}

// Chunk ids collect per file in sets, so the repeated 7 is kept once and 3 sorts first. Files
// order by string comparison, putting D1.LVL before R1.LVL, and 4000000000 fits the unsigned
// 32-bit id.
TEST(Context, MissingChunksAreHeldOncePerFileInAscendingOrder)
{
    Context context;
    context.LvlChunkMissingForCam("R1.LVL", 7);
    context.LvlChunkMissingForCam("R1.LVL", 7);
    context.LvlChunkMissingForCam("R1.LVL", 3);
    context.LvlChunkMissingForCam("D1.LVL", 4000000000u);
    const std::map<std::string, std::set<u32>> expected = {{"D1.LVL", {4000000000u}}, {"R1.LVL", {3, 7}}};
    EXPECT_EQ(context.mMissingChunks, expected);
    EXPECT_EQ(context.mMissingChunks.begin()->first, "D1.LVL");
    EXPECT_EQ(*context.mMissingChunks.at("R1.LVL").begin(), 3u);
}

// Set order is plain byte order, so "R1.LVL" sorts before "r1.lvl" because upper-case letters have
// lower codes. Names differing only in case are both kept, and the untouched members stay empty.
TEST(Context, NameSetsHoldEachNameOnceInByteOrder)
{
    Context context;
    context.mLvlsFailedToOpen.insert("r1.lvl");
    context.mLvlsFailedToOpen.insert("R1.LVL");
    context.mLvlsFailedToOpen.insert("r1.lvl");
    EXPECT_EQ(context.mLvlsFailedToOpen, (std::set<std::string>{"R1.LVL", "r1.lvl"}));
    EXPECT_EQ(*context.mLvlsFailedToOpen.begin(), "R1.LVL");
    EXPECT_TRUE(context.mUnknownEnumValues.empty());
    EXPECT_TRUE(context.mMissingFiles.empty());
    EXPECT_TRUE(context.mMissingFilesForChunks.empty());
}

// ---------------------------------------------------------------------------------------------
// Fatal-error hook

struct FatalMarker {
    std::string mMessage;
};

// Leaves ZENTOR_FATAL by throwing, so control returns to the test instead of reaching the abort.
void ThrowingCallback(const char* message)
{
    throw FatalMarker{message};
}
// Writes the message to stderr and flushes it, so the death test's pattern can see it before the
// process aborts.
void EchoingCallback(const char* message)
{
    std::fprintf(stderr, "fatal callback: %s\n", message);
    std::fflush(stderr);
}
// _exit ends the child at once with status 3, which proves the callback ran before the abort could
// happen.
void ExitingCallback(const char*)
{
    _exit(3);
}

class ZentorFatal : public ::testing::Test {
protected:
    // The callback is global state, so it is reset to none after each test.
    void TearDown() override { VexloAPI::SetZentorFatalCallBack(nullptr); }
};

TEST_F(ZentorFatal, WithoutCallbackAborts)
{
    // With no callback the macro ends the process by SIGABRT, and the empty pattern accepts any
    // output.
    EXPECT_EXIT(ZENTOR_FATAL("no animation 9999"), ::testing::KilledBySignal(SIGABRT), "");
}

TEST_F(ZentorFatal, ReturningCallbackGetsTheMessageAndTheProcessStillAborts)
{
    VexloAPI::SetZentorFatalCallBack(&EchoingCallback);
    // A callback that returns does not prevent the abort; the pattern checks the line it wrote to
    // stderr.
    EXPECT_EXIT(ZENTOR_FATAL("no animation 9999"), ::testing::KilledBySignal(SIGABRT),
                "fatal callback: no animation 9999");
}

TEST_F(ZentorFatal, CallbackIsCalledBeforeTheEnd)
{
    VexloAPI::SetZentorFatalCallBack(&ExitingCallback);
    EXPECT_EXIT(ZENTOR_FATAL("layer 5"), ::testing::ExitedWithCode(3), "");
}

TEST_F(ZentorFatal, NullCallbackRemovesTheEarlierOne)
{
    VexloAPI::SetZentorFatalCallBack(&ExitingCallback);
    VexloAPI::SetZentorFatalCallBack(nullptr);
    // Passing null removes the exiting callback, so the abort comes back.
    EXPECT_EXIT(ZENTOR_FATAL("layer 5"), ::testing::KilledBySignal(SIGABRT), "");
}

TEST_F(ZentorFatal, LaterCallbackReplacesTheEarlierOne)
{
    VexloAPI::SetZentorFatalCallBack(&ExitingCallback);
    VexloAPI::SetZentorFatalCallBack(&ThrowingCallback);
    // Uses try and catch instead of EXPECT_THROW so the caught marker's message can be compared;
    // FAIL marks a macro that returned.
    try {
        ZENTOR_FATAL("layer 5");
        FAIL() << "ZENTOR_FATAL returned";
    } catch (const FatalMarker& marker) {
        EXPECT_EQ(marker.mMessage, "layer 5");
    }
}

TEST_F(ZentorFatal, ThrowingCallbackLeavesByTheException)
{
    VexloAPI::SetZentorFatalCallBack(&ThrowingCallback);
    EXPECT_THROW(ZENTOR_FATAL("no animation 9999"), FatalMarker);
}

// ---------------------------------------------------------------------------------------------
// ByteReader

enum class Small : u16 { eValue = 0xBEEF };

TEST(ByteReader, ReadsLittleEndianIntegersInSequence)
{
    // 1 + 2 + 2 + 4 + 4 + 2 bytes make the 15 that Size checks, and after the first three reads
    // the cursor stands at 5.
    const auto bytes = ByteBuilder()
                           .U8(0xAB)
                           .U16(0x1234)
                           .S16(-2)
                           .U32(0xDEADBEEF)
                           .S32(-100000)
                           .U16(0xBEEF)
                           .Data();
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Size(), 15u);
    EXPECT_EQ(reader.ReadU8(), 0xAB);
    EXPECT_EQ(reader.ReadU16(), 0x1234);
    EXPECT_EQ(reader.ReadS16(), -2);
    EXPECT_EQ(reader.Position(), 5u);
    EXPECT_EQ(reader.ReadU32(), 0xDEADBEEFu);
    EXPECT_EQ(reader.ReadS32(), -100000);
    // An enumeration is read through its unsigned underlying type, here two bytes.
    EXPECT_EQ(reader.Read<Small>(), Small::eValue);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ByteReader, ReadBytesSeekAndSkipMoveTheCursor)
{
    const std::vector<u8> bytes = {1, 2, 3, 4, 5, 6};
    ByteReader reader(bytes);
    reader.Skip(1);
    const auto view = reader.ReadBytes(3);
    EXPECT_EQ(std::vector<u8>(view.begin(), view.end()), (std::vector<u8>{2, 3, 4}));
    EXPECT_EQ(reader.Position(), 4u);
    // Seeking to the size itself is allowed and puts the cursor at the end; only positions beyond
    // it throw.
    reader.Seek(6);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(reader.ReadBytes(0).empty()); // an empty read at the end is fine
    reader.Seek(0);
    // After seeking back, bytes 1 and 2 read little-endian as 0x0201.
    EXPECT_EQ(reader.ReadU16(), 0x0201);
}

struct PastEndRow {
    const char* mName;
    std::size_t mStart; // cursor position before the read, in a reader over 6 bytes
    std::function<void(ByteReader&)> mRead;
};

class ByteReaderPastEnd : public ::testing::TestWithParam<PastEndRow> {};

// Advance checks the count before mPos is assigned, so a failed read, skip or seek leaves the
// cursor where it was.
TEST_P(ByteReaderPastEnd, ThrowsAndLeavesTheCursor)
{
    const auto& row = GetParam();
    const std::vector<u8> bytes = {1, 2, 3, 4, 5, 6};
    ByteReader reader(bytes);
    reader.Seek(row.mStart);
    EXPECT_THROW(row.mRead(reader), IOReadPastEOFException);
    EXPECT_EQ(reader.Position(), row.mStart);
}

// With counts near the maximum, position plus count would wrap. The reader compares the count
// against the remaining size instead, so these rows still throw.
constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Rows, ByteReaderPastEnd,
    ::testing::Values(PastEndRow{"U8AtEnd", 6, [](ByteReader& r) { r.ReadU8(); }},
                      PastEndRow{"U16WithOneLeft", 5, [](ByteReader& r) { r.ReadU16(); }},
                      PastEndRow{"S16WithOneLeft", 5, [](ByteReader& r) { r.ReadS16(); }},
                      PastEndRow{"U32WithThreeLeft", 3, [](ByteReader& r) { r.ReadU32(); }},
                      PastEndRow{"S32WithThreeLeft", 3, [](ByteReader& r) { r.ReadS32(); }},
                      PastEndRow{"EnumWithOneLeft", 5, [](ByteReader& r) { r.Read<Small>(); }},
                      PastEndRow{"BytesOneTooMany", 2, [](ByteReader& r) { r.ReadBytes(5); }},
                      PastEndRow{"BytesHugeCount", 2, [](ByteReader& r) { r.ReadBytes(kHuge); }},
                      PastEndRow{"SkipOneTooMany", 2, [](ByteReader& r) { r.Skip(5); }},
                      PastEndRow{"SkipHugeCount", 2, [](ByteReader& r) { r.Skip(kHuge); }},
                      PastEndRow{"SeekPastEnd", 2, [](ByteReader& r) { r.Seek(7); }},
                      PastEndRow{"SeekHuge", 2, [](ByteReader& r) { r.Seek(kHuge); }}),
    [](const auto& info) { return std::string(info.param.mName); });

struct SliceRow {
    const char* mName;
    std::size_t mOffset;
    std::size_t mCount;
    bool mValid;
};

class ByteReaderSlice : public ::testing::TestWithParam<SliceRow> {};

// A valid slice starts at its own position 0, holds exactly the bytes cut, and throws on the first
// read past them.
TEST_P(ByteReaderSlice, IsCheckedAgainstTheData)
{
    const auto& row = GetParam();
    const std::vector<u8> bytes = {10, 11, 12, 13, 14, 15};
    const ByteReader reader(bytes);
    if (!row.mValid) {
        EXPECT_THROW(reader.Slice(row.mOffset, row.mCount), IOReadPastEOFException);
        return;
    }
    ByteReader slice = reader.Slice(row.mOffset, row.mCount);
    EXPECT_EQ(slice.Size(), row.mCount);
    EXPECT_EQ(slice.Position(), 0u);
    for (std::size_t i = 0; i < row.mCount; ++i) {
        EXPECT_EQ(slice.ReadU8(), bytes[row.mOffset + i]);
    }
    EXPECT_THROW(slice.ReadU8(), IOReadPastEOFException); // the slice ends where it was cut
}

// Slice checks the offset first and then the count against the size less the offset. So an empty
// slice at offset 6 is valid, while offset 7 and every huge value throw without wrapping.
INSTANTIATE_TEST_SUITE_P(Rows, ByteReaderSlice,
                         ::testing::Values(SliceRow{"Whole", 0, 6, true}, SliceRow{"Middle", 2, 3, true},
                                           SliceRow{"EmptyAtEnd", 6, 0, true},
                                           SliceRow{"OffsetPastEnd", 7, 0, false},
                                           SliceRow{"CountPastEnd", 1, 6, false},
                                           SliceRow{"HugeOffset", kHuge, 1, false},
                                           SliceRow{"HugeCount", 1, kHuge, false},
                                           SliceRow{"BothHuge", kHuge, kHuge, false}),
                         [](const auto& info) { return std::string(info.param.mName); });

// ---------------------------------------------------------------------------------------------
// ByteStream

TEST(ByteStream, WritesLittleEndianIntegersInSequence)
{
    // The constructor only reserves four bytes; the vector grows with the writes to 15 bytes.
    ByteStream stream(4);
    stream.Write<u8>(0xAB);
    stream.Write<u16>(0x1234);
    stream.Write<s16>(-2);
    stream.Write<u32>(0xDEADBEEF);
    stream.Write<s32>(-100000);
    stream.Write(Small::eValue);
    const auto expected =
        ByteBuilder().U8(0xAB).U16(0x1234).S16(-2).U32(0xDEADBEEF).S32(-100000).U16(0xBEEF).Data();
    EXPECT_EQ(stream.Data(), expected);
    EXPECT_EQ(stream.Position(), expected.size());
}

TEST(ByteStream, WritingInsideOverwritesWithoutGrowing)
{
    ByteStream stream;
    stream.Write<u32>(0x04030201);
    stream.Write<u32>(0x08070605);
    stream.Seek(2);
    // Written at position 2 inside an 8-byte vector, 0xBEEF lands as EF BE over bytes 2 and 3, and
    // the size stays 8.
    stream.Write<u16>(0xBEEF);
    EXPECT_EQ(stream.Data(), (std::vector<u8>{1, 2, 0xEF, 0xBE, 5, 6, 7, 8}));
    EXPECT_EQ(stream.Position(), 4u);
}

TEST(ByteStream, WritingAcrossOrPastTheEndGrowsWithZeros)
{
    ByteStream stream;
    stream.Write<u16>(0x0201);
    stream.Seek(1);
    // Written at position 1 in a 2-byte vector, the low byte overwrites the last byte and the high
    // byte extends the vector to 3.
    stream.Write<u16>(0xBBAA); // straddles the end
    EXPECT_EQ(stream.Data(), (std::vector<u8>{1, 0xAA, 0xBB}));
    stream.Seek(6);
    const std::vector<u8> tail = {9, 9};
    // Seeking to 6, past the end of 3 bytes, leaves a gap that the resize fills with zeros at
    // positions 3, 4 and 5.
    stream.WriteBytes(tail);
    EXPECT_EQ(stream.Data(), (std::vector<u8>{1, 0xAA, 0xBB, 0, 0, 0, 9, 9}));
    EXPECT_EQ(stream.Position(), 8u);
    // Take moves the bytes out of the stream, so it comes last.
    EXPECT_EQ(stream.Take(), (std::vector<u8>{1, 0xAA, 0xBB, 0, 0, 0, 9, 9}));
}

} // namespace
