/*
 * Finds the tagged cameras on demand and keeps them, stacks overlays on the main camera, switches
 * the live virtual camera and drives noise on virtual cameras. The lookups build on each other:
 * the brain comes from the main camera, and the brain's live camera is what a shake falls back to.
 * `Punch` runs as a routine that holds its own camera and noise, whereas `StartShake`,
 * `SetShakeSettings` and `StopShake` work on one shared pair of camera and channel. That pair is
 * set by `StartShake` and cleared by `StopShake`.
 */
#include "levels/cameras/CameraService.h"

#include "platform/Cameras.h"
#include "platform/Render.h"
#include "platform/Time.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane::CameraSystem {

namespace {

constexpr const char* NothingShakes = "There is no active shaking cam";

// The search stops when the callback returns true. With `last` false that is at the first tagged
// object that has a camera; with `last` true it never is, so later matches overwrite earlier ones.
// For tagged cameras A and then B, the result is A or B respectively. A tagged object without a
// camera is passed over.
Engine::Ref<Engine::Camera> CameraTagged(std::string_view tag, bool last)
{
    Engine::Ref<Engine::Camera> found;
    for (const Engine::Scene* scene : Engine::Scenes::Loaded()) {
        const bool isDone = scene->Search([&](const Engine::GameObject& object) {
            if (object.Tag() != tag)
                return false;
            if (const auto camera = object.GetComponent<Engine::Camera>())
                found = camera;
            return !last && found;
        });
        if (isDone)
            break;
    }
    return found;
}

} // namespace

Engine::Ref<Engine::Camera> CameraService::UICamera()
{
    if (!_uiCamera)
        _uiCamera = CameraTagged("UICamera", false);
    return _uiCamera;
}

Engine::Ref<Engine::Camera> CameraService::MainCamera()
{
    if (!_mainCamera)
        _mainCamera = CameraTagged("MainCamera", true);
    return _mainCamera;
}

Engine::Ref<Engine::CameraBrain> CameraService::MainCameraBrain()
{
    // An empty result is not remembered as final: without a main camera or a brain on it, the next
    // call looks again.
    if (!_mainCameraBrain) {
        if (const auto main = MainCamera())
            _mainCameraBrain = main->GetComponent<Engine::CameraBrain>();
    }
    return _mainCameraBrain;
}

void CameraService::Initialize()
{
    BaseService::Initialize();
    if (setUICameraAsOverlay)
        SetOverlayCamera(UICamera(), false);
}

void CameraService::SetOverlayCamera(Engine::Ref<Engine::Camera> camera, bool clearOverlayCameras)
{
    if (!camera)
        camera = UICamera();
    const auto main = MainCamera();
    if (!main)
        return;
    // Clearing comes before the search below, so a camera that was already stacked is added back.
    // The stack is cleared even when there is no camera to add.
    if (clearOverlayCameras)
        main->stack.clear();
    if (camera && std::ranges::find(main->stack, camera) == main->stack.end())
        main->stack.push_back(camera);
}

void CameraService::SetActiveCamera(Engine::Ref<Engine::VirtualCamera> target)
{
    if (!target)
        return;
    // Disabling comes first so that choosing the camera that is already live leaves it enabled; in
    // the other order it would end up disabled.
    if (_activeVirtualCamera)
        _activeVirtualCamera->SetEnabled(false);
    target->SetEnabled(true);
    _activeVirtualCamera = target;
}

void CameraService::CloseActiveCamera()
{
    // The reference is kept, so `ActiveVirtualCamera` still returns the camera after it has been
    // disabled.
    if (_activeVirtualCamera)
        _activeVirtualCamera->SetEnabled(false);
}

Engine::Ref<Engine::VirtualCamera> CameraService::ShakenCamera(Engine::Ref<Engine::VirtualCamera> camera)
{
    if (!camera) {
        if (const auto brain = MainCameraBrain())
            camera = brain->ActiveVirtualCamera();
    }
    if (!camera)
        Engine::Log::Info("There is no camera to shake");
    return camera;
}

void CameraService::Punch(float duration, Engine::Ref<Engine::VirtualCamera> camera,
                          std::shared_ptr<const Engine::NoiseProfile> noise)
{
    camera = ShakenCamera(camera);
    if (!camera)
        return;
    StartRoutine(PunchRoutine(duration, camera, noise ? std::move(noise) : noiseSettings));
}

// The parameters are taken by value, so the routine's own references last across its waits.
Engine::Task CameraService::PunchRoutine(float duration, Engine::Ref<Engine::VirtualCamera> camera,
                                         std::shared_ptr<const Engine::NoiseProfile> noise)
{
    const Engine::Ref<Engine::CameraNoise> channel = &camera->GetGameObject().GetOrAddComponent<Engine::CameraNoise>();
    channel->profile = noise;
    // The channel is checked again after each wait, as it may be destroyed meanwhile. A duration
    // of zero or less skips the loop, and with it the division.
    for (float timer = 0; timer < duration && channel;) {
        timer += Engine::Time::Delta();
        // Falls linearly and is held at 0 when the last frame overshoots: with a duration of 2,
        // the gain is 0.75 after 0.5 seconds and 0 at 2.1.
        const float gain = std::max(0.f, 1 - timer / duration);
        channel->amplitudeGain = gain;
        channel->frequencyGain = gain;
        co_await Engine::NextFrame();
    }
    if (channel) {
        channel->profile = nullptr;
        channel->amplitudeGain = 1;
        channel->frequencyGain = 1;
    }
}

void CameraService::StartShake(Engine::Ref<Engine::VirtualCamera> camera,
                               std::shared_ptr<const Engine::NoiseProfile> noise)
{
    // Done before the new camera is looked up, so the old shake ends even if there is nothing new
    // to shake.
    if (_currentlyShakingCam)
        StopShake();
    camera = ShakenCamera(camera);
    if (!camera)
        return;
    _currentlyShakingCam = camera;
    _currentShakeChannel = &camera->GetGameObject().GetOrAddComponent<Engine::CameraNoise>();
    _currentShakeChannel->profile = noise ? std::move(noise) : noiseSettings;
    // `StopShake` leaves the gains as they were, so values from an earlier `SetShakeSettings` must
    // be reset here.
    _currentShakeChannel->amplitudeGain = 1;
    _currentShakeChannel->frequencyGain = 1;
}

void CameraService::StopShake()
{
    if (!_currentlyShakingCam) {
        Engine::Log::Info(NothingShakes);
        return;
    }
    // The channel can vanish separately from the camera, so it is checked by itself, and both
    // references are cleared either way.
    if (_currentShakeChannel)
        _currentShakeChannel->profile = nullptr;
    _currentlyShakingCam = nullptr;
    _currentShakeChannel = nullptr;
}

void CameraService::SetShakeSettings(std::optional<float> amplitudeGain, std::optional<float> frequencyGain)
{
    if (!_currentlyShakingCam || !_currentShakeChannel)
        throw std::logic_error(NothingShakes);
    if (amplitudeGain)
        _currentShakeChannel->amplitudeGain = *amplitudeGain;
    if (frequencyGain)
        _currentShakeChannel->frequencyGain = *frequencyGain;
}

} // namespace Orvane::CameraSystem
