#pragma once

/// What a level needs around it in a test: the level flow's services, and a main camera with its brain, which the
/// camera service finds by the camera's tag.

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

    /// Made in the active scene; the brain blends between cameras in `blendSeconds`.
    static LevelFlow Make(float blendSeconds)
    {
        LevelFlow flow;
        Engine::GameObject& services = Engine::Scenes::Active().CreateObject("Services");
        flow.gameService = services.AddComponent<Orvane::GameSystem::GameService>();
        flow.levelService = services.AddComponent<Orvane::LevelSystem::LevelService>();
        services.AddComponent<Orvane::CameraSystem::CameraService>();

        Engine::GameObject& camera = Engine::Scenes::Active().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Engine::Camera>();
        flow.brain = camera.AddComponent<Engine::CameraBrain>();
        flow.brain->defaultBlend = {Engine::Ease::InOutSine, blendSeconds};
        return flow;
    }
};

} // namespace Testing
