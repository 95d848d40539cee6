#include "gameplay/track/JunctionSwitch.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Spline.h"

namespace Orvane {

using namespace Engine;

Ref<SplineTrack> JunctionSwitch::GetSelectedSplineComputer(float motionOffsetX) const
{
    if (bridgeRangeValues.empty()) {
        Log::Error("The junction {} has no branches", Name());
        return {};
    }
    for (auto range = bridgeRangeValues.rbegin(); range != bridgeRangeValues.rend(); ++range) {
        if (range->offsetRange.x <= motionOffsetX && motionOffsetX <= range->offsetRange.y)
            return range->splineComputer;
    }
    return bridgeRangeValues.front().splineComputer;
}

} // namespace Orvane
