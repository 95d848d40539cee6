#pragma once

/// Keeps its object across scene loads.

#include "platform/scene/Component.h"

namespace Orvane::Utilities {

class DontDestroyOnLoad final : public Engine::Component {
public:
    void Awake() override;
};

} // namespace Orvane::Utilities
