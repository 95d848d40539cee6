#pragma once

/// The settings of pointer handling that a scene may carry. Pointer events run whether or not a scene has one.

#include "platform/scene/Component.h"

namespace Engine::Ui {

class EventSystem final : public Component {
public:
    static constexpr int DefaultDragThreshold = 10;

    /// How far, in screen pixels, a pointer moves before it drags rather than clicks.
    int pixelDragThreshold = DefaultDragThreshold;

    /// The one enabled last, or null.
    static EventSystem* Current();
    /// The current one's threshold, or the default.
    static int DragThreshold();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::Ui
