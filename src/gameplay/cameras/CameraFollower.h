#pragma once

/// The camera rig: a projector that keeps level with the runner on its track and follows its sideways offset at a
/// scale, and the numbered virtual cameras framed on it, between which the gameplay switches.

#include "platform/Tween.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {
class SplineFollower;
class SplineProjector;
class SplineTrack;
class VirtualCamera;
} // namespace Engine

namespace Orvane {

class GameManager;

class CameraFollower final : public Engine::Component {
public:
    static constexpr int RunCamera = 0;
    static constexpr int FinishCamera = 1;
    static constexpr int StartCamera = 2;
    static constexpr int DeathCamera = 3;

    /// Puts the projector on the runner and the main track, and chooses the start camera. Without a projector,
    /// nothing happens.
    void Init(GameManager& gameManager);
    /// Fires none of the track's triggers or junctions.
    void SetPercent(float percentValue);
    /// An index outside the list is an error, and changes nothing.
    void ChangeCamera(int index);
    /// Follows the runner's sideways offset, and its track onto a branch.
    void SetHorizontalPosition(Engine::SplineFollower& follower);
    Engine::Tween ShakeCamera(float duration, float strength, Engine::Ease ease);

    /// The index in `virtualCameras` of the camera chosen last, or -1.
    int ActiveCameraIndex() const { return _activeIndex; }

    Engine::Ref<Engine::VirtualCamera> activeCamera;
    std::vector<Engine::Ref<Engine::VirtualCamera>> virtualCameras;
    /// Factors applied to the runner's motion offset, sideways and up.
    Engine::Vector2 followOffset{0, 0};
    Engine::Ref<Engine::SplineProjector> SplineProjector;
    Engine::Ref<Engine::SplineTrack> oldSplineComputer;

private:
    int _activeIndex = -1;
};

} // namespace Orvane
