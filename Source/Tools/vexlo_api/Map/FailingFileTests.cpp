#include "vexlo_api/Map/MapFixtures.hpp"

#include "TestSupport/CameraBuilder.hpp"
#include "TestSupport/FailingCallFileIO.hpp"
#include "TestSupport/LogCapture.hpp"
#include "ZentorLibCommon/AnimResources.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>

// Export and import over a file interface whose N-th call fails. Every run either writes exactly
// what the run without failure writes or ends in a library exception; a camera file that the
// archive lists but cannot read ends the operation, while one the archive lacks keeps its own
// handling (a warning on export, a new camera file on import).
namespace {

using namespace MapTest;
using TestSupport::FailingCallFileIO;
using VexloAPI::Context;

constexpr int kPathId = 4;
constexpr std::uint32_t kOwnAnimChunk = 91234;

AnimRecord Anim(const std::string& game, int id)
{
    return game == "WN" ? WN::AnimRec(static_cast<AnimId>(id)) : AnimRec(static_cast<AnimId>(id));
}

// A small level of one game: "level.lvl" holds the path bundle, one other file and the camera
// file of the first of two cameras; "res.lvl" the animation files the path's objects need.
struct Level {
    GameSetup setup;
    std::string cameraWithFile;
    std::string cameraWithoutFile;
    std::map<std::string, Bytes> files;

    std::string CamFile() const { return cameraWithFile + ".CAM"; }
};

Level MakeLevel(const GameSetup& setup)
{
    Level level{setup, CameraName(setup, kPathId, 1), CameraName(setup, kPathId, 2), {}};
    const GameLayouts& game = Layouts(setup.game);
    const TypeLayout& sack = game.Type("MeatSack");
    std::mt19937 rng(17);

    PathPlan plan;
    plan.xSize = 2;
    plan.ySize = 1;
    plan.cells = {{level.cameraWithFile, {RandomRecord(game, sack, rng)}},
                  {level.cameraWithoutFile, {RandomRecord(game, sack, rng)}}};
    plan.lines = {RandomLine(setup.game, rng)};
    const BuiltPath built = BuildPathResource(plan);

    const auto pictureId = static_cast<std::uint32_t>(CameraId(level.cameraWithFile));
    const auto quarters = [](int x, int y) { return static_cast<std::uint16_t>((x / 160 + y / 120) * 0x2945); };
    const Bytes camera =
        ChunkStreamBuilder()
            .Chunk("Bits", pictureId, RawBitsData(MakePicture(quarters)))
            .Chunk("FG1 ", pictureId * 256 + 255,
                   TestSupport::Fg1Blocks().MaskBlock(1, 64, 32, 32, 16, std::vector<std::uint32_t>(16, 0x0F0F0F0Fu))
                       .End()
                       .LibraryChunk(1))
            .Chunk("Anim", kOwnAnimChunk, Pattern(24, 9))
            .End()
            .Data();
    const Bytes pathInfo = BuildPathInfoData(InfoFor(setup, kPathId, plan, built));
    level.files["level.lvl"] = PathArchive(setup, kPathId, built.resource, pathInfo,
                                           {{"OTHER.BAN", Pattern(700, 3)}, {level.CamFile(), camera}});

    // Every animation chunk the objects need, each in its game's file.
    std::map<std::string, std::set<std::uint32_t>> chunks;
    for (const auto& [id, kind] : sack.mResources) {
        const AnimRecord record = Anim(setup.game, id);
        chunks[record.mFileName].insert(static_cast<std::uint32_t>(record.mResourceId));
    }
    std::vector<ArchiveFile> resources;
    for (const auto& [file, ids] : chunks) {
        ChunkStreamBuilder stream;
        for (const std::uint32_t id : ids) {
            stream.Chunk("Anim", id, Pattern(32 + id % 16, static_cast<std::uint8_t>(id)));
        }
        resources.push_back({file, stream.End().Data()});
    }
    level.files["res.lvl"] = BuildArchive(resources);
    return level;
}

// The name of the file of an archive (built by BuildArchive) whose data starts at offset.
std::string FileStartingAt(const Bytes& archive, std::size_t offset)
{
    const std::uint32_t count = ReadLE(archive, 16, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (ReadLE(archive, RecordFieldOffset(i, 12), 4) * kSector == offset) {
            const auto name = archive.begin() + static_cast<std::ptrdiff_t>(RecordFieldOffset(i, 0));
            return std::string(name, std::find(name, name + 12, '\0'));
        }
    }
    return {};
}

std::size_t StartOf(const Bytes& archive, const std::string& file)
{
    const std::uint32_t count = ReadLE(archive, 16, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (FileStartingAt(archive, ReadLE(archive, RecordFieldOffset(i, 12), 4) * kSector) == file) {
            return ReadLE(archive, RecordFieldOffset(i, 12), 4) * kSector;
        }
    }
    throw std::runtime_error("no " + file + " in the archive");
}

using Operation = std::function<void(VexloAPI::IFileIO&, Context&)>;

const Operation kExport = [](VexloAPI::IFileIO& io, Context& context) {
    VexloAPI::ExportPathBinaryToJson(io, "map.json", "level.lvl", kPathId, context);
};
const Operation kImport = [](VexloAPI::IFileIO& io, Context& context) {
    VexloAPI::ImportPathJsonToBinary(io, "map.json", "level.lvl", "out.lvl", {"res.lvl"}, context);
};

// What one run did.
struct Outcome {
    std::string exception; // "" when the run succeeded, else the class and its name
    std::optional<Bytes> output;
    std::set<std::string> recorded; // what the context recorded as not found
    bool sourceUntouched = false;
    std::vector<FailingCallFileIO::Call> calls;
};

Outcome RunOnce(const std::map<std::string, Bytes>& files, const Operation& operation, const std::string& output,
            std::size_t failingCall)
{
    MemoryFileIO memory;
    for (const auto& [name, bytes] : files) {
        memory.Put(name, bytes);
    }
    FailingCallFileIO io(memory, failingCall);
    Context context;
    Outcome outcome;
    try {
        operation(io, context);
    } catch (const VexloAPI::IOReadException& e) {
        outcome.exception = "IORead:" + e.Name();
    } catch (const VexloAPI::IOWriteException& e) {
        outcome.exception = "IOWrite:" + e.Name();
    } catch (const VexloAPI::Exception&) {
        outcome.exception = "other library exception";
    }
    if (memory.Exists(output)) {
        outcome.output = memory.Get(output);
    }
    outcome.recorded.insert(context.mLvlsFailedToOpen.begin(), context.mLvlsFailedToOpen.end());
    outcome.recorded.insert(context.mMissingFiles.begin(), context.mMissingFiles.end());
    outcome.recorded.insert(context.mMissingFilesForChunks.begin(), context.mMissingFilesForChunks.end());
    for (const auto& [file, ids] : context.mMissingChunks) {
        outcome.recorded.insert(file);
    }
    outcome.sourceUntouched = memory.Get("level.lvl") == files.at("level.lvl");
    outcome.calls = io.Calls();
    return outcome;
}

std::string Describe(const FailingCallFileIO::Call& call)
{
    return call.operation + " " + call.path + " " + std::to_string(call.offset);
}

// The files of level with "map.json" as export writes it without failure, less its schema, which
// import does not read (that keeps every import run short).
std::map<std::string, Bytes> WithExportedMap(const Level& level)
{
    const Outcome exported = RunOnce(level.files, kExport, "map.json", 0);
    if (!exported.exception.empty() || !exported.output) {
        throw std::runtime_error("the export without failure failed: " + exported.exception);
    }
    json document = json::parse(exported.output->begin(), exported.output->end());
    document["schema"] = json::object();
    const std::string text = document.dump();
    std::map<std::string, Bytes> files = level.files;
    files["map.json"] = Bytes(text.begin(), text.end());
    return files;
}

class FailingCalls : public testing::TestWithParam<GameSetup> {};

// Runs the operation once without failure and once for every call it makes, that call failing.
void ExpectSameOutputOrException(const std::map<std::string, Bytes>& files, const Operation& operation,
                                 const std::string& output)
{
    const Outcome clean = RunOnce(files, operation, output, 0);
    ASSERT_EQ(clean.exception, "");
    ASSERT_TRUE(clean.output.has_value());
    ASSERT_TRUE(clean.recorded.empty());
    ASSERT_GE(clean.calls.size(), 5u);

    for (std::size_t call = 1; call <= clean.calls.size(); ++call) {
        const Outcome failed = RunOnce(files, operation, output, call);
        const std::string which = "failing call " + std::to_string(call) + ": " + Describe(clean.calls[call - 1]);
        ASSERT_GE(failed.calls.size(), call) << which;
        EXPECT_EQ(Describe(failed.calls[call - 1]), Describe(clean.calls[call - 1])) << which;
        EXPECT_TRUE(failed.sourceUntouched) << which;
        if (failed.exception.empty()) {
            EXPECT_EQ(failed.output, clean.output) << which;
            EXPECT_EQ(failed.recorded, clean.recorded) << which;
        }
    }
}

TEST_P(FailingCalls, ExportWritesTheSameDocumentOrThrows)
{
    ExpectSameOutputOrException(MakeLevel(GetParam()).files, kExport, "map.json");
}

TEST_P(FailingCalls, ImportWritesTheSameArchiveOrThrows)
{
    ExpectSameOutputOrException(WithExportedMap(MakeLevel(GetParam())), kImport, "out.lvl");
}

// A camera the archive lacks: export warns and writes it without images; import makes its camera
// file anew from the animation chunks its object needs, and keeps the other chunks of the camera
// file the archive has.
TEST_P(FailingCalls, ACameraFileMissingFromTheArchiveIsNoFailure)
{
    const Level level = MakeLevel(GetParam());
    std::map<std::string, Bytes> files;
    {
        TestSupport::LogCapture log;
        files = WithExportedMap(level);
        EXPECT_TRUE(log.Contains(" [W] Camera " + level.cameraWithoutFile + " not found in the LVL"));
        EXPECT_FALSE(log.Contains(" [W] Camera " + level.cameraWithFile + " not found in the LVL"));
    }
    const json cameras = json::parse(files.at("map.json").begin(), files.at("map.json").end())["map"]["cameras"];
    ASSERT_EQ(cameras.size(), 2u);
    // The camera with a file has its picture and a layer.
    EXPECT_TRUE(cameras[0].contains("image"));
    EXPECT_EQ(cameras[0].size(), 7u);
    EXPECT_FALSE(cameras[1].contains("image"));

    const Outcome imported = RunOnce(files, kImport, "out.lvl", 0);
    ASSERT_EQ(imported.exception, "");
    ASSERT_TRUE(imported.output.has_value());
    MemoryFileIO io;
    io.Put("out.lvl", *imported.output);
    VexloAPI::LvlReader reader(io, "out.lvl");
    const auto newCamera = reader.ReadFile((level.cameraWithoutFile + ".CAM").c_str());
    ASSERT_TRUE(newCamera.has_value());
    const VexloAPI::ChunkedLvlFile made(*newCamera);
    ASSERT_FALSE(made.mChunks.empty());
    EXPECT_TRUE(std::all_of(made.mChunks.begin(), made.mChunks.end(),
                            [](const auto& chunk) { return chunk.mType == VexloAPI::ChunkTag("Anim"); }));

    const auto kept = reader.ReadFile(level.CamFile().c_str());
    ASSERT_TRUE(kept.has_value());
    const VexloAPI::ChunkedLvlFile camera(*kept);
    ASSERT_TRUE(camera.ChunkById(kOwnAnimChunk).has_value());
    EXPECT_EQ(camera.ChunkById(kOwnAnimChunk)->mData, Pattern(24, 9));
    EXPECT_EQ(camera.mChunks.back().mType, VexloAPI::ChunkTag("End!"));
}

INSTANTIATE_TEST_SUITE_P(BothGames, FailingCalls, testing::Values(kSetupTZ, kSetupWN),
                         [](const auto& info) { return info.param.game; });

// ---------------------------------------------------------------------------------------------

// One chosen call failing, and the exception it must end in.
struct ChosenFailure {
    std::string name;
    bool import;
    // The index (from 0) of the call to fail among the calls of the run without failure.
    std::function<std::size_t(const Level&, const std::vector<FailingCallFileIO::Call>&)> pick;
    // The exception it must end in, given the calls of the run without failure.
    std::function<std::string(const Level&, const std::vector<FailingCallFileIO::Call>&)> expected;
    friend void PrintTo(const ChosenFailure& c, std::ostream* os) { *os << c.name; }
};

// The first call of operation on path (with offset, when given); throws when there is none.
std::size_t FirstCall(const std::vector<FailingCallFileIO::Call>& calls, const std::string& path,
                      const std::string& operation, std::optional<std::size_t> offset = std::nullopt)
{
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].path == path && calls[i].operation == operation && (!offset || calls[i].offset == *offset)) {
            return i;
        }
    }
    throw std::runtime_error("no " + operation + " on " + path);
}

std::size_t SeekToCamera(const Level& level, const std::vector<FailingCallFileIO::Call>& calls)
{
    return FirstCall(calls, "level.lvl", "Seek", StartOf(level.files.at("level.lvl"), level.CamFile()));
}

std::string CameraReadFailed(const Level& level, const std::vector<FailingCallFileIO::Call>&)
{
    return "IORead:" + level.CamFile();
}

const ChosenFailure kChosenFailures[] = {
    {"ExportCameraSeek", false, SeekToCamera, CameraReadFailed},
    {"ExportCameraRead", false, [](const Level& l, const auto& calls) { return SeekToCamera(l, calls) + 1; },
     CameraReadFailed},
    {"ImportCameraSeek", true, SeekToCamera, CameraReadFailed},
    {"ImportCameraRead", true, [](const Level& l, const auto& calls) { return SeekToCamera(l, calls) + 1; },
     CameraReadFailed},
    {"ImportResourceArchiveIndexRead", true,
     [](const Level&, const auto& calls) { return FirstCall(calls, "res.lvl", "Read"); },
     [](const Level&, const auto&) { return std::string("IORead:res.lvl"); }},
    // The first seek into the resource archive is that of the first animation file looked up.
    {"ImportAnimationFileRead", true,
     [](const Level&, const auto& calls) { return FirstCall(calls, "res.lvl", "Seek") + 1; },
     [](const Level& l, const auto& calls) {
         return "IORead:" + FileStartingAt(l.files.at("res.lvl"), calls[FirstCall(calls, "res.lvl", "Seek")].offset);
     }},
};

class ChosenFailures : public testing::TestWithParam<std::tuple<GameSetup, ChosenFailure>> {};

TEST_P(ChosenFailures, EndTheOperationWithoutOutput)
{
    const auto& [setup, failure] = GetParam();
    const Level level = MakeLevel(setup);
    const std::map<std::string, Bytes> files = failure.import ? WithExportedMap(level) : level.files;
    const Operation& operation = failure.import ? kImport : kExport;
    const std::string output = failure.import ? "out.lvl" : "map.json";

    const Outcome clean = RunOnce(files, operation, output, 0);
    ASSERT_EQ(clean.exception, "");
    const std::size_t call = failure.pick(level, clean.calls);
    const Outcome failed = RunOnce(files, operation, output, call + 1);
    EXPECT_EQ(failed.exception, failure.expected(level, clean.calls)) << Describe(clean.calls[call]);
    EXPECT_FALSE(failed.output.has_value());
    EXPECT_TRUE(failed.sourceUntouched);
}

INSTANTIATE_TEST_SUITE_P(BothGames, ChosenFailures,
                         testing::Combine(testing::Values(kSetupTZ, kSetupWN), testing::ValuesIn(kChosenFailures)),
                         [](const auto& info) {
                             return std::get<0>(info.param).game + "_" + std::get<1>(info.param).name;
                         });

} // namespace
