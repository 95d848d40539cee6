#pragma once

namespace Orvane::Content {

/// A small lit scene of vertex-coloured shapes on a floor, with a camera, a sun, sparks and a title in the world: what
/// the game opens on until its own scenes are in.
void RegisterShowcaseScene();

} // namespace Orvane::Content
