/*
 * Finds a close button on the screen among the visible popups and taps it over two calls. The
 * first call presses the finger and stores the spot; the next releases it at that same spot
 * without searching again, so a popup that moves or goes in between does not shift the release.
 */
#include "CloseTap.h"

#include "core/registry/Vyra.h"
#include "interface/buttons/BaseButton.h"
#include "interface/popups/PopupService.h"
#include "platform/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <optional>

namespace Playtest {

using namespace Engine;

namespace {

/// The middle of the close button of the first open popup, where it lies on the screen.
std::optional<Vector2> CloseButtonMiddle(Vector2 screen)
{
    const Ref<Orvane::PopupSystem::PopupService> popups = Orvane::Vyra::GetService<Orvane::PopupSystem::PopupService>();
    if (!popups)
        return std::nullopt;
    for (const Ref<Orvane::PopupSystem::IPopup>& popup : popups->Popups()) {
        // A null entry or a popup that is no component gives null here, and the test below then
        // stops before it asks the popup anything.
        const auto* component = dynamic_cast<const Component*>(popup.Get());
        if (!component || !popup->IsVisible())
            continue;
        for (const Ref<Orvane::ButtonSystem::BaseButton>& button :
             component->GetComponentsInChildren<Orvane::ButtonSystem::BaseButton>()) {
            if (button->description != "Close")
                continue;
            const Ref<Ui::RectTransform> rect = button->GetGameObject().GetComponent<Ui::RectTransform>();
            if (!rect)
                continue;
            const auto corners = rect->WorldCorners();
            // Corners 0 and 2 are taken as opposite: (100, 200) and (300, 260) give (200, 230). A
            // middle off the screen is passed over and the search goes on.
            const Vector2 middle = Vector2(corners[0] + corners[2]) / 2.f;
            if (middle.x > 0 && middle.y > 0 && middle.x < screen.x && middle.y < screen.y)
                return middle;
        }
    }
    return std::nullopt;
}

} // namespace

bool CloseTap::Act()
{
    if (_isDown) {
        Input::ReleaseFinger(0, _at);
        _isDown = false;
        return true;
    }
    const std::optional<Vector2> middle = CloseButtonMiddle(_screen);
    if (!middle)
        return false;
    _at = *middle;
    Input::PressFinger(0, _at);
    _isDown = true;
    return true;
}

} // namespace Playtest
