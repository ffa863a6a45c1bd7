#pragma once

#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Fatal.hpp"
#include "vexlo_api/Core/Logging.hpp"
#include "vexlo_api/Core/Types.hpp"
#include "vexlo_api/Model/Json.hpp"

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VexloAPI {

class TlvObjectBase;

// A registered type: a native type of the code known to JSON by a name.
class ITypeBase {
public:
    explicit ITypeBase(const std::string& name) : mName(name) {}
    virtual ~ITypeBase() = default;
    ITypeBase(const ITypeBase&) = delete;
    ITypeBase& operator=(const ITypeBase&) = delete;

    virtual const std::type_index& TypeIndex() const = 0;
    virtual bool IsBasicType() const = 0;
    // Appends this type's schema description to array.
    virtual void ToJson(Json::Value& array) const = 0;

    const std::string& Name() const { return mName; }

private:
    std::string mName;
};

// An integer type with the range the schema shows for it. Nothing checks field values against it.
class BasicTypeBase : public ITypeBase {
public:
    BasicTypeBase(const std::type_index& typeIndex, const std::string& name, s64 minValue, s64 maxValue)
        : ITypeBase(name), mTypeIndex(typeIndex), mMinValue(minValue), mMaxValue(maxValue)
    {
    }
    const std::type_index& TypeIndex() const override { return mTypeIndex; }
    bool IsBasicType() const override { return true; }
    void ToJson(Json::Value& array) const override
    {
        array.push_back({{"name", Name()}, {"min_value", mMinValue}, {"max_value", mMaxValue}});
    }

private:
    std::type_index mTypeIndex;
    s64 mMinValue;
    s64 mMaxValue;
};

template <typename T>
class BasicType : public BasicTypeBase {
public:
    BasicType(const std::string& name, s64 minValue, s64 maxValue)
        : BasicTypeBase(typeid(T), name, minValue, maxValue)
    {
    }
};

// An enumeration's value names, kept in the width of its underlying type. Values are listed in
// registration order, and the first registered pair is the fallback for a value or name that the
// enumeration does not hold, in both directions.
template <typename U>
class EnumTypeBase : public ITypeBase {
    static_assert(std::is_same_v<U, short> || std::is_same_v<U, signed char> ||
                  std::is_same_v<U, unsigned char> || std::is_same_v<U, int>);

public:
    EnumTypeBase(const std::string& name, const std::type_index& typeIndex) : ITypeBase(name), mTypeIndex(typeIndex) {}

    const std::type_index& TypeIndex() const override { return mTypeIndex; }
    bool IsBasicType() const override { return false; }
    void ToJson(Json::Value& array) const override
    {
        Json::Value values = Json::Array();
        for (const auto& entry : mRegistrationOrder) {
            values.push_back(entry.second);
        }
        array.push_back({{"name", Name()}, {"values", std::move(values)}});
    }

    // Adds one pair. Registration lists are fixed in our own code, so a repeated value or name is
    // a programming error: its log line is written and the process ends through the fatal hook.
    void Add(U value, const std::string& name)
    {
        if (const auto held = mValueToName.find(value); held != mValueToName.end()) {
            std::ostringstream message;
            message << "Enum with value '" << value << "' already present ('" << held->second
                    << "'), could not insert '" << name << "'\n";
            VEXLO_LOG_ERROR << message.str();
            ZENTOR_FATAL(message.str().c_str());
        }
        mValueToName.emplace(value, name);
        if (const auto held = mNameToValue.find(name); held != mNameToValue.end()) {
            std::ostringstream message;
            message << "Enum with name '" << name << "' already present ('" << held->second
                    << "'), could not insert '" << value << "'\n";
            VEXLO_LOG_INFO << message.str();
            ZENTOR_FATAL(message.str().c_str());
        }
        mNameToValue.emplace(name, value);
        mRegistrationOrder.emplace_back(value, name);
    }

    // The name of value; a value the enumeration does not hold gives the fallback's name and a
    // record in context.
    const std::string& ValueToString(U value, Context& context) const
    {
        if (const auto found = mValueToName.find(value); found != mValueToName.end()) {
            return found->second;
        }
        const auto& fallback = Fallback();
        context.UnknownEnumValue(Name(), static_cast<long long>(value), static_cast<long long>(fallback.first));
        return fallback.second;
    }

    // The value of name; a name the enumeration does not hold gives the fallback's value and a
    // record in context.
    U ValueFromString(const std::string& name, Context& context) const
    {
        if (const auto found = mNameToValue.find(name); found != mNameToValue.end()) {
            return found->second;
        }
        const auto& fallback = Fallback();
        context.UnknownEnumValue(Name(), name, fallback.second);
        return fallback.first;
    }

private:
    const std::pair<U, std::string>& Fallback() const
    {
        if (mRegistrationOrder.empty()) {
            throw UnknownEnumTypeException(Name(), "");
        }
        return mRegistrationOrder.front();
    }

    std::unordered_map<U, std::string> mValueToName;
    std::unordered_map<std::string, U> mNameToValue;
    std::type_index mTypeIndex;
    std::vector<std::pair<U, std::string>> mRegistrationOrder;
};

template <typename E>
class EnumType : public EnumTypeBase<std::underlying_type_t<E>> {
public:
    explicit EnumType(const std::string& name) : EnumTypeBase<std::underlying_type_t<E>>(name, typeid(E)) {}
};

// The registry of basic types and enumerations of one game, by name and by native type. Each game's
// catalogue derives from it, registers its enumerations and object types, and adds its factory.
class TypesCollectionBase {
public:
    template <typename E>
    struct EnumPair {
        E mValue;
        std::string mName;
    };

    TypesCollectionBase();
    virtual ~TypesCollectionBase() = default;
    TypesCollectionBase(const TypesCollectionBase&) = delete;
    TypesCollectionBase& operator=(const TypesCollectionBase&) = delete;

    // Appends the structure description of every object type of the game.
    virtual void AddTlvsToJsonArray(Json::Value& array) = 0;
    // A record-less object of the named type with instance number 0, or null after a warning.
    virtual std::unique_ptr<TlvObjectBase> MakeTlvFromString(const std::string& structureName) = 0;

    // Registers T under name, or returns null (changing nothing) when T is already registered.
    template <typename T>
    BasicType<T>* AddBasicType(const std::string& name, s64 minValue, s64 maxValue)
    {
        if (!TypeName(typeid(T)).empty()) {
            return nullptr;
        }
        return static_cast<BasicType<T>*>(RegisterType(new BasicType<T>(name, minValue, maxValue)));
    }

    // Registers the enumeration E under name with its pairs in list order. E registered before,
    // under any name, throws DuplicateEnumNameException(name).
    template <typename E>
    EnumType<E>* AddEnum(const std::string& name, std::initializer_list<EnumPair<E>> pairs)
    {
        static_assert(std::is_enum_v<E>);
        if (!TypeName(typeid(E)).empty()) {
            VEXLO_LOG_ERROR << name << " exists more than once ";
            throw DuplicateEnumNameException(name);
        }
        auto type = std::make_unique<EnumType<E>>(name);
        for (const auto& pair : pairs) {
            type->Add(static_cast<std::underlying_type_t<E>>(pair.mValue), pair.mName);
        }
        return static_cast<EnumType<E>*>(RegisterType(type.release()));
    }

    // Takes ownership of type and makes it findable by its name and its native type; a later
    // registration under either key hides the earlier one.
    ITypeBase* RegisterType(ITypeBase* type);

    // The registered name of a native type, or an empty string.
    const std::string& TypeName(const std::type_index& typeIndex) const;
    ITypeBase* FindByTypeIndex(const std::type_index& typeIndex) const;
    ITypeBase* FindByTypeName(const std::string& name) const;

    // The value of E named valueName in the enumeration registered as enumName. An enumeration
    // name that is not registered as E throws UnknownEnumTypeException(enumName, valueName).
    template <typename E>
    E EnumValueFromString(const std::string& enumName, const std::string& valueName, Context& context) const
    {
        const ITypeBase* type = FindByTypeName(enumName);
        if (!type || type->IsBasicType() || type->TypeIndex() != std::type_index(typeid(E))) {
            throw UnknownEnumTypeException(enumName, valueName);
        }
        return static_cast<E>(static_cast<const EnumType<E>*>(type)->ValueFromString(valueName, context));
    }

    // The name of an enumeration value in the enumeration registered for E, or null when E is not
    // registered.
    template <typename E>
    const EnumType<E>* FindEnum() const
    {
        const ITypeBase* type = FindByTypeIndex(typeid(E));
        return (type && !type->IsBasicType()) ? static_cast<const EnumType<E>*>(type) : nullptr;
    }

    // Descriptions of the registered enumerations, and of the basic types, in registration order.
    Json::Value EnumsToJson() const;
    Json::Value BasicTypesToJson() const;

private:
    std::vector<std::unique_ptr<ITypeBase>> mTypes;
    std::unordered_map<std::string, ITypeBase*> mTypesByName;
    std::unordered_map<std::type_index, ITypeBase*> mTypesByIndex;
    std::string mEmptyName;
};

} // namespace VexloAPI
