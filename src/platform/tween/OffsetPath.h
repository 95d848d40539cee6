#pragma once

/// Private to the engine layer.

#include "platform/Random.h"

#include <vector>

namespace Engine {

/// The way of a shake or a punch: offsets from where the target was, starting and ending at nothing, joined by straight
/// segments.
class OffsetPath {
public:
    /// As many segments as changes of direction in that time, and at least two.
    static int SegmentsFor(int vibrato, float seconds);

    /// Makes room, so that laying the path out later takes no memory.
    explicit OffsetPath(int segments);

    /// Each offset turns back from the last by up to `randomness` degrees, along the axes that `strength` moves.
    void LayOutShake(Vector3 strength, float randomness, bool fadesOut, RandomGenerator& random);
    /// Out by `punch` and back and forth, less each time, swinging `elasticity` as far to the other side.
    void LayOutPunch(Vector3 punch, float elasticity);

    /// Where the path is at `t`, from 0 to 1.
    Vector3 At(float t) const;

private:
    std::vector<Vector3> _points; ///< Where each segment ends; the last ends at nothing.
    std::vector<float> _ends;     ///< When each segment ends, as a fraction of the whole.
};

} // namespace Engine
