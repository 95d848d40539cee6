/*
 * Builds the failed menu: a shaded full-screen root, a card with ribbon, level text, emoji and
 * consolation text, and a retry button beneath. The builder hands the parts that change to the
 * GameFailMenu component, and a click goes straight to the retry handler without passing through
 * the menu.
 */
#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/MenuText.h"
#include "levels/menus/RetryButtonHandler.h"
#include "platform/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using MenuSystem::GameFailMenu;

Engine::Template<GameFailMenu> GameFailMenuTemplate()
{
    return {"GameFailMenu", [](GameObject& root) -> GameFailMenu& {
                Fill(root);
                auto& menu = root.AddComponent<GameFailMenu>();
                Engine::ReadFields(MenuTuning()->at("fail"), menu);
                AddFade(root, "menu");
                Shade(root, MenuColor("shade"));

                GameObject& card = Card(root, "Card", {0.5f, 0.5f}, {0, 30}, {440, 500});
                Ribbon(card, MenuText("failed"), MenuColor("failRibbon"), 300);
                // Made empty, like the consolation text below; the menu component holds the label
                // so that its words can be set later.
                menu.levelText = Label(card, "Level", "", 36, {0.5f, 1}, {0, -92}, {380, 50});
                menu.levelText->SetColor(MenuColor("mutedOnCard"));
                // The menu puts the emoji at its holder's middle and bobs it from there.
                GameObject& holder = card.CreateChild("EmojiHolder");
                Place(holder, {0.5f, 0.5f}, {0, 10}, {0, 0});
                menu.emojis = MenuEmojis("failed");
                menu.emojiImage = Picture(holder, "Emoji", {0.5f, 0.5f}, {0, 0}, {170, 170});
                menu.consolationText = Label(card, "Consolation", "", 36, {0.5f, 0}, {0, 80}, {400, 56});
                menu.consolationText->SetColor(MenuColor("inkOnCard"));

                // A child of the root, not of the card, so its offset is from the middle of the
                // screen. The card's lower edge is at 30 - 250 = -220 and the button's top at -330
                // + 50 = -280, a gap of 60.
                Engine::Ui::Button& button =
                    LabelledButton(root, "RetryButton", MenuText("retry"), {0.5f, 0.5f}, {0, -330}, {300, 100});
                auto& retry = button.AddComponent<StandardUiComponents::RetryButtonHandler>();
                button.OnClick().Subscribe(retry, &StandardUiComponents::RetryButtonHandler::OnRetryButtonClick);
                return menu;
            }};
}

} // namespace Orvane::Content
