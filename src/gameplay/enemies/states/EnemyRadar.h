#pragma once

/// Knows an enemy, its level's game manager and the player. Nothing reads it yet.

#include "platform/scene/Component.h"

namespace Orvane {

class CharacterBase;
class EnemyBase;
class GameManager;

class EnemyRadar final : public Engine::Component {
public:
    Engine::Ref<GameManager> gameManager;
    Engine::Ref<CharacterBase> player;
    Engine::Ref<EnemyBase> enemy;

    void Init(GameManager& manager, EnemyBase& enemyBase);
};

} // namespace Orvane
