/*
 * Builds the menu shown during play from a fade, a level chip and, when the settings list a
 * currency, a panel for the first one.
 */
#include "content/currency/CurrencyTemplates.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "core/registry/Vyra.h"
#include "core/registry/VyraSettings.h"

namespace Orvane::Content {

using Engine::GameObject;
using MenuSystem::GamePlayMenu;

Engine::Template<GamePlayMenu> GamePlayMenuTemplate()
{
    return {"GamePlayMenu", [](GameObject& root) -> GamePlayMenu& {
                Fill(root);
                auto& menu = root.AddComponent<GamePlayMenu>();
                AddFade(root, "menu");
                LevelChip(root);

                // The first currency's amount, which shows and hides with the menu.
                const auto settings = Vyra::Settings();
                // Missing settings or an empty list leave the menu without a panel; front may not
                // be called on an empty list.
                if (settings && !settings->CurrencyScriptables().empty()) {
                    auto& currency =
                        CurrencyPanelTemplate(settings->CurrencyScriptables().front()).Instantiate(root.GetTransform());
                    // Only the panel's address is stored; the object itself hangs under the root.
                    menu.panels.emplace_back(&currency);
                }
                return menu;
            }};
}

} // namespace Orvane::Content
