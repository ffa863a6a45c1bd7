/*
 * Reads a game's object layouts from a JSON file into plain structs, keeping the file's order
 * everywhere. LoadLayouts reads the top-level keys, then each type with its fields, enumerations
 * and resource pairs, then the shared enumerations. Tests then find types by name through
 * GameLayouts::Type and enumerations through EnumsByName, whose pointers point into the loaded
 * vectors.
 */
#pragma once

// Loads the expected object layouts (layouts/README.md) that tests check the catalogues against and
// that synthetic game data is generated from.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

struct EnumLayout {
    std::string mName;
    int mWidth = 0;
    bool mSigned = false;
    std::vector<std::pair<long long, std::string>> mValues; // registration order
};

struct FieldLayout {
    int mOffset = 0;
    int mWidth = 0;
    bool mSigned = false;
    std::string mType;
    std::string mLabel;
    bool mVisible = true;
    // mHasIdentity tells a JSON null identity apart from any string, so a field without one gives
    // null here rather than an empty string.
    const char* Identity() const { return mHasIdentity ? mIdentity.c_str() : nullptr; }
    std::string mIdentity;
    bool mHasIdentity = false;
};

struct TypeLayout {
    std::string mName;
    std::string mClass;
    int mId = 0;
    int mSize = 0;
    std::vector<FieldLayout> mFields; // binding order, header fields excluded
    std::vector<EnumLayout> mEnums;   // the class's own, registration order
    std::vector<std::pair<int, int>> mResources; // [AnimId, AddResourceTo]
};

struct GameLayouts {
    std::string mGame;
    int mHeaderSize = 0;
    std::vector<std::pair<int, std::string>> mTypeIdNames;
    std::vector<TypeLayout> mTypes;     // registration order
    std::vector<EnumLayout> mSharedEnums;

    // Every enumeration the game registers, by name.
    std::map<std::string, const EnumLayout*> EnumsByName() const
    {
        // Type enumerations go in first and shared ones last, so a shared enumeration replaces a
        // type's enumeration of the same name, and a later type's replaces an earlier one's. The
        // pointers stay valid only while this object and its vectors are unchanged.
        std::map<std::string, const EnumLayout*> byName;
        for (const auto& type : mTypes) {
            for (const auto& e : type.mEnums) {
                byName[e.mName] = &e;
            }
        }
        for (const auto& e : mSharedEnums) {
            byName[e.mName] = &e;
        }
        return byName;
    }

    const TypeLayout& Type(const std::string& name) const
    {
        // This is a linear search; if two types share a name, the first in registration order is
        // returned.
        for (const auto& type : mTypes) {
            if (type.mName == name) {
                return type;
            }
        }
        // An unknown name throws rather than giving a default layout.
        throw std::out_of_range("no layout for type " + name);
    }
};

namespace Detail {
inline EnumLayout ParseEnum(const nlohmann::json& j)
{
    EnumLayout e;
    // at() throws when a key is missing and get() throws when a value has the wrong type, so a
    // malformed entry stops the load.
    e.mName = j.at("name").get<std::string>();
    e.mWidth = j.at("width").get<int>();
    e.mSigned = j.at("signed").get<bool>();
    for (const auto& pair : j.at("values")) {
        // Each entry is a two-element array of the numeric value and its name.
        e.mValues.emplace_back(pair.at(0).get<long long>(), pair.at(1).get<std::string>());
    }
    return e;
}
} // namespace Detail

// Reads layouts/<file> from the source tree ("wn_object_layouts.json" or "tz_object_layouts.json").
inline GameLayouts LoadLayouts(const std::string& file)
{
    // VEXLO_LAYOUT_DIR must be defined at build time; file is joined to it with a slash.
    std::ifstream in(std::string(VEXLO_LAYOUT_DIR) + "/" + file);
    if (!in) {
        throw std::runtime_error("cannot open layout file " + file);
    }
    // Malformed JSON makes parse throw.
    const nlohmann::json j = nlohmann::json::parse(in);
    GameLayouts layouts;
    layouts.mGame = j.at("game").get<std::string>();
    layouts.mHeaderSize = j.at("header_size").get<int>();
    for (const auto& entry : j.at("type_id_names")) {
        layouts.mTypeIdNames.emplace_back(entry.at(0).get<int>(), entry.at(1).get<std::string>());
    }
    for (const auto& t : j.at("types")) {
        TypeLayout type;
        type.mName = t.at("name").get<std::string>();
        type.mClass = t.at("class").get<std::string>();
        type.mId = t.at("id").get<int>();
        type.mSize = t.at("size").get<int>();
        for (const auto& f : t.at("fields")) {
            FieldLayout field;
            field.mOffset = f.at("offset").get<int>();
            field.mWidth = f.at("width").get<int>();
            field.mSigned = f.at("signed").get<bool>();
            field.mType = f.at("type").get<std::string>();
            field.mLabel = f.at("label").get<std::string>();
            field.mVisible = f.at("visible").get<bool>();
            // A null identity leaves mIdentity empty; any other value must be a string, or get()
            // throws.
            field.mHasIdentity = !f.at("identity").is_null();
            if (field.mHasIdentity) {
                field.mIdentity = f.at("identity").get<std::string>();
            }
            type.mFields.push_back(std::move(field));
        }
        for (const auto& e : t.at("enums")) {
            type.mEnums.push_back(Detail::ParseEnum(e));
        }
        for (const auto& r : t.at("resources")) {
            type.mResources.emplace_back(r.at(0).get<int>(), r.at(1).get<int>());
        }
        layouts.mTypes.push_back(std::move(type));
    }
    for (const auto& e : j.at("shared_enums")) {
        layouts.mSharedEnums.push_back(Detail::ParseEnum(e));
    }
    return layouts;
}

} // namespace TestSupport
