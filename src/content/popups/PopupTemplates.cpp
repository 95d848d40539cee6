/*
 * Assembles the object tree of each popup out of the shared parts, inside the lambda that its
 * template holds. Each lambda adds the popup component first, because the root, the card and the
 * close button are wired to it, then lays the shade and whatever belongs over it, and returns the
 * component. The popup's background fields are filled in here too, from the shade just built.
 * PopupTemplates gathers the results as templates of the base type.
 */
#include "content/popups/PopupTemplates.h"

#include "content/menus/MenuParts.h"
#include "content/popups/PopupParts.h"
#include "interface/buttons/ToggleHapticButton.h"
#include "interface/buttons/ToggleMusicButton.h"
#include "interface/buttons/ToggleSoundButton.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Orvane::Content {

using Engine::GameObject;
using namespace PopupSystem;
namespace Ui = Engine::Ui;

namespace {

// Turns a toggle type into a plain function, so that its address fits AddToggle: SwitchRow can
// then put any of the toggles on its row without being a template itself.
template <class T>
ButtonSystem::BaseToggleButton& Add(GameObject& object)
{
    return object.AddComponent<T>();
}

} // namespace

Engine::Template<SettingsPopup> SettingsPopupTemplate()
{
    return {"SettingsPopup", [](GameObject& root) -> SettingsPopup& {
                auto& popup = root.AddComponent<SettingsPopup>();
                PopupRoot(root, popup, "popup");
                popup.background = PopupShade(root, PopupColor("shade"));
                // The button sits on the shade's own object, so it covers the same area as the
                // image; the popup gets it through this field.
                popup.backgroundButton = popup.background->GetGameObject().AddComponent<Ui::Button>();
                GameObject& card = PopupCard(root, popup, {460, 470}, "settings");
                CloseButton(card, popup);
                // The rows are 110 apart: 75, -35 and -145. The card reaches from 235 to -235,
                // which leaves the upper part to the title and the close button.
                SwitchRow(card, "sound", 75, "sound", &Add<ButtonSystem::ToggleSoundButton>);
                SwitchRow(card, "music", -35, "music", &Add<ButtonSystem::ToggleMusicButton>);
                SwitchRow(card, "vibration", -145, "vibrate", &Add<ButtonSystem::ToggleHapticButton>);
                return popup;
            }};
}

Engine::Template<NoInternetPopup> NoInternetPopupTemplate()
{
    return {
        "NoInternetPopup", [](GameObject& root) -> NoInternetPopup& {
            auto& popup = root.AddComponent<NoInternetPopup>();
            PopupRoot(root, popup, "popup");
            popup.background = PopupShade(root, PopupColor("shade"));
            // No close button and no button on the shade here, so Ok is the one control this
            // template wires for closing.
            GameObject& card = PopupCard(root, popup, {440, 420}, "noInternet");
            Ui::Image& icon = Picture(card, "Icon", {0.5f, 0.5f}, {0, 52}, {110, 110});
            icon.SetSprite("icon-no-internet");
            icon.SetColor(PopupColor("mutedInk"));
            Ui::Text& hint = Label(card, "Hint", PopupText("noInternetHint"), 28, {0.5f, 0.5f}, {0, -48}, {360, 70});
            hint.SetColor(PopupColor("mutedInk"));
            Ui::Button& ok = LabelledButton(card, "Ok", PopupText("ok"), {0.5f, 0}, {0, 72}, {220, 84});
            ok.OnClick().Subscribe(popup, [&popup] { popup.OnCloseButtonPressed(); });
            return popup;
        }};
}

Engine::Template<LoadingPopup> LoadingPopupTemplate()
{
    return {"LoadingPopup", [](GameObject& root) -> LoadingPopup& {
                auto& popup = root.AddComponent<LoadingPopup>();
                PopupRoot(root, popup, "popup");
                popup.background = PopupShade(root, PopupColor("shade"));
                Ui::Image& spinner = Picture(root, "Spinner", {0.5f, 0.5f}, {0, 40}, {110, 110});
                spinner.SetSprite("icon-spinner");
                // The turn is relative, a full -360 degrees in "spinSeconds". Incremental loops go
                // on from where the last one ended, and linear easing keeps the speed even across
                // the join; another ease would make the spinner hesitate once a turn.
                Engine::Tweens::LocalRotate(spinner.GetTransform(), {0, 0, -360}, PopupNumber("spinSeconds"))
                    .SetRelative()
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(Engine::Tween::Endless, Engine::LoopType::Incremental);
                Title(root, "Text", PopupText("loading"), 40, {0.5f, 0.5f}, {0, -70}, {400, 60});
                return popup;
            }};
}

Engine::Template<TransitionPopup> TransitionPopupTemplate()
{
    return {"TransitionPopup", [](GameObject& root) -> TransitionPopup& {
                auto& popup = root.AddComponent<TransitionPopup>();
                // Takes the "cover" fade where the other popups take "popup", and its shade takes
                // the colour of that name.
                PopupRoot(root, popup, "cover");
                popup.background = PopupShade(root, PopupColor("cover"));
                return popup;
            }};
}

std::vector<Engine::Template<BasePopup>> PopupTemplates()
{
    return {SettingsPopupTemplate(), NoInternetPopupTemplate(), LoadingPopupTemplate(), TransitionPopupTemplate()};
}

} // namespace Orvane::Content
