#pragma once

/// What a designer tunes of the runner, the enemies and the boss, read from data/tuning/characters.json.

#include "platform/Fields.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <tuple>
#include <vector>

namespace Orvane::Content {

/// The runner's colours at one upgrade stage, by the stage's index.
struct RunnerStageLook {
    Engine::Color body = Engine::Color::White;
    Engine::Color belly = Engine::Color::White;
    Engine::Color wing = Engine::Color::White;
    /// The band, the cape or the halo of the stage.
    Engine::Color trim = Engine::Color::White;
    /// The wings' reach when open, at size 1.
    float wingSpan = 0.5f;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("body", &RunnerStageLook::body), Field("belly", &RunnerStageLook::belly),
                          Field("wing", &RunnerStageLook::wing), Field("trim", &RunnerStageLook::trim),
                          Field("wingSpan", &RunnerStageLook::wingSpan)};
    }
};

struct RunnerTuning {
    float rayLength = 5;
    /// How far a push throws the runner back: enough to steer round the enemy after getting up.
    float fallDistance = 10;
    /// The mass of a limb of average weight, which sets how far a death throws the body.
    float limbMass = 5;
    std::vector<RunnerStageLook> stages;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("rayLength", &RunnerTuning::rayLength),
                          Field("fallDistance", &RunnerTuning::fallDistance),
                          Field("limbMass", &RunnerTuning::limbMass), Field("stages", &RunnerTuning::stages)};
    }
};

/// How an enemy looks from its value up: the last look whose `from` the value reaches is its own.
struct EnemyStep {
    int from = 0;
    /// The body's size against an ordinary enemy's: a weak one is small and slight.
    float build = 1;
    float horns = 1;
    Engine::Color body = Engine::Color::White;
    Engine::Color belly = Engine::Color::White;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("from", &EnemyStep::from), Field("build", &EnemyStep::build),
                          Field("horns", &EnemyStep::horns), Field("body", &EnemyStep::body),
                          Field("belly", &EnemyStep::belly)};
    }
};

struct EnemyTuning {
    float rayLength = 5;
    /// As the runner's; the boss's limbs weigh as much times more as it is larger.
    float limbMass = 10;
    std::vector<EnemyStep> looks;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("rayLength", &EnemyTuning::rayLength), Field("limbMass", &EnemyTuning::limbMass),
                          Field("looks", &EnemyTuning::looks)};
    }

    /// The look of an enemy of that value.
    EnemyStep LookOf(int health) const;
};

struct BossTuning {
    float rayLength = 5;
    /// The boss's size against an enemy's.
    float scale = 2;
    Engine::Color color = Engine::Color::White;
    Engine::Color belly = Engine::Color::White;
    Engine::Color crown = Engine::Color::White;
    /// The speed factor of the flight over its seconds, as points of a smooth curve.
    std::vector<Engine::Vector2> flightCurve;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{Field("rayLength", &BossTuning::rayLength), Field("scale", &BossTuning::scale),
                          Field("color", &BossTuning::color),         Field("belly", &BossTuning::belly),
                          Field("crown", &BossTuning::crown),         Field("flightCurve", &BossTuning::flightCurve)};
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
