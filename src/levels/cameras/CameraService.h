#pragma once

/// How the rest of the game reaches the scene's cameras: the interface camera (tagged "UICamera"), the main camera
/// (tagged "MainCamera") with the brain that blends between virtual cameras, and the one virtual camera that is live.
/// At its start it stacks the interface camera over the main camera. It also shakes virtual cameras with noise.

#include "core/registry/BaseService.h"
#include "platform/Tasks.h"

#include <memory>
#include <optional>

namespace Engine {
class Camera;
class CameraBrain;
class CameraNoise;
class NoiseProfile;
class VirtualCamera;
} // namespace Engine

namespace Orvane::CameraSystem {

class CameraService final : public BaseService<CameraService> {
public:
    static constexpr int ExecutionOrder = -99;

    /// The default noise of shakes.
    std::shared_ptr<const Engine::NoiseProfile> noiseSettings;
    bool setUICameraAsOverlay = true;

    /// Each is looked up again once the one found before is gone, so a reload finds the new cameras.
    Engine::Ref<Engine::Camera> UICamera();
    void SetUICamera(Engine::Ref<Engine::Camera> camera) { _uiCamera = camera; }
    /// The last object tagged "MainCamera".
    Engine::Ref<Engine::Camera> MainCamera();
    void SetMainCamera(Engine::Ref<Engine::Camera> camera) { _mainCamera = camera; }
    Engine::Ref<Engine::CameraBrain> MainCameraBrain();
    void SetMainCameraBrain(Engine::Ref<Engine::CameraBrain> brain) { _mainCameraBrain = brain; }
    const Engine::Ref<Engine::VirtualCamera>& ActiveVirtualCamera() const { return _activeVirtualCamera; }

    void Initialize() override;

    /// Adds the camera, the interface camera when none is given, to the main camera's overlay stack once.
    void SetOverlayCamera(Engine::Ref<Engine::Camera> camera, bool clearOverlayCameras);

    /// Disables the live one, so that the brain blends from it, and enables the target.
    void SetActiveCamera(Engine::Ref<Engine::VirtualCamera> target);
    void CloseActiveCamera();

    /// A shake that fades out over `duration`. Without a camera, the brain's live one; without noise, the default.
    /// With no camera to shake, a line in the log and nothing else.
    void Punch(float duration, Engine::Ref<Engine::VirtualCamera> camera = nullptr,
               std::shared_ptr<const Engine::NoiseProfile> noise = nullptr);
    /// A shake at full gain until `StopShake`; one at a time.
    void StartShake(Engine::Ref<Engine::VirtualCamera> camera = nullptr,
                    std::shared_ptr<const Engine::NoiseProfile> noise = nullptr);
    void StopShake();
    /// Throws `std::logic_error` while nothing shakes.
    void SetShakeSettings(std::optional<float> amplitudeGain, std::optional<float> frequencyGain);

private:
    /// The camera and noise of a shake, or no camera.
    Engine::Ref<Engine::VirtualCamera> ShakenCamera(Engine::Ref<Engine::VirtualCamera> camera);
    Engine::Task PunchRoutine(float duration, Engine::Ref<Engine::VirtualCamera> camera,
                              std::shared_ptr<const Engine::NoiseProfile> noise);

    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::CameraBrain> _mainCameraBrain;
    Engine::Ref<Engine::VirtualCamera> _activeVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> _currentlyShakingCam;
    Engine::Ref<Engine::CameraNoise> _currentShakeChannel;
};

} // namespace Orvane::CameraSystem
