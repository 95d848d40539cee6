#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/MenuText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using MenuSystem::PauseMenu;

Engine::Template<PauseMenu> PauseMenuTemplate()
{
    return {"PauseMenu", [](GameObject& root) -> PauseMenu& {
                Fill(root);
                auto& menu = root.AddComponent<PauseMenu>();
                AddFade(root, "menu");
                Shade(root, MenuColor("shade"));
                Label(root, "Title", MenuText("paused"), 56, {0.5f, 0.6f}, {0, 0}, {500, 90});
                return menu;
            }};
}

} // namespace Orvane::Content
