#pragma once

/// The world box that an object's renderers fill, and fitting an object into a box: the bounds half of the object
/// helpers.

#include "framework/Orvane.h"

namespace Orvane::GameObjectExtensions {

/// Around every renderer on the object and its active descendants, enabled or not; empty at the origin for none.
Bounds GetBounds(const GameObject& object);
/// The same over the enabled renderers only.
Bounds GetVisibleBounds(const GameObject& object);
/// Scales the object so that its visible bounds fit inside the target's size. An axis with nothing visible along it
/// sets no limit; an object with nothing visible stays as it is.
void ScaleToBounds(GameObject& object, const Bounds& targetBounds);

/// Whether the object belongs to no scene of the build.
bool IsPrefab(const GameObject& object);

} // namespace Orvane::GameObjectExtensions
