#pragma once

/// The menu of the ready state. It starts the game on a tap anywhere, or by itself a moment after its first frame, and
/// hides itself when it does: a home menu still appearing when the game starts is spared by the other menus' hide-all
/// and would stay over the game, where a tap would start it again.

#include "interface/menus/BaseMenu.h"
#include "platform/Fields.h"

#include <tuple>

namespace Engine::Ui {
class Button;
} // namespace Engine::Ui

namespace Orvane::MenuSystem {

class HomeMenu final : public BaseMenu {
public:
    /// Authored: covers the menu.
    Engine::Ref<Engine::Ui::Button> backgroundButton;
    bool autoStartGame = true;
    /// Seconds of game time after the end of the menu's first frame.
    float autoStartDelay = 0.1f;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("autoStartGame", &HomeMenu::autoStartGame),
            Field("autoStartDelay", &HomeMenu::autoStartDelay),
        };
    }

    void Start() override;

    /// The background button's listener: a second tap does nothing.
    void OnPlayButtonClick();
    void StartGame();

protected:
    void PreDisappear() override;

private:
    Engine::Task AutoStart();

    Engine::TaskHandle _autoStart;
};

} // namespace Orvane::MenuSystem
