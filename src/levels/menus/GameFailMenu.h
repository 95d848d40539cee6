#pragma once

/// The menu of a failed game: the level that was lost, a bobbing emoji and a word of consolation.

#include "interface/menus/BaseMenu.h"
#include "platform/Fields.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Engine::Ui {
class Image;
class Text;
struct Sprite;
} // namespace Engine::Ui

namespace Orvane::MenuSystem {

class GameFailMenu final : public BaseMenu {
public:
    /// Authored.
    Engine::Ref<Engine::Ui::Text> levelText;
    Engine::Ref<Engine::Ui::Text> consolationText;
    std::vector<std::shared_ptr<const Engine::Ui::Sprite>> emojis;
    Engine::Ref<Engine::Ui::Image> emojiImage;
    std::vector<std::string> consolationTexts;

    static constexpr auto Fields()
    {
        return std::tuple{Engine::Field("consolationTexts", &GameFailMenu::consolationTexts)};
    }

    void SpawnEmoji();
    /// Stops the emoji's tween where it is.
    void KillTweens();

    void OnDestroy() override;

protected:
    void PreAppear() override;
    void PostDisappear() override;
};

} // namespace Orvane::MenuSystem
