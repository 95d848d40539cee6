/*
 * Sets the group's alpha before the first start and builds the tween toward the target of the
 * requested direction.
 */
#include "interface/panels/extensions/FadePanelExtension.h"

#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace Orvane::PanelSystem {

void FadePanelExtension::ApplyStartLook()
{
    if (const auto group = GetCanvasGroup())
        group->SetAlpha(isVisibleAtStart ? appearFade : disappearFade);
}

Engine::Tween FadePanelExtension::Animate(bool isAppearing, float seconds)
{
    const auto group = GetCanvasGroup();
    if (!group)
        return {};
    using Engine::Ui::CanvasGroup;
    // Only the end value is given; the start comes from the getter, so an interrupted fade
    // continues from the alpha it reached.
    return Engine::Tweens::Property(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha,
                                    isAppearing ? appearFade : disappearFade, seconds);
}

} // namespace Orvane::PanelSystem
