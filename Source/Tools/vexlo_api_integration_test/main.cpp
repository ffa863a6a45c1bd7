// The end-to-end check program: exercises the library over the installed game data of both games
// (archive editing, camera and layer conversion, path export and import, path listing and
// re-saving every path) and compares the results. Everything it writes lands in the working
// directory, except the re-saved archives of the camera check, which lie beside the game data.

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/FileIO.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/Archive/LvlWriter.hpp"
#include "vexlo_api/Camera/ApiFG1Reader.hpp"
#include "vexlo_api/Camera/CamConverter.hpp"
#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Camera/ImportCamera.hpp"
#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Logging.hpp"
#include "vexlo_api/Map/PathData.hpp"
#include "vexlo_api/VexloAPI.hpp"

#include <easylogging++.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

INITIALIZE_EASYLOGGINGPP

using namespace VexloAPI;

namespace {

// The games' install folders. The archive names are appended as they are, without a separator.
constexpr std::string_view kWNDir = "C:\\ZEB Games\\Ixos Wendrel\\";
constexpr std::string_view kTZDir = "C:\\ZEB Games\\Ixos Tarvane\\";
static_assert(kWNDir.size() == 26 && kTZDir.size() == 26);

constexpr std::array<std::string_view, 14> kWNLvls = {"c1.lvl", "d1.lvl", "d2.lvl", "d7.lvl", "e1.lvl",
                                                      "e2.lvl", "f1.lvl", "f2.lvl", "f4.lvl", "l1.lvl",
                                                      "r1.lvl", "r2.lvl", "r6.lvl", "s1.lvl"};
constexpr std::array<std::string_view, 11> kTZLvls = {"ba.lvl", "bm.lvl", "br.lvl", "bw.lvl", "cr.lvl", "fd.lvl",
                                                      "mi.lvl", "ne.lvl", "pv.lvl", "st.lvl", "sv.lvl"};

// The archive of the second game's single checks.
constexpr std::string_view kTZTestLvl = "mi.lvl";

// Builds a name from its parts; each instantiation reuses one stream.
template <typename... Args>
std::string concat(const Args&... args)
{
    static std::ostringstream oss;
    oss.str("");
    oss.clear();
    (oss << ... << args);
    return oss.str();
}

// The scratch buffer of every export, import and listing the checks make.
std::vector<u8>& getStaticFileBuffer()
{
    static std::vector<u8> result;
    return result;
}

std::string WNPath(std::string_view lvl)
{
    return concat(kWNDir, lvl);
}

std::string TZPath(std::string_view lvl)
{
    return concat(kTZDir, lvl);
}

void WriteDump(const char* fileName, const std::vector<u8>& data)
{
    std::FILE* file = std::fopen(fileName, "wb");
    if (!file) {
        return;
    }
    if (!data.empty()) {
        std::fwrite(data.data(), 1, data.size(), file);
    }
    std::fclose(file);
}

// Whether every "Path" chunk of the first archive's path bundle has the same data as the chunk of
// the same id in the second archive's bundle. At the first difference both chunks' data are
// written to "LeftPath.dat" and "RightPath.dat" for inspection. A chunk missing from the second
// bundle compares as empty data.
bool PathChunksAreEqual(IFileIO& fileIo, const std::string& lvlA, const std::string& lvlB)
{
    const std::unique_ptr<ChunkedLvlFile> a = Detail::OpenPathBnd(fileIo, lvlA, getStaticFileBuffer());
    std::vector<u8> bufferB;
    const std::unique_ptr<ChunkedLvlFile> b = Detail::OpenPathBnd(fileIo, lvlB, bufferB);

    for (const LvlFileChunk& chunkA : a->mChunks) {
        if (chunkA.mType != kChunkTagPath) {
            continue;
        }
        const std::optional<LvlFileChunk> chunkB = b->ChunkById(chunkA.mId);
        const std::vector<u8> empty;
        const std::vector<u8>& dataB = chunkB ? chunkB->mData : empty;
        if (chunkA.mData != dataB) {
            WriteDump("LeftPath.dat", chunkA.mData);
            WriteDump("RightPath.dat", dataB);
            return false;
        }
    }
    return true;
}

TEST(zentor_api, AddFileToLvl)
{
    const std::string testData = "One form of plimsy, and one form only. This is definitely a quandle moment";
    FileIO fileIo;

    {
        LvlWriter w(fileIo, WNPath("R1.LVL").c_str());
        ASSERT_TRUE(w.IsOpen());
        w.AddFile("PLOP.DAT", std::vector<u8>(testData.begin(), testData.end()));
        ASSERT_TRUE(w.Save(fileIo, getStaticFileBuffer(), "Quintarbo.lvl"));
    }

    LvlReader r(fileIo, "Quintarbo.lvl");
    ASSERT_TRUE(r.IsOpen());
    ASSERT_GT(r.FileCount(), 1);

    std::vector<u8> fileData;
    ASSERT_TRUE(r.ReadFileInto(fileData, "PLOP.DAT"));
    const std::string s(fileData.begin(), fileData.end());
    ASSERT_EQ(s, testData);
}

// Converts every camera of an archive to PNG images, re-encodes them into a copy of the archive,
// converts the copy's cameras again and requires the very same images.
void TestCamAndFG1ExportImport(const std::string& lvlPath, bool allowFullBlocks)
{
    FileIO fileIo;
    LvlReader reader(fileIo, lvlPath.c_str());
    if (!reader.IsOpen()) {
        throw IOReadException(lvlPath);
    }
    LvlWriter writer(fileIo, lvlPath.c_str());
    if (!writer.IsOpen()) {
        throw IOReadException(lvlPath);
    }

    VEXLO_LOG_INFO << "Export + import LVL " << lvlPath;

    std::vector<u8> fileData;
    for (int i = 0; i < reader.FileCount(); ++i) {
        const std::string fileName = reader.FileNameAt(i);
        if (fileName.find(".CAM") == std::string::npos) {
            continue;
        }
        if (!reader.ReadFileInto(fileData, fileName.c_str())) {
            continue;
        }
        const ChunkedLvlFile camFile(fileData);
        CameraImageAndLayers images;
        CamConverter converter(camFile, images, fileName);
        ApiFG1Reader::DebugSave(fileName, images);

        std::vector<u8> camBuffer;
        Detail::ImportCameraAndFG1(camBuffer, writer, fileName, images, allowFullBlocks);
    }
    reader.Close();

    const std::string newName = lvlPath + "_new.lvl";
    std::vector<u8> saveBuffer;
    if (!writer.Save(fileIo, saveBuffer, newName.c_str())) {
        throw IOWriteException(newName);
    }
    writer.Close();

    LvlReader resaved(fileIo, newName.c_str());
    if (!resaved.IsOpen()) {
        throw IOReadException(lvlPath);
    }

    VEXLO_LOG_INFO << "Export and compare LVL " << newName;

    std::vector<u8> resavedData;
    for (int i = 0; i < resaved.FileCount(); ++i) {
        const std::string fileName = resaved.FileNameAt(i);
        if (fileName.find(".CAM") == std::string::npos) {
            continue;
        }
        if (!resaved.ReadFileInto(resavedData, fileName.c_str())) {
            continue;
        }
        const ChunkedLvlFile camFile(resavedData);
        CameraImageAndLayers oldData;
        CamConverter converter(camFile, oldData, fileName);
        ApiFG1Reader::DebugSave("resaved_" + fileName, oldData);

        CameraImageAndLayers newData;
        ApiFG1Reader::DebugRead(fileName, newData);

        // A failed comparison ends this camera's comparisons only.
        [&]() {
            ASSERT_EQ(newData.mCameraImage, oldData.mCameraImage);
            ASSERT_EQ(newData.mForegroundLayer, oldData.mForegroundLayer);
            ASSERT_EQ(newData.mBackgroundLayer, oldData.mBackgroundLayer);
            ASSERT_EQ(newData.mForegroundWellLayer, oldData.mForegroundWellLayer);
            ASSERT_EQ(newData.mBackgroundWellLayer, oldData.mBackgroundWellLayer);
        }();
    }
}

TEST(zentor_api, CAMAndFG1Conversion)
{
    for (const std::string_view lvl : kWNLvls) {
        TestCamAndFG1ExportImport(WNPath(lvl), false);
    }
    for (const std::string_view lvl : kTZLvls) {
        TestCamAndFG1ExportImport(TZPath(lvl), true);
    }
}

TEST(zentor_api, ExportPathBinaryToJsonTZ)
{
    FileIO fileIo;
    Context context;
    Detail::ExportPathBinaryToJson(getStaticFileBuffer(), fileIo, "OutputTZ.json", TZPath(kTZTestLvl), 1, context);
}

TEST(zentor_api, ExportPathBinaryToJsonWN)
{
    FileIO fileIo;
    Context context;
    Detail::ExportPathBinaryToJson(getStaticFileBuffer(), fileIo, "OutputWN.json", WNPath("R1.LVL"), 19, context);
}

TEST(zentor_api, ImportPathJsonToBinaryWN)
{
    FileIO fileIo;
    Context context;
    Detail::ExportPathBinaryToJson(getStaticFileBuffer(), fileIo, "OutputWN.json", WNPath("R1.LVL"), 19, context);
    Detail::ImportPathJsonToBinary(getStaticFileBuffer(), fileIo, "OutputWN.json", WNPath("R1.LVL"), "newWN.lvl", {},
                                   true, context);
    Detail::ExportPathBinaryToJson(getStaticFileBuffer(), fileIo, "OutputWN2.json", "newWN.lvl", 19, context);
    ASSERT_TRUE(PathChunksAreEqual(fileIo, WNPath("R1.LVL"), "newWN.lvl"));
}

TEST(zentor_api, ImportPathJsonToBinaryTZ)
{
    FileIO fileIo;
    Context context;
    Detail::ExportPathBinaryToJson(getStaticFileBuffer(), fileIo, "OutputTZ.json", TZPath(kTZTestLvl), 1, context);
    Detail::ImportPathJsonToBinary(getStaticFileBuffer(), fileIo, "OutputTZ.json", TZPath(kTZTestLvl), "newTZ.lvl",
                                   {}, true, context);
    Detail::ExportPathBinaryToJson(getStaticFileBuffer(), fileIo, "OutputTZ2.json", "newTZ.lvl", 1, context);
    ASSERT_TRUE(PathChunksAreEqual(fileIo, TZPath(kTZTestLvl), "newTZ.lvl"));
}

TEST(zentor_api, EnumeratePathsWN)
{
    FileIO fileIo;
    const EnumeratePathsResult ret = Detail::EnumeratePaths(getStaticFileBuffer(), fileIo, WNPath("R1.LVL"));
    ASSERT_EQ(ret.pathBndName, "R1PATH.BND");
    const std::vector<int> paths = {15, 16, 18, 19, 20};
    ASSERT_EQ(ret.paths, paths);
}

TEST(zentor_api, ReSaveAllPathsWN)
{
    FileIO fileIo;
    Context context;
    for (const std::string_view lvl : kWNLvls) {
        const EnumeratePathsResult ret = Detail::EnumeratePaths(getStaticFileBuffer(), fileIo, WNPath(lvl));
        for (const int path : ret.paths) {
            const std::string jsonName = concat("OutputWN_", lvl, '_', path, ".json");
            VEXLO_LOG_INFO << "Save " << jsonName;
            Detail::ExportPathBinaryToJson(getStaticFileBuffer(), fileIo, jsonName, WNPath(lvl), path, context);

            const std::string lvlName = concat("OutputWN_", lvl, '_', path, ".lvl");
            VEXLO_LOG_INFO << "Resave " << lvlName;
            Detail::ImportPathJsonToBinary(getStaticFileBuffer(), fileIo, jsonName, WNPath(lvl), lvlName, {}, true,
                                           context);
            ASSERT_TRUE(PathChunksAreEqual(fileIo, WNPath(lvl), lvlName));
        }
    }
}

TEST(zentor_api, ReSaveAllPathsTZ)
{
    FileIO fileIo;
    Context context;
    for (const std::string_view lvl : kTZLvls) {
        const EnumeratePathsResult ret = Detail::EnumeratePaths(getStaticFileBuffer(), fileIo, TZPath(lvl));
        for (const int path : ret.paths) {
            const std::string jsonName = concat("OutputTZ_", lvl, '_', path, ".json");
            VEXLO_LOG_INFO << "Save " << jsonName;
            Detail::ExportPathBinaryToJson(getStaticFileBuffer(), fileIo, jsonName, TZPath(lvl), path, context);

            const std::string lvlName = concat("OutputTZ_", lvl, '_', path, ".lvl");
            VEXLO_LOG_INFO << "Resave " << lvlName;
            Detail::ImportPathJsonToBinary(getStaticFileBuffer(), fileIo, jsonName, TZPath(lvl), lvlName, {}, true,
                                           context);
            ASSERT_TRUE(PathChunksAreEqual(fileIo, TZPath(lvl), lvlName));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The appended flag comes last, so it overrides any value given on the command line: an
    // exception that escapes a check ends the program instead of being reported as a failure.
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    args.emplace_back("--gtest_catch_exceptions=0");

    // googletest shifts the array down when it removes a flag, including the entry after the last
    // argument, so the array ends with a null entry.
    std::vector<char*> argvCopy;
    for (std::string& arg : args) {
        argvCopy.push_back(arg.data());
    }
    argvCopy.push_back(nullptr);
    int argcCopy = static_cast<int>(args.size());

    testing::InitGoogleTest(&argcCopy, argvCopy.data());
    const int result = testing::UnitTest::GetInstance()->Run();
    return result;
}
