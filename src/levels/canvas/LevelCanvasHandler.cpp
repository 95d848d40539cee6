/*
 * Ties a level's canvas to the events of the game and of the level handler. `Initialize` finds the
 * canvas parts, subscribes to the level handler and schedules the first header text; the game
 * state is followed separately, while the component is enabled. Level events lead to showing or
 * hiding the header bubble, of which the latest is remembered, and a won or failed state leads to
 * the fade-out. Fades change the group's alpha and use `SetCanvasState` to switch the canvas
 * itself.
 */
#include "levels/canvas/LevelCanvasHandler.h"

#include "interface/tutorials/HeaderTextTutorial.h"
#include "interface/tutorials/HeaderTextTutorialPosition.h"
#include "interface/tutorials/TutorialService.h"
#include "levels/game/GameService.h"
#include "levels/handlers/ILevelHandler.h"
#include "levels/handlers/IMiniGameHandler.h"
#include "levels/handlers/MiniGameBase.h"
#include "levels/level/LevelBase.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Orvane::LevelSystem {

using namespace Engine;
using GameSystem::GameService;
using GameSystem::GameState;
using TutorialSystem::TutorialService;

void LevelCanvasHandler::OnEnable()
{
    if (const Ref<GameService> game = Vyra::GetService<GameService>())
        game->OnGameStateChanged.Subscribe(*this, &LevelCanvasHandler::OnGameStateChanged);
}

void LevelCanvasHandler::OnDisable()
{
    // Asks for the service's presence first, so that disabling the canvas after the service has
    // gone does nothing.
    if (Vyra::HasService<GameService>())
        Vyra::GetService<GameService>()->OnGameStateChanged.Unsubscribe(*this);
}

// These subscriptions are made in `Initialize` and not in `OnEnable`, so they last while the
// component is disabled and end here. The handler is empty if `Initialize` never ran.
void LevelCanvasHandler::OnDestroy()
{
    if (!_levelHandler)
        return;
    _levelHandler->OnLevelStart.Unsubscribe(*this);
    _levelHandler->OnMiniGameStart.Unsubscribe(*this);
    _levelHandler->OnLevelComplete.Unsubscribe(*this);
}

void LevelCanvasHandler::Initialize(ILevelHandler& levelHandler)
{
    _levelHandler = &levelHandler;
    _canvas = GetComponent<Ui::Canvas>();
    _canvasGroup = GetComponent<Ui::CanvasGroup>();
    _headerTextTutorialPosition = GetComponentInChildren<TutorialSystem::HeaderTextTutorialPosition>();

    levelHandler.OnLevelStart.Subscribe(*this, &LevelCanvasHandler::OnLevelStart);
    levelHandler.OnMiniGameStart.Subscribe(*this, &LevelCanvasHandler::OnMiniGameStart);
    levelHandler.OnLevelComplete.Subscribe(*this, &LevelCanvasHandler::OnLevelComplete);

    // Shown while the game still waits to start, whatever the time scale; the canvas owns the call, so it goes with it.
    const std::shared_ptr<LevelBase> level = levelHandler.GetLevel();
    // Read now and copied into the delayed call, so the bubble shows the text as it stood at
    // set-up, and the level need not outlive the delay.
    const std::string headerText = level ? level->HeaderText() : std::string();
    Tweens::DelayedCall(*this, 0.1f, [this, headerText] { TryShowHeaderText(headerText); });
}

void LevelCanvasHandler::OnGameStateChanged(GameState state)
{
    if (state == GameState::Won || state == GameState::Failed)
        Disappear();
}

void LevelCanvasHandler::OnLevelStart(int /*levelNumber*/, ILevelHandler& /*levelHandler*/)
{}

void LevelCanvasHandler::OnMiniGameStart(int /*miniGameIndex*/, IMiniGameHandler& miniGameHandler)
{
    // The old bubble must be hidden first, because showing a new one replaces the only reference
    // to it. A mini-game without header text therefore ends with no bubble on show.
    TryHideHeaderText();
    const std::shared_ptr<MiniGameBase> miniGame = miniGameHandler.GetMiniGame();
    TryShowHeaderText(miniGame ? miniGame->HeaderText() : std::string());
}

void LevelCanvasHandler::OnLevelComplete(int /*levelNumber*/, ILevelHandler& /*levelHandler*/, bool /*isFail*/)
{
    TryHideHeaderText();
}

void LevelCanvasHandler::TryShowHeaderText(const std::string& headerText)
{
    // Checked before the marker, so a level without header text needs no marker and logs no
    // warning.
    if (headerText.empty())
        return;
    if (!_headerTextTutorialPosition) {
        Log::Warning("{} has no place for its header text.", Name());
        return;
    }
    const Ref<TutorialService> tutorials = Vyra::GetService<TutorialService>();
    if (!tutorials)
        return;
    const Ref<TutorialSystem::HeaderTextTutorial> bubble = tutorials->Create<TutorialSystem::HeaderTextTutorial>();
    if (!bubble)
        return;
    // Remembered so that `TryHideHeaderText` can reach it. Position and text are set before
    // `Appear`, so the bubble does not come up empty or in the wrong place.
    _headerTextTutorial = bubble;
    bubble->SetAppearPosition(_headerTextTutorialPosition->GetPosition());
    bubble->SetText(headerText);
    bubble->Appear();
}

void LevelCanvasHandler::TryHideHeaderText()
{
    // The reference is not cleared, so `HeaderTextTutorial` still returns a hidden bubble for as
    // long as it exists.
    if (_headerTextTutorial)
        _headerTextTutorial->Disappear();
}

void LevelCanvasHandler::Disappear()
{
    // Without a group there is no fade, and the canvas is not disabled either.
    if (!_canvasGroup)
        return;
    Ui::CanvasGroup& group = *_canvasGroup;
    // A fade still running on the group would write the same alpha as the new one.
    Tweens::Kill(group);
    // The canvas is switched off on completion, since it has to be drawn during the fade. Until
    // then, for 0.25 seconds, it still takes input.
    Tweens::Property(group, &Ui::CanvasGroup::Alpha, &Ui::CanvasGroup::SetAlpha, 0, 0.25f).OnComplete(*this, [this] {
        SetCanvasState(false);
    });
}

void LevelCanvasHandler::Appear()
{
    if (!_canvasGroup)
        return;
    Ui::CanvasGroup& group = *_canvasGroup;
    Tweens::Kill(group);
    // The reverse of `Disappear`: the canvas is switched on as the fade starts, or the rising
    // alpha would not be seen. Input is accepted from that moment too.
    Tweens::Property(group, &Ui::CanvasGroup::Alpha, &Ui::CanvasGroup::SetAlpha, 1, 0.25f).OnStart(*this, [this] {
        SetCanvasState(true);
    });
}

void LevelCanvasHandler::SetCanvasState(bool isEnabled)
{
    // Canvas and group are each optional, and a missing one does not stop the other from being
    // set.
    if (_canvas)
        _canvas->SetEnabled(isEnabled);
    if (_canvasGroup) {
        _canvasGroup->SetBlocksRaycasts(isEnabled);
        _canvasGroup->SetInteractable(isEnabled);
    }
}

} // namespace Orvane::LevelSystem
