#include "vexlo_api/Model/TestObjects.hpp"

#include "TestSupport/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {
using namespace ModelTest;

TEST(TlvObject, CompilesAndBinds)
{
    TestCollectionTZ types;
    auto object = types.MakeTlv(TlvTypes::Hoist_2, nullptr, 3);
    ASSERT_TRUE(object);
    Context context;
    auto instance = object->InstanceToJson(types, context);
    EXPECT_EQ(instance["name"], "Gadget_3");
}
} // namespace
