/*
 * Converts an object to its JSON structure description or map instance and back, with property
 * values handled by the collection and the game-specific header by the virtual hooks.
 */
#include "vexlo_api/Model/TlvObjectBase.hpp"

namespace VexloAPI {

Json::Value TlvObjectBase::StructureToJson() const
{
    return {{"name", mStructureName}, {"enum_and_basic_type_properties", PropertiesToJson()}};
}

Json::Value TlvObjectBase::InstanceToJson(TypesCollectionBase& types, Context& context)
{
    Json::Value instance = Json::Object();
    InstanceToJsonBase(instance);
    Json::Value properties = Json::Object();
    PropertiesToJson(types, properties, context);
    instance["properties"] = std::move(properties);
    return instance;
}

void TlvObjectBase::InstanceFromJson(TypesCollectionBase& types, const Json::Value& instance, Context& context)
{
    // Properties are read before the hook, so if one fails, the name goes unchecked and the
    // corners stay as width and height.
    PropertiesFromJson(types, Json::RequireObject(instance, "properties"), context);
    InstanceFromJsonBase(instance);
}

} // namespace VexloAPI
