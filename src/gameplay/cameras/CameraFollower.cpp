/*
 * Moves the camera rig along the runner's track and switches between its virtual cameras. `Init`
 * comes first, since it gives the projector its target and track. After that
 * `SetHorizontalPosition` eases the sideways offset and takes over a changed track, while
 * `ChangeCamera` records the camera that `ShakeCamera` later shakes.
 */
#include "gameplay/cameras/CameraFollower.h"

#include "gameplay/GameManager.h"
#include "gameplay/characters/Player.h"
#include "levels/cameras/CameraService.h"
#include "platform/Cameras.h"
#include "platform/Spline.h"
#include "platform/Time.h"

namespace Orvane {

using namespace Engine;

void CameraFollower::Init(GameManager& gameManager)
{
    if (!SplineProjector)
        return;
    SplineProjector->SetTarget(gameManager.GetPlayer()->GetTransform());
    SplineProjector->SetTrack(gameManager.mainWay);
    SplineProjector->SetEnabled(true);
    ChangeCamera(StartCamera);
}

void CameraFollower::SetPercent(float percentValue)
{
    if (SplineProjector)
        SplineProjector->SetPercent(percentValue);
}

void CameraFollower::ChangeCamera(int index)
{
    if (index < 0 || index >= int(virtualCameras.size())) {
        Log::Error("The camera rig has no camera {}", index);
        return;
    }
    activeCamera = virtualCameras[std::size_t(index)];
    _activeIndex = index;
    if (const Ref<CameraSystem::CameraService> cameras = Vyra::GetService<CameraSystem::CameraService>())
        cameras->SetActiveCamera(activeCamera);
}

void CameraFollower::SetHorizontalPosition(SplineFollower& follower)
{
    if (!SplineProjector)
        return;
    const Vector2 offset = follower.MotionOffset();
    const Vector2 target{offset.x * followOffset.x, offset.y * followOffset.y};
    // Ten times the frame time is the share of the gap closed: 0.2 of it at 0.02 s. From 0.1 s on,
    // the clamp lands the offset on the target instead of past it.
    SplineProjector->SetMotionOffset(Lerp(SplineProjector->MotionOffset(), target, Clamp01(Time::Delta() * 10)));

    // The stored track starts out empty, so the first call with a track passes it on; later calls
    // do so when the track differs.
    if (follower.Track() != oldSplineComputer) {
        SplineProjector->SetTrack(follower.Track());
        oldSplineComputer = follower.Track();
    }
}

Tween CameraFollower::ShakeCamera(float duration, float strength, Ease ease)
{
    if (!activeCamera)
        return {};
    return Tweens::ShakePosition(activeCamera->GetTransform(), Vector3(strength), duration, {10, 90, true})
        .SetEase(ease);
}

} // namespace Orvane
