/*
 * Instantiates the menu and panel templates under the fixture's canvas and drives them through
 * their public calls. One parameterised test takes each listed template through the same cycle of
 * building, appearing and disappearing, seen only as an IPanel. The tests after it need the
 * concrete panel types, as they press buttons and compare fields.
 */
#include "content/menus/MenuTemplates.h"

#include "interface/panels/extensions/MaskFadePanelExtension.h"
#include "levels/MenuTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>

namespace Testing {
namespace {

using namespace Orvane::Content;
using Orvane::PanelSystem::IPanel;

// Erases the panel type, so that templates of different panels can share one list of test values.
struct Built {
    const char* name;
    std::function<IPanel&(Transform&)> make;
};

template <class T>
Built Of(const char* name, Template<T> (*make)())
{
    // Only the function pointer is captured, so the template is made when the running test asks
    // for it, not when the suite lists its values.
    return {name, [make](Transform& parent) -> IPanel& { return make().Instantiate(parent); }};
}

class MenuTemplates : public MenuTest, public ::testing::WithParamInterface<Built> {};

TEST_P(MenuTemplates, BuildAPanelThatShowsAndHides)
{
    IPanel& panel = GetParam().make(menus->GetTransform());
    // Nothing has called Appear yet: building the panel must be enough for the service to find it.
    EXPECT_EQ(Orvane::Vyra::GetService<Orvane::PanelSystem::PanelService>()->Get<IPanel>(), Ref<IPanel>(&panel));
    EXPECT_FALSE(panel.Extensions().empty());
    panel.Appear();
    EXPECT_TRUE(RunUntil([&] { return panel.IsVisible(); }, 3));
    panel.Disappear();
    // Waiting on both keeps the canvas check below from running while the panel is still on its
    // way out.
    EXPECT_TRUE(RunUntil([&] { return !panel.IsVisible() && !panel.IsDisappearing(); }, 3));
    EXPECT_FALSE(panel.GetCanvas()->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(All, MenuTemplates,
                         ::testing::Values(Of("Home", HomeMenuTemplate), Of("GamePlay", GamePlayMenuTemplate),
                                           Of("Pause", PauseMenuTemplate), Of("Won", GameWonMenuTemplate),
                                           Of("Fail", GameFailMenuTemplate), Of("Loading", LoadingPanelTemplate),
                                           Of("Hidden", HiddenPanelTemplate)),
                         [](const auto& info) { return std::string(info.param.name); });

using MenuContent = MenuTest;

TEST_F(MenuContent, TheHomeMenuStartsOnATapAnywhere)
{
    auto& home = HomeMenuTemplate().Instantiate(menus->GetTransform());
    // Turned off before the panel appears, so that the one start counted below comes from the
    // press.
    home.autoStartGame = false;
    home.Appear();
    Frames(2);
    home.backgroundButton->Press();
    EXPECT_EQ(flow.StartTimes().size(), 1u);
}

TEST_F(MenuContent, TheFailMenuRetriesOnceAndShowsItsTexts)
{
    flow.SetLevelNumber(4);
    auto& fail = GameFailMenuTemplate().Instantiate(menus->GetTransform());
    EXPECT_FALSE(fail.consolationTexts.empty());
    EXPECT_FALSE(fail.emojis.empty());
    fail.Appear();
    // Level numbers count from zero, so the 4 set above shows as 5.
    EXPECT_EQ(fail.levelText->GetText(), "LEVEL 5");
    EXPECT_FALSE(fail.consolationText->GetText().empty());

    const Ref<Ui::Button> retry = fail.GetGameObject().FindDescendant("RetryButton")->GetComponent<Ui::Button>();
    // The second press comes before any time has passed, and must not ask for another reload.
    retry->Press();
    retry->Press();
    Advance(1);
    EXPECT_EQ(flow.ReloadTimes().size(), 1u);
}

TEST_F(MenuContent, TheLoadingPanelMasksItsOwnImages)
{
    auto& loading = LoadingPanelTemplate().Instantiate(menus->GetTransform());
    const Ref<Orvane::PanelSystem::MaskFadePanelExtension> mask =
        loading.GetComponent<Orvane::PanelSystem::MaskFadePanelExtension>();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->loadingImage, loading.loadingImage);
    EXPECT_EQ(mask->coloredLoadingImage, loading.coloredLoadingImage);
    EXPECT_TRUE(mask->backgroundImage);
}

} // namespace
} // namespace Testing
