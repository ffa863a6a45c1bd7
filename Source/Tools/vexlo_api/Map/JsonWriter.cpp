/*
 * Converts one path of a level archive into a JSON map document. ExportPathBinaryToJson opens the
 * path, picks the first- or second-game writer and calls Save. Save copies the path-info fields
 * into the "map" object, decodes the collision lines, then walks the camera grid with
 * PathCamerasEnumerator. For each cell, ProcessCamera reads the object stream through the game's
 * ReadTlvStream and loads the cell's camera images. Per-type instance counters live in the writer
 * and are cleared at the start of Save. Offsets taken from the file are range-checked before use,
 * and the first-game rules may set end flags inside pathResource itself.
 */
#include "vexlo_api/Map/JsonWriter.hpp"

#include "vexlo_api/Camera/CamConverter.hpp"
#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Logging.hpp"
#include "vexlo_api/Map/Utf8.hpp"
#include "vexlo_api/VexloAPI.hpp"

#include <algorithm>
#include <cstring>

namespace VexloAPI {
namespace {

// The largest record of either game is far below this; objects are built from a zero-padded copy
// of at least this many bytes, so a class never reads past the record it was given.
constexpr std::size_t kMinRecordCopy = 256;

// Each grid cell owns an 8-byte camera name, stored from offset 0 of the path resource, and a
// 4-byte s32 entry in the index table at indexTableOffset.
constexpr std::size_t kNameEntrySize = 8;
constexpr std::size_t kIndexEntrySize = 4;

// Bytes [offset, offset + size) must lie inside data; sizes are computed in 64 bits.
void RequireInside(const std::vector<u8>& data, s64 offset, s64 size)
{
    // Size is compared with the room left after offset, so offset + size is never formed. Example:
    // with 100 bytes, offset 96 and size 8, the check is 8 > 4, which throws.
    if (offset < 0 || size < 0 || offset > static_cast<s64>(data.size()) ||
        size > static_cast<s64>(data.size()) - offset) {
        throw IOReadPastEOFException();
    }
}

// Callers first check, with RequireInside or fits, that at least offset + 2 lies inside data.
u16 ReadU16At(const std::vector<u8>& data, std::size_t offset)
{
    ByteReader reader(data);
    reader.Seek(offset);
    return reader.ReadU16();
}

// Only bytes 0x20 to 0x7E pass. Names are taken as all 8 bytes of their entry, so a NUL pad byte
// inside a nonempty entry also fails.
bool IsPrintableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace

PathCamerasEnumerator::PathCamerasEnumerator(const PathInfo& info, const std::vector<u8>& pathResource)
    : mInfo(info), mPathResource(pathResource)
{
    // Negative axes are rejected before they are multiplied, so mCellCount is never negative.
    if (info.xSize < 0 || info.ySize < 0) {
        throw IOReadPastEOFException();
    }
    // Below 2^62 for any two s32 axes; the tables' sizes are compared by division, so no product
    // of the file's numbers can wrap.
    mCellCount = s64{info.xSize} * info.ySize;
    // The name table needs mCellCount * 8 bytes; comparing against size / 8 avoids that product.
    // Example: a 100-byte resource allows at most 12 cells.
    if (mCellCount > static_cast<s64>(pathResource.size() / kNameEntrySize)) {
        throw IOReadPastEOFException();
    }
    // With zero cells the index table offset is never checked, and Enumerate visits nothing.
    if (mCellCount > 0) {
        RequireInside(pathResource, info.indexTableOffset, mCellCount * static_cast<s64>(kIndexEntrySize));
    }
}

void PathCamerasEnumerator::Enumerate(const std::function<void(CameraObject&)>& visit) const
{
    // Cells are numbered row by row. With xSize 2, cellIndex 5 gives x = 1, y = 2. The division is
    // reached only when mCellCount > 0, which implies xSize > 0.
    for (s64 cellIndex = 0; cellIndex < mCellCount; ++cellIndex) {
        CameraObject cell;
        cell.x = static_cast<s32>(cellIndex % mInfo.xSize);
        cell.y = static_cast<s32>(cellIndex / mInfo.xSize);
        const std::size_t entry = static_cast<std::size_t>(cellIndex) * kNameEntrySize;
        // A zero first byte marks an unnamed cell. Its name stays empty and its id keeps its
        // default, but it is still visited so that its index entry is read.
        if (mPathResource[entry] != 0) {
            cell.name.assign(reinterpret_cast<const char*>(&mPathResource[entry]), kNameEntrySize);
            // The name goes into the JSON document, which must be valid UTF-8.
            if (!IsPrintableAscii(cell.name)) {
                throw BadCameraNameException(cell.name);
            }
            cell.id = CameraIdFromName(cell.name);
        }
        visit(cell);
    }
}

// rootInfo.game is left for JsonWriterGame to set. Every other header value comes from the
// path-info chunk or the arguments.
JsonWriterBase::JsonWriterBase(TypesCollectionBase& types, int pathId, const std::string& bndName,
                               const PathInfo& info)
    : types(types)
{
    rootInfo.version = kApiVersion;
    mapInfo.pathBnd = bndName;
    mapInfo.pathId = pathId;
    mapInfo.xGridSize = info.xGridSize;
    mapInfo.xSize = info.xSize;
    mapInfo.yGridSize = info.yGridSize;
    mapInfo.ySize = info.ySize;
    mapInfo.ixoStartX = info.ixoStartX;
    mapInfo.ixoStartY = info.ixoStartY;
    mapInfo.vrnsInPath = info.vrnsInPath;
    mapInfo.totalVrns = info.totalVrns;
    mapInfo.badEndingVrns = info.badEndingVrns;
    mapInfo.goodEndingVrns = info.goodEndingVrns;
    mapInfo.lcdScreenMessages = info.lcdScreenMessages;
    mapInfo.hintFlyMessages = info.hintFlyMessages;
}

void JsonWriterBase::Save(std::vector<u8>& buffer, LvlReader& archive, const PathInfo& info,
                          std::vector<u8>& pathResource, IFileIO& io, const std::string& jsonFile, Context& context)
{
    // Instance numbers then start at 1 in every document, even when one writer saves twice.
    ResetTypeCounterMap();

    // Messages come from the path-info chunk and must be valid UTF-8 to reach the document.
    for (const auto* messages : {&mapInfo.lcdScreenMessages, &mapInfo.hintFlyMessages}) {
        // The check covers every string of both tables. A single invalid one aborts the export,
        // reporting the bundle name.
        if (!std::all_of(messages->begin(), messages->end(), IsValidUtf8)) {
            throw CorruptDataException(mapInfo.pathBnd);
        }
    }

    Json::Value root = Json::Object();
    root["api_version"] = rootInfo.version;
    root["game"] = rootInfo.game;

    Json::Value map = Json::Object();
    map["path_bnd"] = mapInfo.pathBnd;
    map["path_id"] = mapInfo.pathId;
    map["x_grid_size"] = mapInfo.xGridSize;
    map["x_size"] = mapInfo.xSize;
    map["y_grid_size"] = mapInfo.yGridSize;
    map["y_size"] = mapInfo.ySize;
    map["ixo_start_xpos"] = mapInfo.ixoStartX;
    map["ixo_start_ypos"] = mapInfo.ixoStartY;
    map["num_vrns_in_path"] = mapInfo.vrnsInPath;
    map["total_vrns"] = mapInfo.totalVrns;
    map["num_vrns_for_bad_ending"] = mapInfo.badEndingVrns;
    map["num_vrns_for_good_ending"] = mapInfo.goodEndingVrns;
    map["lcdscreen_messages"] = mapInfo.lcdScreenMessages;
    map["hintfly_messages"] = mapInfo.hintFlyMessages;

    // A negative item count is treated as zero. The line table must fit entirely at
    // collisionOffset before the span is formed over it.
    const s64 lineCount = std::max<s32>(info.numCollisionItems, 0);
    RequireInside(pathResource, info.collisionOffset, lineCount * static_cast<s64>(kCollisionLineSize));
    const std::span<const u8> lines(pathResource.data() + info.collisionOffset,
                                    static_cast<std::size_t>(lineCount) * kCollisionLineSize);
    map["collisions"] = {{"structure", AddCollisionLineStructureJson()}, {"items", ReadCollisionStream(lines, context)}};

    Json::Value cameras = Json::Array();
    // The temporary enumerator lives until the end of this statement. The references it holds to
    // info and pathResource therefore stay valid for the whole walk.
    PathCamerasEnumerator(info, pathResource).Enumerate([&](CameraObject& cell) {
        ProcessCamera(buffer, archive, info, cell, cameras, pathResource, context);
    });
    map["cameras"] = std::move(cameras);
    root["map"] = std::move(map);

    Json::Value structures = Json::Array();
    // The schema is filled only after every camera has been converted.
    types.AddTlvsToJsonArray(structures);
    root["schema"] = {{"object_structure_property_basic_types", types.BasicTypesToJson()},
                      {"object_structure_property_enums", types.EnumsToJson()},
                      {"object_structures", std::move(structures)}};

    // One TAB per nesting level and no trailing newline. The golden test pins this text, including
    // members sorted by key.
    const std::string text = root.dump(1, '\t');
    const auto file = io.Open(jsonFile, IFileIO::Mode::WriteText);
    // A failure to open the file, a closed file or a short write all end in IOWriteException for
    // jsonFile.
    if (!file || !file->IsOpen() || !file->Write(reinterpret_cast<const u8*>(text.data()), text.size())) {
        throw IOWriteException(jsonFile);
    }
}

void JsonWriterBase::ProcessCamera(std::vector<u8>& buffer, LvlReader& archive, const PathInfo& info,
                                   const CameraObject& cell, Json::Value& cameras, std::vector<u8>& pathResource,
                                   Context& context)
{
    // The cell's position is turned back into its row-major index. The enumerator has already
    // checked that the whole index table lies inside the resource, so this read stays in bounds.
    const s64 cellIndex = s64{info.xSize} * cell.y + cell.x;
    ByteReader indexReader(pathResource);
    indexReader.Seek(static_cast<std::size_t>(info.indexTableOffset + cellIndex * static_cast<s64>(kIndexEntrySize)));
    const s32 entry = indexReader.ReadS32();

    Json::Value objects = Json::Array();
    // An entry of -1 means the cell has no objects. Any other negative entry is rejected below.
    if (entry != -1) {
        const s64 firstRecord = s64{info.objectOffset} + entry;
        // Only the start of the stream is checked here; ReadTlvStream checks each record. Example:
        // objectOffset 36 and entry 0 give a first record at 36.
        if (info.objectOffset < 0 || entry < 0 || firstRecord >= static_cast<s64>(pathResource.size())) {
            throw IOReadPastEOFException();
        }
        objects = ReadTlvStream(pathResource, static_cast<std::size_t>(firstRecord), cell, context);
    }

    CameraImageAndLayers images;
    // Unnamed cells look up no camera file and keep empty images.
    if (!cell.name.empty()) {
        const std::string camFile = cell.name + ".CAM";
        switch (archive.LookUpFileInto(buffer, camFile.c_str())) {
        case LvlLookup::Read:
            CamConverter(ChunkedLvlFile(buffer), images, camFile);
            break;
        case LvlLookup::NotListed:
            VEXLO_LOG_WARNING << "Camera " << cell.name << " not found in the LVL";
            break;
        case LvlLookup::ReadFailed:
            // The archive lists the file: a failed read is not an absent camera.
            throw IOReadException(camFile);
        }
    }

    // A cell with neither records nor a name is left out of "cameras" entirely.
    if (entry != -1 || !cell.name.empty()) {
        cameras.push_back(cell.ToJsonObject(std::move(objects), images));
    }
}

void JsonWriterBase::DebugDumpTlv(IFileIO& io, const std::string& prefix, int index, std::span<const u8> record)
{
    // The type is read from bytes 4 and 5, low byte first, as a signed 16-bit value. Example:
    // prefix "dump", type 7 and index 3 give "dump_7_3.dat".
    const s16 type = static_cast<s16>(record[4] | (record[5] << 8));
    const std::string fileName = prefix + "_" + std::to_string(type) + "_" + std::to_string(index) + ".dat";
    const auto file = io.Open(fileName, IFileIO::Mode::WriteBytes);
    if (!file || !file->IsOpen() || !file->Write(record.data(), record.size())) {
        throw IOWriteException(fileName);
    }
}

namespace Detail {

template <typename Traits>
JsonWriterGame<Traits>::JsonWriterGame(std::unique_ptr<Collection>&& collection, int pathId,
                                       const std::string& bndName, const PathInfo& info)
    : JsonWriterBase(*collection, pathId, bndName, info), ownedTypes(std::move(collection))
{
    rootInfo.game = Traits::kGame;
}

template <typename Traits>
Json::Value JsonWriterGame<Traits>::ReadTlvStream(std::vector<u8>& pathResource, std::size_t firstRecord,
                                                  const CameraObject& cell, Context& context)
{
    using Header = typename Traits::Header;
    constexpr std::size_t kHeaderSize = sizeof(Header);
    Json::Value objects = Json::Array();

    // First-game checks on the cell's first record happen before the main loop.
    if constexpr (Traits::kFirstGame) {
        // The first game's engine treats a stream whose first record has an implausible length or
        // an implausible value at byte 8 as ending early or as empty.
        RequireInside(pathResource, static_cast<s64>(firstRecord), kHeaderSize);
        // A first length outside 24 to 480 sets the end flag in pathResource, so the loop reads
        // only that record. Example: 600 gives one object; 9000 is above 8192, so the cell yields
        // an empty array.
        const u16 firstLength = ReadU16At(pathResource, firstRecord + 2);
        if (firstLength < 24 || firstLength > 480) {
            pathResource[firstRecord] |= kTlvFlagEndOfCamera;
            if (firstLength > 8192) {
                VEXLO_LOG_WARNING << "Camera cell " << cell.x << "," << cell.y
                                  << ": objects ignored, first record length " << firstLength;
                return objects;
            }
        }
        ByteReader reader(pathResource);
        reader.Seek(firstRecord + 8);
        const s32 marker = reader.ReadS32();
        // A value above 0x1000000 at byte 8 of the first record drops the whole cell's objects
        // with a warning, not an exception.
        if (marker > 0x1000000) {
            VEXLO_LOG_WARNING << "Camera cell " << cell.x << "," << cell.y
                              << ": objects ignored, first record value " << marker;
            return objects;
        }
    }

    std::size_t position = firstRecord;
    for (;;) {
        RequireInside(pathResource, static_cast<s64>(position), kHeaderSize);
        // The length is taken as signed 16 bits. Values of 0x8000 and above become negative and
        // fail the header-size check as WrongTLVLengthException.
        const s16 length = static_cast<s16>(ReadU16At(pathResource, position + 2));
        const auto type = static_cast<TypeId>(static_cast<s16>(ReadU16At(pathResource, position + 4)));
        if (length < static_cast<s16>(kHeaderSize)) {
            throw WrongTLVLengthException();
        }

        // Counters are per type across all cells of the document. Example: two records of one type
        // in different cameras get instances 1 and 2.
        const int instanceNumber = ++typeCounters[type];
        // Only the bytes that remain in the resource are copied. The copy is zero-padded to at
        // least kMinRecordCopy bytes, so MakeTlv sees zeros past a truncated record instead of
        // reading outside it.
        const std::size_t available = std::min<std::size_t>(static_cast<std::size_t>(length),
                                                            pathResource.size() - position);
        std::vector<u8> record(std::max<std::size_t>(static_cast<std::size_t>(length), kMinRecordCopy), 0);
        std::memcpy(record.data(), pathResource.data() + position, available);

        auto object = Traits::MakeTlv(*ownedTypes, type, reinterpret_cast<Header*>(record.data()), instanceNumber);
        if (object) {
            // The class's own record length must match the file's length exactly; a mismatch is
            // logged and thrown.
            if (length != static_cast<s16>(object->TlvLen())) {
                VEXLO_LOG_ERROR << TlvTypeName(type) << " size should be " << length << " but got "
                                << static_cast<s16>(object->TlvLen());
                throw WrongTLVLengthException();
            }
            // A record cut off by the end of the resource is rejected here, once its type has been
            // accepted.
            RequireInside(pathResource, static_cast<s64>(position), length);
            objects.push_back(object->InstanceToJson(types, context));
        } else {
            VEXLO_LOG_WARNING << "Ignoring type: " << TlvTypeName(type);
        }

        // The flag is tested after the record is converted, so the flagged record is the last one
        // included for this camera.
        if (pathResource[position] & kTlvFlagEndOfCamera) {
            break;
        }
        position += static_cast<std::size_t>(length);

        // Reading ahead needs the next record's length at +2. An implausible length flags that
        // next record as the camera's last.
        if constexpr (Traits::kFirstGame) {
            RequireInside(pathResource, static_cast<s64>(position), 4);
            const u16 nextLength = ReadU16At(pathResource, position + 2);
            if (nextLength < 24 || nextLength > 480) {
                pathResource[position] |= kTlvFlagEndOfCamera;
            }
        }
    }
    return objects;
}

template <typename Traits>
Json::Value JsonWriterGame<Traits>::AddCollisionLineStructureJson()
{
    // A line object built with no record serves only to describe its properties.
    return typename Traits::Line(types, nullptr).PropertiesToJson();
}

template <typename Traits>
Json::Value JsonWriterGame<Traits>::ReadCollisionStream(std::span<const u8> lines, Context& context)
{
    // The first game uses the WN line layout; the second uses the TZ layout.
    if constexpr (Traits::kFirstGame) {
        return WNLinesToJson(types, lines, context);
    } else {
        return TZLinesToJson(types, lines, context);
    }
}

template <typename Traits>
void JsonWriterGame<Traits>::DebugDumpTlvs(IFileIO& io, const std::string& prefix, const PathInfo& info,
                                           std::vector<u8>& pathResource)
{
    using Header = typename Traits::Header;
    constexpr std::size_t kHeaderSize = sizeof(Header);
    // Offsets are compared as unsigned, so a negative offset counts as huge and the dump does
    // nothing. The dump walks the record area from objectOffset to indexTableOffset as one run,
    // across all cells.
    if (pathResource.empty() || static_cast<u32>(info.objectOffset) >= static_cast<u32>(info.indexTableOffset)) {
        return;
    }
    // Records are walked only while they lie inside the path resource.
    const auto fits = [&](std::size_t at, std::size_t size) {
        return at <= pathResource.size() && size <= pathResource.size() - at;
    };
    const std::size_t end = static_cast<u32>(info.indexTableOffset);
    std::size_t position = static_cast<u32>(info.objectOffset);

    if constexpr (Traits::kFirstGame) {
        if (!fits(position, kHeaderSize)) {
            return;
        }
        const u16 firstLength = ReadU16At(pathResource, position + 2);
        if (firstLength < 24 || firstLength > 480) {
            pathResource[position] |= kTlvFlagEndOfCamera;
            if (firstLength > 8192) {
                return;
            }
        }
        ByteReader reader(pathResource);
        reader.Seek(position + 8);
        if (reader.ReadS32() > 0x1000000) {
            return;
        }
    }

    // Files are numbered from 1 in walk order. The end flag is not consulted, so flagged records
    // do not stop the walk.
    for (int index = 1; position < end && fits(position, kHeaderSize); ++index) {
        const s16 length = static_cast<s16>(ReadU16At(pathResource, position + 2));
        if (length < static_cast<s16>(kHeaderSize) || !fits(position, static_cast<std::size_t>(length))) {
            return;
        }
        DebugDumpTlv(io, prefix, index, {pathResource.data() + position, static_cast<std::size_t>(length)});
        position += static_cast<std::size_t>(length);

        if constexpr (Traits::kFirstGame) {
            if (!fits(position, 4)) {
                return;
            }
            const u16 nextLength = ReadU16At(pathResource, position + 2);
            // A zero next length ends the dump. Other implausible lengths only set the end flag.
            if (nextLength == 0) {
                return;
            }
            if (nextLength < 24 || nextLength > 480) {
                pathResource[position] |= kTlvFlagEndOfCamera;
            }
        }
    }
}

// The member templates are defined only in this file, so both games' writers are instantiated
// here.
template class JsonWriterGame<WriterTraitsTZ>;
template class JsonWriterGame<WriterTraitsWN>;

} // namespace Detail

// Delegates with a freshly made collection, which the writer then owns through ownedTypes.
JsonWriterTZ::JsonWriterTZ(int pathId, const std::string& bndName, const PathInfo& info)
    : JsonWriterTZ(std::make_unique<TypesCollectionTZ>(), pathId, bndName, info)
{
}

JsonWriterTZ::JsonWriterTZ(std::unique_ptr<TypesCollectionTZ>&& types, int pathId, const std::string& bndName,
                           const PathInfo& info)
    : JsonWriterGame(std::move(types), pathId, bndName, info)
{
}

JsonWriterWN::JsonWriterWN(int pathId, const std::string& bndName, const PathInfo& info)
    : JsonWriterWN(std::make_unique<TypesCollectionWN>(), pathId, bndName, info)
{
}

JsonWriterWN::JsonWriterWN(std::unique_ptr<TypesCollectionWN>&& types, int pathId, const std::string& bndName,
                           const PathInfo& info)
    : JsonWriterGame(std::move(types), pathId, bndName, info)
{
}

namespace Detail {

void ExportPathBinaryToJson(std::vector<u8>& buffer, IFileIO& io, const std::string& jsonFile,
                            const std::string& lvlFile, int pathId, Context& context)
{
    LvlReader archive(io, lvlFile.c_str());
    PathBND bnd;
    const Game game = OpenPathForExport(buffer, bnd, archive, pathId);
    std::unique_ptr<JsonWriterBase> writer;
    // Only Game::eWN selects the first-game writer; any other game value gets the TZ writer.
    // buffer is reused for the camera file reads during Save.
    if (game == Game::eWN) {
        writer = std::make_unique<JsonWriterWN>(pathId, bnd.bndName, bnd.info);
    } else {
        writer = std::make_unique<JsonWriterTZ>(pathId, bnd.bndName, bnd.info);
    }
    writer->Save(buffer, archive, bnd.info, bnd.pathBytes, io, jsonFile, context);
}

} // namespace Detail
} // namespace VexloAPI
