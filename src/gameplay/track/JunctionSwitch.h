#pragma once

/// Sits on a junction's node and says which branch a runner takes, by its sideways offset.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {
class SplineTrack;
}

namespace Orvane {

/// A branch and the offsets, both ends included, that choose it.
struct BridgeRangeValue {
    Engine::Vector2 offsetRange{0, 0};
    Engine::Ref<Engine::SplineTrack> splineComputer;
};

class JunctionSwitch final : public Engine::Component {
public:
    /// The last branch whose range holds the offset, or else the first; none, with an error, when there are none.
    Engine::Ref<Engine::SplineTrack> GetSelectedSplineComputer(float motionOffsetX) const;

    std::vector<BridgeRangeValue> bridgeRangeValues;
};

} // namespace Orvane
