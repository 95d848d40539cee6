#include "content/menus/Confetti.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/MenuText.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using MenuSystem::GameWonMenu;

namespace {

void Star(GameObject& root, std::string name, Engine::Vector2 offset, float size, float tilt)
{
    Engine::Ui::Image& star = Picture(root, std::move(name), {0.5f, 0.5f}, offset, {size, size});
    star.SetSprite("star");
    star.GetTransform().SetLocalEulerAngles({0, 0, tilt});
}

} // namespace

Engine::Template<GameWonMenu> GameWonMenuTemplate()
{
    return {"GameWonMenu", [](GameObject& root) -> GameWonMenu& {
                Fill(root);
                auto& menu = root.AddComponent<GameWonMenu>();
                AddFade(root, "menu");
                // Light enough that the confetti, drawn with the world beneath the menus, shows through.
                Shade(root, MenuColor("wonShade"));
                Title(root, "Title", MenuText("won"), 50, {0.5f, 0.5f}, {0, 290}, {520, 80});
                Star(root, "LeftStar", {-120, 175}, 96, 16);
                Star(root, "RightStar", {120, 175}, 96, -16);
                Star(root, "MiddleStar", {0, 200}, 124, 0);
                Engine::Ui::Image& glow = Picture(root, "Glow", {0.5f, 0.5f}, {0, 0}, {300, 300});
                glow.SetSprite("circle");
                glow.SetColor(MenuColor("glow"));
                menu.emojis = MenuEmojis("won");
                // At the centre: the menu bobs it about its own middle.
                menu.emojiImage = Picture(root, "Emoji", {0.5f, 0.5f}, {0, 0}, {200, 200});
                menu.conffeties = AddConfetti(root);
                return menu;
            }};
}

} // namespace Orvane::Content
