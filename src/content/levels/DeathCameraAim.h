#pragma once

/// Turns the death camera beside it toward the runner's body rather than the rig: a ragdoll thrown off the road, or a
/// runner carried off by a roller, stays in view. The camera looks at a point of its own that goes with the body's
/// hips but never turns with them, so that the view does not roll as the body tumbles.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Engine {
class Transform;
}

namespace Orvane::Content {

class DeathCameraAim final : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _aim;
    Engine::Ref<Engine::Transform> _hips;
    bool _hasLooked = false;
};

} // namespace Orvane::Content
