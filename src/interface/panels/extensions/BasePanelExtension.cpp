/*
 * Binds an extension to its panel once and keeps the two direction flags, of which at most one is
 * true at a time.
 */
#include "interface/panels/extensions/BasePanelExtension.h"

#include "interface/panels/IPanel.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::PanelSystem {

void BasePanelExtension::Initialize(Engine::Ref<IPanel> panel)
{
    if (_isInitialized)
        return;
    _panel = panel ? panel : GetComponentInParent<IPanel>();
    _canvasGroup = GetComponent<Engine::Ui::CanvasGroup>();
    _rectTransform = GetComponent<Engine::Ui::RectTransform>();
    // Comes after the lookups because a start look reads the canvas group or rectangle stored just
    // above.
    ApplyStartLook();
    _isInitialized = true;
}

void BasePanelExtension::BeginDirection(bool isAppearing)
{
    // Both directions share this id, so one kill reaches either.
    Engine::Tweens::Kill(Engine::TweenId(InstanceID()));
    _isAppearing = isAppearing;
    _isDisappearing = !isAppearing;
}

void BasePanelExtension::EndDirection(bool isAppearing)
{
    (isAppearing ? _isAppearing : _isDisappearing) = false;
}

} // namespace Orvane::PanelSystem
