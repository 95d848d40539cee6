#pragma once

/// Pops its targets in, one after another, each time the panel on its object begins to appear: the won menu's stars.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Orvane::Content {

class PopIn final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> targets;
    /// Seconds between one target and the next.
    float stagger = 0.15f;
    float duration = 0.35f;

    void Update() override;

private:
    bool _wasAppearing = false;
};

} // namespace Orvane::Content
