#pragma once

namespace Engine {

/// The steps of a frame in which components and engine systems do their work, in the order they run.
enum class Phase {
    FixedUpdate, ///< This and the next run once per fixed step: maybe several times in a frame, maybe not at all.
    Physics,
    Input,
    Update,
    Tweens,
    Followers,
    Animation,
    LateUpdate,
    Projectors,
    Constraints,
    CameraBrain,
    Particles,
    Layout,
    Output, ///< Drawing and sound.
};

inline constexpr int PhaseCount = int(Phase::Output) + 1;

} // namespace Engine
