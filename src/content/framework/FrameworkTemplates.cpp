/*
 * Builds the framework's persistent object, two client hosts and two popups. The hosts are bare
 * objects with one component. Both popups start from BuildPopup, which makes the backdrop and the
 * titled panel; each then adds its component, hands it those parts, and fills the panel with a
 * text and a button wired to one of its methods. Texts and colours come from one cached tuning
 * document, where a missing entry throws while the popup is being built.
 */
#include "content/framework/FrameworkTemplates.h"

#include "content/menus/MenuParts.h"
#include "framework/VyraFrameworkHandler.h"
#include "framework/installers/SdkObjectCreator.h"
#include "framework/popup/PopupInstanceId.h"
#include "framework/popup/UpdatePopup.h"
#include "platform/Json.h"
#include "platform/assets/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using Framework::Main::Scripts::Popup::PopupInstanceId;
using Framework::Main::Scripts::Popup::UpdatePopup;
namespace Ui = Engine::Ui;

namespace {

std::shared_ptr<const Engine::Json> PopupTuning()
{
    return Engine::Resources::Cached("FrameworkPopupTuning",
                                     [] { return Engine::ReadDataFile("tuning/framework-popups.json"); });
}

Engine::Color PopupColor(const std::string& name)
{
    return PopupTuning()->at("colors").at(name).get<Engine::Color>();
}

// `popup` names the section and `name` the entry in it: "update" and "title" read the title inside
// the "update" object.
std::string PopupText(const std::string& popup, const std::string& name)
{
    return PopupTuning()->at(popup).at(name).get<std::string>();
}

// Plain pointers into the scene: the objects belong to the hierarchy under the popup's root, and
// these are only good while it stands.
struct PopupParts {
    Ui::Image* background;
    GameObject* panel;
};

/// The dimmed background, which takes every touch so that none reaches the game, and the panel that scales in. A
/// popup is kept inactive until it is shown.
PopupParts BuildPopup(GameObject& root, const std::string& title)
{
    // Done first, so that everything added below joins an inactive object.
    root.SetActive(false);
    Fill(root);
    // Created before the panel, so that it lies behind it.
    GameObject& backdrop = root.CreateChild("Background");
    Fill(backdrop);
    auto& background = backdrop.AddComponent<Ui::Image>();
    background.SetColor(PopupColor("background"));

    GameObject& panel = Card(root, "Panel", {0.5f, 0.5f}, {0, 0}, {460, 440});
    // Relies on Card making a descendant named "Face" with an image. As a raycast target it stops
    // touches on the panel from falling through to the background.
    panel.FindDescendant("Face")->GetComponent<Ui::Image>()->SetRaycastTarget(true);
    Ribbon(panel, title, PopupColor("ribbon"), 400);
    return {&background, &panel};
}

} // namespace

Engine::Template<Framework::VyraFrameworkHandler> VyraFrameworkTemplate()
{
    return {"VyraFramework", [](GameObject& root) -> Framework::VyraFrameworkHandler& {
                return root.AddComponent<Framework::VyraFrameworkHandler>();
            }};
}

// Differs from AdjustTemplate in the object's name alone; both carry the same component, so the
// name is what tells the two hosts apart.
Engine::Template<SdkObjectCreator> GameAnalyticsTemplate()
{
    return {"GameAnalytics",
            [](GameObject& root) -> SdkObjectCreator& { return root.AddComponent<SdkObjectCreator>(); }};
}

Engine::Template<SdkObjectCreator> AdjustTemplate()
{
    return {"Adjust", [](GameObject& root) -> SdkObjectCreator& { return root.AddComponent<SdkObjectCreator>(); }};
}

// Built as a template of the concrete type, so that the button can be bound to UpdateApp, and
// converted on return to the base type that callers handle.
Engine::Template<Framework::Popup::VyraPopup> UpdatePopupTemplate()
{
    return Engine::Template<UpdatePopup>("UpdatePopup", [](GameObject& root) -> UpdatePopup& {
        const PopupParts parts = BuildPopup(root, PopupText("update", "title"));
        auto& popup = root.AddComponent<UpdatePopup>();
        popup.background = *parts.background;
        popup.popupContent = *parts.panel;
        Ui::Text& message =
            Label(*parts.panel, "Message", PopupText("update", "message"), 28, {0.5f, 0.5f}, {0, 30}, {400, 200});
        message.SetColor(PopupColor("text"));
        popup.content = message;
        // The texts for both platforms are stored whatever the game runs on; the choice between
        // them is left to the popup.
        const Engine::Json& store = PopupTuning()->at("update").at("store");
        popup.storeText.iOS = store.at("iOS").get<std::string>();
        popup.storeText.android = store.at("android").get<std::string>();
        Ui::Button& update =
            LabelledButton(*parts.panel, "Update", PopupText("update", "button"), {0.5f, 0}, {0, 72}, {260, 88});
        update.OnClick().Subscribe(popup, &UpdatePopup::UpdateApp);
        return popup;
    });
}

// Follows the steps of UpdatePopupTemplate, with a token in place of the message.
Engine::Template<Framework::Popup::VyraPopup> PopupInstanceIdTemplate()
{
    return Engine::Template<PopupInstanceId>("PopupInstanceId", [](GameObject& root) -> PopupInstanceId& {
        const PopupParts parts = BuildPopup(root, PopupText("instanceId", "title"));
        auto& popup = root.AddComponent<PopupInstanceId>();
        popup.background = *parts.background;
        popup.popupContent = *parts.panel;
        // The label opens with the waiting text; through `contentText` the popup can put the token
        // in its place.
        Ui::Text& token =
            Label(*parts.panel, "Token", PopupText("instanceId", "waiting"), 26, {0.5f, 0.5f}, {0, 30}, {400, 160});
        token.SetColor(PopupColor("text"));
        popup.contentText = token;
        Ui::Button& copy =
            LabelledButton(*parts.panel, "Copy", PopupText("instanceId", "button"), {0.5f, 0}, {0, 72}, {260, 88});
        copy.OnClick().Subscribe(popup, &PopupInstanceId::CopyText);
        return popup;
    });
}

} // namespace Orvane::Content
