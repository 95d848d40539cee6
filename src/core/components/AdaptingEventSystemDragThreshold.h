#pragma once

/// Scales the pointer's drag threshold with the screen's density, so that a drag is as long on every device.

#include "platform/scene/Component.h"

namespace Engine::Ui {
class EventSystem;
} // namespace Engine::Ui

namespace Orvane::Utilities {

class AdaptingEventSystemDragThreshold final : public Engine::Component {
public:
    /// The one on the same object when not set.
    Engine::Ref<Engine::Ui::EventSystem> eventSystem;
    int referenceDPI = 100;
    /// The threshold, in pixels, at `referenceDPI`.
    float referencePixelDrag = 8;
    bool runOnAwake = true;

    void Awake() override;

    /// The reference drag scaled to `screenDpi`, rounded half to even.
    void UpdatePixelDrag(float screenDpi);
};

} // namespace Orvane::Utilities
