/*
 * Sizes an element one axis at a time to the largest preferred size among the enabled graphics on
 * its own object.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

void ContentSizeFitter::OnAttach()
{
    // `Fit` uses the rectangle without a check, so it must exist from the start.
    GetGameObject().GetOrAddComponent<RectTransform>();
}

void ContentSizeFitter::SetLayoutHorizontal()
{
    Fit(0, horizontalFit);
}

void ContentSizeFitter::SetLayoutVertical()
{
    Fit(1, verticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode)
{
    if (mode == FitMode::Unconstrained)
        return;
    // The smallest a graphic needs is nothing: texts wrap and images shrink.
    float size = 0;
    // `MinSize` skips this and keeps zero, as does an object with no enabled graphic.
    if (mode == FitMode::PreferredSize) {
        GetGameObject().ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.IsEnabled())
                size = std::max(size, graphic.PreferredSize()[axis]);
        });
    }
    GetGameObject().GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(
        axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

} // namespace Engine::Ui
