#include "content/currency/CurrencyTemplates.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "core/registry/Vyra.h"
#include "core/registry/VyraSettings.h"
#include "levels/menus/LevelIndicatorHandler.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using MenuSystem::GamePlayMenu;

Engine::Template<GamePlayMenu> GamePlayMenuTemplate()
{
    return {"GamePlayMenu", [](GameObject& root) -> GamePlayMenu& {
                Fill(root);
                auto& menu = root.AddComponent<GamePlayMenu>();
                AddFade(root, "menu");
                GameObject& holder = root.CreateChild("Level");
                Fill(holder);
                auto& level = holder.AddComponent<StandardUiComponents::LevelIndicatorHandler>();
                level.levelText = Label(holder, "Text", "", 36, {0.5f, 0.93f}, {0, 0}, {300, 60});

                // The first currency's amount, which shows and hides with the menu.
                const auto settings = Vyra::Settings();
                if (settings && !settings->CurrencyScriptables().empty()) {
                    auto& currency =
                        CurrencyPanelTemplate(settings->CurrencyScriptables().front()).Instantiate(root.GetTransform());
                    menu.panels.emplace_back(&currency);
                }
                return menu;
            }};
}

} // namespace Orvane::Content
