#pragma once

#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Logging.hpp"
#include "vexlo_api/Core/Types.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace VexloAPI {

class PropertyCollection;

// One field of a record, bound by address to a name and a registered type name.
class BaseProperty {
public:
    BaseProperty(const std::string& name, const std::string& typeName, const char* idStr, bool visibleInEditor)
        : mName(name), mTypeName(typeName), mIdStr(idStr), mVisibleInEditor(visibleInEditor)
    {
    }
    virtual ~BaseProperty() = default;
    BaseProperty(const BaseProperty&) = delete;
    BaseProperty& operator=(const BaseProperty&) = delete;

    virtual void Read(const PropertyCollection& owner, const TypesCollectionBase& types,
                      const Json::Value& object, Context& context) = 0;
    virtual void Write(const PropertyCollection& owner, const TypesCollectionBase& types,
                       Json::Value& object, Context& context) = 0;

    const std::string& Name() const { return mName; }
    const std::string& TypeName() const { return mTypeName; }
    bool IsVisibleToEditor() const { return mVisibleInEditor; }
    // The identity string, or null. Not copied: it must outlive the property.
    const char* IdStr() const { return mIdStr; }

private:
    std::string mName;
    std::string mTypeName;
    const char* mIdStr;
    bool mVisibleInEditor;
};

// The integer widths a property can bind, with the width the JSON number is truncated to before
// the field keeps its low bits.
template <typename T>
struct BasicPropertyTraits;
template <>
struct BasicPropertyTraits<s16> { using Intermediate = s16; };
template <>
struct BasicPropertyTraits<s32> { using Intermediate = s32; };
template <>
struct BasicPropertyTraits<u8> { using Intermediate = s16; };
template <>
struct BasicPropertyTraits<u16> { using Intermediate = s32; };
template <>
struct BasicPropertyTraits<u32> { using Intermediate = s64; };

// Field types a property can bind: the integer widths above and enumerations.
template <typename T>
concept BindableField = std::is_enum_v<T> || requires { typename BasicPropertyTraits<T>::Intermediate; };

template <typename T>
class TypedProperty;

// The named, typed properties of one object, each bound to a field the object owns. Values travel
// as JSON numbers (integer fields) or value names (enumeration fields). Reads and writes visit the
// properties in binding order.
class PropertyCollection {
public:
    PropertyCollection() = default;
    virtual ~PropertyCollection() = default;
    // Properties hold the addresses of their owner's fields, so a collection never moves.
    PropertyCollection(const PropertyCollection&) = delete;
    PropertyCollection& operator=(const PropertyCollection&) = delete;

    template <BindableField T>
    void AddProperty(const std::string& name, const std::string& typeName, void* field, bool visibleInEditor,
                     const char* idStr)
    {
        ThrowOnAddPropertyError(name, typeName, field);
        mProperties.emplace(field, std::make_unique<TypedProperty<T>>(name, typeName, idStr, visibleInEditor,
                                                                      static_cast<T*>(field)));
        mBindingOrder.push_back(field);
        mNames.insert(name);
    }

    // Binds field under name with the type name the registry gives its type.
    template <BindableField T>
    void BindProperty(const TypesCollectionBase& types, const std::string& name, T& field,
                      bool visibleInEditor = true, const char* idStr = nullptr)
    {
        AddProperty<T>(name, types.TypeName(typeid(T)), &field, visibleInEditor, idStr);
    }

    // The checks AddProperty runs first, in this order: empty name, empty type name, field bound
    // already, name used already.
    void ThrowOnAddPropertyError(const std::string& name, const std::string& typeName, const void* field) const;

    const std::string& PropName(const void* field) const { return Property(field).Name(); }
    const std::string& PropType(const void* field) const { return Property(field).TypeName(); }

    // The description of every property, in binding order.
    Json::Value PropertiesToJson() const;
    // Reads every property from object's members of the same names.
    void PropertiesFromJson(const TypesCollectionBase& types, const Json::Value& object, Context& context);
    // Writes every property into object.
    void PropertiesToJson(const TypesCollectionBase& types, Json::Value& object, Context& context);

    template <typename T>
    void ReadBasicType(T& field, const Json::Value& object) const
    {
        using Intermediate = typename BasicPropertyTraits<T>::Intermediate;
        const Intermediate value = Json::RequireInteger<Intermediate>(object, PropName(&field));
        field = static_cast<T>(value); // keeps the low bits that fit the field
    }

    template <typename T>
    void WriteBasicType(const T& field, Json::Value& object) const
    {
        object[PropName(&field)] = field;
    }

    template <typename E>
    void ReadEnumValue(const TypesCollectionBase& types, E& field, const Json::Value& object, Context& context) const
    {
        const std::string& name = PropName(&field);
        const Json::Value* member = Json::Find(object, name);
        if (!member || !member->is_string()) {
            VEXLO_LOG_ERROR << "Missing json property " << name;
            throw UnknownEnumTypeException(PropType(&field), name);
        }
        field = types.EnumValueFromString<E>(PropType(&field), member->get_ref<const std::string&>(), context);
    }

    template <typename E>
    void WriteEnumValue(const TypesCollectionBase& types, Json::Value& object, const E& field, Context& context) const
    {
        const std::string& name = PropName(&field);
        const EnumType<E>* type = types.FindEnum<E>();
        if (!type) {
            throw UnknownEnumTypeException("", "");
        }
        object[name] = type->ValueToString(static_cast<std::underlying_type_t<E>>(field), context);
    }

private:
    const BaseProperty& Property(const void* field) const
    {
        const auto found = mProperties.find(field);
        if (found == mProperties.end()) {
            throw PropertyNotFoundException();
        }
        return *found->second;
    }

    std::unordered_map<const void*, std::unique_ptr<BaseProperty>> mProperties;
    std::vector<const void*> mBindingOrder;
    std::unordered_set<std::string> mNames;
};

template <typename T>
class TypedProperty : public BaseProperty {
public:
    TypedProperty(const std::string& name, const std::string& typeName, const char* idStr, bool visibleInEditor,
                  T* field)
        : BaseProperty(name, typeName, idStr, visibleInEditor), mField(field)
    {
    }

    void Read(const PropertyCollection& owner, const TypesCollectionBase& types, const Json::Value& object,
              Context& context) override
    {
        if constexpr (std::is_enum_v<T>) {
            owner.ReadEnumValue(types, *mField, object, context);
        } else {
            owner.ReadBasicType(*mField, object);
        }
    }

    void Write(const PropertyCollection& owner, const TypesCollectionBase& types, Json::Value& object,
               Context& context) override
    {
        if constexpr (std::is_enum_v<T>) {
            owner.WriteEnumValue(types, object, *mField, context);
        } else {
            owner.WriteBasicType(*mField, object);
        }
    }

private:
    T* mField;
};

} // namespace VexloAPI
