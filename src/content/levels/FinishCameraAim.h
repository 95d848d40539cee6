#pragma once

/// Turns the finish camera beside it toward the runner rather than the rig, which follows the runner across the road
/// only halfway: wherever the runner crossed the line, it cheers in the middle of the view, not at its edge.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Engine {
class Transform;
}

namespace Orvane::Content {

class FinishCameraAim final : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _aim;
    Engine::Ref<Engine::Transform> _runner;
};

} // namespace Orvane::Content
