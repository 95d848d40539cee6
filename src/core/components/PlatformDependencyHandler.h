#pragma once

/// Keeps its object active only on the platforms ticked for it.

#include "platform/scene/Component.h"

namespace Orvane {

class PlatformDependencyHandler final : public Engine::Component {
public:
    bool isIOS = false;
    bool isAndroid = false;

    void Awake() override;
};

} // namespace Orvane
