/*
 * Imports a map document into a new copy of a level archive. The root info is read first to check
 * the version and to pick the game traits (ImportTZ or ImportWN). SaveBinaryPathToLvl then loads
 * the full document and checks the path id, grid size and camera names. After that it opens the
 * source archive and reads the path bundle. It builds the path resource and the path-info chunk,
 * adds both to the bundle, writes each named camera's file with the animation chunks it needs,
 * queues the path's animation files, and saves everything to a separate output file.
 */
#include "vexlo_api/VexloAPI.hpp"

#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/LvlWriter.hpp"
#include "vexlo_api/Archive/ResourceLocator.hpp"
#include "vexlo_api/Camera/ImportCamera.hpp"
#include "vexlo_api/Core/ByteStream.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Map/JsonReader.hpp"
#include "vexlo_api/Map/MapDocument.hpp"
#include "vexlo_api/Map/PathData.hpp"
#include "ZentorLibCommon/AnimResources.hpp"

#include <algorithm>
#include <cstring>

namespace VexloAPI::Detail {
namespace {

// The largest grid an imported map may have, per axis: keeps every offset of the path resource
// well inside 32 bits and its size bounded.
constexpr s32 kMaxGridCells = 1024;

// What differs between the games' imports.
struct ImportTZ {
    using Reader = JsonReaderTZ;
    // The grid width and height are written into the path-info chunk. kAllowFullBlocks is passed
    // to the camera import.
    static constexpr s32 kGridWidth = 375;
    static constexpr s32 kGridHeight = 260;
    static constexpr bool kAllowFullBlocks = true;
    static auto Anim(AnimId id) { return AnimRec(id); }
};

struct ImportWN {
    using Reader = JsonReaderWN;
    static constexpr s32 kGridWidth = 1024;
    static constexpr s32 kGridHeight = 480;
    static constexpr bool kAllowFullBlocks = false;
    static auto Anim(AnimId id) { return WN::AnimRec(id); }
};

// An offset of -1 marks a cell with no object records. Only offset is written to the resource; x
// and y are not.
struct IndexTableEntry {
    s32 x = 0;
    s32 y = 0;
    s32 offset = -1;
};

// A name must be exactly 8 bytes with no NUL, because it is copied into its 8-byte cell slot
// without padding. Empty names are skipped by the caller.
void CheckCameraName(const std::string& name)
{
    if (name.size() != 8 || name.find('\0') != std::string::npos) {
        throw BadCameraNameException(name);
    }
}

// True when the source archive has an entry of exactly this name.
bool ArchiveHasEntry(const LvlWriter& writer, const std::string& name)
{
    // This searches the source archive's entries, not the files already queued on the writer.
    const LvlReader& archive = writer.Source();
    for (int i = 0; i < archive.FileCount(); ++i) {
        if (archive.FileNameAt(i) == name) {
            return true;
        }
    }
    return false;
}

// True when the file was already added to the writer during this import.
bool IsQueued(const LvlWriter& writer, const char* name)
{
    const auto& queued = writer.QueuedFiles();
    return std::any_of(queued.begin(), queued.end(), [name](const auto& file) { return file.mFileName == name; });
}

template <typename Line>
void WriteLine(ByteStream& stream, const Line& line)
{
    // The raw object bytes of Line go into the resource as they are, in the host's layout and byte
    // order.
    u8 bytes[sizeof(Line)];
    std::memcpy(bytes, &line, sizeof(Line));
    stream.WriteBytes(bytes);
}

// The path-info chunk's data: the fixed part, then the two message tables.
std::vector<u8> BuildPathInfoChunk(const MapInfo& mapInfo, s32 lineCount, s32 objectOffset, s32 indexTableOffset,
                                   s32 collisionOffset, s32 gridWidth, s32 gridHeight)
{
    // The first field holds kPathInfoFixedSize, the size of the part before the message tables.
    ByteStream stream(kPathInfoFixedSize);
    stream.Write<s32>(kPathInfoFixedSize);
    // For example, pathBnd "R1PATH.BND" with pathId 4 gives "R1P4.BLY". At most 51 bytes are
    // copied, so the 52-byte field always ends in a NUL.
    const std::string blyName = mapInfo.pathBnd.substr(0, 2) + "P" + std::to_string(mapInfo.pathId) + ".BLY";
    u8 blyField[52] = {};
    std::memcpy(blyField, blyName.data(), std::min(blyName.size(), sizeof(blyField) - 1));
    stream.WriteBytes(blyField);
    // The order of these values is the fixed layout of the chunk, so it must not change.
    for (const s32 value : {mapInfo.pathId, mapInfo.xSize, mapInfo.ySize, lineCount, objectOffset, indexTableOffset,
                            collisionOffset, gridWidth, gridHeight, mapInfo.ixoStartX, mapInfo.ixoStartY,
                            mapInfo.vrnsInPath, mapInfo.totalVrns, mapInfo.badEndingVrns, mapInfo.goodEndingVrns}) {
        stream.Write<s32>(value);
    }
    WriteStringTable(mapInfo.lcdScreenMessages, stream);
    WriteStringTable(mapInfo.hintFlyMessages, stream);
    return stream.Take();
}

template <typename Game>
void SaveBinaryPathToLvl(std::vector<u8>& buffer, IFileIO& io, const std::string& jsonFile,
                         const std::string& lvlFile, const std::string& lvlOutFile,
                         const std::vector<std::string>& resourceLvls, bool skipCamsAndFG1, Context& context)
{
    typename Game::Reader reader{};
    auto map = reader.Load(io, jsonFile, context);
    const MapInfo& info = reader.mMapInfo;

    // All document checks run before the archive is opened, so a bad document fails before any
    // archive I/O. Grid sizes outside 0..kMaxGridCells are reported as the missing key.
    if (!IsValidPathId(info.pathId)) {
        throw OpenPathException();
    }
    if (info.xSize < 0 || info.xSize > kMaxGridCells) {
        throw JsonKeyNotFoundException("x_size");
    }
    if (info.ySize < 0 || info.ySize > kMaxGridCells) {
        throw JsonKeyNotFoundException("y_size");
    }
    for (const auto& camera : map.perCamData) {
        if (!camera.name.empty()) {
            CheckCameraName(camera.name);
        }
    }

    // Writing over the source archive is refused before anything is opened.
    if (lvlOutFile == lvlFile) {
        throw IOWriteException(lvlOutFile);
    }
    LvlWriter writer(io, lvlFile.c_str());
    if (!writer.IsOpen()) {
        throw IOReadException(lvlFile);
    }
    // A bundle name longer than 12 characters, or one the archive does not list, counts as a path
    // that cannot be opened.
    if (info.pathBnd.size() > 12 || !ArchiveHasEntry(writer, info.pathBnd)) {
        throw OpenPathException();
    }
    auto bundleBytes = writer.ReadFile(info.pathBnd.c_str());
    if (!bundleBytes) {
        throw OpenPathException();
    }

    // Each cell's camera is the first one the document places there.
    const std::size_t cellCount = static_cast<std::size_t>(info.xSize) * static_cast<std::size_t>(info.ySize);
    // Slots are in row order at y * xSize + x. For a 2x1 grid, a camera at (1,0) takes slot 1.
    // Cameras with a negative coordinate take no cell.
    std::vector<const CameraNameAndTlvBlob*> cellCameras(cellCount, nullptr);
    for (const auto& camera : map.perCamData) {
        if (camera.x >= 0 && camera.y >= 0) {
            auto& slot = cellCameras[static_cast<std::size_t>(camera.y) * info.xSize + camera.x];
            if (!slot) {
                slot = &camera;
            }
        }
    }

    // The path resource: camera names, collision lines, object records, index table.
    ByteStream path(0x5000);
    // Each cell writes 8 name bytes, all zero when the cell has no named camera. The lines
    // therefore start at 8 * cellCount, which is 16 for a 2x1 grid.
    for (const CameraNameAndTlvBlob* camera : cellCameras) {
        u8 name[8] = {};
        if (camera && !camera->name.empty()) {
            std::memcpy(name, camera->name.data(), sizeof(name));
        }
        path.WriteBytes(name);
    }
    const s32 collisionOffset = static_cast<s32>(path.Position());
    for (const auto& line : map.lines) {
        WriteLine(path, line);
    }
    // Offsets are differences of unsigned positions; their 32-bit forms are written only after the
    // check below has bounded the whole resource, so every one of them fits.
    const std::size_t objectOffset = path.Position();
    std::vector<IndexTableEntry> indexTable;
    indexTable.reserve(cellCount);
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        IndexTableEntry entry{static_cast<s32>(cell % info.xSize), static_cast<s32>(cell / info.xSize), -1};
        const CameraNameAndTlvBlob* camera = cellCameras[cell];
        if (camera && !camera->tlvBlobs.empty()) {
            // The offset is relative to the start of the object records, not to the start of the
            // resource.
            entry.offset = static_cast<s32>(path.Position() - objectOffset);
            for (const auto& blob : camera->tlvBlobs) {
                path.WriteBytes(blob);
            }
        }
        indexTable.push_back(entry);
    }
    const s64 indexTableOffset = static_cast<s64>(path.Position());
    // The index table adds 4 bytes per cell. If the whole resource would pass the s32 range, the
    // import stops here, reported under the map_objects key.
    if (indexTableOffset + 4 * static_cast<s64>(cellCount) > 0x7FFFFFFF) {
        throw JsonKeyNotFoundException("map_objects");
    }
    for (const auto& entry : indexTable) {
        path.Write<s32>(entry.offset);
    }

    // The path chunk and the path-info chunk are added to the bundle read from the source, which
    // is then queued under its own name.
    ChunkedLvlFile bundle(*bundleBytes);
    bundle.AddChunk(MakeChunk(kChunkTagPath, static_cast<u32>(info.pathId), path.Take()));
    bundle.AddChunk(MakeChunk(
        kChunkTagPathInfo, PathInfoChunkId(info.pathId),
        BuildPathInfoChunk(info, static_cast<s32>(map.lines.size()), static_cast<s32>(objectOffset),
                           static_cast<s32>(indexTableOffset), collisionOffset, Game::kGridWidth,
                           Game::kGridHeight)));
    writer.AddFile(info.pathBnd.c_str(), bundle.Data());

    // Animation chunks and files are looked up in the resource archives, in the order given.
    ResourceLocator locator(io, resourceLvls, context);
    if (!skipCamsAndFG1) {
        for (const auto& camera : map.perCamData) {
            if (camera.name.empty()) {
                continue;
            }
            std::vector<LvlFileChunk> extraChunks;
            // A resource the locator cannot find is left out of this camera's file and does not
            // stop the import.
            for (const AnimId id : camera.requiredResources) {
                if (auto chunk = locator.FindChunk(Game::Anim(id))) {
                    extraChunks.push_back(std::move(*chunk));
                }
            }
            // Each named camera gets a file called name + ".CAM".
            ImportCameraAndFG1(buffer, writer, camera.name + ".CAM", camera.cameraAndLayers, Game::kAllowFullBlocks,
                               extraChunks);
        }
    }

    // A file that is already queued is skipped, so each animation file is added only once.
    for (const AnimId id : map.resourcesRequiredInPath) {
        const auto record = Game::Anim(id);
        if (record.mFileName && IsQueued(writer, record.mFileName)) {
            continue;
        }
        if (const auto file = locator.FindFile(record)) {
            writer.AddFile(record.mFileName, file->Data());
        }
    }

    // The output is written only at this point, so a failure before it leaves no output file.
    if (!writer.Save(io, buffer, lvlOutFile.c_str())) {
        throw IOWriteException(lvlOutFile);
    }
}

} // namespace

void ImportPathJsonToBinary(std::vector<u8>& buffer, IFileIO& io, const std::string& jsonFile,
                            const std::string& lvlFile, const std::string& lvlOutFile,
                            const std::vector<std::string>& resourceLvls, bool skipCamsAndFG1, Context& context)
{
    // Only the root info is read first, so a document of another version is refused before the
    // full load. Any game other than WN takes the TZ path.
    JsonMapRootInfoReader rootReader;
    rootReader.Read(io, jsonFile);
    if (rootReader.mMapRootInfo.version != kApiVersion) {
        throw JsonNeedsUpgradingException(kApiVersion, rootReader.mMapRootInfo.version);
    }
    if (rootReader.mMapRootInfo.game == kGameWN) {
        SaveBinaryPathToLvl<ImportWN>(buffer, io, jsonFile, lvlFile, lvlOutFile, resourceLvls, skipCamsAndFG1, context);
    } else {
        SaveBinaryPathToLvl<ImportTZ>(buffer, io, jsonFile, lvlFile, lvlOutFile, resourceLvls, skipCamsAndFG1, context);
    }
}

} // namespace VexloAPI::Detail
