/*
 * Builds the home menu: a clear, full-size button at the back, with two titles and the level chip
 * over it. Those texts and the chip turn raycasts off in the shared helpers, so a tap on them goes
 * through to the button.
 */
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
                // The entry must exist, as at() throws for a missing key. The temporary pointer
                // keeps the table alive until ReadFields returns.
                Engine::ReadFields(MenuTuning()->at("home"), menu);
                AddFade(root, "home");

                GameObject& background = root.CreateChild("Background");
                Fill(background);
                // The tap that starts the game may go on as the first drag.
                auto& backdrop = background.AddComponent<Engine::Ui::Image>();
                backdrop.SetColor(Engine::Color::Clear);
                backdrop.SetClaimsFinger(false);
                menu.backgroundButton = background.AddComponent<Engine::Ui::Button>();

                Title(root, "Title", MenuText("title"), 64, {0.5f, 0.5f}, {0, 250}, {520, 90});
                Title(root, "Hint", MenuText("start"), 36, {0.5f, 0.5f}, {0, -300}, {500, 60});
                LevelChip(root);
                return menu;
            }};
}

} // namespace Orvane::Content
