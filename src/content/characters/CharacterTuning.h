#pragma once

/// What a designer tunes of the runner, the enemies and the boss, read from data/tuning/characters.json.

#include "platform/Fields.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <tuple>
#include <vector>

namespace Orvane::Content {

struct RunnerTuning {
    float rayLength = 5;
    /// How far a push throws the runner back: enough to steer round the enemy after getting up.
    float fallDistance = 10;
    Engine::Color color = Engine::Color::White;
    Engine::Color wingColor = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("rayLength", &RunnerTuning::rayLength),
                          Field("fallDistance", &RunnerTuning::fallDistance), Field("color", &RunnerTuning::color),
                          Field("wingColor", &RunnerTuning::wingColor)};
    }
};

struct EnemyTuning {
    float rayLength = 5;
    Engine::Color color = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("rayLength", &EnemyTuning::rayLength), Field("color", &EnemyTuning::color)};
    }
};

struct BossTuning {
    float rayLength = 5;
    /// The boss's size against an enemy's.
    float scale = 2;
    Engine::Color color = Engine::Color::White;
    /// The speed factor of the flight over its seconds, as points of a smooth curve.
    std::vector<Engine::Vector2> flightCurve;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("rayLength", &BossTuning::rayLength), Field("scale", &BossTuning::scale),
                          Field("color", &BossTuning::color), Field("flightCurve", &BossTuning::flightCurve)};
    }
};

struct CharacterTuning {
    RunnerTuning runner;
    EnemyTuning enemy;
    BossTuning boss;
    /// Where a character's level bar floats, above its feet, at its ordinary size.
    float barHeight = 2.6f;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("runner", &CharacterTuning::runner), Field("enemy", &CharacterTuning::enemy),
                          Field("boss", &CharacterTuning::boss), Field("barHeight", &CharacterTuning::barHeight)};
    }
};

const CharacterTuning& Characters();

} // namespace Orvane::Content
