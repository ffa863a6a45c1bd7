/*
 * Reads a JSON map document through IFileIO and turns it into what the path import uses.
 * ReadJsonMapFile reads the text into a shared static string and parses it, requiring an object at
 * the root. The Read helpers fetch required members and throw on a missing or mistyped one.
 * JsonReaderBase::Load fills mMapInfo and builds one entry per camera: images moved out of the
 * document, one TLV blob per object from the types collection, and needed animations split between
 * path and camera. JsonReaderTZ and JsonReaderWN go through LoadGame, which adds the collision
 * lines from the map object Load keeps.
 */
#include "vexlo_api/Map/JsonReader.hpp"

#include "vexlo_api/CatalogueTZ/TypesCollectionTZ.hpp"
#include "vexlo_api/CatalogueWN/TypesCollectionWN.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Model/TlvObjectBase.hpp"

#include <cstring>

namespace VexloAPI {

// One function-local string shared by every ReadJsonMapFile call; each read overwrites it, and it
// keeps the last file's text until the next read.
std::string& getStaticStringBuffer()
{
    static std::string buffer;
    return buffer;
}

bool readFileContentsIntoString(std::string& target, IFile& file)
{
    // On failure target is cleared, so no partial text from this or an earlier read stays in the
    // shared buffer.
    if (!file.ReadInto(target)) {
        target.clear();
        return false;
    }
    return true;
}

Json::Value ParseJsonObject(const std::string& text)
{
    Json::Value document = Json::Parse(text);
    // A document that parses to an array, number or string is rejected here.
    if (!document.is_object()) {
        throw InvalidJsonException();
    }
    return document;
}

Json::Value ReadJsonMapFile(IFileIO& io, const std::string& fileName)
{
    const auto file = io.Open(fileName, IFileIO::Mode::ReadText);
    std::string& buffer = getStaticStringBuffer();
    // Short-circuit order: IsOpen is not asked of a null file, and reading happens only on an open
    // one; each of the three failures reports the file's name.
    if (!file || !file->IsOpen() || !readFileContentsIntoString(buffer, *file)) {
        throw IOReadException(fileName);
    }
    return ParseJsonObject(buffer);
}

s32 ReadNumber(const Json::Value& object, const std::string& key)
{
    return Json::RequireInteger<s32>(object, key);
}

const std::string& ReadString(const Json::Value& object, const std::string& key)
{
    return Json::RequireString(object, key);
}

Json::Value& ReadObject(Json::Value& object, const std::string& key)
{
    // A parent that is not an object and a missing or non-object member both report the same key;
    // the mutable reference returned lets Load move strings and the map itself out of the
    // document.
    if (!object.is_object()) {
        throw JsonKeyNotFoundException(key);
    }
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object()) {
        throw JsonKeyNotFoundException(key);
    }
    return *found;
}

const Json::Value& ReadArray(const Json::Value& object, const std::string& key)
{
    return Json::RequireArray(object, key);
}

void JsonMapRootInfoReader::Read(IFileIO& io, const std::string& fileName)
{
    const Json::Value document = ReadJsonMapFile(io, fileName);
    mMapRootInfo.version = ReadNumber(document, "api_version");
    mMapRootInfo.game = ReadString(document, "game");
    // The version is read first, so a document lacking both fails on api_version; any game other
    // than the two known strings is rejected.
    if (mMapRootInfo.game != kGameWN && mMapRootInfo.game != kGameTZ) {
        throw InvalidGameException(mMapRootInfo.game);
    }
}

std::size_t CameraNameAndTlvBlob::TotalTlvSize() const
{
    // Sum of the byte sizes of the camera's blobs; 0 for a camera without objects.
    std::size_t total = 0;
    for (const auto& blob : tlvBlobs) {
        total += blob.size();
    }
    return total;
}

namespace {

// The strings of a message array; an element that is not a string is an error of the array.
std::vector<std::string> ReadMessages(const Json::Value& map, const std::string& key)
{
    std::vector<std::string> messages;
    for (const Json::Value& element : ReadArray(map, key)) {
        // One non-string element fails the whole array under the array's key.
        if (!element.is_string()) {
            throw JsonKeyNotFoundException(key);
        }
        messages.push_back(element.get<std::string>());
    }
    return messages;
}

// An optional image: a present string member, else empty. Moved out of the document, which the
// reader owns, since images are large.
std::string TakeImage(Json::Value& camera, const char* key)
{
    const auto found = camera.find(key);
    // A missing or non-string member is not an error and gives an empty image.
    if (found == camera.end() || !found->is_string()) {
        return {};
    }
    // The document keeps a moved-from string, which Load later moves into mapObject along with the
    // rest of the map.
    return std::move(found->get_ref<std::string&>());
}

template <typename Line, typename Record>
std::vector<Record> ReadLines(TypesCollectionBase& types, const Json::Value& items, Context& context)
{
    std::vector<Record> lines;
    for (const Json::Value& item : items) {
        // Elements that are not objects are reported under "items".
        if (!item.is_object()) {
            throw JsonKeyNotFoundException("items");
        }
        // Each line is built with a null second argument, filled only from its JSON, and its
        // mLineData is copied out.
        Line line(types, nullptr);
        line.PropertiesFromJson(types, item, context);
        lines.push_back(line.mLineData);
    }
    return lines;
}

template <typename Collection, typename Result, typename Reader>
Result LoadGame(Reader& reader, IFileIO& io, const std::string& fileName, Context& context)
{
    Collection types;
    // Qualified call, since the derived reader's own Load hides the base one.
    auto base = reader.JsonReaderBase::Load(types, io, fileName, context);
    // collisions.items is read only after all cameras, from the map object the base Load returned;
    // a missing collisions object or items array throws.
    const Json::Value& items = ReadArray(ReadObject(base.mapObject, "collisions"), "items");
    Result result;
    result.perCamData = std::move(base.perCamData);
    result.resourcesRequiredInPath = std::move(base.resourcesRequiredInPath);
    // Chosen at compile time: only TypesCollectionWN reads WN lines, and any other collection
    // reads TZ lines.
    if constexpr (std::is_same_v<Collection, TypesCollectionWN>) {
        result.lines = JsonReaderBase::ReadWNLines(types, items, context);
    } else {
        result.lines = JsonReaderBase::ReadTZLines(types, items, context);
    }
    return result;
}

} // namespace

JsonReaderBase::LoadResult JsonReaderBase::Load(TypesCollectionBase& types, IFileIO& io,
                                                const std::string& fileName, Context& context)
{
    // document lives only in this call; map is moved into the result at the end so its members
    // outlive it.
    Json::Value document = ReadJsonMapFile(io, fileName);
    Json::Value& map = ReadObject(document, "map");

    // The header members are read in this order, so the first one missing is the one reported.
    mMapInfo.pathBnd = ReadString(map, "path_bnd");
    mMapInfo.pathId = ReadNumber(map, "path_id");
    mMapInfo.xSize = ReadNumber(map, "x_size");
    mMapInfo.ySize = ReadNumber(map, "y_size");
    mMapInfo.ixoStartX = ReadNumber(map, "ixo_start_xpos");
    mMapInfo.ixoStartY = ReadNumber(map, "ixo_start_ypos");
    mMapInfo.vrnsInPath = ReadNumber(map, "num_vrns_in_path");
    mMapInfo.totalVrns = ReadNumber(map, "total_vrns");
    mMapInfo.badEndingVrns = ReadNumber(map, "num_vrns_for_bad_ending");
    mMapInfo.goodEndingVrns = ReadNumber(map, "num_vrns_for_good_ending");
    auto lcdScreenMessages = ReadMessages(map, "lcdscreen_messages");
    // Appended, not assigned: messages already in mMapInfo stay ahead of those read here.
    mMapInfo.lcdScreenMessages.insert(mMapInfo.lcdScreenMessages.end(), lcdScreenMessages.begin(),
                                      lcdScreenMessages.end());
    auto hintFlyMessages = ReadMessages(map, "hintfly_messages");
    mMapInfo.hintFlyMessages.insert(mMapInfo.hintFlyMessages.end(), hintFlyMessages.begin(), hintFlyMessages.end());

    LoadResult result;
    // Checks that cameras is an array before the loop takes mutable references through
    // map["cameras"], which TakeImage needs and ReadArray's const result cannot give.
    ReadArray(map, "cameras");
    for (Json::Value& camera : map["cameras"]) {
        if (!camera.is_object()) {
            throw JsonKeyNotFoundException("cameras");
        }
        CameraNameAndTlvBlob cam;
        cam.x = ReadNumber(camera, "x");
        cam.y = ReadNumber(camera, "y");
        // Only upper bounds are checked: with x_size 2, x = 2 throws while x = 1 and x = -1 pass.
        if (cam.x >= mMapInfo.xSize || cam.y >= mMapInfo.ySize) {
            throw CameraOutOfBoundsException();
        }
        cam.id = ReadNumber(camera, "id");
        cam.name = ReadString(camera, "name");
        cam.cameraAndLayers.mCameraImage = TakeImage(camera, "image");
        cam.cameraAndLayers.mForegroundLayer = TakeImage(camera, "foreground_layer");
        cam.cameraAndLayers.mForegroundWellLayer = TakeImage(camera, "foreground_well_layer");
        cam.cameraAndLayers.mBackgroundLayer = TakeImage(camera, "background_layer");
        cam.cameraAndLayers.mBackgroundWellLayer = TakeImage(camera, "background_well_layer");

        const Json::Value& mapObjects = ReadArray(camera, "map_objects");
        for (std::size_t i = 0; i < mapObjects.size(); ++i) {
            const Json::Value& element = mapObjects[i];
            if (!element.is_object()) {
                throw JsonKeyNotFoundException("map_objects");
            }
            const std::string& structureType = ReadString(element, "object_structures_type");
            // The type name selects the object kind; an unknown name throws with that name.
            const auto object = types.MakeTlvFromString(structureType);
            if (!object) {
                throw UnknownStructureTypeException(structureType);
            }
            // Resources bound for neither ePath nor eCamera are ignored; both targets are sets, so
            // an animation needed by several objects is kept once.
            for (const auto& resource : object->mRequiredResources) {
                if (resource.mAddResourceTo == AddResourceTo::ePath) {
                    result.resourcesRequiredInPath.insert(resource.mAnimId);
                } else if (resource.mAddResourceTo == AddResourceTo::eCamera) {
                    cam.requiredResources.insert(resource.mAnimId);
                }
            }
            // The object's values come from its JSON before its blob is taken, so the blob
            // reflects them.
            object->InstanceFromJson(types, element, context);
            // Only the camera's last object gets true: with three objects, at i = 2.
            cam.tlvBlobs.push_back(object->GetTlvData(i + 1 == mapObjects.size()));
        }
        result.perCamData.push_back(std::move(cam));
    }
    // Kept so LoadGame can read the collision items after this returns; the camera images in it
    // are already moved out.
    result.mapObject = std::move(map);
    return result;
}

std::vector<PathLine> JsonReaderBase::ReadTZLines(TypesCollectionBase& types, const Json::Value& items,
                                                  Context& context)
{
    return ReadLines<TZLine, PathLine>(types, items, context);
}

std::vector<WN::PathLine> JsonReaderBase::ReadWNLines(TypesCollectionBase& types, const Json::Value& items,
                                                      Context& context)
{
    return ReadLines<WNLine, WN::PathLine>(types, items, context);
}

JsonReaderTZ::LoadResult JsonReaderTZ::Load(IFileIO& io, const std::string& fileName, Context& context)
{
    return LoadGame<TypesCollectionTZ, LoadResult>(*this, io, fileName, context);
}

JsonReaderWN::LoadResult JsonReaderWN::Load(IFileIO& io, const std::string& fileName, Context& context)
{
    return LoadGame<TypesCollectionWN, LoadResult>(*this, io, fileName, context);
}

} // namespace VexloAPI
