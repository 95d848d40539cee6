#pragma once

/// Taps the fail menu's retry button once the menu is up, as a player would, so that the next game can begin.

#include "platform/math/Vector.h"

namespace Playtest {

class RetryTap {
public:
    explicit RetryTap(Engine::Vector2 screen) : _screen(screen) {}

    /// After a frame: puts the finger down on the button, or lifts it a frame later. True while it has a finger down.
    bool Act();

private:
    Engine::Vector2 ButtonMiddle() const;

    Engine::Vector2 _screen;
    Engine::Vector2 _at{};
    bool _isDown = false;
};

} // namespace Playtest
