#include "content/hud/SettingsButtonTemplate.h"

#include "content/menus/MenuParts.h"
#include "content/popups/PopupParts.h"
#include "interface/popups/SettingsButtonHandler.h"
#include "platform/Ui.h"

namespace Orvane::Content {

using Engine::GameObject;
namespace Ui = Engine::Ui;

Engine::Template<ButtonSystem::DefaultButton> SettingsButtonTemplate()
{
    return {"SettingsButton", [](GameObject& root) -> ButtonSystem::DefaultButton& {
                Place(root, {0, 1}, {62, -62}, {84, 84});
                auto& image = root.AddComponent<Ui::Image>();
                image.SetSprite("circle");
                image.SetColor(PopupColor("shade"));
                auto& button = root.AddComponent<ButtonSystem::DefaultButton>();
                button.description = "Settings";
                auto& handler = root.AddComponent<StandardUiComponents::SettingsButtonHandler>();
                button.onPointerClickEvent.Subscribe(handler, [&handler] { handler.OnSettingsButtonClick(); });
                Picture(root, "Icon", {0.5f, 0.5f}, {0, 0}, {52, 52}).SetSprite("icon-settings");
                return button;
            }};
}

} // namespace Orvane::Content
