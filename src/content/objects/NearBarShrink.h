#pragma once

/// Sizes an enemy's level bar by its distance from the camera: full size far ahead, where it must be read early, and
/// smaller as the runner comes up to it, so that a bar beside the runner never fills the screen or runs off its edge.

#include "platform/scene/Component.h"

namespace Orvane::Content {

class NearBarShrink final : public Engine::Component {
public:
    /// The scale at `farDistance` from the camera and beyond, and at `nearDistance` and closer; between, a blend.
    float farScale = 1;
    float nearScale = 1;
    float farDistance = 30;
    float nearDistance = 12;

    void LateUpdate() override;
};

} // namespace Orvane::Content
