/*
 * Turns an explosion into forces on a 2D body. The distance is taken in 3D, so a difference in z
 * weakens the push although the force itself has only x and y.
 */
#include "core/geometry/Rigidbody2DExtensions.h"

#include <cmath>

namespace Orvane::Rigidbody2DExtensions {

void AddExplosionForce(RigidBody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius)
{
    const Vector3 away = body.GetTransform().Position() - explosionPosition;
    // At distance 4 with radius 10 this is 0.6. A radius of 0 gives minus infinity or
    // not-a-number, and the negated test below catches both.
    const float wearOff = 1 - Length(away) / explosionRadius;
    // Outside the radius, or with no radius to fall off over, there is no push.
    if (!(wearOff > 0))
        return;
    body.AddForce(Vector2(Normalized(away)) * explosionForce * wearOff);
}

void AddExplosionForce(RigidBody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius,
                       float upliftModifier)
{
    // An early return in there ends only the radial push; the uplift still follows. Force 100,
    // modifier 2 and radius 10 give 100 * 0.8 = 80.
    AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius);
    const float uplift = explosionForce * (1 - upliftModifier / explosionRadius);
    if (std::isfinite(uplift))
        body.AddForce(Vector2(0, uplift));
}

} // namespace Orvane::Rigidbody2DExtensions
