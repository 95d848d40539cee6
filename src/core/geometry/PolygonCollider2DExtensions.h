#pragma once

/// Outlines of 2D colliders from sprites.

#include "framework/Orvane.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Sprite.h"

namespace Orvane::PolygonCollider2DExtensions {

/// The collider's paths become the sprite's physics shapes.
void UpdatePhysicsShape(PolygonCollider2D& collider, const Ui::Sprite& sprite);

} // namespace Orvane::PolygonCollider2DExtensions
