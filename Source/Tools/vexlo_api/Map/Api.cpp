/*
 * Public entry points that each make a fresh scratch byte buffer and forward to a Detail function
 * taking that buffer, so callers never manage it. The Detail functions open the level archive
 * named by lvlFile through io and locate the path bundle in it. EnumeratePaths tries both games'
 * bundle layouts and returns the bundle name and its path ids. DebugDumpTlvs hands the opened path
 * to the JSON writer of whichever game the path opened as.
 */
#include "vexlo_api/VexloAPI.hpp"

#include "vexlo_api/Map/JsonWriter.hpp"
#include "vexlo_api/Map/MapDocument.hpp"
#include "vexlo_api/Map/PathData.hpp"

namespace VexloAPI {

int GetApiVersion()
{
    return kApiVersion;
}

void ExportPathBinaryToJson(IFileIO& io, const std::string& jsonFile, const std::string& lvlFile, int pathId,
                            Context& context)
{
    std::vector<u8> buffer;
    Detail::ExportPathBinaryToJson(buffer, io, jsonFile, lvlFile, pathId, context);
}

void ImportPathJsonToBinary(IFileIO& io, const std::string& jsonFile, const std::string& lvlFile,
                            const std::string& lvlOutFile, const std::vector<std::string>& resourceLvls,
                            Context& context)
{
    std::vector<u8> buffer;
    // The public import passes false here, while the tests call the same Detail function with
    // true.
    Detail::ImportPathJsonToBinary(buffer, io, jsonFile, lvlFile, lvlOutFile, resourceLvls, false, context);
}

EnumeratePathsResult EnumeratePaths(IFileIO& io, const std::string& lvlFile)
{
    std::vector<u8> buffer;
    return Detail::EnumeratePaths(buffer, io, lvlFile);
}

namespace Detail {

EnumeratePathsResult EnumeratePaths(std::vector<u8>& buffer, IFileIO& io, const std::string& lvlFile)
{
    LvlReader archive(io, lvlFile.c_str());
    PathBND bnd;
    // Tries the second-game (TZ) bundle layout first and falls back to the first-game (WN) one.
    // The && means the WN attempt runs only when TZ fails, and the exception is thrown only when
    // both fail.
    if (OpenPathBndGeneric(buffer, bnd, archive, Game::eTZ, nullptr) != kPathBndOpened &&
        OpenPathBndGeneric(buffer, bnd, archive, Game::eWN, nullptr) != kPathBndOpened) {
        throw OpenPathException();
    }
    // Copies the path ids into a std::vector<int> for the result, whatever container bnd.pathIds
    // is.
    return {bnd.bndName, std::vector<int>(bnd.pathIds.begin(), bnd.pathIds.end())};
}

void DebugDumpTlvs(const std::string& prefix, IFileIO& io, const std::string& lvlFile, int pathId)
{
    LvlReader archive(io, lvlFile.c_str());
    std::vector<u8> buffer;
    PathBND bnd;
    // The returned Game says which layout the path opened as, and that picks the matching writer
    // below; every game other than eWN gets the TZ writer.
    const Game game = OpenPathForExport(buffer, bnd, archive, pathId);
    if (game == Game::eWN) {
        JsonWriterWN(pathId, bnd.bndName, bnd.info).DebugDumpTlvs(io, prefix, bnd.info, bnd.pathBytes);
    } else {
        JsonWriterTZ(pathId, bnd.bndName, bnd.info).DebugDumpTlvs(io, prefix, bnd.info, bnd.pathBytes);
    }
}

} // namespace Detail
} // namespace VexloAPI

bool RunningAsInjectedDll()
{
    return false;
}
