/*
 * Makes a tap out of two calls of `Act`, one to press and the next to lift, with `_at` keeping the
 * pressed point so that the finger lifts exactly there even if the button has moved.
 */
#include "RetryTap.h"

#include "levels/menus/GameFailMenu.h"
#include "levels/menus/RetryButtonHandler.h"
#include "platform/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/RectTransform.h"

namespace Playtest {

using namespace Engine;

Vector2 RetryTap::ButtonMiddle() const
{
    if (const Ref<Orvane::StandardUiComponents::RetryButtonHandler> retry =
            FindComponent<Orvane::StandardUiComponents::RetryButtonHandler>()) {
        if (const Ref<Ui::RectTransform> rect = retry->GetGameObject().GetComponent<Ui::RectTransform>()) {
            const auto corners = rect->WorldCorners();
            // Half the sum of two opposite corners: (200, 150) and (340, 230) give (270, 190).
            const Vector2 middle = Vector2(corners[0] + corners[2]) / 2.f;
            if (middle.x > 0 && middle.y > 0 && middle.x < _screen.x && middle.y < _screen.y)
                return middle;
        }
    }
    // Where the fail menu places it.
    return {_screen.x / 2, _screen.y * 0.2f};
}

bool RetryTap::Act()
{
    // Comes before the menu is looked up, so the finger is lifted even when the menu has gone
    // since the press.
    if (_isDown) {
        Input::ReleaseFinger(0, _at);
        _isDown = false;
        return true;
    }
    const Ref<Orvane::MenuSystem::GameFailMenu> menu = FindComponent<Orvane::MenuSystem::GameFailMenu>();
    if (!menu || !menu->IsVisible())
        return false;
    _at = ButtonMiddle();
    Input::PressFinger(0, _at);
    _isDown = true;
    return true;
}

} // namespace Playtest
