/*
 * Takes one mini-game through its start and its completion, each guarded by a flag that nothing
 * here resets, so a repeated call does nothing. The order of steps differs between the two: at the
 * start the event goes out before the subclass hook, at completion after it. In both, the camera
 * and the component are switched last.
 */
#include "levels/handlers/MiniGameHandlerCore.h"

#include "core/extensions/StringExtensions.h"
#include "core/utilities/FlatUIColors.h"
#include "levels/handlers/MiniGameBase.h"
#include "platform/Cameras.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"

#include <typeinfo>

namespace Orvane::LevelSystem {

void MiniGameHandlerCore::Initialize(ILevelHandler& levelHandler, std::shared_ptr<MiniGameBase> miniGame)
{
    _levelHandler = &levelHandler;
    // Checked before the asset is stored, because the typed accessor of the template base casts
    // without a check. A null mini-game passes and is stored as null.
    if (miniGame && !IsOfMiniGameKind(*miniGame))
        throw std::bad_cast();
    _miniGame = std::move(miniGame);
    Init();
}

void MiniGameHandlerCore::StartMiniGame()
{
    if (_isStarted)
        return;
    // Set before the event, so a listener that calls back in here returns at once.
    _isStarted = true;
    OnMiniGameStart.Raise(*this);
    MiniGameStarted();
    SetCameraState(true);
    SetPlayingState(true);
}

void MiniGameHandlerCore::CompleteMiniGame(bool isFail)
{
    if (_isComplete)
        return;
    _isComplete = true;
    MiniGameCompleted(isFail);
    // What the completion sets off, up to the game's result, comes before this mini-game switches off.
    OnMiniGameComplete.Raise(*this, isFail);
    SetCameraState(false);
    SetPlayingState(false);
}

void MiniGameHandlerCore::SetActiveState(bool isActive)
{
    GetGameObject().SetActive(isActive);
}

void MiniGameHandlerCore::SetPlayingState(bool isPlaying)
{
    // The component's enabled flag is the playing state itself: IsPlaying reads it back.
    SetEnabled(isPlaying);
}

bool MiniGameHandlerCore::IsActive() const
{
    return GetGameObject().IsActiveSelf();
}

void MiniGameHandlerCore::SetCameraState(bool isEnabled)
{
    if (virtualCamera)
        virtualCamera->SetEnabled(isEnabled);
}

void MiniGameHandlerCore::LogHook(std::string_view hook, std::optional<bool> isFail) const
{
    std::string line = fmt::format("{} {}: {}", Engine::FullTypeName(typeid(*this)), hook, miniGameID);
    if (isFail)
        line += fmt::format(" - isFail: {}", *isFail ? "True" : "False");
    Engine::Log::Info(StringExtensions::ToColor(line, Utilities::FlatUIColors::PeterRiver));
}

} // namespace Orvane::LevelSystem
