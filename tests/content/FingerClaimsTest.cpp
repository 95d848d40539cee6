#include "ApplicationTest.h"
#include "platform/Input.h"

namespace Testing {
namespace {

/// Which fingers the interface keeps from the game's steering, on a 540 by 960 screen.
class FingerClaims : public ApplicationTest {
protected:
    FingerClaims() { settings.device.screenSize = {540, 960}; }

    bool IsClaimedAt(Vector2 at)
    {
        Input::PressFinger(0, at);
        Frames();
        const bool isClaimed = Input::FindTouch(0) && Input::FindTouch(0)->isClaimed;
        Input::ReleaseFinger(0, at);
        Frames();
        return isClaimed;
    }
};

TEST_F(FingerClaims, TheLoadingPanelAndTheHomeMenuLetAFingerSteerButAButtonKeepsIt)
{
    ASSERT_TRUE(RunUntil([] { return PanelsUp() == std::vector<std::string>{"LoadingPanel"}; }, 5));
    EXPECT_FALSE(IsClaimedAt({270, 300}));

    ASSERT_TRUE(RunUntilReady());
    EXPECT_FALSE(IsClaimedAt({270, 300}));

    ASSERT_TRUE(RunUntil(
        [] { return Game()->CurrentGameState() == Orvane::GameSystem::GameState::Playing && PanelsAreSettled(); }));
    EXPECT_FALSE(IsClaimedAt({270, 300}));
    // The settings button, in the top left corner, and then the popup that it opens.
    EXPECT_TRUE(IsClaimedAt({62, 898}));
    Frames(30);
    EXPECT_TRUE(IsClaimedAt({270, 300}));
}

} // namespace
} // namespace Testing
