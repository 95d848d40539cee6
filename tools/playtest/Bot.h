#pragma once

/// Plays the game to win with one finger, as a player would: it drags towards the best place on the road ahead, from
/// the values on the gates and enemies, where the obstacles stand and the runner's own level, and at a fork lines up
/// for the branch that promises most. Told to lose, it drags towards the obstacles and the gates that take away.

#include "platform/math/Vector.h"

namespace Orvane {
class Player;
} // namespace Orvane

namespace Playtest {

class Bot {
public:
    enum class Goal { Win, Lose };

    explicit Bot(Engine::Vector2 screen) : _screen(screen) {}

    /// From the next frame on.
    void SetGoal(Goal goal) { _goal = goal; }
    Goal GetGoal() const { return _goal; }

    /// Looks at the frame that has run and reports the touches for the next one.
    void Act();

private:
    float ChooseOffset(Orvane::Player& player) const;
    float ChooseLosingOffset(Orvane::Player& player) const;
    void Steer(Orvane::Player& player, float target);
    void Lift();

    Engine::Vector2 _screen;
    Engine::Vector2 _finger{};
    bool _isDown = false;
    Goal _goal = Goal::Win;
};

} // namespace Playtest
