#pragma once

#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Types.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/PropertyCollection.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"
#include "ZentorLibCommon/AnimId.hpp"

#include <string>
#include <vector>

namespace VexloAPI {

// Whom an object's animation resource belongs to: the whole path or the object's camera.
enum class AddResourceTo : s32 {
    ePath = 0,
    eCamera = 1,
};

// An object record as named properties, with its structure type name, its instance number among
// the objects of its type and the animation resources it needs.
class TlvObjectBase : public PropertyCollection {
public:
    struct RequiredResourceRecord {
        AnimId mAnimId;
        AddResourceTo mAddResourceTo;
        bool operator==(const RequiredResourceRecord&) const = default;
    };

    explicit TlvObjectBase(const std::string& structureName) : mStructureName(structureName) {}

    // Registers the object class's own enumerations; most classes have none.
    virtual void AddTypes(TypesCollectionBase& /*types*/) {}
    // The record length of the object's type.
    virtual int TlvLen() const = 0;
    // The record bytes, with the last-of-camera flag set or cleared.
    virtual std::vector<u8> GetTlvData(bool last) = 0;
    // The game-specific parts of reading and writing an instance.
    virtual void InstanceFromJsonBase(const Json::Value& instance) = 0;
    virtual void InstanceToJsonBase(Json::Value& instance) = 0;

    const std::string& Name() const { return mStructureName; }
    void SetInstanceNumber(int instanceNumber) { mInstanceNumber = instanceNumber; }
    int InstanceNumber() const { return mInstanceNumber; }
    void AddResource(AnimId animId, AddResourceTo addTo) { mRequiredResources.push_back({animId, addTo}); }

    // The description of the object's type: its name and its properties in binding order.
    Json::Value StructureToJson() const;
    // The object as a map instance: "name", "object_structures_type" and "properties".
    Json::Value InstanceToJson(TypesCollectionBase& types, Context& context);
    // Fills the object from a map instance; the record is in file form afterwards.
    void InstanceFromJson(TypesCollectionBase& types, const Json::Value& instance, Context& context);

    std::vector<RequiredResourceRecord> mRequiredResources;

private:
    std::string mStructureName;
    int mInstanceNumber = 0;
};

} // namespace VexloAPI
