/*
 * Pins the element's anchors to the safe area's share of the screen, then clears size delta and
 * anchored position so the rectangle matches them exactly.
 */
#include "platform/ui/SafeArea.h"

#include "platform/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Roster.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

void SafeArea::OnAttach()
{
    GetGameObject().GetOrAddComponent<RectTransform>();
}

void SafeArea::OnEnable()
{
    Fit();
}

void SafeArea::Fit()
{
    const Vector2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const Rect safe = Screen::SafeArea();
    RectTransform& rect = *GetGameObject().GetComponent<RectTransform>();
    // On a 1000 by 2000 screen, a safe area from y 100 to 1900 gives 0.05 and 0.95.
    rect.SetAnchors(safe.Min() / screen, safe.Max() / screen);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

} // namespace Engine::Ui
