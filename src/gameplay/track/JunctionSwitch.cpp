#include "gameplay/track/JunctionSwitch.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Spline.h"

#include <ranges>

namespace Orvane {

using namespace Engine;

Ref<SplineTrack> JunctionSwitch::GetSelectedSplineComputer(float motionOffsetX) const
{
    if (bridgeRangeValues.empty()) {
        Log::Error("The junction {} has no branches", Name());
        return {};
    }
    for (const auto& range : std::views::reverse(bridgeRangeValues)) {
        if (range.offsetRange.x <= motionOffsetX && motionOffsetX <= range.offsetRange.y)
            return range.splineComputer;
    }
    return bridgeRangeValues.front().splineComputer;
}

} // namespace Orvane
