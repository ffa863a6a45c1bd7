#pragma once

#include "vexlo_api/CatalogueWN/TlvTypes.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/PathTlv.hpp"
#include "vexlo_api/Model/TlvFactory.hpp"
#include "vexlo_api/Model/TlvObjectBase.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"

#include <memory>
#include <string>

namespace VexloAPI {

// The first game's type collection: its 97 object types with their own enumerations, then the
// nine enumerations several first-game records share. Every collection registers everything
// afresh; two collections share nothing.
class TypesCollectionWN final : public TypesCollectionBase {
public:
    using Factory = TlvFactory<WN::TlvTypes, WN::Path_TLV>;

    TypesCollectionWN();

    // The description of every object type, in registration order.
    void AddTlvsToJsonArray(Json::Value& array) override;
    // A record-less object of the named type with instance number 0, or null after a warning.
    std::unique_ptr<TlvObjectBase> MakeTlvFromString(const std::string& structureName) override;

    // The object of type id over a copy of record (record-less when null) with the given instance
    // number, or null after a warning that names the id.
    std::unique_ptr<TlvObjectBase> MakeTlvWN(WN::TlvTypes type, WN::Path_TLV* record, int instanceNumber);
    // The object of the named type over a copy of record, instance number 0, or null after a
    // warning.
    std::unique_ptr<TlvObjectBase> MakeTlvWN(const std::string& structureName, WN::Path_TLV* record);

    const Factory& GetFactory() const { return mFactory; }

private:
    void AddWNTypes();

    Factory mFactory;
};

} // namespace VexloAPI
