#pragma once

/// Explosion pushes on 2D bodies.

#include "framework/Orvane.h"
#include "platform/physics/RigidBody2D.h"

namespace Orvane::Rigidbody2DExtensions {

/// Away from a point, falling off linearly to nothing at `explosionRadius`.
void AddExplosionForce(RigidBody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius);
/// The same push, then an upward one of `explosionForce` × (1 - `upliftModifier` / `explosionRadius`) wherever
/// the body is.
void AddExplosionForce(RigidBody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius,
                       float upliftModifier);

} // namespace Orvane::Rigidbody2DExtensions
