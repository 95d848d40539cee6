#pragma once

#include "platform/Scene.h"

namespace Orvane::Content {

/// Turns its object about its own up axis, so that the showcase is plainly alive.
class Spinner final : public Engine::Component {
public:
    void Update() override;

    float degreesPerSecond = 45;
};

} // namespace Orvane::Content
