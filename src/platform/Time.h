#pragma once

/// The frame clock. It moves only between frames, by what the host reports, so a run can be repeated exactly.

#include <cstdint>

namespace Engine::Time {

inline constexpr float FixedDelta = 0.02f;

/// Game time never jumps further in one frame, so a hitch cannot carry anything through a trigger.
inline constexpr float MaxDelta = 0.1f;

/// Game seconds since the last frame; inside a fixed step, `FixedDelta`.
float Delta();
float UnscaledDelta();

/// Seconds since the start.
double Now();
double UnscaledNow();

/// Seconds since 1970 in UTC: the time of the start plus `UnscaledNow`.
double UnixNow();

/// 0 until the first frame.
std::int64_t FrameCount();

float Scale();
/// A scale that is negative or not finite is refused with a warning.
void SetScale(float scale);

} // namespace Engine::Time
