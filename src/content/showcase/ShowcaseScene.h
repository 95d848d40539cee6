#pragma once

namespace Orvane::Content {

/// A small lit scene of vertex-coloured shapes on a floor, with a camera, a sun, sparks and a title in the world: what
/// the renderer shows.
void RegisterShowcaseScene();

} // namespace Orvane::Content
