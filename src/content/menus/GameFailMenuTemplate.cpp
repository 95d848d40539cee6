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
                menu.levelText = Label(root, "Level", "", 40, {0.5f, 0.8f}, {0, 0}, {400, 60});
                Label(root, "Title", MenuText("failed"), 60, {0.5f, 0.72f}, {0, 0}, {520, 90});
                menu.emojis = MenuEmojis("failed");
                menu.emojiImage = Picture(root, "Emoji", {0.5f, 0.5f}, {0, 0}, {180, 180});
                menu.consolationText = Label(root, "Consolation", "", 30, {0.5f, 0.36f}, {0, 0}, {500, 60});

                Engine::Ui::Button& button =
                    LabelledButton(root, "RetryButton", MenuText("retry"), {0.5f, 0.2f}, {0, 0}, {260, 90});
                auto& retry = button.AddComponent<StandardUiComponents::RetryButtonHandler>();
                button.OnClick().Subscribe(retry, &StandardUiComponents::RetryButtonHandler::OnRetryButtonClick);
                return menu;
            }};
}

} // namespace Orvane::Content
