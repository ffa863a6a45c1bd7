#pragma once

// The library's public interface: export a path of a level archive to a JSON map, import a JSON map
// into a new level archive, list an archive's paths and upgrade maps written by older versions.
//
// Every failure reaches the caller as an exception derived from VexloAPI::Exception (see
// vexlo_api/Core/Exceptions.hpp), except UpgradePathJson, which also lets the JSON library's own
// errors (nlohmann::json::exception, derived from std::exception) through. A JSON document that
// nests arrays and objects more than 256 levels deep is InvalidJsonException. The library is
// single-threaded and not reentrant: run one operation at a time.

#include "vexlo_api/Archive/IFileIO.hpp"
#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Fatal.hpp"

#include <string>
#include <vector>

namespace VexloAPI {

// The map format version the library writes and accepts: 4.
int GetApiVersion();

struct EnumeratePathsResult {
    std::string pathBndName; // the archive's path bundle, e.g. "R1PATH.BND"
    std::vector<int> paths;  // its path ids, ascending, within 1 to 98
};

// Writes path pathId of the level archive lvlFile as the JSON map jsonFile. Problems that do not
// stop the export (unknown enumeration values) are recorded in context.
// Throws IOReadException (archive cannot be opened), OpenPathException (no such path),
// IOReadPastEOFException, WrongTLVLengthException, CorruptDataException, BadCameraNameException
// (damaged path data) and IOWriteException (jsonFile cannot be written).
void ExportPathBinaryToJson(IFileIO& io, const std::string& jsonFile, const std::string& lvlFile, int pathId,
                            Context& context);

// Writes a copy of the level archive lvlFile to lvlOutFile (which must be another file) with the
// path of the JSON map jsonFile rebuilt: its path data, its camera pictures and layers, and the
// animation files its objects need, taken from the archives resourceLvls in that order (list
// lvlFile first to keep the level's own copies). What cannot be found is recorded in context.
// Cameras placed outside the grid still get their camera files, but their objects are not part of
// the path. Throws IOReadException, InvalidJsonException, InvalidGameException,
// JsonKeyNotFoundException, JsonNeedsUpgradingException, CameraOutOfBoundsException,
// UnknownStructureTypeException, UnknownEnumTypeException, BadCameraNameException,
// OpenPathException, IOReadPastEOFException, CorruptDataException and IOWriteException.
void ImportPathJsonToBinary(IFileIO& io, const std::string& jsonFile, const std::string& lvlFile,
                            const std::string& lvlOutFile, const std::vector<std::string>& resourceLvls,
                            Context& context);

// The path bundle of the level archive lvlFile and its path ids.
// Throws IOReadException, OpenPathException and IOReadPastEOFException.
EnumeratePathsResult EnumeratePaths(IFileIO& io, const std::string& lvlFile);

// The JSON map jsonFile brought to the current version, as text (four-space indentation, keys
// sorted). No file is written. Throws IOReadException, InvalidJsonException, InvalidGameException,
// JsonKeyNotFoundException, JsonVersionTooNew, JsonVersionTooOld and nlohmann::json::exception for
// documents whose members have unexpected JSON kinds.
std::string UpgradePathJson(IFileIO& io, const std::string& jsonFile);

namespace Detail {
// The forms of the entry points that take a caller-owned scratch buffer.
void ExportPathBinaryToJson(std::vector<u8>& buffer, IFileIO& io, const std::string& jsonFile,
                            const std::string& lvlFile, int pathId, Context& context);
void ImportPathJsonToBinary(std::vector<u8>& buffer, IFileIO& io, const std::string& jsonFile,
                            const std::string& lvlFile, const std::string& lvlOutFile,
                            const std::vector<std::string>& resourceLvls, bool skipCamsAndFG1, Context& context);
EnumeratePathsResult EnumeratePaths(std::vector<u8>& buffer, IFileIO& io, const std::string& lvlFile);
// Writes every object record of a path to its own file, prefix_<type>_<index>.dat.
void DebugDumpTlvs(const std::string& prefix, IFileIO& io, const std::string& lvlFile, int pathId);
} // namespace Detail

} // namespace VexloAPI

// Nothing in the library runs injected into a game.
bool RunningAsInjectedDll();
