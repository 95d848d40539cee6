#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/MenuText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using MenuSystem::GameWonMenu;

Engine::Template<GameWonMenu> GameWonMenuTemplate()
{
    return {"GameWonMenu", [](GameObject& root) -> GameWonMenu& {
                Fill(root);
                auto& menu = root.AddComponent<GameWonMenu>();
                AddFade(root, "menu");
                Shade(root, MenuColor("shade"));
                Label(root, "Title", MenuText("won"), 52, {0.5f, 0.72f}, {0, 0}, {520, 90});
                menu.emojis = MenuEmojis("won");
                // At the centre: the menu bobs it about its own middle.
                menu.emojiImage = Picture(root, "Emoji", {0.5f, 0.5f}, {0, 0}, {180, 180});
                return menu;
            }};
}

} // namespace Orvane::Content
