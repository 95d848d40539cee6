#pragma once

/// Takes the level's header bubble down once the game is won or failed, so that it never stands over the result's
/// menu: a game that the game manager ends directly never has its level report itself complete, which is what would
/// otherwise hide it.

#include "levels/game/GameState.h"
#include "platform/scene/Component.h"

namespace Orvane::Content {

class HeaderTextOnResult final : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStateChanged(GameSystem::GameState state);
};

} // namespace Orvane::Content
