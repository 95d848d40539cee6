#pragma once

/// Pushes on 2D bodies and outlines of 2D colliders: the 2D physics helpers.

#include "framework/Orvane.h"
#include "platform/Physics2D.h"
#include "platform/ui/Sprite.h"

namespace Orvane::Rigidbody2DExtensions {

/// Away from a point, falling off linearly to nothing at `explosionRadius`.
void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius);
/// The same push, then an upward one of `explosionForce` × (1 - `upliftModifier` / `explosionRadius`) wherever
/// the body is.
void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius,
                       float upliftModifier);

} // namespace Orvane::Rigidbody2DExtensions

namespace Orvane::PolygonCollider2DExtensions {

/// The collider's paths become the sprite's physics shapes.
void UpdatePhysicsShape(PolygonCollider2D& collider, const Ui::Sprite& sprite);

} // namespace Orvane::PolygonCollider2DExtensions
