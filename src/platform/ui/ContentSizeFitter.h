#pragma once

/// Sizes an element to what its graphic would like, such as a label to its text. The layout pass fits every frame;
/// `LayoutRebuilder::ForceRebuildLayoutImmediate` fits at once.

#include "platform/scene/Component.h"

namespace Engine::Ui {

class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal();
    void SetLayoutVertical();

    void OnAttach() override;

private:
    void Fit(int axis, FitMode mode);
};

} // namespace Engine::Ui
