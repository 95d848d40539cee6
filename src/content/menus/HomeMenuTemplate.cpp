#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/MenuText.h"
#include "levels/menus/LevelIndicatorHandler.h"
#include "platform/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using MenuSystem::HomeMenu;

Engine::Template<HomeMenu> HomeMenuTemplate()
{
    return {"HomeMenu", [](GameObject& root) -> HomeMenu& {
                Fill(root);
                auto& menu = root.AddComponent<HomeMenu>();
                Engine::ReadFields(MenuTuning()->at("home"), menu);
                AddFade(root, "home");

                GameObject& background = root.CreateChild("Background");
                Fill(background);
                // The tap that starts the game may go on as the first drag.
                auto& backdrop = background.AddComponent<Engine::Ui::Image>();
                backdrop.SetColor(Engine::Color::Clear);
                backdrop.SetClaimsFinger(false);
                menu.backgroundButton = background.AddComponent<Engine::Ui::Button>();

                Label(root, "Title", MenuText("title"), 60, {0.5f, 0.72f}, {0, 0}, {500, 90});
                Label(root, "Hint", MenuText("start"), 30, {0.5f, 0.22f}, {0, 0}, {500, 60});
                GameObject& holder = root.CreateChild("Level");
                Fill(holder);
                auto& level = holder.AddComponent<StandardUiComponents::LevelIndicatorHandler>();
                level.levelText = Label(holder, "Text", "", 36, {0.5f, 0.9f}, {0, 0}, {300, 60});
                return menu;
            }};
}

} // namespace Orvane::Content
