#pragma once

/// Closes a popup that is open as a player would: a tap on its close button, pressed one frame and lifted the next.

#include "platform/Math.h"

namespace Playtest {

class CloseTap {
public:
    explicit CloseTap(Engine::Vector2 screen) : _screen(screen) {}

    /// After a frame: puts the finger down on an open popup's close button, or lifts it a frame later. True while it
    /// has a finger down.
    bool Act();

private:
    Engine::Vector2 _screen;
    Engine::Vector2 _at{};
    bool _isDown = false;
};

} // namespace Playtest
