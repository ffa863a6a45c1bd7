/*
 * Tests ImportCameraAndFG1 against an in-memory source archive that also holds an unrelated file.
 * They check which chunks the queued file holds and in what order, the raw picture bytes, the
 * order and kind of layer blocks, and how extra chunks are merged. They cover when a file is
 * queued at all, and failures that leave the queue empty. A round trip converts a camera to
 * images, re-encodes it into a saved archive and expects the same images from the reread file.
 */
#include "vexlo_api/Camera/ImportCamera.hpp"

#include "CameraTestHelpers.hpp"
#include "TestSupport/ArchiveBuilder.hpp"
#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/CameraBuilder.hpp"
#include "TestSupport/MemoryFileIO.hpp"
#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/Archive/LvlWriter.hpp"
#include "vexlo_api/Camera/Base64.hpp"
#include "vexlo_api/Camera/CamConverter.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>
#include <lodepng.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace CameraTests;
using TestSupport::ChunkStreamBuilder;
using TestSupport::Fg1Blocks;
using TestSupport::ReadLE;
using VexloAPI::ChunkedLvlFile;
using VexloAPI::kChunkTagAnim;
using VexloAPI::kChunkTagBits;
using VexloAPI::kChunkTagEnd;
using VexloAPI::kChunkTagFG1;
using VexloAPI::LvlFileChunk;
using Images = VexloAPI::CameraImageAndLayers;

constexpr const char* kCamera = "R1P15C01.CAM";
constexpr u32 kPictureId = 1501;
// The tests expect the picture id taken from kCamera to be 1501. The layer chunk id is that id
// shifted left by 8 with 0xFF in the low byte.
constexpr u32 kLayerChunkId = 1501 * 256 + 255;

// Every bit of RGB565 in use.
Picture FullColourPicture()
{
    return TestSupport::MakePicture(
        [](int x, int y) { return static_cast<u16>((x % 32) << 11 | ((x * y) % 64) << 5 | (y % 32)); });
}

LayerMask Rect(int left, int top, int right, int bottom)
{
    LayerMask mask = EmptyMask();
    SetRect(mask, left, top, right, bottom);
    return mask;
}

LvlFileChunk Chunk(u32 type, u32 id, std::vector<u8> data)
{
    LvlFileChunk chunk;
    chunk.mDataSize = static_cast<u32>(data.size());
    chunk.mType = type;
    chunk.mId = id;
    chunk.mData = std::move(data);
    return chunk;
}

// The chunks' types and ids, in file order.
std::vector<std::pair<u32, u32>> Outline(const ChunkedLvlFile& file)
{
    std::vector<std::pair<u32, u32>> outline;
    for (const LvlFileChunk& chunk : file.mChunks) {
        outline.emplace_back(chunk.mType, chunk.mId);
    }
    return outline;
}

// A source archive holding the given camera file (and another file), with a writer on it.
class ImportCamera : public testing::Test {
protected:
    void UseSource(const std::vector<u8>& cameraFile)
    {
        mIo.Put("SRC.LVL",
                TestSupport::BuildArchive({{"OTHER.BAN", TestSupport::Pattern(100)}, {kCamera, cameraFile}}));
        mWriter = std::make_unique<VexloAPI::LvlWriter>(mIo, "SRC.LVL");
    }
    void UseEmptySource()
    {
        mIo.Put("SRC.LVL", TestSupport::BuildArchive({{"OTHER.BAN", TestSupport::Pattern(100)}}));
        mWriter = std::make_unique<VexloAPI::LvlWriter>(mIo, "SRC.LVL");
    }

    void Import(const Images& images, bool allowFullBlocks = false, const std::vector<LvlFileChunk>& extra = {})
    {
        VexloAPI::Detail::ImportCameraAndFG1(mBuffer, *mWriter, kCamera, images, allowFullBlocks, extra);
    }

    ChunkedLvlFile Queued()
    {
        // A file missing from the queue records a failure and yields an empty file, so later
        // checks still run.
        const auto bytes = mWriter->ReadFile(kCamera);
        EXPECT_TRUE(bytes.has_value());
        return ChunkedLvlFile(bytes.value_or(std::vector<u8>{}));
    }

    // A camera file with a picture, two game-form layer chunks and an animation chunk.
    static std::vector<u8> OldCameraFile()
    {
        return ChunkStreamBuilder()
            .Chunk("Bits", kPictureId, TestSupport::RawBitsData(Picture(VexloAPI::kCameraPixels, 0x1234)))
            .Chunk("FG1 ", 7, Fg1Blocks().FullBlock(0, 0, 0, 8, 8).End().GameChunk())
            .Chunk("Anim", 100, {1})
            .Chunk("FG1 ", 8, Fg1Blocks().FullBlock(1, 0, 0, 8, 8).End().GameChunk())
            .End()
            .Data();
    }

    TestSupport::MemoryFileIO mIo;
    std::unique_ptr<VexloAPI::LvlWriter> mWriter;
    std::vector<u8> mBuffer;
};

TEST_F(ImportCamera, APictureWithoutLayersReplacesThePictureAndDropsEveryLayerChunk)
{
    UseSource(OldCameraFile());
    const Picture picture = FullColourPicture();
    Images images;
    images.mCameraImage = PictureToImage(picture);
    Import(images);

    const ChunkedLvlFile file = Queued();
    // The Bits chunk keeps its first place with new data, both layer chunks are gone, and the Anim
    // and end chunks remain.
    EXPECT_EQ(Outline(file), (std::vector<std::pair<u32, u32>>{{kChunkTagBits, kPictureId}, {kChunkTagAnim, 100},
                                                                {kChunkTagEnd, 0}}));
    EXPECT_EQ(file.mChunks[0].mData, TestSupport::RawBitsData(picture));
    // 40 strips of a 2-byte length plus 7680 pixel bytes.
    EXPECT_EQ(file.mChunks[0].mData.size(), 307280U);
}

TEST_F(ImportCamera, ARedPixelAtColumn17SitsInStrip1AtOffset4)
{
    UseEmptySource();
    Picture picture(VexloAPI::kCameraPixels, 0);
    // Index 17 is column 17 of row 0; 0xF800 is full red with green and blue zero.
    picture[17] = 0xF800;
    Images images;
    images.mCameraImage = PictureToImage(picture);
    Import(images);
    const ChunkedLvlFile file = Queued();
    const std::vector<u8>& bits = file.mChunks.at(0).mData;
    // Strip 1 begins at 7682 with its length 7680. Column 17 is its second pixel of row 0, at 7682
    // + 2 + 2.
    EXPECT_EQ(ReadLE(bits, 7682, 2), 7680U);
    EXPECT_EQ(ReadLE(bits, 7682 + 4, 2), 0xF800U);
}

// Row 0 of the picture holds every 8-bit value in each channel; the raw form keeps the top five
// bits of red and blue and the top six of green.
TEST_F(ImportCamera, ThePictureKeepsTheHighBitsOfEveryChannelValue)
{
    UseEmptySource();
    std::vector<u8> rgb(std::size_t{640} * 240 * 3, 0);
    const auto channels = [](unsigned x) {
        // Red runs 0 to 255, green steps by 7 and wraps at 256, and blue runs down from 255. So
        // every 8-bit value appears in each channel across the 256 columns.
        return std::array<u8, 3>{static_cast<u8>(x), static_cast<u8>(x * 7), static_cast<u8>(255 - x)};
    };
    for (unsigned x = 0; x < 256; ++x) {
        const auto [r, g, b] = channels(x);
        rgb[3 * x] = r, rgb[3 * x + 1] = g, rgb[3 * x + 2] = b;
    }
    std::vector<u8> png;
    // An 8-bit RGB image with no alpha channel, encoded as the import expects a PNG.
    ASSERT_EQ(lodepng::encode(png, rgb, 640, 240, LCT_RGB, 8), 0U);
    Images images;
    images.mCameraImage = VexloAPI::ToBase64(png);
    Import(images);

    const ChunkedLvlFile file = Queued();
    const std::vector<u8>& bits = file.mChunks.at(0).mData;
    for (unsigned x = 0; x < 256; ++x) {
        const auto [r, g, b] = channels(x);
        const u32 expected = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
        // Column x lies in strip x / 16 of 7682 bytes, after its 2-byte length, at 2 bytes per
        // pixel. For example, x 17 reads at 7686.
        EXPECT_EQ(ReadLE(bits, x / 16 * 7682 + 2 + x % 16 * 2, 2), expected) << x;
    }
}

// Each layer image in its own block column: the blocks come background, background well,
// foreground, foreground well, each with its layer index.
TEST_F(ImportCamera, LayerBlocksFollowTheImportOrderOfTheLayers)
{
    UseEmptySource();
    Images images;
    // One pixel per layer, in block columns 0, 32, 64 and 96, so each block's x shows which layer
    // image it came from.
    images.mForegroundWellLayer = MaskToImage(Rect(0, 0, 1, 1));
    images.mForegroundLayer = MaskToImage(Rect(32, 0, 33, 1));
    images.mBackgroundWellLayer = MaskToImage(Rect(64, 0, 65, 1));
    images.mBackgroundLayer = MaskToImage(Rect(96, 0, 97, 1));
    Import(images);

    const ChunkedLvlFile file = Queued();
    const std::vector<u8>& layers = file.mChunks.at(0).mData;
    // An 8-byte chunk header, four partial blocks of 76 bytes and a 12-byte end block.
    ASSERT_EQ(layers.size(), 8U + 4 * 76 + 12);
    std::vector<std::pair<u32, u32>> layerAndX;
    for (std::size_t block = 0; block < 4; ++block) {
        layerAndX.emplace_back(ReadLE(layers, 8 + 76 * block + 2, 2), ReadLE(layers, 8 + 76 * block + 4, 2));
    }
    // Pairs of layer index and x: background is 1 at 96, background well 0 at 64, foreground 3 at
    // 32 and foreground well 2 at 0.
    EXPECT_EQ(layerAndX, (std::vector<std::pair<u32, u32>>{{1, 96}, {0, 64}, {3, 32}, {2, 0}}));
}

TEST_F(ImportCamera, LayersWithoutAPictureKeepTheOldPictureAndReplaceTheLayerChunks)
{
    UseSource(OldCameraFile());
    LayerMask background = EmptyMask();
    // Columns 40 to 49 fall in block column 32, and rows 20 to 39 cross the block rows starting at
    // 16 and 32, so two blocks.
    SetRect(background, 40, 20, 50, 40);
    Images images;
    images.mBackgroundLayer = MaskToImage(background);
    Import(images);

    const ChunkedLvlFile file = Queued();
    EXPECT_EQ(Outline(file), (std::vector<std::pair<u32, u32>>{{kChunkTagBits, kPictureId}, {kChunkTagAnim, 100},
                                                                {kChunkTagFG1, kLayerChunkId}, {kChunkTagEnd, 0}}));
    // With no picture image, the old Bits data is kept unchanged.
    EXPECT_EQ(file.mChunks[0].mData, ChunkedLvlFile(OldCameraFile()).mChunks[0].mData);
    const std::vector<u8>& layers = file.mChunks[2].mData;
    EXPECT_EQ(std::string(layers.begin(), layers.begin() + 4), "FG1 ");
    EXPECT_EQ(ReadLE(layers, 4, 4), 2U); // the rectangle touches two blocks
    // Two partial blocks of 12 + 64 bytes, then the end block: 0xFFFF and ten zero bytes.
    ASSERT_EQ(layers.size(), 8U + 2 * 76 + 12);
    EXPECT_EQ(std::vector<u8>(layers.end() - 12, layers.end()),
              (std::vector<u8>{0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    Images converted;
    // Converting the queued file back gives the same background mask.
    VexloAPI::CamConverter(file, converted);
    EXPECT_EQ(ImageToMask(converted.mBackgroundLayer), background);
}

TEST_F(ImportCamera, EntirelyBlackLayersMakeNoLayerChunk)
{
    UseSource(OldCameraFile());
    Images images;
    // Layer images that are entirely black produce no blocks, so the old layer chunks go and no
    // new one is added.
    images.mForegroundLayer = MaskToImage(EmptyMask());
    images.mBackgroundWellLayer = MaskToImage(EmptyMask());
    Import(images, true);
    const ChunkedLvlFile file = Queued();
    for (const LvlFileChunk& chunk : file.mChunks) {
        EXPECT_NE(chunk.mType, kChunkTagFG1);
    }
}

TEST_F(ImportCamera, ALayerOfWholeBlocksInTheSecondGameHoldsOnlyFullBlocks)
{
    UseEmptySource();
    LayerMask mask = EmptyMask();
    // x 64 to 128 and y 32 to 64 cover two block columns by two block rows, all aligned to the
    // block grid.
    SetRect(mask, 64, 32, 128, 64); // four whole 32 x 16 blocks
    Images images;
    images.mForegroundWellLayer = MaskToImage(mask);
    Import(images, true);

    const ChunkedLvlFile file = Queued();
    // The file is built from nothing, so it holds only the layer chunk and no end chunk.
    ASSERT_EQ(Outline(file), (std::vector<std::pair<u32, u32>>{{kChunkTagFG1, kLayerChunkId}}));
    const std::vector<u8>& layers = file.mChunks[0].mData;
    EXPECT_EQ(ReadLE(layers, 4, 4), 0U);
    // An 8-byte header, four 12-byte full blocks and the 12-byte end block; the partial count read
    // just before is 0.
    ASSERT_EQ(layers.size(), 8U + 4 * 12 + 12);
    for (std::size_t block = 0; block < 4; ++block) {
        EXPECT_EQ(ReadLE(layers, 8 + 12 * block, 2), 0xFFFEU);
        EXPECT_EQ(ReadLE(layers, 8 + 12 * block + 2, 2), 2U); // foreground well
    }
}

TEST_F(ImportCamera, ExtraChunksAreAddedOnlyWhenTheirIdIsNew)
{
    UseSource(OldCameraFile());
    Images images;
    images.mCameraImage = PictureToImage(FullColourPicture());
    images.mForegroundLayer = MaskToImage(LayerMask(VexloAPI::kCameraPixels, true));
    // Anim 100 already exists and is skipped. Anims 300 and 200 are new and are added in the given
    // order, ahead of the layer chunk.
    Import(images, false,
           {Chunk(kChunkTagAnim, 100, {2}), Chunk(kChunkTagAnim, 300, {3}), Chunk(kChunkTagAnim, 200, {4})});

    const ChunkedLvlFile file = Queued();
    EXPECT_EQ(Outline(file), (std::vector<std::pair<u32, u32>>{{kChunkTagBits, kPictureId},
                                                                {kChunkTagAnim, 100},
                                                                {kChunkTagAnim, 300},
                                                                {kChunkTagAnim, 200},
                                                                {kChunkTagFG1, kLayerChunkId},
                                                                {kChunkTagEnd, 0}}));
    // The existing Anim 100 keeps its old data {1}, not the extra's {2}.
    EXPECT_EQ(file.mChunks[1].mData, (std::vector<u8>{1}));
    // A fully white layer without full blocks writes all 300 blocks as partial.
    EXPECT_EQ(ReadLE(file.mChunks[4].mData, 4, 4), 300U); // every block partial in the first game
}

TEST_F(ImportCamera, ACameraMadeFromNothingHasNoEndChunk)
{
    UseEmptySource();
    Images images;
    images.mCameraImage = PictureToImage(FullColourPicture());
    images.mBackgroundLayer = MaskToImage(LayerMask(VexloAPI::kCameraPixels, true));
    Import(images, false, {Chunk(kChunkTagAnim, 5, {9})});
    // A file started from nothing gets no end chunk; the chunks appear in the order the import
    // adds them.
    EXPECT_EQ(Outline(Queued()), (std::vector<std::pair<u32, u32>>{
                                     {kChunkTagBits, kPictureId}, {kChunkTagAnim, 5}, {kChunkTagFG1, kLayerChunkId}}));
}

TEST_F(ImportCamera, ACameraThatDidNotExistAndHasNothingIsNotWritten)
{
    UseEmptySource();
    Images images;
    // A black layer gives no chunk, and the file did not exist, so nothing is queued.
    images.mBackgroundLayer = MaskToImage(EmptyMask());
    Import(images);
    EXPECT_TRUE(mWriter->QueuedFiles().empty());
}

// Only a camera file that did not exist is left out when it would hold no chunk.
TEST_F(ImportCamera, AnExistingCameraFileIsQueuedEvenWhenNoChunkIsLeft)
{
    // The source file holds only an old layer chunk, which the import removes, leaving no chunk.
    UseSource(ChunkStreamBuilder().Chunk("FG1 ", 7, Fg1Blocks().FullBlock(0, 0, 0, 8, 8).End().GameChunk()).Data());
    Import(Images{});
    const std::optional<std::vector<u8>> queued = mWriter->ReadFile(kCamera);
    EXPECT_EQ(mWriter->QueuedFiles().size(), 1U);
    // The file is still queued, as zero bytes.
    EXPECT_EQ(queued, std::vector<u8>{});
}

TEST_F(ImportCamera, TheSameCameraTwiceStartsFromTheQueuedFile)
{
    UseSource(OldCameraFile());
    const Picture picture = FullColourPicture();
    Images first;
    first.mCameraImage = PictureToImage(picture);
    // The first import queues the file; the second then starts from that queued file, not from the
    // source archive.
    Import(first, false, {Chunk(kChunkTagAnim, 300, {3})});

    LayerMask mask = EmptyMask();
    SetRect(mask, 0, 0, 1, 1);
    Images second;
    second.mBackgroundLayer = MaskToImage(mask);
    // Without a picture, the second import keeps the Bits chunk written by the first, and Anim 300
    // stays.
    Import(second);

    const ChunkedLvlFile file = Queued();
    EXPECT_EQ(mWriter->QueuedFiles().size(), 1U);
    EXPECT_EQ(file.mChunks.at(0).mData, TestSupport::RawBitsData(picture));
    EXPECT_EQ(Outline(file), (std::vector<std::pair<u32, u32>>{{kChunkTagBits, kPictureId},
                                                                {kChunkTagAnim, 100},
                                                                {kChunkTagAnim, 300},
                                                                {kChunkTagFG1, kLayerChunkId},
                                                                {kChunkTagEnd, 0}}));
}

struct FailureCase {
    const char* mName;
    std::function<std::vector<u8>()> mCameraFile;
    std::function<Images()> mImages;
    bool mCorrupt; // CorruptDataException(camera file), else IOReadPastEOFException
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.mName; }
};

class ImportCameraFailures : public ImportCamera, public testing::WithParamInterface<FailureCase> {};

TEST_P(ImportCameraFailures, ThrowAndQueueNothing)
{
    const FailureCase& c = GetParam();
    UseSource(c.mCameraFile());
    if (c.mCorrupt) {
        try {
            Import(c.mImages());
            FAIL() << "no exception";
        } catch (const VexloAPI::CorruptDataException& e) {
            EXPECT_EQ(e.Name(), kCamera);
        }
    } else {
        EXPECT_THROW(Import(c.mImages()), VexloAPI::IOReadPastEOFException);
    }
    // Queuing is the import's last step, so a throw at any earlier step leaves the queue empty.
    EXPECT_TRUE(mWriter->QueuedFiles().empty());
}

Images PictureOnly()
{
    Images images;
    images.mCameraImage = PictureToImage(FullColourPicture());
    return images;
}

Images LayerOnly()
{
    Images images;
    images.mBackgroundLayer = MaskToImage(LayerMask(VexloAPI::kCameraPixels, true));
    return images;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportCameraFailures,
    testing::Values(
        FailureCase{"PictureIdHeldByAnotherType",
                    [] { return ChunkStreamBuilder().Chunk("Anim", kPictureId, {1}).End().Data(); }, PictureOnly, true},
        FailureCase{"LayerIdHeldByAnotherType",
                    [] { return ChunkStreamBuilder().Chunk("Anim", kLayerChunkId, {1}).End().Data(); }, LayerOnly,
                    true},
        FailureCase{"PictureNotAPng", [] { return ChunkStreamBuilder().End().Data(); },
                    [] {
                        Images images;
                        images.mCameraImage = "bm90IGEgcG5n";
                        return images;
                    },
                    true},
        FailureCase{"LayerOfAnotherSize", [] { return ChunkStreamBuilder().End().Data(); },
                    [] {
                        Images images;
                        // A 320 × 240 layer image is the wrong size for the camera, which throws
                        // CorruptDataException.
                        std::vector<u8> rgba(320 * 240 * 4, 0xFF);
                        std::vector<u8> png;
                        lodepng::encode(png, rgba, 320, 240);
                        images.mForegroundLayer = VexloAPI::ToBase64(png);
                        return images;
                    },
                    true},
        FailureCase{"CameraFileRunsPastItsEnd",
                    [] { return ChunkStreamBuilder().Raw(100, "Bits", kPictureId, {1, 2, 3}).Data(); }, PictureOnly,
                    false}),
    [](const auto& info) { return std::string(info.param.mName); });

// A camera of each form converts, is re-encoded into a new archive and converts again to the same
// five images.
struct RoundTripCase {
    const char* mName;
    std::function<std::vector<u8>()> mCameraFile;
    bool mAllowFullBlocks;
    // What the first conversion must find: the picture and the layers by image.
    std::function<void(const Images&)> mCheckImages;
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.mName; }
};

class CameraRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CameraRoundTrip, ConvertsToTheSameImagesAfterReencoding)
{
    const RoundTripCase& c = GetParam();
    const std::vector<u8> cameraFile = c.mCameraFile();
    TestSupport::MemoryFileIO io;
    io.Put("SRC.LVL", TestSupport::BuildArchive({{kCamera, cameraFile}, {"OTHER.BAN", TestSupport::Pattern(10)}}));

    Images before;
    // The first conversion works from the camera bytes directly, not from the archive.
    VexloAPI::CamConverter(ChunkedLvlFile(cameraFile), before);
    c.mCheckImages(before);

    {
        VexloAPI::LvlWriter writer(io, "SRC.LVL");
        std::vector<u8> buffer;
        // The re-encoding starts from the images found by the first conversion, then the writer
        // saves a new archive, OUT.LVL.
        VexloAPI::Detail::ImportCameraAndFG1(buffer, writer, kCamera, before, c.mAllowFullBlocks);
        std::vector<u8> scratch;
        ASSERT_TRUE(writer.Save(io, scratch, "OUT.LVL"));
    }
    VexloAPI::LvlReader reader(io, "OUT.LVL");
    ASSERT_TRUE(reader.IsOpen());
    const std::optional<std::vector<u8>> reencoded = reader.ReadFile(kCamera);
    ASSERT_TRUE(reencoded.has_value());
    Images after;
    VexloAPI::CamConverter(ChunkedLvlFile(*reencoded), after);
    // All five images must match, the picture and all four layers.
    EXPECT_EQ(after, before);
}

Picture PictureForCompression()
{
    return TestSupport::MakePicture(
        [](int x, int y) { return static_cast<u16>(((x + y) % 32) << 11 | ((x * y) % 32) << 6 | (y % 32)); });
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CameraRoundTrip,
    testing::Values(
        RoundTripCase{"RawPictureWithFormat0Layers",
                      [] {
                          Fg1Blocks inner;
                          // A pixel block four wide and one high with pixels 1, 0, 1, 0 at (100,
                          // 100); the check expects (100, 100) and (102, 100) in the background.
                          inner.PixelBlock(2, 100, 100, 4, 1, {1, 0, 1, 0});
                          return ChunkStreamBuilder()
                              .Chunk("Bits", kPictureId, TestSupport::RawBitsData(FullColourPicture()))
                              .Chunk("FG1 ", 1, Fg1Blocks()
                                                    .FullBlock(0, 620, 230, 32, 16)
                                                    .CompressedRun(inner)
                                                    .FullBlock(3, 0, 0, 64, 32)
                                                    .End()
                                                    .GameChunk())
                              .Chunk("Anim", 40, {1, 2, 3})
                              .End()
                              .Data();
                      },
                      false,
                      [](const Images& images) {
                          EXPECT_EQ(ImageToPicture(images.mCameraImage), FullColourPicture());
                          // The 32 × 16 block at (620, 230) runs past the image edge and is cut at
                          // 640 × 240.
                          EXPECT_EQ(ImageToMask(images.mForegroundLayer), Rect(620, 230, 640, 240));
                          LayerMask background = Rect(0, 0, 64, 32);
                          Set(background, 100, 100), Set(background, 102, 100);
                          EXPECT_EQ(ImageToMask(images.mBackgroundLayer), background);
                          EXPECT_TRUE(images.mForegroundWellLayer.empty() && images.mBackgroundWellLayer.empty());
                      }},
        RoundTripCase{"CompressedPictureWithFormat1Layers",
                      [] {
                          return ChunkStreamBuilder()
                              .Chunk("Bits", kPictureId, TestSupport::CompressedBitsData(PictureForCompression()))
                              .Chunk("FG1 ", 1, Fg1Blocks()
                                                    .MaskBlock(0, 32, 16, 32, 2, {0xF0F0F0F0, 0x1})
                                                    .FullBlock(1, 64, 0, 64, 48)
                                                    .MaskBlock(2, 608, 224, 32, 16, std::vector<u32>(16, 0x80000001))
                                                    .FullBlock(3, 300, 100, 5, 5)
                                                    .End()
                                                    .GameChunk())
                              .End()
                              .Data();
                      },
                      true,
                      [](const Images& images) {
                          EXPECT_EQ(ImageToPicture(images.mCameraImage), PictureForCompression());
                          EXPECT_EQ(ImageToMask(images.mBackgroundLayer), Rect(64, 0, 128, 48));
                          EXPECT_EQ(ImageToMask(images.mForegroundLayer), Rect(300, 100, 305, 105));
                          LayerMask well = Rect(608, 224, 609, 240);
                          SetRect(well, 639, 224, 640, 240);
                          EXPECT_EQ(ImageToMask(images.mForegroundWellLayer), well);
                          // The two-row mask block is only checked for leaving some pixel in the
                          // background well.
                          EXPECT_FALSE(images.mBackgroundWellLayer.empty());
                      }},
        RoundTripCase{"RawPictureWithLibraryFormLayers",
                      [] {
                          return ChunkStreamBuilder()
                              .Chunk("Bits", kPictureId, TestSupport::RawBitsData(FullColourPicture()))
                              .Chunk("FG1 ", kLayerChunkId, Fg1Blocks()
                                                                .FullBlock(1, 0, 0, 32, 16)
                                                                .MaskBlock(0, 32, 0, 32, 16, std::vector<u32>(16, 0x5))
                                                                .End()
                                                                .LibraryChunk(1))
                              .End()
                              .Data();
                      },
                      true,
                      [](const Images& images) {
                          EXPECT_EQ(ImageToMask(images.mBackgroundLayer), Rect(0, 0, 32, 16));
                          LayerMask well = Rect(32, 0, 33, 16);
                          SetRect(well, 34, 0, 35, 16);
                          // Mask 0x5 sets bits 0 and 2, that is columns 32 and 34 of the block at
                          // x 32.
                          EXPECT_EQ(ImageToMask(images.mBackgroundWellLayer), well);
                      }},
        RoundTripCase{"CompressedPictureWithoutLayers",
                      [] {
                          return ChunkStreamBuilder()
                              .Chunk("Bits", kPictureId,
                                     TestSupport::CompressedBitsData(PictureForCompression(), {}, {3, 4}))
                              .End()
                              .Data();
                      },
                      true,
                      [](const Images& images) {
                          EXPECT_FALSE(images.mCameraImage.empty());
                          // A camera with only a picture converts with all four layer images
                          // empty. After re-encoding, it must still have no layer chunk.
                          EXPECT_TRUE(images.mForegroundLayer.empty() && images.mBackgroundLayer.empty() &&
                                      images.mForegroundWellLayer.empty() && images.mBackgroundWellLayer.empty());
                      }}),
    [](const auto& info) { return std::string(info.param.mName); });

} // namespace
