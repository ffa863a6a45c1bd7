#pragma once

#include "vexlo_api/Model/TlvObjectBaseGame.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace VexloAPI {

// A string usable as a template argument: an object class's structure type name.
template <std::size_t N>
struct StructureName {
    constexpr StructureName(const char (&text)[N]) { std::copy_n(text, N, mText); }
    char mText[N];
};

namespace Detail {
// Holds an object's record copy. It is a base class constructed before the game layer, so the
// record is alive when the layer binds the header's properties to it.
template <typename Record>
struct RecordHolder {
    Record mTlv{};
};
} // namespace Detail

// What every object class has in common: its record copy, its type id and structure name, the
// registration form and the form built from a record. A record structure begins with the game's
// header as its member mBase. The record form copies the given record (turning its corner into
// width and height) or, without one, fills in just the length and the type id; the derived class
// then binds its fields (see VEXLO_TLV_CONSTRUCTORS).
template <typename GameBase, typename Record, auto TypeIdValue, StructureName Name>
class TlvObject : protected Detail::RecordHolder<Record>, public GameBase {
    static_assert(std::is_standard_layout_v<Record> && std::is_trivially_copyable_v<Record>);
    static_assert(std::is_same_v<decltype(Record::mBase), typename GameBase::RecordHeader>);
    static_assert(offsetof(Record, mBase) == 0 && sizeof(Record) % 4 == 0);

public:
    using RecordType = Record;
    using RecordHeader = typename GameBase::RecordHeader;
    static constexpr auto kTlvType = TypeIdValue;
    static constexpr const char* kStructureName = Name.mText;

    TlvObject() : GameBase(sizeof(Record), kTlvType, kStructureName, &this->mTlv.mBase) {}

    TlvObject(TypesCollectionBase& types, const RecordHeader* source)
        : GameBase(sizeof(Record), types, kTlvType, kStructureName, &this->mTlv.mBase)
    {
        if (source) {
            std::memcpy(&this->mTlv, source, sizeof(Record));
            this->ConvertXYPos();
        } else {
            this->mTlv.mBase.mLength = static_cast<u16>(sizeof(Record));
            this->mTlv.mBase.mTlvType = static_cast<s16>(kTlvType);
        }
    }

    // Classes without fields beyond the header bind nothing more.
    void AddProperties(TypesCollectionBase& /*types*/) {}
};

template <typename Record, TlvTypes TypeIdValue, StructureName Name>
using TlvObjectTZ = TlvObject<TlvObjectBaseTZ, Record, TypeIdValue, Name>;

template <typename Record, WN::TlvTypes TypeIdValue, StructureName Name>
using TlvObjectWN = TlvObject<TlvObjectBaseWN, Record, TypeIdValue, Name>;

} // namespace VexloAPI

// The two constructors of an object class: the property-less registration form, and the form from
// a record (or null) that binds the header's and then the class's own properties.
#define VEXLO_TLV_CONSTRUCTORS(Class)                                                              \
    Class() = default;                                                                             \
    Class(::VexloAPI::TypesCollectionBase& types, const RecordHeader* record) : TlvObject(types, record) \
    {                                                                                              \
        AddProperties(types);                                                                      \
    }
