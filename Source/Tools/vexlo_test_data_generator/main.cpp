// Writes synthetic installed game data of both games into a run directory: the level archives the
// end-to-end check program reads, named with the install-folder prefixes it puts in front of them.
//
// Every path the engine tables list gets a "Path" chunk laid out exactly as import rebuilds it
// (names, lines, records, index table, back to back), fitted to its table row; some of its
// cameras get a camera file (first game: raw pictures with 16-bit layer blocks; second game:
// compressed pictures with 32-bit layer masks; a few cameras of the other form). The data depends
// only on the seed.
//
// Usage: vexlo_test_data_generator <run directory> [--seed N] [--mutation pad]
// With --mutation pad, one second-game record of mi.lvl path 1 carries a non-zero pad byte, which
// the path-chunk comparison of the import check must catch; the run directory then also gets
// "expected_RightPath.dat", the path data that import writes back.
// The run directory is emptied first when it holds the marker file this program leaves there;
// any other non-empty directory is refused.

#include "TestSupport/ArchiveBuilder.hpp"
#include "TestSupport/ByteBuilder.hpp"
#include "TestSupport/CameraBuilder.hpp"
#include "TestSupport/Layouts.hpp"
#include "TestSupport/PathBuilder.hpp"
#include "TestSupport/RecordBuilder.hpp"
#include "ZentorLibTZ/PathData.hpp"
#include "ZentorLibWN/PathData.hpp"

#include <easylogging++.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

INITIALIZE_EASYLOGGINGPP

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;

// The install folders, as the check program spells them; on a POSIX file system the whole text is
// one file name in the run directory.
constexpr std::string_view kWNDir = "C:\\ZEB Games\\Ixos Wendrel\\";
constexpr std::string_view kTZDir = "C:\\ZEB Games\\Ixos Tarvane\\";
static_assert(kWNDir.size() == 26 && kTZDir.size() == 26);

constexpr const char* kMarker = ".vexlo_test_data";

const std::vector<std::string> kWNLvls = {"c1.lvl", "d1.lvl", "d2.lvl", "d7.lvl", "e1.lvl", "e2.lvl", "f1.lvl",
                                          "f2.lvl", "f4.lvl", "l1.lvl", "r1.lvl", "r2.lvl", "r6.lvl", "s1.lvl"};
const std::vector<std::string> kTZLvls = {"ba.lvl", "bm.lvl", "br.lvl", "bw.lvl", "cr.lvl", "fd.lvl",
                                          "mi.lvl", "ne.lvl", "pv.lvl", "st.lvl", "sv.lvl"};

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

void Check(bool condition, const std::string& what)
{
    if (!condition) {
        Fail(what);
    }
}

// One path's table row, read from the raw engine records.
struct PathRow {
    int pathId = 0;
    int across = 0;
    int down = 0;
    int lineCount = 0;
    int collisionOffset = 0;
    int objectOffset = 0;
    int indexTableOffset = 0;
};

// One level of either game, with its listed paths.
struct LevelRow {
    std::string code;
    std::string bndName;
    std::vector<PathRow> paths;
};

template <typename Root, typename GridW, typename GridH>
LevelRow ReadLevel(const Root& root, GridW gridWidth, GridH gridHeight)
{
    LevelRow level;
    level.code = root.mLvlName ? root.mLvlName : "";
    level.bndName = root.mBndName ? root.mBndName : "";
    if (!root.mBlyRecords) {
        return level;
    }
    for (int id = 1; id <= 98; ++id) {
        const auto& record = root.mBlyRecords[id];
        if (!record.mBlyName) {
            continue;
        }
        Check(record.mPathData && record.mCollisionInfo, level.code + ": path without geometry");
        const auto& data = *record.mPathData;
        const auto& collisions = *record.mCollisionInfo;
        Check(data.mGridWidth == gridWidth && data.mGridHeight == gridHeight, level.code + ": unexpected grid");
        PathRow row;
        row.pathId = id;
        row.across = (data.mRight - data.mLeft) / gridWidth;
        row.down = (data.mBottom - data.mTop) / gridHeight;
        row.lineCount = static_cast<int>(collisions.mNumCollisionItems);
        row.collisionOffset = static_cast<int>(collisions.mCollisionOffset);
        row.objectOffset = static_cast<int>(data.mObjectOffset);
        row.indexTableOffset = static_cast<int>(data.mIndexTableOffset);
        // The sections lie back to back; import rebuilds them that way, so the data must too.
        const int cells = row.across * row.down;
        Check(cells > 0, level.code + ": empty grid");
        Check(row.collisionOffset == 8 * cells, level.code + ": collision offset off its row");
        Check(row.objectOffset == row.collisionOffset + 20 * row.lineCount, level.code + ": object offset off its row");
        Check(row.indexTableOffset >= row.objectOffset && (row.indexTableOffset - row.objectOffset) % 4 == 0,
              level.code + ": record bytes off its row");
        level.paths.push_back(row);
    }
    return level;
}

LevelRow FindLevelWN(const std::string& code)
{
    for (int i = 0; i < WN::Path_Get_Paths_Count(); ++i) {
        const WN::PathRoot* root = WN::Path_Get_PathRoot(i);
        if (root && root->mLvlName && code == root->mLvlName) {
            return ReadLevel(*root, WN::kGridWidth, WN::kGridHeight);
        }
    }
    Fail("no first-game level " + code);
}

LevelRow FindLevelTZ(const std::string& code)
{
    for (int i = 0; i < Path_Get_Paths_Count(); ++i) {
        const PathRoot* root = Path_Get_PathRoot(i);
        if (root && root->mLvlName && code == root->mLvlName) {
            return ReadLevel(*root, kGridWidth, kGridHeight);
        }
    }
    Fail("no second-game level " + code);
}

std::string UpperCode(const std::string& archive)
{
    std::string code = archive.substr(0, 2);
    for (char& c : code) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

// Record bytes sums that the game's record sizes reach exactly.
std::vector<bool> ReachableSums(const GameLayouts& game, int limit)
{
    std::vector<bool> reachable(static_cast<std::size_t>(limit) + 1, false);
    reachable[0] = true;
    for (int n = 1; n <= limit; ++n) {
        for (const auto& type : game.mTypes) {
            if (type.mSize <= n && reachable[static_cast<std::size_t>(n - type.mSize)]) {
                reachable[static_cast<std::size_t>(n)] = true;
                break;
            }
        }
    }
    return reachable;
}

// One game's generator state: its layouts, and a rotating type index so that every object type
// turns up again and again across the game's paths.
class GameWriter {
public:
    GameWriter(std::string game, std::uint32_t seed)
        : mGame(std::move(game)),
          mLayouts(LoadLayouts(mGame == "WN" ? "wn_object_layouts.json" : "tz_object_layouts.json")), mRng(seed)
    {
        for (const auto& e : mLayouts.EnumsByName().at("Enum_LineTypes")->mValues) {
            mLineTypes.push_back(static_cast<int>(e.first));
        }
    }

    bool IsWN() const { return mGame == "WN"; }

    // Gives one record of the second game's MI path 1 a non-zero pad byte. Import writes pads as
    // zeros, so the path no longer survives a round trip; ExpectedRightPath() is what it becomes.
    void MutatePad() { mMutatePad = true; }
    const Bytes& ExpectedRightPath() const { return mExpectedRightPath; }

    // The archive's bytes for one level.
    Bytes Archive(const LevelRow& level)
    {
        Check(level.bndName == level.code + "PATH.BND", level.code + ": unexpected bundle name " + level.bndName);
        std::vector<ArchiveFile> files;
        ChunkStreamBuilder bundle;
        mPathsInLevel = 0;
        std::vector<ArchiveFile> cameras;
        // Paths with a path-info chunk take their geometry from it, not from the tables: one the
        // tables lack, and one whose table row says otherwise.
        std::vector<PathRow> rows = level.paths;
        std::map<int, PathInfoPlan> infos;
        for (const InfoPath& extra : InfoPaths()) {
            if (extra.code != level.code) {
                continue;
            }
            PathRow row = RowOf(extra);
            auto found = std::find_if(rows.begin(), rows.end(), [&](const PathRow& r) { return r.pathId == row.pathId; });
            if (found != rows.end()) {
                Check(found->across != row.across || found->down != row.down, "path-info geometry equals the table's");
                *found = row;
            } else {
                rows.push_back(row);
            }
            infos[row.pathId] = InfoOf(extra, row);
        }
        std::sort(rows.begin(), rows.end(), [](const PathRow& a, const PathRow& b) { return a.pathId < b.pathId; });
        for (const PathRow& row : rows) {
            bundle.Chunk("Path", static_cast<std::uint32_t>(row.pathId), PathResource(level, row, cameras));
            const auto info = infos.find(row.pathId);
            if (info != infos.end()) {
                bundle.Chunk("dtxP", static_cast<std::uint32_t>(row.pathId * 257), BuildPathInfoData(info->second));
            }
        }
        bundle.End(0);
        files.push_back({level.code + "SEQ.BSQ", Pattern(3000, static_cast<std::uint8_t>(mRng()))});
        files.push_back({level.bndName, bundle.Data()});
        // The camera check opens the re-saved archive, which is written only when a camera was queued.
        Check(!cameras.empty(), level.code + ": no camera file");
        for (auto& camera : cameras) {
            files.push_back(std::move(camera));
        }
        return BuildArchive(files);
    }

    int CameraCount() const { return mCameraCount; }
    int RecordCount() const { return mRecordCount; }

private:
    // A path carried by a path-info chunk.
    struct InfoPath {
        std::string code;
        int pathId;
        int across;
        int down;
        int lineCount;
        int recordBytes;
    };

    std::vector<InfoPath> InfoPaths() const
    {
        if (IsWN()) {
            return {{"R2", 7, 3, 2, 7, 412}};
        }
        return {{"BR", 22, 2, 2, 6, 240}};
    }

    static PathRow RowOf(const InfoPath& path)
    {
        PathRow row;
        row.pathId = path.pathId;
        row.across = path.across;
        row.down = path.down;
        row.lineCount = path.lineCount;
        row.collisionOffset = 8 * path.across * path.down;
        row.objectOffset = row.collisionOffset + 20 * path.lineCount;
        row.indexTableOffset = row.objectOffset + path.recordBytes;
        return row;
    }

    PathInfoPlan InfoOf(const InfoPath& path, const PathRow& row) const
    {
        PathInfoPlan info;
        info.blyName = path.code + "P" + std::to_string(path.pathId) + ".BLY";
        info.pathId = path.pathId;
        info.xSize = row.across;
        info.ySize = row.down;
        info.lineCount = row.lineCount;
        info.objectOffset = row.objectOffset;
        info.indexTableOffset = row.indexTableOffset;
        info.collisionOffset = row.collisionOffset;
        info.gridWidth = IsWN() ? 1024 : 375;
        info.gridHeight = IsWN() ? 480 : 260;
        info.ixoStartX = 1234;
        info.ixoStartY = -56;
        info.vrnsInPath = 7;
        info.totalVrns = 123;
        info.badEndingVrns = 45;
        info.goodEndingVrns = 67;
        info.lcdScreenMessages = {"First screen message", "", "Last one"};
        info.hintFlyMessages = {"A hint"};
        return info;
    }

    // How many named cells of a path get a camera file: one in every other path of a level (its
    // first path included), three in the single checks' paths. The others' named cells have none,
    // which export only warns about; this keeps the run short, since every camera is converted to
    // PNG three times.
    int CameraFilesFor(const LevelRow& level, const PathRow& row)
    {
        if ((level.code == "R1" && row.pathId == 19) || (level.code == "MI" && row.pathId == 1)) {
            return 3;
        }
        return mPathsInLevel++ % 2 == 0 ? 1 : 0;
    }

    Bytes PathResource(const LevelRow& level, const PathRow& row, std::vector<ArchiveFile>& cameras)
    {
        PathPlan plan;
        plan.xSize = row.across;
        plan.ySize = row.down;
        const int cells = row.across * row.down;
        plan.cells.resize(static_cast<std::size_t>(cells));

        // Names: most cells are named, every third one is not; camera numbers stay at two digits.
        int cameraNumber = 0;
        const int cameraFiles = CameraFilesFor(level, row);
        for (int i = 0; i < cells; ++i) {
            if ((i % 3 == 2 && cells > 1) || cameraNumber == 99) {
                continue;
            }
            ++cameraNumber;
            char name[16];
            std::snprintf(name, sizeof(name), "%sP%02dC%02d", level.code.c_str(), row.pathId, cameraNumber);
            plan.cells[static_cast<std::size_t>(i)].name = name;
            if (cameraNumber <= cameraFiles) {
                cameras.push_back({std::string(name) + ".CAM", CameraFile(name, row.pathId * 100 + cameraNumber)});
            }
        }

        for (int i = 0; i < row.lineCount; ++i) {
            plan.lines.push_back(RandomLine());
        }

        // Records: types whose sizes add up to the row's record bytes exactly, spread over the
        // cells in row order; every fourth cell stays empty.
        const std::vector<Bytes> records = Records(row.indexTableOffset - row.objectOffset);
        std::vector<int> recordCells;
        for (int i = 0; i < cells; ++i) {
            if (i % 4 != 3 || cells == 1) {
                recordCells.push_back(i);
            }
        }
        const std::size_t groups = std::min(recordCells.size(), records.size());
        for (std::size_t r = 0; r < records.size(); ++r) {
            const std::size_t group = r * groups / records.size();
            plan.cells[static_cast<std::size_t>(recordCells[group])].records.push_back(records[r]);
        }
        mRecordCount += static_cast<int>(records.size());

        if (mMutatePad && level.code == "MI" && row.pathId == 1) {
            mExpectedRightPath = BuildPathResource(plan).resource;
            Check(SetFirstPadByte(plan), "no record with a pad byte in MI path 1");
        }
        const BuiltPath built = BuildPathResource(plan);
        Check(built.collisionOffset == row.collisionOffset && built.objectOffset == row.objectOffset &&
                  built.indexTableOffset == row.indexTableOffset,
              level.code + ": path " + std::to_string(row.pathId) + " does not fit its table row");
        return built.resource;
    }

    // The first byte after the header that no field of the record's type covers, or -1.
    int FirstPadByte(const Bytes& record) const
    {
        const int id = static_cast<std::int16_t>(record.at(4) | record.at(5) << 8);
        for (const auto& type : mLayouts.mTypes) {
            if (type.mId != id) {
                continue;
            }
            std::vector<bool> bound(static_cast<std::size_t>(type.mSize), false);
            for (int i = 0; i < mLayouts.mHeaderSize; ++i) {
                bound[static_cast<std::size_t>(i)] = true;
            }
            for (const FieldLayout& field : type.mFields) {
                for (int i = 0; i < field.mWidth; ++i) {
                    bound.at(static_cast<std::size_t>(field.mOffset + i)) = true;
                }
            }
            for (int i = 0; i < type.mSize; ++i) {
                if (!bound[static_cast<std::size_t>(i)]) {
                    return i;
                }
            }
        }
        return -1;
    }

    bool SetFirstPadByte(PathPlan& plan) const
    {
        for (CellPlan& cell : plan.cells) {
            for (Bytes& record : cell.records) {
                const int pad = FirstPadByte(record);
                if (pad >= 0) {
                    record[static_cast<std::size_t>(pad)] = 0x5A;
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<Bytes> Records(int total)
    {
        if (mReachable.size() <= static_cast<std::size_t>(total)) {
            mReachable = ReachableSums(mLayouts, total + 1024);
        }
        Check(mReachable[static_cast<std::size_t>(total)], "record bytes " + std::to_string(total) + " unreachable");
        std::vector<Bytes> records;
        int remaining = total;
        while (remaining > 0) {
            const std::size_t count = mLayouts.mTypes.size();
            bool placed = false;
            for (std::size_t step = 0; step < count && !placed; ++step) {
                const TypeLayout& type = mLayouts.mTypes[(mNextType + step) % count];
                if (type.mSize <= remaining && mReachable[static_cast<std::size_t>(remaining - type.mSize)]) {
                    records.push_back(RecordBuilder(mLayouts, type).Rect(RandomRect(mRng)).RandomFields(mRng).Bytes());
                    remaining -= type.mSize;
                    mNextType = (mNextType + step + 1) % count;
                    placed = true;
                }
            }
            Check(placed, "no record type fits");
        }
        return records;
    }

    Bytes RandomLine()
    {
        std::uniform_int_distribution<int> coordinate(-32768, 32767);
        const int type = mLineTypes[mRng() % mLineTypes.size()];
        if (!IsWN()) {
            return LineTZ(coordinate(mRng), coordinate(mRng), coordinate(mRng), coordinate(mRng), type,
                          coordinate(mRng), coordinate(mRng), coordinate(mRng), coordinate(mRng), coordinate(mRng));
        }
        return LineWN(coordinate(mRng), coordinate(mRng), coordinate(mRng), coordinate(mRng), type,
                      static_cast<int>(mRng()), static_cast<int>(mRng()));
    }

    // A picture of gradients, bands and a checkerboard, varied per camera.
    Picture CameraPicture(int variant)
    {
        Picture picture(static_cast<std::size_t>(kCameraWidth * kCameraHeight));
        for (int y = 0; y < kCameraHeight; ++y) {
            for (int x = 0; x < kCameraWidth; ++x) {
                const int r = (x / 20 + variant) & 0x1F;
                const int g = (y / 4 + variant * 3) & 0x3F;
                const int b = ((x / 8) ^ (y / 8)) & 1 ? 0x1F : (variant & 0x1F);
                picture[static_cast<std::size_t>(y * kCameraWidth + x)] =
                    static_cast<std::uint16_t>(r << 11 | g << 5 | b);
            }
        }
        return picture;
    }

    // Format-0 layer blocks: 16-bit values per pixel (0x8000 counts as set), a full block and a
    // compressed run.
    Fg1Blocks Format0Layers(int variant, std::uint32_t& partialBlocks)
    {
        Fg1Blocks blocks;
        std::vector<std::uint16_t> values;
        for (int i = 0; i < 12 * 8; ++i) {
            values.push_back(static_cast<std::uint16_t>((i + variant) % 3 == 0 ? 0 : ((i % 5 == 0) ? 0x8000 : i + 1)));
        }
        blocks.PixelBlock(0, 40 + variant % 200, 30, 12, 8, values);
        blocks.PixelBlock(1, 300, 100 + variant % 100, 12, 8, values);
        blocks.FullBlock(0, 64, 160, 32, 16);
        Fg1Blocks inner;
        inner.PixelBlock(3, 500, 50, 12, 8, values);
        blocks.CompressedRun(inner);
        partialBlocks = 3;
        return blocks;
    }

    // Format-1 layer blocks: 32-bit row masks on all four layers, a full block and a block clipped
    // at the right edge.
    Fg1Blocks Format1Layers(int variant, std::uint32_t& partialBlocks)
    {
        Fg1Blocks blocks;
        std::vector<std::uint32_t> masks;
        for (int i = 0; i < 16; ++i) {
            masks.push_back(0x0F0F0F0Fu << (i % 4) ^ static_cast<std::uint32_t>(variant));
        }
        blocks.MaskBlock(0, 32 + variant % 300, 16, 32, 16, masks);
        blocks.MaskBlock(1, 200, 64, 32, 16, masks);
        blocks.MaskBlock(2, 400, 128, 32, 16, masks);
        blocks.MaskBlock(3, 620, 200, 32, 16, masks);
        blocks.FullBlock(0, 96, 96, 32, 16);
        partialBlocks = 4;
        return blocks;
    }

    // A camera file: the picture under the camera's id, its layer blocks in a chunk of another
    // id, "End!". Most cameras take the game's own forms; every 7th is the other game's form,
    // every 11th has no layers and every 13th has its layers in the library's form.
    Bytes CameraFile(const std::string& name, int bitsId)
    {
        const int index = mCameraCount++;
        const int variant = static_cast<int>(mRng() % 1000);
        const Picture picture = CameraPicture(variant);
        const bool otherForm = index % 7 == 3;
        const bool raw = IsWN() != otherForm;
        ChunkStreamBuilder stream;
        if (raw) {
            stream.Chunk("Bits", static_cast<std::uint32_t>(bitsId), RawBitsData(picture));
        } else {
            StripEncoderOptions options;
            options.mExtraZeroWords = 2;
            stream.Chunk("Bits", static_cast<std::uint32_t>(bitsId), CompressedBitsData(picture, options));
        }
        const std::uint32_t layerId = static_cast<std::uint32_t>(bitsId) + 100000;
        if (index % 13 == 5) {
            // The library's form: format-1 blocks of 32 x 16 at block positions.
            Fg1Blocks blocks;
            std::vector<std::uint32_t> masks(16, 0xFFFF0000u ^ static_cast<std::uint32_t>(variant));
            blocks.MaskBlock(0, 0, 0, 32, 16, masks).MaskBlock(2, 64, 32, 32, 16, masks).End();
            stream.Chunk("FG1 ", layerId, blocks.LibraryChunk(2));
        } else if (index % 11 != 4) {
            std::uint32_t partialBlocks = 0;
            Fg1Blocks blocks = raw ? Format0Layers(variant, partialBlocks) : Format1Layers(variant, partialBlocks);
            blocks.End();
            stream.Chunk("FG1 ", layerId, blocks.GameChunk(partialBlocks));
        }
        stream.End(0);
        Check(name.size() == 8, "camera name " + name + " is not 8 characters");
        return stream.Data();
    }

    std::string mGame;
    GameLayouts mLayouts;
    std::mt19937 mRng;
    std::vector<int> mLineTypes;
    std::vector<bool> mReachable;
    std::size_t mNextType = 0;
    bool mMutatePad = false;
    int mPathsInLevel = 0;
    Bytes mExpectedRightPath;
    int mCameraCount = 0;
    int mRecordCount = 0;
};

void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Check(static_cast<bool>(out), "cannot write " + path.string());
}

// Empties the run directory when this program made it; refuses any other non-empty directory.
void PrepareRunDirectory(const fs::path& dir)
{
    if (fs::exists(dir)) {
        Check(fs::is_directory(dir), dir.string() + " is not a directory");
        if (!fs::is_empty(dir)) {
            Check(fs::exists(dir / kMarker), dir.string() + " is not empty and was not made by this program");
            for (const auto& entry : fs::directory_iterator(dir)) {
                fs::remove_all(entry.path());
            }
        }
    } else {
        fs::create_directories(dir);
    }
    WriteFile(dir / kMarker, {});
}

int Generate(const fs::path& dir, std::uint32_t seed, const std::string& mutation)
{
    PrepareRunDirectory(dir);

    GameWriter wn("WN", seed);
    for (const std::string& lvl : kWNLvls) {
        const Bytes archive = wn.Archive(FindLevelWN(UpperCode(lvl)));
        WriteFile(dir / (std::string(kWNDir) + lvl), archive);
        // The single checks name the first game's R1 archive in upper case: the same bytes.
        if (lvl == "r1.lvl") {
            WriteFile(dir / (std::string(kWNDir) + "R1.LVL"), archive);
        }
    }

    GameWriter tz("TZ", seed + 1);
    if (mutation == "pad") {
        tz.MutatePad();
    } else if (!mutation.empty()) {
        Fail("unknown mutation " + mutation);
    }
    for (const std::string& lvl : kTZLvls) {
        WriteFile(dir / (std::string(kTZDir) + lvl), tz.Archive(FindLevelTZ(UpperCode(lvl))));
    }

    if (!mutation.empty()) {
        WriteFile(dir / "expected_RightPath.dat", tz.ExpectedRightPath());
    }

    std::cout << "Wrote " << kWNLvls.size() + 1 + kTZLvls.size() << " archives to " << dir.string() << ": "
              << wn.CameraCount() + tz.CameraCount() << " cameras, " << wn.RecordCount() + tz.RecordCount()
              << " object records\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string dir;
    std::uint32_t seed = 20260;
    std::string mutation;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
        } else if (arg == "--mutation" && i + 1 < argc) {
            mutation = argv[++i];
        } else if (dir.empty()) {
            dir = arg;
        } else {
            std::cerr << "usage: vexlo_test_data_generator <run directory> [--seed N] [--mutation pad]\n";
            return 2;
        }
    }
    if (dir.empty()) {
        std::cerr << "usage: vexlo_test_data_generator <run directory> [--seed N] [--mutation pad]\n";
        return 2;
    }
    try {
        return Generate(dir, seed, mutation);
    } catch (const std::exception& e) {
        std::cerr << "vexlo_test_data_generator: " << e.what() << "\n";
        return 1;
    }
}
