#pragma once

#include "platform/cameras/CameraState.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace Engine {

/// The space in which a virtual camera keeps its offset from the object it follows.
enum class FollowSpace {
    Target, ///< Turns with the target, as a camera behind a runner does.
    World,
};

/// A way to frame the scene, which the main camera's brain takes up while it is the live one: of the enabled virtual
/// cameras, the one enabled last. It stands at its own place, or at an offset from an object it follows; it looks
/// its own way, or at an object. While it follows, a move of its transform by something else, as a shake tween makes,
/// is kept on top of the following. A `CameraNoise` beside it shakes it too.
class VirtualCamera final : public Component {
public:
    Ref<Transform> follow;
    Vector3 followOffset{};
    FollowSpace followSpace = FollowSpace::Target;
    /// Seconds, on each axis of the offset's space, to close all but a hundredth of a gap; 0 keeps up at once.
    Vector3 followDamping{};

    Ref<Transform> lookAt;
    Vector3 lookAtOffset{}; ///< In the look-at object's own axes.
    float lookAtDamping = 0;

    float fieldOfView = 60;

    /// Whether it is the one enabled last.
    bool IsLive() const;

    /// What it gave at its last update.
    const CameraState& State() const { return _state; }

    /// Brings the camera up to this frame, once a frame whoever asks, and returns its state. A camera that was not
    /// updated in the frame before goes straight to its targets. The brain's part.
    const CameraState& UpdateState(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraState _state;
    Vector3 _followed{};        ///< Where following has brought it, before any nudge.
    Vector3 _nudge{};           ///< What others moved its transform by since it has been following, as a shake does.
    Vector3 _writtenPosition{}; ///< The local position it gave its transform last.
    Quaternion _aim = NoRotation;
    std::int64_t _updatedFrame = -2;
};

} // namespace Engine
