/*
 * Builds a one-line hint: a strip near the bottom of its parent, holding a chip and a title under
 * a single fade. On a 540 by 960 parent the strip is centred at (270, 96).
 */
#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/MenuText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using PanelSystem::HiddenPanel;

Engine::Template<HiddenPanel> HiddenPanelTemplate()
{
    return {"HiddenPanel", [](GameObject& root) -> HiddenPanel& {
                Place(root, {0.5f, 0.1f}, {0, 0}, {420, 72});
                auto& panel = root.AddComponent<HiddenPanel>();
                AddFade(root, "hint");
                // Chip has already applied the "chip" colour, and setting it on the returned image
                // replaces that with "hint".
                Chip(root, "Background", {0.5f, 0.5f}, {0, 0}, {420, 72}).SetColor(MenuColor("hint"));
                Title(root, "Text", MenuText("steer"), 32, {0.5f, 0.5f}, {0, 2}, {390, 60});
                return panel;
            }};
}

} // namespace Orvane::Content
