#pragma once

#include "vexlo_api/Core/Logging.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/TlvObjectBase.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace VexloAPI {

// One game's table from type id and from structure type name to the function that makes an
// object of that type. TlvTypeName(TlvEnumType) names the ids in log lines.
template <typename TlvEnumType, typename PathTlvType>
class TlvFactory {
public:
    using Maker = std::unique_ptr<TlvObjectBase> (*)(TypesCollectionBase&, PathTlvType*, int);

    // Registers class T: its own enumerations, then its maker under its type id and its name.
    template <typename T>
    void DoRegisterType(TypesCollectionBase& types)
    {
        T registrationForm;
        registrationForm.T::AddTypes(types);
        const TlvEnumType id = registrationForm.TlvType();
        if (!mMakersById.contains(id)) {
            mRegistrationOrder.push_back(id);
        }
        mMakersById.insert_or_assign(id, &fnCreate<T>);
        mMakersByName.insert_or_assign(registrationForm.Name(), &fnCreate<T>);
    }

    template <typename T>
    static std::unique_ptr<TlvObjectBase> fnCreate(TypesCollectionBase& types, PathTlvType* record,
                                                   int instanceNumber)
    {
        auto object = std::make_unique<T>(types, record);
        object->SetInstanceNumber(instanceNumber);
        return object;
    }

    // The object of type id over a copy of record (record-less when null), or null after a warning.
    std::unique_ptr<TlvObjectBase> MakeTlvByEnum(TypesCollectionBase& types, TlvEnumType id, PathTlvType* record,
                                                 int instanceNumber) const
    {
        if (const auto found = mMakersById.find(id); found != mMakersById.end()) {
            return found->second(types, record, instanceNumber);
        }
        VEXLO_LOG_WARNING << "Type " << TlvTypeName(id) << " unknown";
        return nullptr;
    }

    // The object of the named type with instance number 0, or null after a warning.
    std::unique_ptr<TlvObjectBase> MakeTlvByName(TypesCollectionBase& types, const std::string& structureName,
                                                 PathTlvType* record) const
    {
        if (const auto found = mMakersByName.find(structureName); found != mMakersByName.end()) {
            return found->second(types, record, 0);
        }
        VEXLO_LOG_WARNING << "Type " << structureName << " unknown";
        return nullptr;
    }

    // Appends the description of every registered type, in registration order.
    void AddTlvsToJsonArray(TypesCollectionBase& types, Json::Value& array) const
    {
        for (const TlvEnumType id : mRegistrationOrder) {
            array.push_back(mMakersById.at(id)(types, nullptr, 0)->StructureToJson());
        }
    }

    std::size_t IdCount() const { return mMakersById.size(); }
    std::size_t NameCount() const { return mMakersByName.size(); }

private:
    std::unordered_map<TlvEnumType, Maker> mMakersById;
    std::unordered_map<std::string, Maker> mMakersByName;
    std::vector<TlvEnumType> mRegistrationOrder;
};

} // namespace VexloAPI
