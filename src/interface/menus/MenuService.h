#pragma once

/// Shows and hides the full-screen menus by class. A show can first hide every other menu that is visible: the game
/// state service shows each state's menu that way, so that one menu replaces the other.

#include "core/registry/BaseService.h"
#include "interface/menus/IMenu.h"

#include <optional>
#include <vector>

namespace Engine::Ui {
class Canvas;
} // namespace Engine::Ui

namespace Orvane::MenuSystem {

class MenuService final : public BaseService<MenuService> {
public:
    static constexpr int ExecutionOrder = -99;

    /// Authored; no menu operation uses it.
    Engine::Ref<Engine::Ui::Canvas> canvas;

    Engine::Ref<Engine::Ui::Canvas> GetCanvas();
    void SetCanvas(Engine::Ref<Engine::Ui::Canvas> value) { canvas = value; }
    Engine::Ref<IMenu> CurrentMenu() const { return _currentMenu; }
    void SetCurrentMenu(Engine::Ref<IMenu> menu) { _currentMenu = menu; }

    /// A fresh list on every read, of the registered panels that are menus, in order of registration: whoever walks
    /// it may show, hide, create or destroy panels meanwhile.
    std::vector<Engine::Ref<IMenu>> Menus() const;

    void Initialize() override;

    /// The most recently registered `T`.
    template <class T>
    Engine::Ref<T> Get() const
    {
        const std::vector<Engine::Ref<IMenu>> menus = Menus();
        for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
            if (const Engine::Ref<T> match = menu->template As<T>())
                return match;
        }
        return {};
    }

    /// With `hideAll`, every visible menu is asked to disappear first, the requested one included. A menu that is
    /// still appearing is not visible yet, and so stays.
    template <class T>
    void Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt,
              bool hideAll = true)
    {
        if (hideAll)
            HideAll(false);
        if (const Engine::Ref<T> menu = Get<T>())
            menu->Appear(delay, duration);
    }

    template <class T>
    void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt)
    {
        if (const Engine::Ref<T> menu = Get<T>())
            menu->Disappear(delay, duration);
    }

    template <class T>
    bool IsVisible() const
    {
        const Engine::Ref<T> menu = Get<T>();
        return menu && menu->IsVisible();
    }

    bool IsAnyVisible() const;

    /// Each visible menu disappears with its own timing; with `forceHide`, the hidden ones too.
    void HideAll(bool forceHide);

    /// Empty, or destroyed.
    static bool IsNull(const Engine::Ref<IMenu>& menu) { return !menu; }

private:
    Engine::Ref<IMenu> _currentMenu;
};

} // namespace Orvane::MenuSystem
