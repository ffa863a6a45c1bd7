#pragma once

#include "vexlo_api/Archive/IFileIO.hpp"
#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Types.hpp"
#include "vexlo_api/Map/CollisionLines.hpp"
#include "vexlo_api/Map/MapDocument.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"
#include "ZentorLibCommon/AnimId.hpp"

#include <set>
#include <string>
#include <vector>

namespace VexloAPI {

// The one buffer every map read goes into. Map reading and upgrading are therefore not reentrant.
std::string& getStaticStringBuffer();
// Reads the whole of file into target; false (target emptied) when the read fails.
bool readFileContentsIntoString(std::string& target, IFile& file);
// Opens fileName as text and reads it into the shared buffer (IOReadException when either fails),
// then parses it; a document whose root is not an object is InvalidJsonException.
Json::Value ReadJsonMapFile(IFileIO& io, const std::string& fileName);
// Parses text as a map document whose root is an object, else InvalidJsonException.
Json::Value ParseJsonObject(const std::string& text);

// Required members of a map object; missing or of another kind: JsonKeyNotFoundException(key).
s32 ReadNumber(const Json::Value& object, const std::string& key);
const std::string& ReadString(const Json::Value& object, const std::string& key);
Json::Value& ReadObject(Json::Value& object, const std::string& key);
const Json::Value& ReadArray(const Json::Value& object, const std::string& key);

// Reads "api_version" and "game" of a map file.
class JsonMapRootInfoReader {
public:
    void Read(IFileIO& io, const std::string& fileName);
    MapRootInfo mMapRootInfo;
};

// One camera of a map document.
struct CameraNameAndTlvBlob {
    s32 id = 0;
    s32 x = 0;
    s32 y = 0;
    std::string name;
    std::vector<std::vector<u8>> tlvBlobs;
    CameraImageAndLayers cameraAndLayers;
    std::set<AnimId> requiredResources; // needed by the camera's objects, for this camera

    std::size_t TotalTlvSize() const;
};

// Reads a whole map document through a game's type collection.
class JsonReaderBase {
public:
    struct LoadResult {
        std::vector<CameraNameAndTlvBlob> perCamData;
        std::set<AnimId> resourcesRequiredInPath;
        Json::Value mapObject;
    };

    LoadResult Load(TypesCollectionBase& types, IFileIO& io, const std::string& fileName, Context& context);

    static std::vector<PathLine> ReadTZLines(TypesCollectionBase& types, const Json::Value& items, Context& context);
    static std::vector<WN::PathLine> ReadWNLines(TypesCollectionBase& types, const Json::Value& items,
                                                 Context& context);

    MapInfo mMapInfo;
};

class JsonReaderTZ : public JsonReaderBase {
public:
    struct LoadResult {
        std::vector<CameraNameAndTlvBlob> perCamData;
        std::set<AnimId> resourcesRequiredInPath;
        std::vector<PathLine> lines;
    };
    using LineRecord = PathLine;
    LoadResult Load(IFileIO& io, const std::string& fileName, Context& context);
};

class JsonReaderWN : public JsonReaderBase {
public:
    struct LoadResult {
        std::vector<CameraNameAndTlvBlob> perCamData;
        std::set<AnimId> resourcesRequiredInPath;
        std::vector<WN::PathLine> lines;
    };
    using LineRecord = WN::PathLine;
    LoadResult Load(IFileIO& io, const std::string& fileName, Context& context);
};

} // namespace VexloAPI
