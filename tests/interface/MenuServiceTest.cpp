/*
 * Checks how a menu service shows and hides menus, which it looks up by class among the registered
 * panels. The menus count the starts of each direction, so a test can tell one that was restarted
 * from one left alone. Fading menus take time and can be caught halfway, while plain ones settle
 * within two frames; the tests choose between them to set up a mix of states before calling the
 * service.
 */
#include "interface/menus/MenuService.h"

#include "PanelTest.h"
#include "interface/menus/BaseMenu.h"
#include "interface/panels/extensions/FadePanelExtension.h"

namespace Testing {
namespace {

using Orvane::MenuSystem::BaseMenu;
using Orvane::MenuSystem::IMenu;
using Orvane::MenuSystem::MenuService;
using Orvane::PanelSystem::FadePanelExtension;

/// Counts the starts of each direction.
class CountingMenu : public BaseMenu {
public:
    // Counted at the start of a direction, so a hide followed at once by a show still leaves a
    // trace in both counters, though the final state looks like a plain show.
    int appears = 0;
    int disappears = 0;

protected:
    void PreAppear() override { ++appears; }
    void PreDisappear() override { ++disappears; }
};

// The service's calls take a class, so menus that must be addressed apart need types of their own,
// even empty ones.
class FirstMenu final : public CountingMenu {};
class SecondMenu final : public CountingMenu {};
class ThirdMenu final : public CountingMenu {};
class FourthMenu final : public CountingMenu {};

class Menus : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        menus = service->AddComponent<MenuService>();
    }

    template <class T>
    T& MakeMenu(const std::string& name, bool fades = false)
    {
        return MakePanel<T>(name, [&](GameObject& root, T&) {
            if (fades)
                root.AddComponent<FadePanelExtension>();
        });
    }

    Ref<MenuService> menus;
};

TEST_F(Menus, ShowingOneWithHideAllHidesTheVisibleOnesButNotThoseStillAppearing)
{
    auto& visible = MakeMenu<FirstMenu>("Visible");
    auto& requested = MakeMenu<SecondMenu>("Requested");
    auto& appearing = MakeMenu<ThirdMenu>("Appearing", true);
    auto& hidden = MakeMenu<FourthMenu>("Hidden");
    MakePanel("NotAMenu");
    // Five panels exist, but the plain one is no menu and is left out.
    EXPECT_EQ(menus->Menus().size(), 4u);

    visible.Appear();
    requested.Appear();
    Frames(2);
    appearing.Appear();
    // One frame is too short for the fade to finish, which keeps this menu in its appearing state.
    Frames(1);
    ASSERT_TRUE(visible.IsVisible() && requested.IsVisible() && appearing.IsAppearing());

    menus->Show<SecondMenu>(std::nullopt, std::nullopt, true);
    EXPECT_TRUE(visible.IsDisappearing());
    // The requested menu is hidden and shown again in the same call.
    EXPECT_EQ(requested.disappears, 1);
    EXPECT_EQ(requested.appears, 2);
    EXPECT_TRUE(requested.IsAppearing());
    EXPECT_EQ(appearing.disappears, 0);
    EXPECT_EQ(hidden.disappears, 0);

    Advance(0.5);
    EXPECT_FALSE(visible.IsVisible());
    EXPECT_TRUE(requested.IsVisible());
    // It stays up beside the requested one.
    EXPECT_TRUE(appearing.IsVisible());
    EXPECT_TRUE(menus->IsVisible<ThirdMenu>());
    EXPECT_FALSE(menus->IsVisible<FourthMenu>());
    EXPECT_TRUE(menus->IsAnyVisible());
}

TEST_F(Menus, OnlyTheRequestedMenuWaitsForTheDelay)
{
    auto& shown = MakeMenu<FirstMenu>("Shown", true);
    auto& requested = MakeMenu<SecondMenu>("Requested", true);
    shown.Appear();
    Advance(0.5);
    ASSERT_TRUE(shown.IsVisible());

    menus->Show<SecondMenu>(1.f, std::nullopt, true);
    Advance(0.5);
    EXPECT_FALSE(shown.IsVisible());
    EXPECT_FLOAT_EQ(requested.GetCanvasGroup()->Alpha(), 0);
    // 1.5 s after the call: the 1 s delay and the fade that follows it are both over.
    Advance(1);
    EXPECT_TRUE(requested.IsVisible());
}

TEST_F(Menus, ShowAndHideActOnTheLastOfAClass)
{
    auto& first = MakeMenu<FirstMenu>("First");
    auto& last = MakeMenu<FirstMenu>("Last");
    menus->Show<FirstMenu>(std::nullopt, std::nullopt, false);
    EXPECT_EQ(last.appears, 1);
    EXPECT_EQ(first.appears, 0);
    Frames(2);
    menus->Hide<FirstMenu>();
    EXPECT_TRUE(last.IsDisappearing());
    EXPECT_EQ(menus->Get<FirstMenu>(), Ref<FirstMenu>(last));
    EXPECT_FALSE(menus->Get<SecondMenu>());
    // No menu of this class exists; the call must pass quietly and create none.
    menus->Show<SecondMenu>();
    EXPECT_FALSE(menus->IsVisible<SecondMenu>());
}

TEST_F(Menus, ForcedHideAllHidesEveryMenu)
{
    auto& never = MakeMenu<FirstMenu>("Never");
    auto& shown = MakeMenu<SecondMenu>("Shown");
    shown.Appear();
    Frames(2);
    menus->HideAll(true);
    // Force reaches even a menu that was never shown, so its hide starts all the same.
    EXPECT_EQ(never.disappears, 1);
    EXPECT_EQ(shown.disappears, 1);
    Frames(2);
    EXPECT_FALSE(never.GetCanvas()->IsEnabled());
    EXPECT_FALSE(menus->IsAnyVisible());

    // Without force, menus that are not visible are skipped and the count stays at 1.
    menus->HideAll(false);
    EXPECT_EQ(never.disappears, 1);
}

TEST_F(Menus, ReadsAFreshListEachTime)
{
    auto& menu = MakeMenu<FirstMenu>("Menu");
    const std::vector<Ref<IMenu>> before = menus->Menus();
    EXPECT_EQ(before, menus->Menus());
    EXPECT_FALSE(MenuService::IsNull(before.front()));

    DestroyImmediate(menu.GetGameObject());
    EXPECT_TRUE(menus->Menus().empty());
    // The earlier vector is a copy: it keeps its entry after the menu is destroyed, and IsNull
    // tells that the entry is dead.
    EXPECT_EQ(before.size(), 1u);
    EXPECT_TRUE(MenuService::IsNull(before.front()));
}

} // namespace
} // namespace Testing
