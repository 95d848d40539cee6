#pragma once

/// What the game scene gives a level around it, for tests that build one: the level flow's services and a main camera
/// with its brain.

#include "levels/cameras/CameraService.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "platform/Cameras.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"

namespace Testing {

struct LevelFlow {
    Engine::Ref<Orvane::GameSystem::GameService> gameService;
    Engine::Ref<Orvane::LevelSystem::LevelService> levelService;
    Engine::Ref<Engine::CameraBrain> brain;

    /// Adds them to the active scene, the brain blending between cameras in `blendSeconds`.
    void AddLevelFlow(float blendSeconds)
    {
        Engine::GameObject& services = Engine::Scenes::Active().CreateObject("Services");
        gameService = services.AddComponent<Orvane::GameSystem::GameService>();
        levelService = services.AddComponent<Orvane::LevelSystem::LevelService>();
        services.AddComponent<Orvane::CameraSystem::CameraService>();

        Engine::GameObject& camera = Engine::Scenes::Active().CreateObject("Main Camera");
        // The camera service finds the brain on the camera tagged so.
        camera.SetTag("MainCamera");
        camera.AddComponent<Engine::Camera>();
        brain = camera.AddComponent<Engine::CameraBrain>();
        brain->defaultBlend = {Engine::Ease::InOutSine, blendSeconds};
    }
};

} // namespace Testing
