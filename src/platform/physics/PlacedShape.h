#pragma once

// Private: a collider's solid in world units, and the Bullet shape for it.

#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

namespace Engine::Detail {

/// A collider's solid as its transform places it now, in world units.
struct PlacedShape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents; ///< A box's.
    float radius;        ///< A sphere's or a capsule's.
    float halfSegment;   ///< Half the length of a capsule's core, from the centre of one cap to the other's.
    int axis;            ///< A capsule's.
};

PlacedShape Place(const Collider& collider);

/// Bullet's shape for the collider as it is placed now; its pose is the placed shape's centre and rotation.
std::unique_ptr<btConvexShape> MakeSolid(const Collider& collider);

/// The room the solid takes, by which a body's colliders share its mass.
float Volume(const Collider& collider);

} // namespace Engine::Detail
