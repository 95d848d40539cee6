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
                Place(root, {0.5f, 0.1f}, {0, 0}, {440, 70});
                auto& panel = root.AddComponent<HiddenPanel>();
                AddFade(root, "hint");
                Shade(root, MenuColor("hint"));
                Label(root, "Text", MenuText("steer"), 28, {0.5f, 0.5f}, {0, 0}, {420, 60});
                return panel;
            }};
}

} // namespace Orvane::Content
