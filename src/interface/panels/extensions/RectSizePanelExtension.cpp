#include "interface/panels/extensions/RectSizePanelExtension.h"

#include "platform/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::PanelSystem {

void RectSizePanelExtension::ApplyStartLook()
{
    // A tween of no length: the size is set at the tween library's next update.
    Resize(isActiveAtStart ? appearSize : disappearSize, 0);
}

Engine::Tween RectSizePanelExtension::Animate(bool isAppearing, float seconds)
{
    return Resize(isAppearing ? appearSize : disappearSize, seconds);
}

Engine::Tween RectSizePanelExtension::Resize(float size, float seconds) const
{
    const auto rect = GetRectTransform();
    if (!rect)
        return {};
    using Engine::Ui::RectTransform;
    return Engine::Tweens::Property(*rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
                                    Engine::Vector2(size, size), seconds);
}

} // namespace Orvane::PanelSystem
