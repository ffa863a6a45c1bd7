/*
 * Checks new bindings before they are stored, then walks the properties in binding order to
 * describe them, read their values from JSON and write their values to JSON.
 */
#include "vexlo_api/Model/PropertyCollection.hpp"

namespace VexloAPI {

void PropertyCollection::ThrowOnAddPropertyError(const std::string& name, const std::string& typeName,
                                                 const void* field) const
{
    // The checks run in this order, so a binding that breaks several rules reports the first one.
    // Nothing is stored until all checks pass, so a refused binding leaves the collection
    // unchanged.
    if (name.empty()) {
        throw EmptyPropertyNameException();
    }
    if (typeName.empty()) {
        throw EmptyTypeNameException();
    }
    if (mProperties.contains(field)) {
        throw DuplicatePropertyKeyException();
    }
    if (mNames.contains(name)) {
        throw DuplicatePropertyNameException(name);
    }
}

Json::Value PropertyCollection::PropertiesToJson() const
{
    Json::Value array = Json::Array();
    // mBindingOrder, not the unordered map, fixes the order of the array.
    for (const void* field : mBindingOrder) {
        const BaseProperty& property = Property(field);
        Json::Value description = {
            {"name", property.Name()}, {"Type", property.TypeName()}, {"Visible", property.IsVisibleToEditor()}};
        // The key appears only when an identity string was given.
        if (property.IdStr()) {
            description["Identity_string"] = property.IdStr();
        }
        array.push_back(std::move(description));
    }
    return array;
}

void PropertyCollection::PropertiesFromJson(const TypesCollectionBase& types, const Json::Value& object,
                                            Context& context)
{
    // A Read that throws stops the loop, and fields read before it keep their new values.
    for (const void* field : mBindingOrder) {
        mProperties.at(field)->Read(*this, types, object, context);
    }
}

void PropertyCollection::PropertiesToJson(const TypesCollectionBase& types, Json::Value& object, Context& context)
{
    for (const void* field : mBindingOrder) {
        mProperties.at(field)->Write(*this, types, object, context);
    }
}

} // namespace VexloAPI
