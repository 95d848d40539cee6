/*
 * Tests how a currency panel follows its currency, from the text it shows at rest to counts and
 * flights of pieces. The fixture registers settings that list one coin, creates the service and
 * lets each test build and show panels on a canvas. The stored amount changes at once, while the
 * panel catches up by a jump, a count of one second or landing pieces, and the tests compare the
 * two at chosen moments. Hiding and showing a panel brings its text back to the stored amount.
 */
#include "core/CoreTest.h"
#include "core/registry/VyraSettings.h"
#include "interface/vyraflow/VyraFlowHandler.h"
#include "levels/currency/CurrencyPanelHandler.h"
#include "levels/currency/CurrencyScriptable.h"
#include "levels/currency/CurrencyService.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Testing {
namespace {

using Orvane::VyraSettings;
using Orvane::CurrencySystem::CurrencyPanelHandler;
using Orvane::CurrencySystem::CurrencyScriptable;
using Orvane::CurrencySystem::CurrencyService;
using Orvane::CurrencySystem::VyraCurrency;
using Orvane::VyraFlow::VyraFlowHandler;
using Orvane::VyraFlow::VyraFlowPiece;

Template<VyraFlowPiece> CoinPiece()
{
    return {"Coin Piece", [](GameObject& root) -> VyraFlowPiece& {
                root.AddComponent<Ui::RectTransform>().SetSizeDelta({30, 30});
                root.AddComponent<Ui::Image>();
                return root.AddComponent<VyraFlowPiece>();
            }};
}

/// A currency panel at the top of a full-screen canvas: a label that fits its text, the icon beside it and a
/// background behind both.
CurrencyPanelHandler& BuildPanel(GameObject& canvas, std::shared_ptr<CurrencyScriptable> definition)
{
    // The definition is moved out inside the build function, so this template is good for one
    // `Instantiate` only. It is a temporary used on the spot, and a second panel comes from a new
    // call.
    return Template<CurrencyPanelHandler>("Currency Panel",
                                          [&](GameObject& root) -> CurrencyPanelHandler& {
                                              root.AddComponent<Ui::RectTransform>().SetAnchoredPosition({0, 420});
                                              auto& panel = root.AddComponent<CurrencyPanelHandler>();
                                              root.AddComponent<VyraFlowHandler>();
                                              panel.currencyScriptable = std::move(definition);
                                              panel.backgroundWidthModifier = 40;

                                              GameObject& background = root.CreateChild("Background");
                                              panel.backgroundRect = background.AddComponent<Ui::RectTransform>();
                                              panel.backgroundRect->SetSizeDelta({100, 60});
                                              GameObject& icon = root.CreateChild("Icon");
                                              icon.AddComponent<Ui::RectTransform>().SetAnchoredPosition({-80, 0});
                                              panel.currencyIcon = icon.AddComponent<Ui::Image>();
                                              GameObject& label = root.CreateChild("Amount");
                                              label.AddComponent<Ui::RectTransform>();
                                              panel.currencyText = label.AddComponent<Ui::Text>();
                                              label.AddComponent<Ui::ContentSizeFitter>().horizontalFit =
                                                  Ui::ContentSizeFitter::FitMode::PreferredSize;
                                              return panel;
                                          })
        .Instantiate(canvas.GetTransform());
}

class CurrencyPanel : public CoreTest {
protected:
    void Configure(Runtime& runtime) override
    {
        CoreTest::Configure(runtime);
        coin->key = "Coin";
        coin->vyraPiece = CoinPiece();
        Resources::Register<VyraSettings>("VyraSettings", [this] {
            auto settings = std::make_shared<VyraSettings>();
            // The settings hand out this very coin object, so a test can still change its fields
            // before it builds a panel.
            settings->currencyScriptables = {coin};
            return settings;
        });
    }

    void SetUp() override
    {
        CoreTest::SetUp();
        service = NewObject("Currencies").AddComponent<CurrencyService>();
        currency = service->GetCurrency();
        canvas = &NewObject("Canvas");
        canvas->AddComponent<Ui::Canvas>();
    }

    // Builds a panel, for the coin unless another definition is given, and waits up to a second
    // for it to be visible. The check is an `EXPECT` because the function returns a value, which a
    // GoogleTest `ASSERT` doesn't allow.
    Ref<CurrencyPanelHandler> Shown(std::shared_ptr<CurrencyScriptable> definition = nullptr)
    {
        CurrencyPanelHandler& panel = BuildPanel(*canvas, definition ? definition : coin);
        panel.Appear();
        EXPECT_TRUE(RunUntil([&] { return panel.IsVisible(); }, 1));
        return panel;
    }

    static std::string TextOf(const CurrencyPanelHandler& panel) { return panel.currencyText->GetText(); }

    std::shared_ptr<CurrencyScriptable> coin = std::make_shared<CurrencyScriptable>();
    Ref<CurrencyService> service;
    Ref<VyraCurrency> currency;
    GameObject* canvas = nullptr;
};

struct ShownCase {
    double amount;
    bool willAbbrivate;
    bool willFormat;
    std::string specialFormat;
    std::string text;
};

class CurrencyText : public CurrencyPanel, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(CurrencyText, FollowsTheDefinition)
{
    const ShownCase& shown = GetParam();
    coin->willAbbrivate = shown.willAbbrivate;
    coin->willFormat = shown.willFormat;
    coin->specialFormat = shown.specialFormat;
    currency->SetCurrency(shown.amount);
    EXPECT_EQ(TextOf(*Shown()), shown.text);
}

// Plain text is rounded, so 12345.6 reads 12346. Abbreviation wins over the thousands separator, a
// special format of one space counts as none, and `{0}` in a special format is replaced by the
// number.
INSTANTIATE_TEST_SUITE_P(, CurrencyText,
                         ::testing::Values(ShownCase{0, false, false, "", "0"},
                                           ShownCase{12345.6, false, false, "", "12346"},
                                           ShownCase{12345.6, false, true, "", "12,346"},
                                           ShownCase{12345.6, true, false, "", "12.3k"},
                                           ShownCase{12345.6, true, true, " ", "12.3k"},
                                           ShownCase{250, false, false, "{0} coins", "250 coins"}));

TEST_F(CurrencyPanel, WidensItsBackgroundToTheText)
{
    currency->SetCurrency(1234567);
    const Ref<CurrencyPanelHandler> panel = Shown();
    // The label gets its size from the fitter, so a frame has to pass before it is measured. The
    // background is then that width plus the modifier of 40, and its height of 60 stays as built.
    Frames(1);
    const float text = panel->currencyText->GetRectTransform().Size().x;
    EXPECT_GT(text, 50);
    EXPECT_EQ(panel->backgroundRect->SizeDelta(), Vector2(text + 40, 60));
}

TEST_F(CurrencyPanel, JumpsToAnInstantChange)
{
    currency->SetCurrency(100);
    const Ref<CurrencyPanelHandler> panel = Shown();
    EXPECT_EQ(TextOf(*panel), "100");
    // No frame passes between the change and the check, so an instant change must reach the text
    // within the call.
    currency->AddCurrency(500, true);
    EXPECT_EQ(TextOf(*panel), "600");
    EXPECT_EQ(panel->ShownCurrency(), 600);
}

TEST_F(CurrencyPanel, CountsAChangeUpOverASecond)
{
    currency->SetCurrency(100);
    const Ref<CurrencyPanelHandler> panel = Shown();
    currency->AddCurrency(500);
    std::vector<double> shown;
    // A count of one second takes 60 frames, and two more leave room for the end. Entry 29 is
    // frame 30, halfway: 100 + 250 = 350. Entry 57 is frame 58, still short of 600.
    for (int frame = 0; frame < 62; ++frame) {
        Frames(1);
        shown.push_back(std::stod(TextOf(*panel)));
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_NEAR(shown[29], 350, 10);
    EXPECT_LT(shown[57], 600);
    EXPECT_EQ(shown.back(), 600);
    EXPECT_EQ(panel->ShownCurrency(), 600);
}

TEST_F(CurrencyPanel, StartsANewCountUpFromTheTargetOfAnInterruptedOne)
{
    currency->SetCurrency(100);
    const Ref<CurrencyPanelHandler> panel = Shown();
    currency->AddCurrency(500);
    Advance(0.5);
    // The first count stands near 350 here. The new one begins at 600, the first one's target, and
    // runs to 700, so half a second later it shows about 650.
    currency->AddCurrency(100);
    EXPECT_NEAR(std::stod(TextOf(*panel)), 600, 2);
    Advance(0.5);
    EXPECT_NEAR(std::stod(TextOf(*panel)), 650, 5);
    Advance(0.6);
    EXPECT_EQ(TextOf(*panel), "700");
}

TEST_F(CurrencyPanel, ShowsTheStoredAmountAgainAfterHidingMidCount)
{
    currency->SetCurrency(100);
    const Ref<CurrencyPanelHandler> panel = Shown();
    currency->AddCurrency(500);
    Advance(0.3);
    panel->Disappear();
    Advance(0.1);
    // This change arrives after the panel began to hide. On appearing the panel shows the stored
    // 100 + 500 + 50 = 650, and the interrupted count must not go on from there.
    currency->AddCurrency(50);
    panel->Appear();
    EXPECT_EQ(TextOf(*panel), "650");
    Advance(1.5);
    EXPECT_EQ(TextOf(*panel), "650");
}

TEST_F(CurrencyPanel, TurnsAFlightIntoPiecesThatEachAddTheirShare)
{
    currency->SetCurrency(100);
    const Ref<CurrencyPanelHandler> panel = Shown();
    // What the panel shows after each landing piece.
    std::vector<double> shown;
    // Subscribed after the panel was built, so the panel has already added a piece when this runs,
    // and the first value is 110 and not 100. A flight number of 0 marks a change that came
    // without a flight.
    currency->OnVisibleCurrencyUpdate.Subscribe(*service, [&](double, bool, std::uint64_t flight) {
        if (flight != 0)
            shown.push_back(panel->ShownCurrency());
    });
    int completions = 0;

    EXPECT_EQ(currency->AddCurrency(500, Vector2{0, -200}, [&] { ++completions; }), 600);
    EXPECT_EQ(currency->Currency(), 600);
    EXPECT_EQ(TextOf(*panel), "100");
    ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 5));
    // The completion comes just before the last piece reports, so that piece and the text get one
    // more frame.
    Frames(1);

    // 500 at 10 per piece makes 50 pieces, and the shown amount steps through 110, 120 and so on
    // up to 600.
    ASSERT_EQ(shown.size(), 50u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], 110 + 10 * double(i));
    EXPECT_EQ(TextOf(*panel), "600");
    Advance(0.5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(CurrencyPanel, UsesTheGivenNumberOfPieces)
{
    const Ref<CurrencyPanelHandler> panel = Shown();
    int pieces = 0;
    panel->FlowHandler().OnVyraReach.Subscribe(*panel, [&](double, std::uint64_t) { ++pieces; });
    // The last argument replaces the usual share of 10 per piece: four pieces carry 125 each.
    currency->AddCurrency(500, Vector2{0, 0}, {}, 4);
    ASSERT_TRUE(RunUntil([&] { return TextOf(*panel) == "500"; }, 5));
    EXPECT_EQ(pieces, 4);
}

TEST_F(CurrencyPanel, EndsOnTheStoredAmountWhenItHidesMidFlight)
{
    currency->SetCurrency(100);
    const Ref<CurrencyPanelHandler> panel = Shown();
    currency->AddCurrency(500, Vector2{0, -400});
    // The pieces start over half a second, so some haven't even left after 0.4. Appearing again
    // shows the full 600, and a late piece that still added its share would push the text past it.
    Advance(0.4);
    panel->Disappear();
    Advance(0.2);
    panel->Appear();
    EXPECT_EQ(TextOf(*panel), "600");
    // The pieces still in the air were counted when it appeared again.
    Advance(3);
    EXPECT_EQ(TextOf(*panel), "600");
    EXPECT_EQ(panel->ShownCurrency(), 600);

    // A flight begun after the appearance counts again.
    currency->AddCurrency(30, Vector2{0, -400});
    Advance(3);
    EXPECT_EQ(TextOf(*panel), "630");
}

TEST_F(CurrencyPanel, LetsOnlyTheLastShownPanelStartFlightsAndEveryShownPanelCountThem)
{
    currency->SetCurrency(0);
    const Ref<CurrencyPanelHandler> first = Shown();
    const Ref<CurrencyPanelHandler> second = Shown();
    int firstPieces = 0;
    int secondPieces = 0;
    // Each panel has a flow handler of its own, so the two counters tell which panel sent the
    // pieces.
    first->FlowHandler().OnVyraReach.Subscribe(*first, [&](double, std::uint64_t) { ++firstPieces; });
    second->FlowHandler().OnVyraReach.Subscribe(*second, [&](double, std::uint64_t) { ++secondPieces; });

    currency->AddCurrency(40, Vector2{0, 0});
    Advance(3);
    EXPECT_EQ(firstPieces, 0);
    EXPECT_EQ(secondPieces, 4);
    EXPECT_EQ(TextOf(*first), "40");
    EXPECT_EQ(TextOf(*second), "40");

    second->Disappear();
    Advance(0.5);
    // The first panel doesn't take over when the last one hides. No piece flies, and its text
    // stays at 40 while the store holds 80.
    currency->AddCurrency(40, Vector2{0, 0});
    Advance(3);
    EXPECT_EQ(firstPieces + secondPieces, 4);
    EXPECT_EQ(TextOf(*first), "40");
}

TEST_F(CurrencyPanel, AddsAFlightOf500OnTheKeyAOnlyWhileVisible)
{
    const Ref<CurrencyPanelHandler> panel = Shown();
    // The press and the release each get a frame, so the panel sees one key press and adds 500
    // once.
    Input::PressKey(Key::A);
    Frames(1);
    Input::ReleaseKey(Key::A);
    Frames(1);
    EXPECT_EQ(currency->Currency(), 500);
    EXPECT_TRUE(RunUntil([&] { return TextOf(*panel) == "500"; }, 5));

    panel->Disappear();
    // The half second gives the panel time to hide before the key is pressed again.
    Advance(0.5);
    Input::PressKey(Key::A);
    Frames(1);
    EXPECT_EQ(currency->Currency(), 500);
}

TEST_F(CurrencyPanel, ShowsNothingOfItsOwnWithoutItsCurrency)
{
    // This definition isn't in the settings list, so the service has no currency for it. The
    // stored 10 comes from the direct call on the coin alone, and the key adds nothing.
    auto stranger = std::make_shared<CurrencyScriptable>();
    stranger->key = "Stranger";
    const Ref<CurrencyPanelHandler> panel = Shown(stranger);
    EXPECT_FALSE(panel->Currency());
    EXPECT_EQ(TextOf(*panel), "");
    currency->AddCurrency(10, Vector2{0, 0});
    Input::PressKey(Key::A);
    Advance(2);
    EXPECT_EQ(currency->Currency(), 10);
}

TEST_F(CurrencyPanel, BindsAtALaterEnableWhenTheServiceComesLate)
{
    Destroy(service->GetGameObject());
    // The frame lets the destruction take effect before the panel looks for the service.
    Frames(1);
    CurrencyPanelHandler& panel = BuildPanel(*canvas, coin);
    EXPECT_FALSE(panel.Currency());
    EXPECT_TRUE(log.Has("There is no service like"));

    NewObject("Currencies").AddComponent<CurrencyService>();
    // The panel looks for its service when it is enabled, so switching it off and on makes it look
    // again.
    panel.GetGameObject().SetActive(false);
    panel.GetGameObject().SetActive(true);
    ASSERT_TRUE(panel.Currency());
    EXPECT_EQ(panel.Currency()->GetCurrencyScriptable(), coin);
}

} // namespace
} // namespace Testing
