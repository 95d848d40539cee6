/*
 * Picks a branch by searching the offset ranges from last to first, so later entries win where
 * ranges overlap.
 */
#include "gameplay/track/JunctionSwitch.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Spline.h"

#include <algorithm>

namespace Orvane {

using namespace Engine;

Ref<SplineTrack> JunctionSwitch::GetSelectedSplineComputer(float motionOffsetX) const
{
    if (bridgeRangeValues.empty()) {
        Log::Error("The junction {} has no branches", Name());
        return {};
    }
    // With ranges -2 to 0 and 0 to 2, an offset of 0 takes the second; 5 fits neither and falls
    // back to the first.
    const auto taken = std::find_if(bridgeRangeValues.rbegin(), bridgeRangeValues.rend(), [&](const auto& range) {
        return range.offsetRange.x <= motionOffsetX && motionOffsetX <= range.offsetRange.y;
    });
    return taken != bridgeRangeValues.rend() ? taken->splineComputer : bridgeRangeValues.front().splineComputer;
}

} // namespace Orvane
