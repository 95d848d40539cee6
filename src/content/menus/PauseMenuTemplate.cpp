/*
 * Builds the pause menu: a fading full-size root, a shade over it and a card with a ribbon and an
 * icon. The shade is created before the card so that it dims what is behind and not the card
 * itself.
 */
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
                // On a parent 960 high the card's centre is at 520, so it spans 370 to 670.
                GameObject& card = Card(root, "Card", {0.5f, 0.5f}, {0, 40}, {400, 300});
                Ribbon(card, MenuText("paused"), MenuColor("ribbon"), 300);
                Engine::Ui::Image& icon = Picture(card, "Icon", {0.5f, 0.5f}, {0, -20}, {130, 130});
                icon.SetSprite("icon-pause");
                icon.SetColor(MenuColor("ribbon"));
                return menu;
            }};
}

} // namespace Orvane::Content
