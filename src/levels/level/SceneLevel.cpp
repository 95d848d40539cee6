/*
 * Passes loading and unloading on to the scene service with one fixed layer, so that a new level
 * takes the place of the last. Without the service both do nothing.
 */
#include "levels/level/SceneLevel.h"

#include "levels/scenes/SceneService.h"

namespace Orvane::LevelSystem {

namespace {

constexpr int LevelLayer = 1;

} // namespace

void SceneLevel::LoadLevel()
{
    if (const auto service = Vyra::GetService<SceneSystem::SceneService>())
        service->LoadScene(scene.ScenePath(), LevelLayer, true);
}

void SceneLevel::UnloadLevel()
{
    if (const auto service = Vyra::GetService<SceneSystem::SceneService>())
        service->UnloadLayers(LevelLayer);
}

} // namespace Orvane::LevelSystem
