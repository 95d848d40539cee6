#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Vector.h"

#include <vector>

namespace Engine {

/// One sine wave on each of three axes.
struct NoiseWave {
    Vector3 frequency{}; ///< Cycles a second.
    Vector3 amplitude{};
};

/// The make-up of a camera's shake: waves of position, in the camera's own axes, and of rotation, in degrees of pitch,
/// yaw and roll. Every wave swings evenly about nothing, so a shake leaves the camera where it was on average.
class NoiseProfile final : public Cloneable<NoiseProfile> {
public:
    std::vector<NoiseWave> position;
    std::vector<NoiseWave> rotation;
};

} // namespace Engine
