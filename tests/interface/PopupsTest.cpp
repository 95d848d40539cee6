/*
 * Follows popups from Show through their fade to their destruction, and checks what closes them.
 * The fixture gives the service three templates, of which only the settings popup has a background
 * button. Show makes a new instance each time, a tap or a Hide starts its disappear, and the
 * object is destroyed a moment after that has ended. The tests therefore place their checks
 * between the end of the 0.25 s fade and the destruction, and use references that turn false once
 * the popup is gone.
 */
#include "PopupTest.h"
#include "interface/panels/extensions/FadePanelExtension.h"
#include "interface/popups/LoadingPopup.h"
#include "interface/popups/NoInternetPopup.h"
#include "interface/popups/SettingsButtonHandler.h"
#include "interface/popups/SettingsPopup.h"
#include "platform/Tween.h"

namespace Testing {
namespace {

using namespace Orvane::PopupSystem;
using Orvane::PanelSystem::FadePanelExtension;

/// A full-screen popup that fades in and out over 0.25 s, closed by a tap anywhere when `closable`.
template <class T>
Template<BasePopup> PopupTemplate(bool closable = true)
{
    // The flag is captured by value because the template is stored and used long after this
    // function has returned.
    return Template<T>("Popup", [closable](GameObject& root) -> T& {
        root.AddComponent<RectTransform>().Stretch();
        root.AddComponent<FadePanelExtension>();
        auto& popup = root.AddComponent<T>();
        GameObject& background = root.CreateChild("Background");
        background.AddComponent<RectTransform>().Stretch();
        // The image and the button share one stretched child, so a tap at any point of the screen
        // lands on the button if there is one.
        popup.background = background.AddComponent<Image>();
        if (closable)
            popup.backgroundButton = background.AddComponent<Button>();
        return popup;
    });
}

class Popups : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        // Filled in after the base SetUp, which creates the service.
        popups->popupPrefabs = {PopupTemplate<SettingsPopup>(), PopupTemplate<NoInternetPopup>(false),
                                PopupTemplate<LoadingPopup>(false)};
    }

    int Count() const { return int(popups->Popups().size()); }
};

TEST_F(Popups, AShowMakesANewPopupAboveTheOthersEveryTime)
{
    const Ref<SettingsPopup> first = popups->Show<SettingsPopup>();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(), &canvas->GetGameObject());

    const Ref<SettingsPopup> second = popups->Show<SettingsPopup>();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(popups->Get<SettingsPopup>(), second);
    EXPECT_EQ(canvas->GetTransform().Children().back(), &second->GetTransform());
    // Both popups are still fading in, and only a finished appear counts as visible. The 0.4 s
    // below covers the 0.25 s fade with room to spare.
    EXPECT_FALSE(popups->IsVisible<SettingsPopup>());
    EXPECT_FALSE(popups->IsAnyVisible());

    Advance(0.4);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(popups->IsVisible<SettingsPopup>());
    EXPECT_TRUE(popups->IsAnyVisible());
    EXPECT_FALSE(popups->IsVisible<LoadingPopup>());
}

TEST_F(Popups, ATapOnTheBackgroundClosesThePopupWhichThenGoes)
{
    const Ref<SettingsPopup> popup = popups->Show<SettingsPopup>();
    Advance(0.4);
    Tap();
    EXPECT_TRUE(popup->IsDisappearing());
    ASSERT_TRUE(RunUntil([&] { return !popup->IsVisible(); }, 1));

    // Destroyed a tenth of a second after its disappear, and out of the registry with it.
    Advance(0.05);
    // At 0.05 s the popup is hidden but still exists. At 0.15 s the tenth of a second is over and
    // the reference turns false.
    EXPECT_TRUE(popup);
    Advance(0.1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Count(), 0);
    // The popup must leave the panel registry as well as the popup service, and none of its tweens
    // may go on running.
    EXPECT_TRUE(panels->Panels().empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Popups, WithoutABackgroundButtonOnlyTheServiceCloses)
{
    const Ref<LoadingPopup> popup = popups->Show<LoadingPopup>();
    Advance(0.4);
    Tap();
    // The same time is enough below for a Hide to fade the popup out and destroy it, so a tap that
    // had closed it would show here.
    Advance(0.5);
    EXPECT_TRUE(popup->IsVisible());

    popups->Hide<LoadingPopup>();
    Advance(0.5);
    EXPECT_FALSE(popup);
}

TEST_F(Popups, HideAllPassesItsDelayToEveryPopup)
{
    const Ref<SettingsPopup> settings = popups->Show<SettingsPopup>();
    const Ref<LoadingPopup> loading = popups->Show<LoadingPopup>();
    Advance(0.4);
    // The delay ends at 0.2 s, the fade at 0.45 s and the destruction follows at about 0.55 s. The
    // checks fall at 0.15 s (alpha still 1), 0.5 s (hidden but alive) and 0.65 s (gone).
    popups->HideAll(0.2f);
    Advance(0.15);
    EXPECT_FLOAT_EQ(settings->GetCanvasGroup()->Alpha(), 1);
    EXPECT_FLOAT_EQ(loading->GetCanvasGroup()->Alpha(), 1);
    Advance(0.35);
    EXPECT_FALSE(settings->IsVisible());
    EXPECT_TRUE(settings);
    Advance(0.15);
    EXPECT_FALSE(settings);
    EXPECT_FALSE(loading);
}

TEST_F(Popups, AMissingTemplateIsAnErrorAndAWrongOneABadCast)
{
    popups->popupPrefabs.clear();
    // With no template of the type, Show logs an error and returns an empty reference. It does not
    // throw.
    EXPECT_FALSE(popups->Show<SettingsPopup>());
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{
                                    "Popup prefab can not be found on popupPrefabs List. Please add prefab to list on "
                                    "PopupService!"});
    // Here a template is given, but it makes another type of popup, which is reported as an
    // exception.
    EXPECT_THROW(popups->Create<SettingsPopup>(nullptr, PopupTemplate<LoadingPopup>()), std::bad_cast);
    // With no popup of the type around, the question answers false and the Hide below does
    // nothing.
    EXPECT_FALSE(popups->IsVisible<SettingsPopup>());
    popups->Hide<SettingsPopup>();
}

TEST_F(Popups, TheNoInternetPopupClosesItselfOnceTheConnectionIsBack)
{
    Runtime::Current().Device().isNetworkReachable = false;
    const Ref<NoInternetPopup> popup = popups->Show<NoInternetPopup>();
    Advance(2);
    EXPECT_TRUE(popup->IsVisible());

    Runtime::Current().Device().isNetworkReachable = true;
    // The close does not follow the connection at once: it starts between 0.45 s and 0.55 s after
    // the return. The last half second then covers the fade and the destruction.
    Advance(0.45);
    EXPECT_FALSE(popup->IsDisappearing());
    Advance(0.1);
    EXPECT_TRUE(popup->IsDisappearing());
    Advance(0.5);
    EXPECT_FALSE(popup);
}

TEST_F(Popups, TheSettingsButtonOpensTheSettingsPopup)
{
    // The handler is on an object outside the interface and is given no service, so it has to find
    // the popup service itself. Two clicks make two popups, since each one is a Show.
    auto& handler = NewObject("SettingsButton").AddComponent<Orvane::StandardUiComponents::SettingsButtonHandler>();
    handler.OnSettingsButtonClick();
    handler.OnSettingsButtonClick();
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(popups->Get<SettingsPopup>());
}

} // namespace
} // namespace Testing
