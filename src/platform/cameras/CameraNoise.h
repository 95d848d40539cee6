#pragma once

#include "platform/cameras/NoiseProfile.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// Shakes the virtual camera on its object by a noise profile, scaled by two gains. The waves' phases are drawn from
/// the effects' generator, so a shake never changes what the game draws.
class CameraNoise final : public Component {
public:
    /// None: no shake.
    std::shared_ptr<const NoiseProfile> profile;
    float amplitudeGain = 1;
    /// Speeds the waves up or slows them down without a jump.
    float frequencyGain = 1;

    /// Moves the waves on. The camera's part.
    void Advance(float seconds);

    /// The shake of this moment, gains applied: position in the camera's own axes, and rotation in degrees.
    Vector3 PositionOffset() const { return Sum(profile ? &profile->position : nullptr, 0); }
    Vector3 RotationOffset() const { return Sum(profile ? &profile->rotation : nullptr, PositionWaves()); }

private:
    std::size_t PositionWaves() const { return profile ? profile->position.size() : 0; }
    Vector3 Sum(const std::vector<NoiseWave>* waves, std::size_t firstPhase) const;

    double _time = 0;
    std::vector<Vector3> _phases; ///< Radians, for the position waves and then the rotation waves.
};

} // namespace Engine
