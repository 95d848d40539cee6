/*
 * Builds the won menu: a title, three stars that PopIn holds as its targets, and an emoji over
 * turning rays and a glow. The rays' tween is started while the menu is being built, whereas the
 * confetti systems are only made here and handed to the GameWonMenu component.
 */
#include "content/menus/Confetti.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/MenuText.h"
#include "content/menus/PopIn.h"
#include "platform/Tween.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using MenuSystem::GameWonMenu;

namespace {

Engine::Ref<Engine::Transform> Star(GameObject& root, std::string name, Engine::Vector2 offset, float size, float tilt)
{
    // The one size is used for width and height, so the star stays square. The tilt is in degrees
    // about z, and the outer stars use 16 and -16 to mirror each other.
    Engine::Ui::Image& star = Picture(root, std::move(name), {0.5f, 0.5f}, offset, {size, size});
    star.SetSprite("star");
    star.GetTransform().SetLocalEulerAngles({0, 0, tilt});
    return star.GetTransform();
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
                Title(root, "Title", MenuText("won"), 50, {0.5f, 0.5f}, {0, 235}, {520, 76});
                auto& stars = root.AddComponent<PopIn>();
                // The braces are evaluated from left to right, so the stars are created and listed
                // as left, middle, right.
                stars.targets = {Star(root, "LeftStar", {-118, 118}, 88, 16),
                                 Star(root, "MiddleStar", {0, 138}, 112, 0),
                                 Star(root, "RightStar", {118, 118}, 88, -16)};
                // Rays that turn slowly behind the emoji, for as long as the menu lives.
                Engine::Ui::Image& rays = Picture(root, "Rays", {0.5f, 0.5f}, {0, -60}, {480, 480});
                rays.SetSprite("rays");
                rays.SetColor(MenuColor("rays"));
                // A relative full turn that adds up on each loop at an even speed, so no jump or
                // pause shows between loops. With raySeconds at 12 the rays turn 30 degrees a
                // second.
                Engine::Tweens::LocalRotate(rays.GetTransform(), {0, 0, -360}, MenuNumber("raySeconds"))
                    .SetRelative()
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(Engine::Tween::Endless, Engine::LoopType::Incremental);
                Engine::Ui::Image& glow = Picture(root, "Glow", {0.5f, 0.5f}, {0, -60}, {290, 290});
                glow.SetSprite("circle");
                glow.SetColor(MenuColor("glow"));
                menu.emojis = MenuEmojis("won");
                // The menu bobs it about its holder's middle.
                GameObject& holder = root.CreateChild("EmojiHolder");
                // The holder has no size and serves only as the point the emoji moves about, 12
                // lower than the centre of the rays and glow.
                Place(holder, {0.5f, 0.5f}, {0, -72}, {0, 0});
                menu.emojiImage = Picture(holder, "Emoji", {0.5f, 0.5f}, {0, 0}, {190, 190});
                // The systems hang under the interface camera and not under this root, so the menu
                // reaches them through this list. It is empty when the scene has no such camera.
                menu.conffeties = AddConfetti(root);
                return menu;
            }};
}

} // namespace Orvane::Content
