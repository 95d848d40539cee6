#pragma once

/// Scales a screen-space canvas so that a layout made for one screen size fits others.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Engine::Ui {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    /// How a screen of other proportions than the reference is met: by a blend of its width and height, or by
    /// expanding the canvas so that the whole reference rectangle fits on the screen.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{540, 960};
    /// 0 keeps the reference width across the screen, 1 the reference height; between, a blend of the two.
    float matchWidthOrHeight = 0;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// For a constant pixel size.
    float scaleFactor = 1;

    /// Screen pixels per canvas unit on a screen of this size.
    float ScaleFor(Vector2 screen) const;

    void OnEnable() override;
};

} // namespace Engine::Ui
