#pragma once

#include "vexlo_api/CatalogueTZ/TlvTypes.hpp"
#include "vexlo_api/Model/PathTlv.hpp"
#include "vexlo_api/Model/TlvFactory.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"

#include <memory>
#include <string>

namespace VexloAPI {

// The second game's catalogue: its 101 object types with their own enumerations, then the
// enumerations that the records share. Every collection registers everything afresh.
class TypesCollectionTZ final : public TypesCollectionBase {
public:
    TypesCollectionTZ();

    // One structure description per object type, in registration order.
    void AddTlvsToJsonArray(Json::Value& array) override;
    // A record-less object of the named type, instance number 0, or null after a warning.
    std::unique_ptr<TlvObjectBase> MakeTlvFromString(const std::string& structureName) override;

    // The object over a copy of record (record-less when null) for type id, or null after a
    // warning when no class has that id. The map writer passes the running count of the type.
    std::unique_ptr<TlvObjectBase> MakeTlvTZ(TlvTypes id, Path_TLV* record, int instanceNumber);
    // The same by structure name, instance number 0.
    std::unique_ptr<TlvObjectBase> MakeTlvTZ(const std::string& structureName, Path_TLV* record);

    const TlvFactory<TlvTypes, Path_TLV>& Factory() const { return mFactory; }

private:
    void AddTZTypes();

    TlvFactory<TlvTypes, Path_TLV> mFactory;
};

} // namespace VexloAPI
