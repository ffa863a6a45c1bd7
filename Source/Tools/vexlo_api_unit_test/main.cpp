#include "vexlo_api/CatalogueTZ/RecordsHoistToWellExpress.hpp"
#include "vexlo_api/CatalogueTZ/TypesCollectionTZ.hpp"
#include "vexlo_api/CatalogueWN/Objects01To14.hpp"
#include "vexlo_api/CatalogueWN/TypesCollectionWN.hpp"
#include "vexlo_api/Core/Context.hpp"
#include "vexlo_api/Map/CollisionLines.hpp"
#include "vexlo_api/Model/Json.hpp"
#include "vexlo_api/Model/TlvObjectBase.hpp"

#include <easylogging++.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

INITIALIZE_EASYLOGGINGPP

using namespace VexloAPI;

namespace {

TEST(zentor_api, tlv_reflection_wn_object)
{
    TypesCollectionWN types;

    WN::Path_Hoist record;
    std::memset(&record, 0, sizeof(record));
    std::unique_ptr<TlvObjectBase> pHoist =
        types.MakeTlvWN(WN::TlvTypes::Hoist_3, reinterpret_cast<WN::Path_TLV*>(&record), 99);
    ASSERT_TRUE(pHoist != nullptr);

    Context context;
    Json::Value instance = pHoist->InstanceToJson(types, context);
    pHoist->InstanceFromJson(types, instance, context);
    (void)pHoist->StructureToJson();

    ASSERT_EQ(pHoist->InstanceNumber(), 99);

    // Binding a line's properties needs the collection's basic types and line-type enumeration.
    { WNLine line(types, nullptr); }
}

TEST(zentor_api, tlv_reflection_tz_object)
{
    TypesCollectionTZ types;

    Path_Hoist record;
    std::memset(&record, 0, sizeof(record));
    std::unique_ptr<TlvObjectBase> pHoist =
        types.MakeTlvTZ(TlvTypes::Hoist_2, reinterpret_cast<Path_TLV*>(&record), 99);
    ASSERT_TRUE(pHoist != nullptr);

    Context context;
    Json::Value instance = pHoist->InstanceToJson(types, context);
    pHoist->InstanceFromJson(types, instance, context);
    (void)pHoist->StructureToJson();

    ASSERT_EQ(pHoist->InstanceNumber(), 99);

    { TZLine line(types, nullptr); }
}

} // namespace

int main(int argc, char** argv)
{
    // The appended flag comes last, so it overrides any value given on the command line: an
    // exception that escapes a check ends the program instead of being reported as a failure.
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    args.emplace_back("--gtest_catch_exceptions=0");

    // googletest shifts the array down when it removes a flag, including the entry after the last
    // argument, so the array ends with a null entry.
    std::vector<char*> argvCopy;
    for (std::string& arg : args) {
        argvCopy.push_back(arg.data());
    }
    argvCopy.push_back(nullptr);
    int argcCopy = static_cast<int>(args.size());

    testing::InitGoogleTest(&argcCopy, argvCopy.data());
    const int result = testing::UnitTest::GetInstance()->Run();
    return result;
}
