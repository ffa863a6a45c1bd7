/*
 * Exercises the public path import with its camera step, given resource archives held in a
 * MemoryFileIO. Each test writes a JSON map built by MapOf, a level archive and resource archives,
 * then runs the import. It then checks what the Context records as unopenable or missing, which
 * files the output archive holds and in what order, and the chunks inside each camera file. It
 * also checks that ExportMap gives the cameras back unchanged. ImportWithResources builds the
 * shared setup in SetUp, whose opening asserts pin down the animations each object type lists. The
 * failure and no-resource suites reuse the same helpers.
 */
#include "vexlo_api/Map/MapFixtures.hpp"

#include "vexlo_api/Camera/CameraTestHelpers.hpp"
#include "ZentorLibCommon/AnimResources.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>

// The public import with its camera step, over resource archives: camera files with pictures,
// layers and the animation chunks of their objects, and the animation files the whole path needs.
namespace {

using namespace MapTest;
using CameraTests::LayerMask;
using CameraTests::MaskToImage;
using CameraTests::PictureToImage;
using VexloAPI::ChunkTag;
using VexloAPI::Context;

// Passed to MinimalMap, used as the id of the bundle's Path chunk and passed to ExportMap, so
// these three uses have to match.
constexpr int kPathId = 4;

// The game's animation record of id.
AnimRecord Anim(const std::string& game, int id)
{
    // Only "WN" selects the WN table; every other game string, "TZ" included, reads the default
    // AnimRec table.
    return game == "WN" ? WN::AnimRec(static_cast<AnimId>(id)) : AnimRec(static_cast<AnimId>(id));
}

std::string FileOf(const std::string& game, int id)
{
    const AnimRecord record = Anim(game, id);
    // A record without a file name throws here, so a wrong id stops the test with that id instead
    // of building a string from a null pointer.
    if (!record.mFileName) {
        throw std::runtime_error("no file for animation " + std::to_string(id));
    }
    return record.mFileName;
}

std::uint32_t ChunkOf(const std::string& game, int id)
{
    // The record's resource id is the chunk id the tests write into, and look for in, animation
    // and camera files.
    return static_cast<std::uint32_t>(Anim(game, id).mResourceId);
}

// The files of the animations that types list for kind (0: the whole path, 1: their camera).
std::set<std::string> FilesNeeded(const std::string& game, const std::vector<std::string>& types, int kind)
{
    std::set<std::string> files;
    for (const std::string& type : types) {
        // Each type lists (animation id, kind) pairs; only pairs of the asked kind count, and the
        // set merges ids that share a file, as 729 and 730 do for DoorBlocker.
        for (const auto& [id, addTo] : Layouts(game).Type(type).mResources) {
            if (addTo == kind) {
                files.insert(FileOf(game, id));
            }
        }
    }
    return files;
}

bool TypeNeeds(const std::string& game, const std::string& type, int id, int kind)
{
    const auto& resources = Layouts(game).Type(type).mResources;
    // Needs the exact pair: an id listed only with the other kind gives false.
    return std::find(resources.begin(), resources.end(), std::make_pair(id, kind)) != resources.end();
}

// A camera of the map: its name, objects and images.
struct CameraPlan {
    std::string name;
    std::vector<std::string> types;
    // An image left empty is omitted from the camera's JSON by MapOf, and the reader then takes it
    // as empty.
    VexloAPI::CameraImageAndLayers images;
};

Picture Gradient()
{
    // Packs x % 32 into the top five bits, y % 64 into the middle six and (x + y) % 32 into the
    // low five, so nearby pixels differ; pixel (33, 2) gives 1 << 11 | 2 << 5 | 3 = 2115.
    return TestSupport::MakePicture(
        [](int x, int y) { return static_cast<std::uint16_t>((x % 32) << 11 | (y % 64) << 5 | (x + y) % 32); });
}

Picture Checks()
{
    // Alternates 16-by-16 squares: where x / 16 + y / 16 is odd the pixel is 0xF81F, else 0x07E0
    // plus x % 31, so (16, 0) gives 0xF81F and (5, 0) gives 0x07E0 + 5.
    return TestSupport::MakePicture(
        [](int x, int y) { return static_cast<std::uint16_t>(((x / 16 + y / 16) % 2) ? 0xF81F : 0x07E0 + x % 31); });
}

LayerMask Rect(int left, int top, int right, int bottom)
{
    // Starts from an empty mask, so the rectangle is the only set area.
    LayerMask mask = CameraTests::EmptyMask();
    CameraTests::SetRect(mask, left, top, right, bottom);
    return mask;
}

// A map of cameras side by side, each with one object of each type of its list and its images.
json MapOf(const GameSetup& setup, const std::vector<CameraPlan>& cameras)
{
    const GameLayouts& game = Layouts(setup.game);
    // Fixed seed: the random object records, and so the whole document, are the same on each run.
    std::mt19937 rng(5);
    json document = MinimalMap(setup, kPathId);
    json& map = document["map"];
    // One column per camera; camera i goes to cell (i, 0), so each camera of the list gets its own
    // cell.
    map["x_size"] = static_cast<int>(cameras.size());
    std::map<std::string, int> counters;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const CameraPlan& camera = cameras[i];
        json objects = json::array();
        for (const std::string& type : camera.types) {
            const TypeLayout& layout = game.Type(type);
            // Counters run per type across all cameras, so two cameras each holding a MeatSack
            // give instance numbers 1 and 2.
            objects.push_back(ExpectedInstance(game, layout, RandomRecord(game, layout, rng), ++counters[type]));
        }
        json entry = {{"name", camera.name}, {"x", static_cast<int>(i)}, {"y", 0}, {"id", CameraId(camera.name)},
                      {"map_objects", objects}};
        // Pointers into camera, used only within this iteration while camera is alive.
        const std::pair<const char*, const std::string*> images[] = {
            {"image", &camera.images.mCameraImage},
            {"foreground_layer", &camera.images.mForegroundLayer},
            {"foreground_well_layer", &camera.images.mForegroundWellLayer},
            {"background_layer", &camera.images.mBackgroundLayer},
            {"background_well_layer", &camera.images.mBackgroundWellLayer}};
        for (const auto& [key, image] : images) {
            // Empty images stay out of the entry, matching what the reader treats as absent.
            if (!image->empty()) {
                entry[key] = *image;
            }
        }
        map["cameras"].push_back(entry);
    }
    return document;
}

// The names of an archive's files, in index order.
std::vector<std::string> FileNames(MemoryFileIO& io, const std::string& archive)
{
    // A fresh reader on each call, so it sees the archive as it is on the io now.
    VexloAPI::LvlReader reader(io, archive.c_str());
    std::vector<std::string> names;
    for (int i = 0; i < reader.FileCount(); ++i) {
        names.push_back(reader.FileNameAt(i));
    }
    return names;
}

Bytes FileIn(MemoryFileIO& io, const std::string& archive, const std::string& file)
{
    VexloAPI::LvlReader reader(io, archive.c_str());
    const auto data = reader.ReadFile(file.c_str());
    // An absent file throws with both names instead of handing back empty bytes that could equal
    // an expected empty result.
    if (!data) {
        throw std::runtime_error("no " + file + " in " + archive);
    }
    return *data;
}

std::multiset<std::pair<std::uint32_t, std::uint32_t>> Outline(const VexloAPI::ChunkedLvlFile& file)
{
    // A multiset of (type, id) ignores chunk order but still counts a chunk that appears twice.
    std::multiset<std::pair<std::uint32_t, std::uint32_t>> outline;
    for (const auto& chunk : file.mChunks) {
        outline.emplace(chunk.mType, chunk.mId);
    }
    return outline;
}

// Exports the path of archive again: every camera comes back with the images it was imported
// with, and with its objects.
void ExpectCamerasComeBack(MemoryFileIO& io, const std::string& archive, const json& imported)
{
    // A fresh Context, so nothing the import recorded mixes into the export.
    Context context;
    const json exported = ExportMap(io, archive, kPathId, context);
    const json& before = imported["map"]["cameras"];
    const json& after = exported["map"]["cameras"];
    // Asserted before the loop, since after[i] is read for each camera of before.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Compares the whole camera entry: name, position, id, objects and each image.
        EXPECT_EQ(after[i], before[i]) << "camera " << before[i]["name"];
    }
}

// A resource file: an animation chunk of the given id (none for 0) between two others.
Bytes AnimFile(std::uint32_t animChunk, std::uint8_t salt)
{
    // The chunks 90000 + salt and "Pal " 7 surround the animation chunk, so the import has to pick
    // its chunk by id; the salt makes each file's bytes differ.
    ChunkStreamBuilder file;
    file.Chunk("Anim", 90000u + salt, Pattern(30, salt));
    if (animChunk != 0) {
        // With salt 1 this chunk holds Pattern(51, 1), the value the first test later expects
        // inside camera one's file.
        file.Chunk("Anim", animChunk, Pattern(50 + salt, salt));
    }
    file.Chunk("Pal ", 7, Pattern(16, salt));
    return file.End().Data();
}

// ---------------------------------------------------------------------------------------------

// Second game. Camera 1 (a new camera file) holds a MeatSack and a RockSack, with a picture and
// two layers; camera 2 (whose camera file the level already has) a BoomMachine and a DoorBlocker,
// with a picture. The resource archives hold some of what they need, one after a file that is no
// level archive.
class ImportWithResources : public testing::Test {
protected:
    const GameSetup& setup = kSetupTZ;
    const std::string game = "TZ";
    const std::string cameraOne = CameraName(setup, kPathId, 1);
    const std::string cameraTwo = CameraName(setup, kPathId, 2);
    // Spans x 100 to 164 and y 40 to 72; the layer block counts checked in the first test follow
    // from it.
    LayerMask foreground = Rect(100, 40, 164, 72);
    LayerMask background = Rect(0, 200, 640, 240);
    // Camera two's file as the level holds it, kept to check it comes out unchanged when the
    // camera step is skipped.
    Bytes oldCameraTwo;
    json document;
    MemoryFileIO io;

    std::string File(int id) const { return FileOf(game, id); }
    std::uint32_t Chunk(int id) const { return ChunkOf(game, id); }

    void SetUp() override
    {
        // What the roles below rely on.
        ASSERT_TRUE(TypeNeeds(game, "MeatSack", 789, 1) && TypeNeeds(game, "RockSack", 806, 1) &&
                    TypeNeeds(game, "BoomMachine", 46, 1) && TypeNeeds(game, "BoomMachine", 776, 1));
        ASSERT_TRUE(TypeNeeds(game, "MeatSack", 788, 0) && TypeNeeds(game, "MeatSack", 805, 0) &&
                    TypeNeeds(game, "MeatSack", 664, 0) && TypeNeeds(game, "MeatSack", 775, 0) &&
                    TypeNeeds(game, "DoorBlocker", 729, 0) && TypeNeeds(game, "DoorBlocker", 730, 0));
        // Both of DoorBlocker's path-wide animations live in one file, so the single File(729)
        // entry in res1.lvl covers both.
        ASSERT_EQ(File(729), File(730));
        // Exact sets, so no other needed file can appear and change the expected records.
        ASSERT_EQ(FilesNeeded(game, {"MeatSack", "RockSack", "BoomMachine"}, 1),
                  (std::set<std::string>{File(789), File(806), File(46), File(776)}));
        ASSERT_EQ(FilesNeeded(game, {"MeatSack", "RockSack", "BoomMachine", "DoorBlocker"}, 0),
                  (std::set<std::string>{File(788), File(805), File(664), File(775), File(729)}));

        CameraPlan one{cameraOne, {"MeatSack", "RockSack"}, {}};
        one.images.mCameraImage = PictureToImage(Gradient());
        one.images.mForegroundLayer = MaskToImage(foreground);
        one.images.mBackgroundLayer = MaskToImage(background);
        CameraPlan two{cameraTwo, {"BoomMachine", "DoorBlocker"}, {}};
        two.images.mCameraImage = PictureToImage(Checks());
        document = MapOf(setup, {one, two});
        PutText(io, "map.json", document);

        // Camera two's file already holds a Bits picture, an FG1 chunk with id camera id * 256 +
        // 255, and the chunk for animation 776, whose file no archive holds.
        oldCameraTwo = ChunkStreamBuilder()
                           .Chunk("Bits", static_cast<std::uint32_t>(CameraId(cameraTwo)), RawBitsData(Gradient()))
                           .Chunk("FG1 ", static_cast<std::uint32_t>(CameraId(cameraTwo)) * 256 + 255,
                                  TestSupport::Fg1Blocks().FullBlock(1, 0, 0, 32, 16).End().LibraryChunk(0))
                           .Chunk("Anim", Chunk(776), Pattern(20, 6))
                           .End()
                           .Data();
        // OTHER.BAN has nothing to do with the path and must pass through unchanged.
        io.Put("level.lvl", BuildArchive({{setup.bundle, Bundle({{"Path", kPathId, Pattern(40)}})},
                                          {"OTHER.BAN", Pattern(3000, 2)},
                                          {cameraTwo + ".CAM", oldCameraTwo}}));
        // File(788) is here without an animation chunk, since path-wide files are copied whole.
        io.Put("res1.lvl", BuildArchive({{File(789), AnimFile(Chunk(789), 1)},
                                         {File(788), AnimFile(0, 2)},
                                         {File(729), AnimFile(Chunk(729), 3)}}));
        // Ten pattern bytes, not an archive: the import records it as failing to open and goes on
        // with the next one.
        io.Put("junk.lvl", Pattern(10));
        // The camera animation of the BoomMachine's stones is in a file without its chunk; its
        // machine's file and one path-wide file are nowhere.
        io.Put("res2.lvl", BuildArchive({{File(806), AnimFile(Chunk(806), 4)},
                                         {File(805), AnimFile(0, 5)},
                                         {File(664), AnimFile(0, 6)},
                                         {File(46), AnimFile(0, 7)},
                                         {File(788), AnimFile(0, 8)}}));
    }

    // Order matters: res1.lvl is searched before res2.lvl, and junk.lvl sits between them.
    const std::vector<std::string> kResources{"res1.lvl", "junk.lvl", "res2.lvl"};
};

TEST_F(ImportWithResources, AddsCameraFilesAndPathWideAnimationFiles)
{
    Context context;
    VexloAPI::ImportPathJsonToBinary(io, "map.json", "level.lvl", "out.lvl", kResources, context);

    EXPECT_EQ(context.mLvlsFailedToOpen, (std::set<std::string>{"junk.lvl"}));
    // 775 is a path-wide MeatSack animation that no archive holds.
    EXPECT_EQ(context.mMissingFiles, (std::set<std::string>{File(775)}));
    // 776's file is in no archive; camera two still keeps that chunk from its old file, as checked
    // below.
    EXPECT_EQ(context.mMissingFilesForChunks, (std::set<std::string>{File(776)}));
    // File(46) is found in res2.lvl but without the chunk of 46, so only that chunk is recorded.
    EXPECT_EQ(context.mMissingChunks, (std::map<std::string, std::set<std::uint32_t>>{{File(46), {Chunk(46)}}}));

    // The level's files first, then the new ones, each once.
    std::vector<std::string> names = FileNames(io, "out.lvl");
    // Guards the three-element slice below against a short list.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{setup.bundle, "OTHER.BAN", cameraTwo + ".CAM"}));
    // Beyond the first three the order is not checked, so both lists are sorted.
    std::sort(names.begin(), names.end());
    // Camera files for both cameras plus the four path-wide files found; File(775) is absent, and
    // the camera-kind files of 789, 806 and 46 appear only as chunks inside .CAM files.
    std::vector<std::string> expected{setup.bundle,  "OTHER.BAN", cameraOne + ".CAM", cameraTwo + ".CAM",
                                      File(664),     File(729),   File(788),          File(805)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);

    // Each path-wide file as the first archive that has it holds it.
    EXPECT_EQ(FileIn(io, "out.lvl", File(788)), FileIn(io, "res1.lvl", File(788)));
    EXPECT_EQ(FileIn(io, "out.lvl", File(729)), FileIn(io, "res1.lvl", File(729)));
    EXPECT_EQ(FileIn(io, "out.lvl", File(805)), FileIn(io, "res2.lvl", File(805)));
    EXPECT_EQ(FileIn(io, "out.lvl", File(664)), FileIn(io, "res2.lvl", File(664)));
    // The unrelated file keeps its bytes.
    EXPECT_EQ(FileIn(io, "out.lvl", "OTHER.BAN"), Pattern(3000, 2));

    // Camera 1: the picture, the layers and the animation chunks of both its objects.
    const auto one = VexloAPI::ChunkedLvlFile(FileIn(io, "out.lvl", cameraOne + ".CAM"));
    const auto idOne = static_cast<std::uint32_t>(CameraId(cameraOne));
    // Camera one had no file before, so its file holds only what the import writes: picture, layer
    // chunk and one animation chunk per object.
    EXPECT_EQ(Outline(one), (std::multiset<std::pair<std::uint32_t, std::uint32_t>>{
                                {ChunkTag("Bits"), idOne},
                                {ChunkTag("FG1 "), idOne * 256 + 255},
                                {ChunkTag("Anim"), Chunk(789)},
                                {ChunkTag("Anim"), Chunk(806)}}));
    EXPECT_EQ(one.ChunkById(idOne)->mData, RawBitsData(Gradient()));
    // The second game writes fully covered blocks without masks: of the 69 blocks of the two layers
    // (9 of the foreground, one full; 60 of the background, 40 full), 28 are partial.
    const Bytes layers = ChunkData(one, idOne * 256 + 255).value_or(Bytes{});
    // 28 = 8 partial foreground blocks + 20 partial background blocks. The counts fit 32-by-16
    // pixel blocks with right and bottom edges excluded. The foreground covers three columns (x 96
    // to 192) and three rows (y 32 to 80), with only the block at x 128, y 48 full. The background
    // covers all 20 columns and the rows at y 192, 208 and 224, of which only the first is
    // partial.
    ASSERT_GE(layers.size(), 8u);
    EXPECT_EQ(ReadLE(layers, 4, 4), 28u);
    // AnimFile with salt 1 gives Pattern(50 + 1, 1); salt 4 below gives Pattern(54, 4).
    EXPECT_EQ(ChunkData(one, Chunk(789)), Pattern(51, 1));
    EXPECT_EQ(ChunkData(one, Chunk(806)), Pattern(54, 4));

    // Camera 2: the new picture in place of the old, no layer chunk, its other chunks kept.
    const auto two = VexloAPI::ChunkedLvlFile(FileIn(io, "out.lvl", cameraTwo + ".CAM"));
    const auto idTwo = static_cast<std::uint32_t>(CameraId(cameraTwo));
    // No FG1 chunk although the old file had one, since the document gives camera two no layers;
    // the 776 chunk is carried over from the old file.
    EXPECT_EQ(Outline(two), (std::multiset<std::pair<std::uint32_t, std::uint32_t>>{
                                {ChunkTag("Bits"), idTwo}, {ChunkTag("Anim"), Chunk(776)}, {ChunkTag("End!"), 0}}));
    // The Checks picture replaced the Gradient picture the old file held.
    EXPECT_EQ(two.ChunkById(idTwo)->mData, RawBitsData(Checks()));

    ExpectCamerasComeBack(io, "out.lvl", document);
}

TEST_F(ImportWithResources, WithoutTheCameraStepLeavesCameraFilesButAddsPathWideFiles)
{
    Context context;
    std::vector<std::uint8_t> buffer;
    // With the flag true, the expectations below are those of an import that leaves camera files
    // alone: no camera chunk records, no file for camera one, camera two byte-identical.
    VexloAPI::Detail::ImportPathJsonToBinary(buffer, io, "map.json", "level.lvl", "out.lvl", kResources, true, context);

    // Path-wide files are still searched, so 775 is still missing.
    EXPECT_EQ(context.mMissingFiles, (std::set<std::string>{File(775)}));
    EXPECT_TRUE(context.mMissingFilesForChunks.empty());
    EXPECT_TRUE(context.mMissingChunks.empty());

    std::vector<std::string> names = FileNames(io, "out.lvl");
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{setup.bundle, "OTHER.BAN", cameraTwo + ".CAM",
                                      File(664),    File(729),   File(788), File(805)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(FileIn(io, "out.lvl", cameraTwo + ".CAM"), oldCameraTwo);
    EXPECT_EQ(FileIn(io, "out.lvl", File(788)), FileIn(io, "res1.lvl", File(788)));
}

// Every named camera of the document gets its camera file, also one that is placed nowhere (a
// negative position) and one at a cell that an earlier camera already holds; the cell keeps the
// earlier camera's name.
TEST_F(ImportWithResources, WritesEveryNamedCameraAndPlacesTheFirstOfACell)
{
    const std::string cameraThree = CameraName(setup, kPathId, 3);
    // No objects, so only the picture goes into each camera file.
    CameraPlan first{cameraOne, {}, {}};
    first.images.mCameraImage = PictureToImage(Gradient());
    json map = MapOf(setup, {first});
    // A copy of camera one, so second lands on the same cell (0, 0) with the same picture.
    json second = map["map"]["cameras"][0];
    second["name"] = cameraTwo;
    second["id"] = CameraId(cameraTwo);
    json unplaced = second;
    unplaced["name"] = cameraThree;
    unplaced["id"] = CameraId(cameraThree);
    // A negative x passes the reader's bounds check, which compares only against x_size and
    // y_size.
    unplaced["x"] = -1;
    map["map"]["cameras"].push_back(second);
    map["map"]["cameras"].push_back(unplaced);
    PutText(io, "map.json", map);

    Context context;
    // No resource archives; with no objects none are needed.
    VexloAPI::ImportPathJsonToBinary(io, "map.json", "level.lvl", "out.lvl", {}, context);

    for (const std::string& camera : {cameraOne, cameraTwo, cameraThree}) {
        const auto file = VexloAPI::ChunkedLvlFile(FileIn(io, "out.lvl", camera + ".CAM"));
        const auto id = static_cast<std::uint32_t>(CameraId(camera));
        EXPECT_EQ(ChunkData(file, id), RawBitsData(Gradient())) << camera;
    }
    const auto bundle = VexloAPI::ChunkedLvlFile(FileIn(io, "out.lvl", setup.bundle));
    const Bytes path = ChunkData(bundle, kPathId).value_or(Bytes{});
    ASSERT_GE(path.size(), 8u);
    // The path chunk starts with the name of the camera at cell (0, 0); finding camera one there
    // shows the later camera two did not take the cell.
    EXPECT_EQ(std::string(path.begin(), path.begin() + 8), cameraOne);
}

// One failure case: a name shown by PrintTo and used as the test suffix, a change to the io or the
// resource list, and the outcome string the Throws test must produce.
struct ImportFailure {
    std::string name;
    std::function<void(MemoryFileIO&, std::vector<std::string>&)> setUp;
    std::string expected;
    friend void PrintTo(const ImportFailure& c, std::ostream* os) { *os << c.name; }
};

class ImportWithResourcesFailure : public ImportWithResources, public testing::WithParamInterface<ImportFailure> {};

TEST_P(ImportWithResourcesFailure, Throws)
{
    // Copied so each case edits its own list, not the fixture's.
    std::vector<std::string> resources = kResources;
    GetParam().setUp(io, resources);
    Context context;
    // Stays as is only if the import returns normally, which no expected string allows.
    std::string outcome = "no exception";
    // Handlers are tried in order; the IO handlers come first so their file name is recorded
    // before the broader library handler can match.
    try {
        VexloAPI::ImportPathJsonToBinary(io, "map.json", "level.lvl", "out.lvl", resources, context);
    } catch (const VexloAPI::IOWriteException& e) {
        outcome = "IOWrite:" + e.Name();
    } catch (const VexloAPI::IOReadException& e) {
        outcome = "IORead:" + e.Name();
    } catch (const VexloAPI::Exception&) {
        outcome = "other library exception";
    }
    EXPECT_EQ(outcome, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportWithResourcesFailure,
    testing::Values(ImportFailure{"OutputCannotBeOpened",
                                  [](MemoryFileIO& io, std::vector<std::string>&) {
                                      // The output can't be opened, so the import throws IOWrite
                                      // naming out.lvl.
                                      io.FaultsOf("out.lvl").failOpen = true;
                                  },
                                  "IOWrite:out.lvl"},
                    ImportFailure{"ResourceArchiveMissing",
                                  [](MemoryFileIO&, std::vector<std::string>& resources) {
                                      // Placed before junk.lvl: an absent archive throws IORead,
                                      // while junk.lvl, present but no archive, is only recorded.
                                      resources.insert(resources.begin() + 1, "absent.lvl");
                                  },
                                  "IORead:absent.lvl"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------

struct GameObjects {
    GameSetup setup;
    // The types placed on camera one; with those of camera two they must need files of both kinds,
    // as the test asserts.
    std::vector<std::string> cameraOneTypes;
    std::vector<std::string> cameraTwoTypes;
    friend void PrintTo(const GameObjects& c, std::ostream* os) { *os << c.setup.game; }
};

class ImportWithoutResources : public testing::TestWithParam<GameObjects> {};

// Without resource archives every animation file is recorded as missing: those of the whole path
// as files, those of the cameras as files for chunks. The cameras are written all the same, and
// their images come back.
TEST_P(ImportWithoutResources, RecordsEveryNeededFileAsMissing)
{
    const GameObjects& c = GetParam();
    const std::string cameraOne = CameraName(c.setup, kPathId, 1);
    const std::string cameraTwo = CameraName(c.setup, kPathId, 2);
    CameraPlan one{cameraOne, c.cameraOneTypes, {}};
    one.images.mCameraImage = PictureToImage(Checks());
    one.images.mBackgroundWellLayer = MaskToImage(Rect(17, 3, 80, 90));
    one.images.mForegroundWellLayer = MaskToImage(Rect(600, 0, 640, 16));
    CameraPlan two{cameraTwo, c.cameraTwoTypes, {}};
    two.images.mCameraImage = PictureToImage(Gradient());
    two.images.mForegroundLayer = MaskToImage(Rect(0, 0, 640, 240));
    const json document = MapOf(c.setup, {one, two});

    MemoryFileIO io;
    PutText(io, "map.json", document);
    // The level holds only its bundle, so no old camera file or other file is carried over.
    io.Put("level.lvl", BuildArchive({{c.setup.bundle, Bundle({{"Path", kPathId, Pattern(40)}})}}));
    Context context;
    VexloAPI::ImportPathJsonToBinary(io, "map.json", "level.lvl", "out.lvl", {}, context);

    std::vector<std::string> all = c.cameraOneTypes;
    all.insert(all.end(), c.cameraTwoTypes.begin(), c.cameraTwoTypes.end());
    const std::set<std::string> pathFiles = FilesNeeded(c.setup.game, all, 0);
    const std::set<std::string> cameraFiles = FilesNeeded(c.setup.game, all, 1);
    // Without files of both kinds, the equality checks below would pass on empty sets.
    ASSERT_FALSE(pathFiles.empty() || cameraFiles.empty());
    EXPECT_EQ(context.mMissingFiles, pathFiles);
    EXPECT_EQ(context.mMissingFilesForChunks, cameraFiles);
    EXPECT_TRUE(context.mLvlsFailedToOpen.empty() && context.mMissingChunks.empty());
    // Only the bundle and the two new camera files, in this order: nothing path-wide is added when
    // no archive is given.
    EXPECT_EQ(FileNames(io, "out.lvl"),
              (std::vector<std::string>{c.setup.bundle, cameraOne + ".CAM", cameraTwo + ".CAM"}));

    ExpectCamerasComeBack(io, "out.lvl", document);
}

// Test names come from the game string.
INSTANTIATE_TEST_SUITE_P(BothGames, ImportWithoutResources,
                         testing::Values(GameObjects{kSetupTZ, {"MeatSack", "DoorBlocker"}, {"BoneBag"}},
                                         GameObjects{kSetupWN, {"MeatSack"}, {"BellHammer", "HoneySack"}}),
                         [](const auto& info) { return info.param.setup.game; });

} // namespace
