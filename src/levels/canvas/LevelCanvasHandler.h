#pragma once

/// The screen canvas of a level: it shows the level's header text as a bubble shortly after the level is set up,
/// replaces it with a mini-game's header as that mini-game starts, removes it when the level completes, and fades out
/// when the game is won or failed.

#include "levels/game/GameState.h"
#include "platform/scene/Component.h"

#include <string>

namespace Engine::Ui {
class Canvas;
class CanvasGroup;
} // namespace Engine::Ui

namespace Orvane::TutorialSystem {
class HeaderTextTutorial;
class HeaderTextTutorialPosition;
} // namespace Orvane::TutorialSystem

namespace Orvane::LevelSystem {

class ILevelHandler;
class IMiniGameHandler;

class LevelCanvasHandler : public Engine::Component {
public:
    /// Called by the level handler as it sets up.
    void Initialize(ILevelHandler& levelHandler);

    /// Fade the canvas in or out; a fade replaces the one that runs.
    void Appear();
    void Disappear();
    /// Drawing, pointer hits and interaction, all together.
    void SetCanvasState(bool isEnabled);

    /// The last bubble made, or none.
    const Engine::Ref<TutorialSystem::HeaderTextTutorial>& HeaderTextTutorial() const { return _headerTextTutorial; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// A new bubble at the marker, unless the text is empty.
    virtual void TryShowHeaderText(const std::string& headerText);
    virtual void TryHideHeaderText();

private:
    void OnGameStateChanged(GameSystem::GameState state);
    void OnLevelStart(int levelNumber, ILevelHandler& levelHandler);
    void OnMiniGameStart(int miniGameIndex, IMiniGameHandler& miniGameHandler);
    void OnLevelComplete(int levelNumber, ILevelHandler& levelHandler, bool isFail);

    Engine::Ref<Engine::Ui::Canvas> _canvas;
    Engine::Ref<Engine::Ui::CanvasGroup> _canvasGroup;
    Engine::Ref<ILevelHandler> _levelHandler;
    Engine::Ref<TutorialSystem::HeaderTextTutorial> _headerTextTutorial;
    Engine::Ref<TutorialSystem::HeaderTextTutorialPosition> _headerTextTutorialPosition;
};

} // namespace Orvane::LevelSystem
