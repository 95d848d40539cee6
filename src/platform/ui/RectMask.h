#pragma once

/// Clips everything under an element to its rectangle, as seen on its canvas.

#include "platform/scene/Component.h"

namespace Engine::Ui {

class RectMask final : public Component {
public:
    void OnAttach() override;
};

} // namespace Engine::Ui
