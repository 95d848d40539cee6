#pragma once

/// Keeps an element within the part of the screen that notches and bars leave free. It belongs directly under a
/// screen-space root canvas.

#include "platform/scene/Component.h"

namespace Engine::Ui {

class SafeArea final : public Component {
public:
    /// Sets the anchors to the safe area. The layout pass does this every frame.
    void Fit();

    void OnAttach() override;
    void OnEnable() override;
};

} // namespace Engine::Ui
