#pragma once

#include "vexlo_api/Archive/IFileIO.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/CatalogueTZ/TypesCollectionTZ.hpp"
#include "vexlo_api/CatalogueWN/TypesCollectionWN.hpp"
#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Types.hpp"
#include "vexlo_api/Map/CollisionLines.hpp"
#include "vexlo_api/Map/MapDocument.hpp"
#include "vexlo_api/Map/PathData.hpp"
#include "vexlo_api/Model/Json.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace VexloAPI {

// Walks the camera grid of a path, row by row, naming each cell from the path's name table.
class PathCamerasEnumerator {
public:
    // The grid's name table and index table must lie inside the path resource
    // (IOReadPastEOFException otherwise); they are checked before any cell is read.
    PathCamerasEnumerator(const PathInfo& info, const std::vector<u8>& pathResource);
    void Enumerate(const std::function<void(CameraObject&)>& visit) const;

private:
    const PathInfo& mInfo;
    const std::vector<u8>& mPathResource;
    s64 mCellCount = 0;
};

// Writes one path as a JSON map document. The game's writer supplies the object-stream and
// collision-line rules; the base builds the document.
class JsonWriterBase {
public:
    JsonWriterBase(TypesCollectionBase& types, int pathId, const std::string& bndName, const PathInfo& info);
    virtual ~JsonWriterBase() = default;
    JsonWriterBase(const JsonWriterBase&) = delete;
    JsonWriterBase& operator=(const JsonWriterBase&) = delete;

    // Writes every object record of the path to its own file.
    virtual void DebugDumpTlvs(IFileIO& io, const std::string& prefix, const PathInfo& info,
                               std::vector<u8>& pathResource) = 0;
    // The object instances of a cell whose first record is at firstRecord in pathResource.
    virtual Json::Value ReadTlvStream(std::vector<u8>& pathResource, std::size_t firstRecord,
                                      const CameraObject& cell, Context& context) = 0;
    // The description of a collision line's properties.
    virtual Json::Value AddCollisionLineStructureJson() = 0;
    // The property values of the collision line records in lines.
    virtual Json::Value ReadCollisionStream(std::span<const u8> lines, Context& context) = 0;
    // Forgets all instance counts.
    virtual void ResetTypeCounterMap() = 0;

    // Builds the document and writes it to jsonFile. The whole document is built before the file
    // is opened.
    void Save(std::vector<u8>& buffer, LvlReader& archive, const PathInfo& info, std::vector<u8>& pathResource,
              IFileIO& io, const std::string& jsonFile, Context& context);

    // Writes one record (its first length bytes) to prefix_<type>_<index>.dat.
    static void DebugDumpTlv(IFileIO& io, const std::string& prefix, int index, std::span<const u8> record);

protected:
    // The JSON object of one cell, appended to cameras when the cell has records or a name. A
    // named cell whose camera file the archive lacks gets no images and a warning; a camera file
    // the archive lists but cannot read throws IOReadException(file name). cell comes from a
    // PathCamerasEnumerator over info and pathResource, which has checked its index entry.
    void ProcessCamera(std::vector<u8>& buffer, LvlReader& archive, const PathInfo& info, const CameraObject& cell,
                       Json::Value& cameras, std::vector<u8>& pathResource, Context& context);

    MapRootInfo rootInfo;
    MapInfo mapInfo;
    TypesCollectionBase& types;
};

namespace Detail {
// What differs between the games' writers.
struct WriterTraitsTZ {
    using Collection = TypesCollectionTZ;
    using TypeId = TlvTypes;
    using Header = Path_TLV;
    using Line = TZLine;
    using LineRecord = PathLine;
    static constexpr bool kFirstGame = false;
    static constexpr const char* kGame = kGameTZ;
    static std::unique_ptr<TlvObjectBase> MakeTlv(Collection& types, TypeId type, Header* record, int instance)
    {
        return types.MakeTlvTZ(type, record, instance);
    }
};

struct WriterTraitsWN {
    using Collection = TypesCollectionWN;
    using TypeId = WN::TlvTypes;
    using Header = WN::Path_TLV;
    using Line = WNLine;
    using LineRecord = WN::PathLine;
    static constexpr bool kFirstGame = true;
    static constexpr const char* kGame = kGameWN;
    static std::unique_ptr<TlvObjectBase> MakeTlv(Collection& types, TypeId type, Header* record, int instance)
    {
        return types.MakeTlvWN(type, record, instance);
    }
};

template <typename Traits>
class JsonWriterGame : public JsonWriterBase {
public:
    using Collection = typename Traits::Collection;
    using TypeId = typename Traits::TypeId;

    JsonWriterGame(std::unique_ptr<Collection>&& ownedTypes, int pathId, const std::string& bndName,
                   const PathInfo& info);

    void DebugDumpTlvs(IFileIO& io, const std::string& prefix, const PathInfo& info,
                       std::vector<u8>& pathResource) override;
    Json::Value ReadTlvStream(std::vector<u8>& pathResource, std::size_t firstRecord, const CameraObject& cell,
                              Context& context) override;
    Json::Value AddCollisionLineStructureJson() override;
    Json::Value ReadCollisionStream(std::span<const u8> lines, Context& context) override;
    void ResetTypeCounterMap() override { typeCounters.clear(); }

protected:
    std::unordered_map<TypeId, int> typeCounters;
    std::unique_ptr<Collection> ownedTypes;
};
} // namespace Detail

// Second game.
class JsonWriterTZ : public Detail::JsonWriterGame<Detail::WriterTraitsTZ> {
public:
    JsonWriterTZ(int pathId, const std::string& bndName, const PathInfo& info);
    JsonWriterTZ(std::unique_ptr<TypesCollectionTZ>&& types, int pathId, const std::string& bndName,
                 const PathInfo& info);
};

// First game.
class JsonWriterWN : public Detail::JsonWriterGame<Detail::WriterTraitsWN> {
public:
    JsonWriterWN(int pathId, const std::string& bndName, const PathInfo& info);
    JsonWriterWN(std::unique_ptr<TypesCollectionWN>&& types, int pathId, const std::string& bndName,
                 const PathInfo& info);
};

} // namespace VexloAPI
