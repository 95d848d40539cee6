/*
 * Builds the settings button in code and wires its click to the handler that sits on the same
 * object, returning the button as the template's main component.
 */
#include "content/hud/SettingsButtonTemplate.h"

#include "content/menus/MenuParts.h"
#include "interface/popups/SettingsButtonHandler.h"
#include "platform/Ui.h"

namespace Orvane::Content {

using Engine::GameObject;

Engine::Template<ButtonSystem::DefaultButton> SettingsButtonTemplate()
{
    return {"SettingsButton", [](GameObject& root) -> ButtonSystem::DefaultButton& {
                Place(root, {0, 1}, {58, -62}, {80, 80});
                RoundButton(root, MenuColor("ribbon"), "icon-settings", 46);
                auto& button = root.AddComponent<ButtonSystem::DefaultButton>();
                button.description = "Settings";
                auto& handler = root.AddComponent<StandardUiComponents::SettingsButtonHandler>();
                // The reference captured here stays good because handler and button belong to the
                // same object.
                button.onPointerClickEvent.Subscribe(handler, [&handler] { handler.OnSettingsButtonClick(); });
                return button;
            }};
}

} // namespace Orvane::Content
