/*
 * Implements the win step, the level counter and the camera switch that gameplay calls, with the
 * counter kept in the save service.
 */
#include "gameplay/Collaborators.h"

#include "core/save/SaveService.h"
#include "platform/Cameras.h"

namespace Orvane {

using namespace Engine;

namespace GameSystem {

void GameService::WinGame()
{
    // The counter moves first, so listeners to the Won state already read the next level.
    if (const Ref<LevelSystem::LevelService> levels = Vyra::GetService<LevelSystem::LevelService>())
        levels->SetCurrentLevelNumber(levels->CurrentLevelNumber() + 1);
    SetCurrentGameState(GameState::Won);
}

} // namespace GameSystem

namespace LevelSystem {

int LevelService::CurrentLevelNumber() const
{
    return SaveSystem::SaveService::Get<int>(SaveKeyPrefix() + ".CurrentLevelNumber", 0);
}

void LevelService::SetCurrentLevelNumber(int number)
{
    SaveSystem::SaveService::Set<int>(SaveKeyPrefix() + ".CurrentLevelNumber", number);
}

} // namespace LevelSystem

namespace CameraSystem {

Ref<CameraBrain> CameraService::MainCameraBrain()
{
    // A failed lookup is not remembered, so the next call searches again.
    if (!_brain) {
        if (const Ref<GameObject> camera = FindWithTag("MainCamera"))
            _brain = camera->GetComponent<CameraBrain>();
    }
    return _brain;
}

void CameraService::SetActiveCamera(Ref<VirtualCamera> target)
{
    if (!target)
        return;
    // The old camera goes off before the new one comes on; a null target has already returned,
    // leaving the current one live.
    if (_active)
        _active->SetEnabled(false);
    target->SetEnabled(true);
    _active = target;
}

} // namespace CameraSystem

} // namespace Orvane
