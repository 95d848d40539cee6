#pragma once

/// Private to the engine layer.

#include "platform/object/Object.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Moves every enabled audio source on in the frame's output step and, where a host has provided an output, mixes
/// the frame's sound for it first, held under full scale by a limiter. The frame's length in the mix's frames comes
/// from the unscaled clock alone, so play state is the same with a device and without one.
class AudioSystem final : public Object {
public:
    AudioSystem();

    static AudioSystem& Get();

private:
    void Step();
    /// Turns the mix down where it would pass the limiter's ceiling.
    void Limit();

    std::int64_t _mixedFrames; ///< Since the start of the engine's clock.
    std::vector<float> _mix;
    float _limiterGain = 1; ///< What the limiter multiplies the mix by now.
};

} // namespace Engine
