/*
 * Checks that the saved session count survives a restart, and that a player counts as new on the
 * first run and no longer after it, without the test setting that itself.
 */
#include "framework/data/VyraFrameworkData.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Orvane::Framework::Data::VyraFrameworkData;

using FrameworkData = EngineTest;

TEST_F(FrameworkData, MarksAReturningPlayerForGoodAndCountsSessions)
{
    EXPECT_TRUE(VyraFrameworkData::IsNewUser());
    EXPECT_EQ(VyraFrameworkData::SessionCount(), 0);

    VyraFrameworkData::SetSessionCount(VyraFrameworkData::SessionCount() + 1);
    VyraFrameworkData::Save();
    Restart();

    EXPECT_FALSE(VyraFrameworkData::IsNewUser());
    EXPECT_EQ(VyraFrameworkData::SessionCount(), 1);
}

} // namespace
} // namespace Testing
