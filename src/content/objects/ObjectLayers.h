#pragma once

/// The layers of the track objects' colliders.

#include "gameplay/Layers.h"

namespace Orvane::Content::ObjectLayers {

inline constexpr int TrackObjects = Layers::TrackObjects;
inline constexpr int Debris = Layers::Debris;

} // namespace Orvane::Content::ObjectLayers
