/*
 * Turns a noise profile into a shake by summing sine waves over a running time. Advance moves that
 * time and draws the phases still lacking; Sum only reads both, so position and rotation offsets
 * taken between two advances belong to the same moment.
 */
#include "platform/cameras/CameraNoise.h"

#include "platform/Random.h"
#include "platform/math/Scalar.h"

#include <cmath>

namespace Engine {

void CameraNoise::Advance(float seconds)
{
    // The gain scales the step, not the elapsed total, so changing it leaves the current angle
    // alone.
    _time += double(seconds) * frequencyGain;
    const std::size_t waves = profile ? profile->position.size() + profile->rotation.size() : 0;
    while (_phases.size() < waves) {
        RandomGenerator& random = EffectRandom();
        const float x = random.Range(0.f, 2 * Pi);
        const float y = random.Range(0.f, 2 * Pi);
        const float z = random.Range(0.f, 2 * Pi);
        _phases.emplace_back(x, y, z);
    }
}

Vector3 CameraNoise::Sum(const std::vector<NoiseWave>* waves, std::size_t firstPhase) const
{
    Vector3 sum{};
    if (!waves)
        return sum;
    // A wave added since the last Advance has no phase yet and is left out.
    for (std::size_t i = 0; i < waves->size() && firstPhase + i < _phases.size(); ++i) {
        const NoiseWave& wave = (*waves)[i];
        const Vector3 phase = _phases[firstPhase + i];
        for (int axis = 0; axis < 3; ++axis) {
            const double angle = 2 * double(Pi) * double(wave.frequency[axis]) * _time + double(phase[axis]);
            sum[axis] += wave.amplitude[axis] * float(std::sin(angle));
        }
    }
    return sum * amplitudeGain;
}

} // namespace Engine
