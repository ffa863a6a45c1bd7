#pragma once

// Small object classes of each game, used by the model's tests in place of the catalogues, and
// the helpers those tests share.

#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Model/SharedEnums.hpp"
#include "vexlo_api/Model/TlvFactory.hpp"
#include "vexlo_api/Model/TlvObject.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ModelTest {

using namespace VexloAPI;

// Enumerations of every underlying width a record field can have.
enum class Mood : s16 { eCalm = 0, eAngry = 1, eSleepy = 2 };
enum class Tint : u8 { eRed = 1, eGreen = 2 };
enum class Lean : s8 { eBack = -3, eUpright = 0 };

// Second game, 32 bytes: one field of every kind a property binds.
struct Path_GadgetTZ {
    Path_TLV mBase;
    s16 mSwitchId;
    Mood mMood;
    u8 mByte;
    Tint mTint;
    u16 mUnsigned;
    s32 mWide;
    Choice_short mChoice;
    s16 mPad;
};
static_assert(sizeof(Path_GadgetTZ) == 32);
static_assert(offsetof(Path_GadgetTZ, mSwitchId) == 16 && offsetof(Path_GadgetTZ, mWide) == 24);

// First game, 28 bytes.
struct Path_GadgetWN {
    WN::Path_TLV mBase;
    s16 mSwitchId;
    Mood mMood;
};
static_assert(sizeof(Path_GadgetWN) == 28);

class Path_GadgetTZ_Object final : public TlvObjectTZ<Path_GadgetTZ, TlvTypes::Hoist_2, "Gadget"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_GadgetTZ_Object)

    void AddTypes(TypesCollectionBase& types) override
    {
        types.AddEnum<Mood>("Enum_Mood", {{Mood::eAngry, "Angry"}, {Mood::eCalm, "Calm"}, {Mood::eSleepy, "Sleepy"}});
        types.AddEnum<Tint>("Enum_Tint", {{Tint::eRed, "Red"}, {Tint::eGreen, "Green"}});
    }

    void AddProperties(TypesCollectionBase& types)
    {
        BindProperty(types, "Switch ID", mTlv.mSwitchId);
        BindProperty(types, "Mood", mTlv.mMood);
        BindProperty(types, "Byte", mTlv.mByte, false);
        BindProperty(types, "Tint", mTlv.mTint);
        BindProperty(types, "Unsigned", mTlv.mUnsigned);
        BindProperty(types, "Wide", mTlv.mWide, true, "identity");
        BindProperty(types, "Choice", mTlv.mChoice);
        AddResource(AnimId{608}, AddResourceTo::ePath);
        AddResource(AnimId{12}, AddResourceTo::eCamera);
    }
};

struct Path_PlainTZ {
    Path_TLV mBase;
};

class Path_PlainTZ_Object final : public TlvObjectTZ<Path_PlainTZ, TlvTypes::Edge_3, "Plain"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_PlainTZ_Object)
};

// Registered after the other two with a lower id, so registration order differs from id order.
struct Path_MarkerTZ {
    Path_TLV mBase;
    s16 mSwitchId;
    s16 mPad;
};

class Path_MarkerTZ_Object final : public TlvObjectTZ<Path_MarkerTZ, TlvTypes::ContinuePoint_0, "Marker"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_MarkerTZ_Object)

    void AddProperties(TypesCollectionBase& types) { BindProperty(types, "Switch ID", mTlv.mSwitchId); }
};

class Path_GadgetWN_Object final : public TlvObjectWN<Path_GadgetWN, WN::TlvTypes::Hoist_3, "Gadget"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_GadgetWN_Object)

    void AddTypes(TypesCollectionBase& types) override
    {
        types.AddEnum<Mood>("Enum_Mood", {{Mood::eCalm, "Calm"}, {Mood::eAngry, "Angry"}});
    }

    void AddProperties(TypesCollectionBase& types)
    {
        BindProperty(types, "Switch ID", mTlv.mSwitchId);
        BindProperty(types, "Mood", mTlv.mMood);
    }
};

struct Path_DoorWN {
    WN::Path_TLV mBase;
};

class Path_DoorWN_Object final : public TlvObjectWN<Path_DoorWN, WN::TlvTypes::Door_6, "Door"> {
public:
    VEXLO_TLV_CONSTRUCTORS(Path_DoorWN_Object)
};

// A registry of each game with the test classes above and the shared Choice enumeration.
template <typename TlvEnum, typename Header>
class TestCollection : public TypesCollectionBase {
public:
    template <typename... Classes>
    void Register()
    {
        (mFactory.template DoRegisterType<Classes>(*this), ...);
        AddEnum<Choice_short>("Enum_Choice_short", {{Choice_short::eNo, "No"}, {Choice_short::eYes, "Yes"}});
    }
    void AddTlvsToJsonArray(Json::Value& array) override { mFactory.AddTlvsToJsonArray(*this, array); }
    std::unique_ptr<TlvObjectBase> MakeTlvFromString(const std::string& name) override
    {
        return mFactory.MakeTlvByName(*this, name, nullptr);
    }
    std::unique_ptr<TlvObjectBase> MakeTlv(TlvEnum id, Header* record, int instance)
    {
        return mFactory.MakeTlvByEnum(*this, id, record, instance);
    }
    TlvFactory<TlvEnum, Header> mFactory;
};

struct TestCollectionTZ : TestCollection<TlvTypes, Path_TLV> {
    TestCollectionTZ() { Register<Path_GadgetTZ_Object, Path_PlainTZ_Object, Path_MarkerTZ_Object>(); }
};
struct TestCollectionWN : TestCollection<WN::TlvTypes, WN::Path_TLV> {
    TestCollectionWN() { Register<Path_GadgetWN_Object, Path_DoorWN_Object>(); }
};

// A registry without object types: just the five basic types and what a test adds.
class BareCollection : public TypesCollectionBase {
public:
    void AddTlvsToJsonArray(Json::Value& /*array*/) override {}
    std::unique_ptr<TlvObjectBase> MakeTlvFromString(const std::string& /*name*/) override { return nullptr; }
};

// A record built byte by byte (by TestSupport::ByteBuilder), as it would lie in a level file.
template <typename Record>
Record RecordFromBytes(const std::vector<u8>& bytes)
{
    Record record{};
    EXPECT_EQ(bytes.size(), sizeof(Record));
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof(Record)));
    return record;
}

// Runs action and names what left it: "no exception", or the library class with its payload, for
// example "JsonKeyNotFoundException(name)". An exception of the JSON library must never leave the
// library, so one fails the current test.
inline std::string ThrownBy(const std::function<void()>& action)
{
    try {
        action();
    } catch (const nlohmann::json::exception& e) {
        ADD_FAILURE() << "a JSON library exception left the library: " << e.what();
        return std::string("nlohmann::json::exception ") + e.what();
    } catch (const JsonKeyNotFoundException& e) {
        return "JsonKeyNotFoundException(" + e.Name() + ")";
    } catch (const UnknownEnumTypeException& e) {
        return "UnknownEnumTypeException(" + e.EnumTypeName() + ", " + e.ValueOrPropertyName() + ")";
    } catch (const DuplicateEnumNameException& e) {
        return "DuplicateEnumNameException(" + e.Name() + ")";
    } catch (const DuplicatePropertyNameException& e) {
        return "DuplicatePropertyNameException(" + e.Name() + ")";
    } catch (const CorruptDataException&) {
        return "CorruptDataException";
    } catch (const EmptyPropertyNameException&) {
        return "EmptyPropertyNameException";
    } catch (const EmptyTypeNameException&) {
        return "EmptyTypeNameException";
    } catch (const DuplicatePropertyKeyException&) {
        return "DuplicatePropertyKeyException";
    } catch (const PropertyNotFoundException&) {
        return "PropertyNotFoundException";
    } catch (const Exception&) {
        return "another VexloAPI::Exception";
    } catch (const std::exception& e) {
        return std::string("std::exception ") + e.what();
    }
    return "no exception";
}

} // namespace ModelTest
