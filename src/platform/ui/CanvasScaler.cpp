#include "platform/ui/CanvasScaler.h"

#include "platform/math/Scalar.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

float CanvasScaler::ScaleFor(Vector2 screen) const
{
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0 && std::isfinite(scaleFactor) ? scaleFactor : 1;
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // A blend in logarithms, so that halfway between a screen twice as wide and one twice as tall is no change.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(LerpUnclamped(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::OnEnable()
{
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>().Get(); canvas && canvas->IsActiveAndEnabled())
        canvas->Fit();
}

} // namespace Engine::Ui
