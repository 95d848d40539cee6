/*
 * Works out a camera's state once a frame. Following places the transform first, then aiming turns
 * it from that new place, and noise is added last, to the returned state alone. Position, aim and
 * nudge carry over between consecutive frames; after a gap they start afresh.
 */
#include "platform/cameras/VirtualCamera.h"

#include "platform/Time.h"
#include "platform/cameras/CameraNoise.h"
#include "platform/cameras/LiveCameras.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace Engine {

namespace {

/// The share of a gap that damping leaves after `seconds`.
float Remaining(float seconds, float damping)
{
    // ln 100: after `damping` seconds, a hundredth is left.
    constexpr float Rate = 4.6051702f;
    // With damping 2, one second leaves exp(-2.303), a tenth, and two seconds a hundredth. Shares
    // of successive steps multiply, so a gap to a resting target closes alike at any frame rate.
    return damping > 0 ? std::exp(-Rate * seconds / damping) : 0;
}

} // namespace

bool VirtualCamera::IsLive() const
{
    return LiveCameras::Top() == this;
}

void VirtualCamera::OnEnable()
{
    LiveCameras::Enable(*this);
}

void VirtualCamera::OnDisable()
{
    LiveCameras::Disable(*this);
}

const CameraState& VirtualCamera::UpdateState(float seconds)
{
    const std::int64_t frame = Time::FrameCount();
    if (_updatedFrame == frame)
        return _state;
    // The initial -2 makes even an update at frame 0 fresh, since frame - 1 is then -1.
    const bool isFresh = _updatedFrame != frame - 1;
    _updatedFrame = frame;

    Transform& own = GetTransform();
    if (const Transform* target = follow.Get()) {
        if (isFresh)
            _nudge = Zero;
        else
            _nudge += own.LocalPosition() - _writtenPosition;

        const Quaternion space = followSpace == FollowSpace::Target ? target->Rotation() : NoRotation;
        const Vector3 wanted = target->Position() + space * followOffset;
        if (isFresh) {
            _followed = wanted;
        } else {
            // Turned into the offset's space so that each axis takes its own damping, then turned
            // back below.
            Vector3 gap = Inverse(space) * (wanted - _followed);
            for (int axis = 0; axis < 3; ++axis)
                gap[axis] *= Remaining(seconds, followDamping[axis]);
            _followed = wanted - space * gap;
        }
        const Transform* parent = own.Parent();
        own.SetLocalPosition((parent ? parent->InverseTransformPoint(_followed) : _followed) + _nudge);
        // Whatever the local position differs from this by at the next update was moved by
        // something else, and joins the nudge.
        _writtenPosition = own.LocalPosition();
    }
    const Vector3 position = own.Position();

    if (const Transform* target = lookAt.Get()) {
        const Vector3 aim = target->Position() + target->Rotation() * lookAtOffset;
        // Too close to give a direction: the last aim is held, or the transform's own rotation on
        // a fresh update.
        if (Length(aim - position) > 1e-4f) {
            const Quaternion wanted = LookRotation(aim - position);
            _aim = isFresh ? wanted : Slerp(_aim, wanted, 1 - Remaining(seconds, lookAtDamping));
        } else if (isFresh) {
            _aim = own.Rotation();
        }
        own.SetRotation(_aim);
    }
    const Quaternion rotation = own.Rotation();

    _state = {position, rotation, fieldOfView};
    if (const Ref<CameraNoise> noise = GetComponent<CameraNoise>(); noise && noise->IsActiveAndEnabled()) {
        noise->Advance(seconds);
        // Kept out of the transform, or the next update would count the shake as a nudge.
        _state.position += rotation * noise->PositionOffset();
        _state.rotation = rotation * Euler(noise->RotationOffset());
    }
    return _state;
}

} // namespace Engine
