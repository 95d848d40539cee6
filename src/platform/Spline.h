#pragma once

/// Tracks that objects follow: smooth curves measured along their length, followers that run on them, projectors that
/// keep level with a target, and the nodes and triggers that followers pass.

#include "platform/spline/SplineDirection.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineNode.h"
#include "platform/spline/SplinePercent.h"
#include "platform/spline/SplineProjector.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineTrack.h"
#include "platform/spline/SplineTrigger.h"
