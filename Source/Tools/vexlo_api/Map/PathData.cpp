/*
 * Finds a game's path bundle in a level archive and returns either the list of its path ids or one
 * path's resource bytes and PathInfo. OpenPathBndOfGame walks one game's engine level table
 * through the TZEngine or WNEngine adapter and stops at the first level whose bundle the archive
 * holds. It takes the path's settings from the path-info chunk when the bundle has one, else from
 * the engine record via FillFromEngine. ReadPathInfoChunk parses that chunk's fixed fields and the
 * two string tables WriteStringTable writes, and the Detail entry points search the TZ tables
 * before the WN ones.
 */
#include "vexlo_api/Map/PathData.hpp"

#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "ZentorLibTZ/PathData.hpp"
#include "ZentorLibWN/PathData.hpp"

#include <limits>

namespace VexloAPI {

void WriteStringTable(const std::vector<std::string>& strings, ByteStream& stream)
{
    // All lengths come before any string bytes, the order ReadStringTable relies on when it reads
    // every length first; each length counts the trailing NUL, so "ab" is stored with length 3.
    stream.Write<u64>(strings.size());
    for (const std::string& text : strings) {
        stream.Write<u64>(text.size() + 1);
    }
    for (const std::string& text : strings) {
        stream.WriteBytes({reinterpret_cast<const u8*>(text.data()), text.size()});
        stream.Write<u8>(0);
    }
}

namespace {

// Reads one string table. Every count, length and string must lie inside the data; a string is
// read up to its first NUL within its stated length.
std::vector<std::string> ReadStringTable(ByteReader& reader)
{
    const u64 count = reader.Read<u64>();
    // Each length takes 8 bytes, so a count above the remaining bytes divided by 8 cannot fit;
    // checking before the vector is sized keeps a corrupt count such as 2^60 from allocating.
    if (count > reader.Remaining() / sizeof(u64)) {
        throw IOReadPastEOFException();
    }
    std::vector<u64> lengths(static_cast<std::size_t>(count));
    for (u64& length : lengths) {
        length = reader.Read<u64>();
    }
    std::vector<std::string> strings;
    strings.reserve(lengths.size());
    for (const u64 length : lengths) {
        if (length > reader.Remaining()) {
            throw IOReadPastEOFException();
        }
        const auto bytes = reader.ReadBytes(static_cast<std::size_t>(length));
        std::string text(bytes.begin(), bytes.end());
        // Cuts at the first NUL, so the NUL that WriteStringTable appends is dropped, and a string
        // holding an embedded NUL comes back shortened.
        text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
        strings.push_back(std::move(text));
    }
    return strings;
}

// What the lookup needs of one game's engine tables.
struct TZEngine {
    static int LevelCount() { return Path_Get_Paths_Count(); }
    static const PathRoot& Level(int index) { return *Path_Get_PathRoot(index); }
};

struct WNEngine {
    static int LevelCount() { return WN::Path_Get_Paths_Count(); }
    static const WN::PathRoot& Level(int index) { return *WN::Path_Get_PathRoot(index); }
};

// The geometry both games keep alike in their engine records.
template <typename BlyRecord>
void FillGeometryFromEngine(const BlyRecord& record, PathInfo& info)
{
    const auto& data = *record.mPathData;
    info.xGridSize = data.mGridWidth;
    info.yGridSize = data.mGridHeight;
    // Cell counts come from the engine bounds: right 750, left 0 and grid width 375 give an xSize
    // of 2.
    info.xSize = (data.mRight - data.mLeft) / data.mGridWidth;
    info.ySize = (data.mBottom - data.mTop) / data.mGridHeight;
    info.objectOffset = static_cast<s32>(data.mObjectOffset);
    info.indexTableOffset = static_cast<s32>(data.mIndexTableOffset);
    info.numCollisionItems = static_cast<s32>(record.mCollisionInfo->mNumCollisionItems);
    info.collisionOffset = static_cast<s32>(record.mCollisionInfo->mCollisionOffset);
    // Engine records carry no messages, so both lists end empty.
    info.lcdScreenMessages.clear();
    info.hintFlyMessages.clear();
}

// PathInfo of a path that has no path-info chunk, from its engine records.
void FillFromEngine(const PathBlyRec& record, int levelIndex, int pathId, PathInfo& info)
{
    FillGeometryFromEngine(record, info);
    info.ixoStartX = record.mPathData->mIxoStartX;
    info.ixoStartY = record.mPathData->mIxoStartY;
    // The creature-count table has rows for the first 15 levels only.
    info.vrnsInPath =
        levelIndex <= 14 ? Path_GetVrnsInLevel(static_cast<LevelIds>(levelIndex), static_cast<u32>(pathId)) : 0;
    info.totalVrns = 300;
    info.badEndingVrns = 20;
    info.goodEndingVrns = 255;
}

void FillFromEngine(const WN::PathBlyRec& record, int /*levelIndex*/, int /*pathId*/, PathInfo& info)
{
    FillGeometryFromEngine(record, info);
    info.ixoStartX = 0;
    info.ixoStartY = 0;
    info.vrnsInPath = 0;
    info.totalVrns = 99;
    info.badEndingVrns = 75;
    info.goodEndingVrns = 50;
}

template <typename Engine>
int OpenPathBndOfGame(std::vector<u8>& buffer, PathBND& bnd, LvlReader& archive, int* pathId)
{
    for (int levelIndex = 0; levelIndex < Engine::LevelCount(); ++levelIndex) {
        const auto& level = Engine::Level(levelIndex);
        // Levels without a bundle name, or an archive that is closed or empty, are skipped rather
        // than failing, so the loop can end in kPathBndNotFound.
        if (!level.mBndName || !archive.IsOpen() || archive.FileCount() <= 0) {
            continue;
        }
        if (!archive.ReadFileInto(buffer, level.mBndName)) {
            continue;
        }

        // This level record's bundle is the one, whatever happens next.
        bnd.bndName = level.mBndName;
        const ChunkedLvlFile bundle(buffer);

        if (!pathId) {
            for (s32 id = kMinPathId; id <= kMaxPathId; ++id) {
                // An id is listed when the engine names a record for it or the bundle has its
                // path-info chunk, for example chunk 0x0707 for id 7.
                if ((level.mBlyRecords && level.mBlyRecords[id].mBlyName) || bundle.ChunkById(PathInfoChunkId(id))) {
                    bnd.pathIds.push_back(id);
                }
            }
            bnd.pathBytes = buffer;
            return Detail::kPathBndOpened;
        }

        const int id = *pathId;
        if (!IsValidPathId(id)) {
            return Detail::kPathNotOpened;
        }
        const auto pathChunk = bundle.ChunkById(static_cast<u32>(id));
        if (!pathChunk) {
            return Detail::kPathNotOpened;
        }
        bnd.pathBytes = pathChunk->mData;

        // A path-info chunk takes precedence over the engine record; only when there is none must
        // the engine know the path.
        if (const auto infoChunk = bundle.ChunkById(PathInfoChunkId(id))) {
            ReadPathInfoChunk(infoChunk->mData, bnd.info);
            return Detail::kPathBndOpened;
        }
        if (!level.mBlyRecords || !level.mBlyRecords[id].mBlyName) {
            return Detail::kPathNotOpened;
        }
        FillFromEngine(level.mBlyRecords[id], levelIndex, id, bnd.info);
        return Detail::kPathBndOpened;
    }
    return Detail::kPathBndNotFound;
}

} // namespace

void ReadPathInfoChunk(const std::vector<u8>& data, PathInfo& info)
{
    ByteReader reader(data);
    if (data.size() < static_cast<std::size_t>(kPathInfoFixedSize)) {
        throw IOReadPastEOFException();
    }
    // The 14 s32 fields start at offset 60 and end exactly at kPathInfoFixedSize (116), which the
    // size check above guarantees is present.
    reader.Seek(60);
    info.xSize = reader.ReadS32();
    info.ySize = reader.ReadS32();
    info.numCollisionItems = reader.ReadS32();
    info.objectOffset = reader.ReadS32();
    info.indexTableOffset = reader.ReadS32();
    info.collisionOffset = reader.ReadS32();
    info.xGridSize = reader.ReadS32();
    info.yGridSize = reader.ReadS32();
    info.ixoStartX = reader.ReadS32();
    info.ixoStartY = reader.ReadS32();
    info.vrnsInPath = reader.ReadS32();
    info.totalVrns = reader.ReadS32();
    info.badEndingVrns = reader.ReadS32();
    info.goodEndingVrns = reader.ReadS32();
    auto lcdScreenMessages = ReadStringTable(reader);
    auto hintFlyMessages = ReadStringTable(reader);
    // Both tables are read before either list changes, so a throw leaves the lists untouched; the
    // messages are appended to whatever the lists already hold.
    info.lcdScreenMessages.insert(info.lcdScreenMessages.end(), lcdScreenMessages.begin(), lcdScreenMessages.end());
    info.hintFlyMessages.insert(info.hintFlyMessages.end(), hintFlyMessages.begin(), hintFlyMessages.end());
}

namespace Detail {

int OpenPathBndGeneric(std::vector<u8>& buffer, PathBND& bnd, LvlReader& archive, Game game, int* pathId)
{
    return game == Game::eWN ? OpenPathBndOfGame<WNEngine>(buffer, bnd, archive, pathId)
                             : OpenPathBndOfGame<TZEngine>(buffer, bnd, archive, pathId);
}

std::unique_ptr<ChunkedLvlFile> OpenPathBnd(IFileIO& io, const std::string& lvlFile, std::vector<u8>& buffer)
{
    LvlReader archive(io, lvlFile.c_str());
    PathBND bnd;
    // This is listing mode. The && means the WN tables are searched only when the TZ search does
    // not open a bundle, and the result wraps the whole bundle, which buffer also holds.
    if (OpenPathBndGeneric(buffer, bnd, archive, Game::eTZ, nullptr) != kPathBndOpened &&
        OpenPathBndGeneric(buffer, bnd, archive, Game::eWN, nullptr) != kPathBndOpened) {
        throw OpenPathException();
    }
    return std::make_unique<ChunkedLvlFile>(bnd.pathBytes);
}

Game OpenPathForExport(std::vector<u8>& buffer, PathBND& bnd, LvlReader& archive, int pathId)
{
    // A kPathNotOpened from the TZ search does not stop the WN search; the call throws only when
    // neither search opens the path.
    if (OpenPathBndGeneric(buffer, bnd, archive, Game::eTZ, &pathId) == kPathBndOpened) {
        return Game::eTZ;
    }
    if (OpenPathBndGeneric(buffer, bnd, archive, Game::eWN, &pathId) == kPathBndOpened) {
        return Game::eWN;
    }
    throw OpenPathException();
}

} // namespace Detail
} // namespace VexloAPI
