#pragma once

/// How a runner moves: its speeds, its easing of speed changes and the limits of its sideways offset and turn. Each
/// character works on its own copy.

#include "platform/Assets.h"
#include "platform/Fields.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"

#include <tuple>

namespace Orvane {

class CharacterSettings final : public Engine::Cloneable<CharacterSettings> {
public:
    float HorizontalSpeed() const { return horizontalSpeed; }
    float VerticalSpeed() const { return verticalSpeed; }
    float AccelerationTime() const { return accelerationTime; }
    Engine::Ease AccelerationEase() const { return accelerationEase; }
    Engine::Vector2 LimitedMotionPositionX() const { return limitedMotionPositionX; }
    void SetLimitedMotionPositionX(Engine::Vector2 limits) { limitedMotionPositionX = limits; }
    Engine::Vector2 LimitedMotionRotationY() const { return limitedMotionRotationY; }
    bool RotateActive() const { return rotateActive; }

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("horizontalSpeed", &CharacterSettings::horizontalSpeed),
            Field("verticalSpeed", &CharacterSettings::verticalSpeed),
            Field("accelerationTime", &CharacterSettings::accelerationTime),
            Field("accelerationEase", &CharacterSettings::accelerationEase),
            Field("limitedMotionPositionX", &CharacterSettings::limitedMotionPositionX),
            Field("limitedMotionRotationY", &CharacterSettings::limitedMotionRotationY),
            Field("rotateActive", &CharacterSettings::rotateActive),
        };
    }

    /// Sideways offset gained per full screen width of finger movement.
    float horizontalSpeed = 0;
    /// Forward speed while running, in track units a second.
    float verticalSpeed = 0;
    float accelerationTime = 0;
    Engine::Ease accelerationEase = Engine::Ease::Linear;
    Engine::Vector2 limitedMotionPositionX{0, 0}; ///< Min, max.
    Engine::Vector2 limitedMotionRotationY{0, 0}; ///< Min, max, in degrees.
    bool rotateActive = false;
};

} // namespace Orvane
