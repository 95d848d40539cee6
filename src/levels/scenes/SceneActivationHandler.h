#pragma once

/// Placed in a scene that has no level handler, so that its load behind the loading panel ends without the fallback.

#include "platform/scene/Component.h"

namespace Orvane::SceneSystem {

class SceneActivationHandler final : public Engine::Component {
public:
    void Awake() override;
};

} // namespace Orvane::SceneSystem
