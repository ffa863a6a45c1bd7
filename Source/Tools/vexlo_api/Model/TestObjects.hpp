#pragma once

// Small object classes of each game, used by the model's tests in place of the catalogues.

#include "vexlo_api/Model/SharedEnums.hpp"
#include "vexlo_api/Model/TlvFactory.hpp"
#include "vexlo_api/Model/TlvObject.hpp"

namespace ModelTest {

using namespace VexloAPI;

enum class Mood : s16 { eCalm = 0, eAngry = 1, eSleepy = 2 };
enum class Tint : u8 { eRed = 1, eGreen = 2 };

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
    TestCollectionTZ() { Register<Path_GadgetTZ_Object, Path_PlainTZ_Object>(); }
};
struct TestCollectionWN : TestCollection<WN::TlvTypes, WN::Path_TLV> {
    TestCollectionWN() { Register<Path_GadgetWN_Object>(); }
};

} // namespace ModelTest
