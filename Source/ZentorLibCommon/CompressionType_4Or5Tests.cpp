/*
 * Tests the foreground-layer decompressor with fixed byte streams and their expected buffers, the
 * longest copy from the farthest distance, and malformed streams that must throw. It also
 * round-trips data through the test compressor and runs two sweeps over truncated and random
 * input. Output buffers are pre-filled with 0xEE so each case can check exactly which bytes the
 * decoder wrote.
 */
#include "ZentorLibCommon/CompressionType_4Or5.hpp"

#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/LayerCompressor.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using TestSupport::ByteBuilder;

// Decompresses into a buffer of the given capacity filled with 0xEE, so untouched bytes show.
std::vector<u8> Decompress(const std::vector<u8>& in, std::size_t capacity, std::size_t* written = nullptr)
{
    std::vector<u8> out(capacity, 0xEE);
    const std::size_t count = CompressionType_4Or5_Decompress(in, out);
    if (written) {
        *written = count;
    }
    return out;
}

// One fixed stream and the whole buffer expected after decoding it; mName names the generated test
// and, through PrintTo, the parameter in failure output.
struct DecompressCase {
    const char* mName;
    friend void PrintTo(const DecompressCase& c, std::ostream* os) { *os << c.mName; }
    std::vector<u8> mInput;
    std::size_t mCapacity;
    std::vector<u8> mOutput; // the whole buffer afterwards
};

class LayerDataDecompression : public testing::TestWithParam<DecompressCase> {};

TEST_P(LayerDataDecompression, WritesTheExpectedBytes)
{
    const DecompressCase& c = GetParam();
    EXPECT_EQ(Decompress(c.mInput, c.mCapacity), c.mOutput);
}

// In OneByteRepeatedThreeTimes, 0x80 0x00 gives length 3 from 1 back, turning one 9 into four. In
// StopsAtTheCapacity, 0xFC 0x00 gives length 34 from 1 back, but the size 100 is capped at the
// 5-byte buffer.
INSTANTIATE_TEST_SUITE_P(
    Examples, LayerDataDecompression,
    testing::Values(
        DecompressCase{"SizeZeroWritesNothing", ByteBuilder().U32(0).U8(0x02).Data(), 2, {0xEE, 0xEE}},
        DecompressCase{"ThreeLiterals", ByteBuilder().U32(3).U8(0x02).U8(1).U8(2).U8(3).Data(), 3, {1, 2, 3}},
        DecompressCase{"OneByteRepeatedThreeTimes", ByteBuilder().U32(4).U8(0x00).U8(9).U8(0x80).U8(0x00).Data(), 4,
                       {9, 9, 9, 9}},
        // Length ((0x84 >> 2) & 0x1F) + 3 = 4 from 2 back: the overlapping copy repeats "ab".
        DecompressCase{"OverlappingCopyRepeatsAPattern",
                       ByteBuilder().U32(6).U8(0x01).U8('a').U8('b').U8(0x84).U8(0x01).Data(), 6,
                       {'a', 'b', 'a', 'b', 'a', 'b'}},
        // The last command runs past the size; output stops at the size.
        DecompressCase{"StopsAtTheSize", ByteBuilder().U32(2).U8(0x03).U8(1).U8(2).U8(3).U8(4).Data(), 4,
                       {1, 2, 0xEE, 0xEE}},
        // A size beyond the buffer is capped at the buffer.
        DecompressCase{"StopsAtTheCapacity", ByteBuilder().U32(100).U8(0x00).U8(5).U8(0xFC).U8(0x00).Data(), 5,
                       {5, 5, 5, 5, 5}}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(LayerDataDecompression, LongestCopyFromTheFarthestDistance)
{
    ByteBuilder in;
    // The 1024 literal bytes plus the final 34-byte copy exactly fill the buffer, so written must
    // reach 1058.
    in.U32(1024 + 34);
    for (int run = 0; run < 8; ++run) {
        // Control 127 copies 128 literals, so eight runs give 1024 bytes of output before the
        // copy.
        in.U8(127);
        for (int i = 0; i < 128; ++i) {
            in.U8(static_cast<u32>((run * 128 + i) % 251));
        }
    }
    in.U8(0xFF).U8(0xFF); // length 34, distance 1024
    std::size_t written = 0;
    const std::vector<u8> out = Decompress(in.Data(), 1024 + 34, &written);
    EXPECT_EQ(written, 1024U + 34U);
    // The copy starts 1024 back, at out[0], so the last 34 bytes repeat the first 34.
    for (std::size_t i = 0; i < 34; ++i) {
        EXPECT_EQ(out[1024 + i], out[i]);
    }
}

// A stream the decoder must reject. The 64-byte buffer exceeds every stated size in these cases,
// so each throw comes from the stream itself.
struct MalformedCase {
    const char* mName;
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.mName; }
    std::vector<u8> mInput;
};

class MalformedLayerData : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLayerData, Throws)
{
    EXPECT_THROW(Decompress(GetParam().mInput, 64), VexloAPI::IOReadPastEOFException);
}

// NoSize has two bytes where the u32 size needs four. CopyFromBeforeTheStart asks for distance 2
// after one output byte, and CopyAsFirstCommand asks for distance 1 with nothing written; both
// fail the distance > o check.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLayerData,
    testing::Values(MalformedCase{"NoSize", {0x01, 0x00}},
                    MalformedCase{"NoCommand", ByteBuilder().U32(4).Data()},
                    MalformedCase{"LiteralsCutShort", ByteBuilder().U32(4).U8(0x03).U8(1).Data()},
                    MalformedCase{"CopyWithoutItsSecondByte", ByteBuilder().U32(4).U8(0x00).U8(1).U8(0x80).Data()},
                    MalformedCase{"CopyFromBeforeTheStart",
                                  ByteBuilder().U32(4).U8(0x00).U8(1).U8(0x80).U8(0x01).Data()},
                    MalformedCase{"CopyAsFirstCommand", ByteBuilder().U32(4).U8(0x80).U8(0x00).Data()}),
    [](const auto& info) { return std::string(info.param.mName); });

// Source data for a round trip, and whether the test compressor may emit back-references or only
// literal runs.
struct CompressorCase {
    const char* mName;
    friend void PrintTo(const CompressorCase& c, std::ostream* os) { *os << c.mName; }
    std::vector<u8> (*mData)();
    bool mBackReferences;
};

class LayerDataRoundTrip : public testing::TestWithParam<CompressorCase> {};

TEST_P(LayerDataRoundTrip, DecompressesWhatTheTestCompressorWrote)
{
    const CompressorCase& c = GetParam();
    const std::vector<u8> data = c.mData();
    TestSupport::LayerCompressorOptions options;
    options.mUseBackReferences = c.mBackReferences;
    const std::vector<u8> packed = TestSupport::CompressLayerData(data, options);
    std::size_t written = 0;
    // The buffer is exactly the data size, so any overrun or shortfall shows in the comparison or
    // in written.
    EXPECT_EQ(Decompress(packed, data.size(), &written), data);
    EXPECT_EQ(written, data.size());
}

// Empty checks a zero size with no commands. RandomLiteralsOnly turns back-references off, so it
// exercises streams made only of literal runs.
INSTANTIATE_TEST_SUITE_P(
    Data, LayerDataRoundTrip,
    testing::Values(CompressorCase{"Empty", [] { return std::vector<u8>{}; }, true},
                    CompressorCase{"Zeros", [] { return std::vector<u8>(5000, 0); }, true},
                    CompressorCase{"Pattern",
                                   [] {
                                       std::vector<u8> d;
                                       for (int i = 0; i < 3000; ++i) {
                                           d.push_back(static_cast<u8>((i * i) % 7 + (i / 600)));
                                       }
                                       return d;
                                   },
                                   true},
                    CompressorCase{"RandomLiteralsOnly",
                                   [] {
                                       std::mt19937 random(3);
                                       std::vector<u8> d(777);
                                       for (u8& b : d) {
                                           b = static_cast<u8>(random());
                                       }
                                       return d;
                                   },
                                   false}),
    [](const auto& info) { return std::string(info.param.mName); });

TEST(LayerDataRobustness, EveryTruncationThrowsOrDecodesTheSame)
{
    std::vector<u8> data;
    for (int i = 0; i < 600; ++i) {
        data.push_back(static_cast<u8>(i % 13 == 0 ? i : i % 5));
    }
    const std::vector<u8> packed = TestSupport::CompressLayerData(data);
    // Every proper prefix, from empty up to one byte short, is expected to throw, so the decoder
    // must need every byte the compressor wrote.
    for (std::size_t length = 0; length < packed.size(); ++length) {
        const std::vector<u8> cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(Decompress(cut, data.size()), VexloAPI::IOReadPastEOFException) << "length " << length;
    }
}

TEST(LayerDataRobustness, RandomInputWritesOnlyWithinItsSizeAndBuffer)
{
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        // Inputs are 0 to 63 bytes long; those under four bytes cannot hold the size.
        std::vector<u8> in(random() % 64);
        for (u8& b : in) {
            b = static_cast<u8>(random());
        }
        // With the size little-endian, zeroing its two high bytes caps it at 65535.
        if (in.size() >= 4) {
            in[2] = in[3] = 0; // keep the size small so that the commands matter
        }
        const std::size_t capacity = random() % 300;
        // Streams that throw are accepted; only the decodes that finish are checked.
        try {
            std::size_t written = 0;
            const std::vector<u8> out = Decompress(in, capacity, &written);
            const std::size_t size = TestSupport::ReadLE(in, 0, 4);
            // A finished decode must fill exactly the stated size capped at the capacity, leaving
            // every later byte at 0xEE.
            ASSERT_EQ(written, std::min(size, capacity));
            ASSERT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(),
                                    [](u8 b) { return b == 0xEE; }));
        } catch (const VexloAPI::Exception&) {
        }
    }
}

} // namespace
