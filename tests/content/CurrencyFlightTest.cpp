/*
 * Plays the whole game and presses the A key to earn currency, then checks that the coin panel
 * ends on the stored amount. The tests let the pieces land undisturbed, hide the panel in mid
 * flight or reload the scene in mid flight. SetUp waits for a visible panel, because the static
 * helpers look their objects up afresh on each call and dereference them unchecked.
 */
#include "ApplicationTest.h"
#include "interface/vyraflow/VyraFlowHandler.h"
#include "levels/currency/CurrencyPanelHandler.h"
#include "levels/currency/CurrencyService.h"
#include "platform/Input.h"
#include "platform/Ui.h"

namespace Testing {
namespace {

using namespace Orvane;
using CurrencySystem::CurrencyPanelHandler;

/// The game's coin panel, in play.
class CurrencyFlight : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        ASSERT_TRUE(RunUntilPlaying());
    }

    [[nodiscard]] bool RunUntilPlaying()
    {
        return RunUntilReady() && RunUntil([] { return Panel() && Panel()->IsVisible(); }, 10);
    }

    static Ref<CurrencyPanelHandler> Panel() { return FindComponent<CurrencyPanelHandler>(); }
    static std::string Shown() { return Panel()->currencyText->GetText(); }
    static double Stored() { return Vyra::GetService<CurrencySystem::CurrencyService>()->GetCurrency()->Currency(); }

    void PressA()
    {
        Input::PressKey(Key::A);
        Frames(1);
        Input::ReleaseKey(Key::A);
    }

    /// Counts the pieces that land on the panel, and what they carry, whether the panel listens or not.
    void CountLandings()
    {
        // Subscribe before pressing the key, since earlier landings are not counted.
        Panel()->FlowHandler().OnVyraReach.Subscribe(NewObject("Counter"), [this](double value, std::uint64_t) {
            ++landed;
            carried += value;
        });
    }

    int landed = 0;
    double carried = 0;
};

TEST_F(CurrencyFlight, ArrivesAsFiftyPiecesAndEndsOnTheStoredAmount)
{
    CountLandings();
    PressA();
    // One frame after the press the full 500 is stored while the text still reads 0: the text
    // follows the pieces, which bring 500 / 50 = 10 each on average.
    EXPECT_EQ(Stored(), 500);
    EXPECT_EQ(Shown(), "0");
    ASSERT_TRUE(RunUntil([&] { return landed == 50; }, 5));
    EXPECT_EQ(carried, 500);
    Frames(1);
    EXPECT_EQ(Shown(), "500");
    EXPECT_EQ(Panel()->ShownCurrency(), 500);
    // One more second would reveal a 51st piece.
    Advance(1);
    EXPECT_EQ(landed, 50);

    // The amount is saved with the game.
    Restart();
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(Shown(), "500");
}

TEST_F(CurrencyFlight, EndsOnTheStoredAmountWhenThePanelHidesAndComesBackMidFlight)
{
    CountLandings();
    PressA();
    PressA();
    Advance(0.3);
    Game()->PauseGame();
    ASSERT_TRUE(RunUntil([] { return !Panel()->IsVisible(); }, 2));
    Game()->ResumeGame();
    ASSERT_TRUE(RunUntil([] { return Panel()->IsVisible(); }, 2));
    // The returning panel shows the full 1,000 at once. Waiting for all 100 landings then proves
    // that late pieces add nothing on top.
    EXPECT_EQ(Shown(), "1,000");
    ASSERT_TRUE(RunUntil([&] { return landed == 100; }, 5));
    Advance(0.5);
    EXPECT_EQ(Shown(), "1,000");
    EXPECT_EQ(Panel()->ShownCurrency(), Stored());
}

TEST_F(CurrencyFlight, EndsOnTheStoredAmountWhenTheSceneReloadsMidFlight)
{
    PressA();
    Advance(0.3);
    SceneLoader()->CleanAndReload();
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(Shown(), "500");
    // Gives a piece from before the reload time to land and raise the amount.
    Advance(2);
    EXPECT_EQ(Shown(), "500");
    EXPECT_TRUE(FindComponents<VyraFlow::VyraFlowPiece>().empty());
}

} // namespace
} // namespace Testing
