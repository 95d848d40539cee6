#pragma once

/// A state of an enemy's own machine: what it does on entry, every frame and on leaving. States are assets, and each
/// enemy runs its own copies. Enemies in the game act by their fight rules alone and never enter one.

#include "platform/Assets.h"
#include "platform/object/Ref.h"

#include <memory>

namespace Orvane {

class CharacterBase;
class EnemyBase;
class EnemySettings;
class GameManager;

class EnemyStateBase : public Engine::Asset {
public:
    /// Binds the state to the enemy that enters it, and to the player the enemy fights.
    void SetCharacter(EnemyBase& enemy);

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void StateUpdate() = 0;

    Engine::Ref<EnemyBase> enemyBase;
    Engine::Ref<CharacterBase> player;
    Engine::Ref<GameManager> gameManager;
    std::shared_ptr<EnemySettings> enemySettings;
};

} // namespace Orvane
