/*
 * Keeps a registry of named types. The constructor seeds five integer basic types. RegisterType
 * takes ownership of a type and indexes it by native type and by name. Lookups return null, or an
 * empty name, when nothing matches. The two JSON methods walk the owned list in registration
 * order, splitting enumerations from basic types.
 */
#include "vexlo_api/Model/TypesCollectionBase.hpp"

namespace VexloAPI {

TypesCollectionBase::TypesCollectionBase()
{
    // This order is the order BasicTypesToJson lists the types in, since descriptions come from
    // the owned list.
    AddBasicType<u8>("Byte", 0, 255);
    AddBasicType<u16>("UInt16", 0, 65535);
    AddBasicType<s16>("SInt16", -32768, 32767);
    AddBasicType<u32>("Uint32", 0, 4294967295LL);
    AddBasicType<s32>("SInt32", -2147483648LL, 2147483647);
}

ITypeBase* TypesCollectionBase::RegisterType(ITypeBase* type)
{
    // The vector owns the object, and both maps point into it. Because insert_or_assign replaces a
    // map entry, a later type with the same name or type index takes over that key, while the
    // earlier object stays owned and still appears in JSON.
    mTypes.emplace_back(type);
    mTypesByIndex.insert_or_assign(type->TypeIndex(), type);
    mTypesByName.insert_or_assign(type->Name(), type);
    return type;
}

const std::string& TypesCollectionBase::TypeName(const std::type_index& typeIndex) const
{
    const ITypeBase* type = FindByTypeIndex(typeIndex);
    return type ? type->Name() : mEmptyName;
}

ITypeBase* TypesCollectionBase::FindByTypeIndex(const std::type_index& typeIndex) const
{
    const auto found = mTypesByIndex.find(typeIndex);
    return found == mTypesByIndex.end() ? nullptr : found->second;
}

ITypeBase* TypesCollectionBase::FindByTypeName(const std::string& name) const
{
    const auto found = mTypesByName.find(name);
    return found == mTypesByName.end() ? nullptr : found->second;
}

Json::Value TypesCollectionBase::EnumsToJson() const
{
    Json::Value array = Json::Array();
    for (const auto& type : mTypes) {
        if (!type->IsBasicType()) {
            type->ToJson(array);
        }
    }
    return array;
}

Json::Value TypesCollectionBase::BasicTypesToJson() const
{
    Json::Value array = Json::Array();
    for (const auto& type : mTypes) {
        if (type->IsBasicType()) {
            type->ToJson(array);
        }
    }
    return array;
}

} // namespace VexloAPI
