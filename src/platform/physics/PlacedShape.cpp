/*
 * Turns a collider's shape and its transform into a solid in world units. Place does the scaling,
 * and MakeSolid and Volume both start from it, so the Bullet shape and the mass share follow the
 * same sizes. Nothing is cached: a changed scale needs a fresh call.
 */
#include "platform/physics/PlacedShape.h"

#include "platform/math/Scalar.h"
#include "platform/physics/BulletMath.h"
#include "platform/scene/GameObject.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace Engine::Detail {

PlacedShape Place(const Collider& collider)
{
    const Transform& transform = collider.GetTransform();
    const ColliderShape& shape = collider.Shape();
    // A mirrored scale counts by its size, so -2 and 2 give the same solid.
    const Vector3 scale = glm::abs(transform.WorldScale());
    PlacedShape placed{};
    placed.center = transform.TransformPoint(shape.center);
    placed.rotation = transform.Rotation();
    placed.axis = Clamp(shape.direction, 0, 2);
    switch (shape.kind) {
    case ColliderShape::Kind::Box: placed.halfExtents = glm::abs(shape.size) * scale / 2.f; break;
    case ColliderShape::Kind::Sphere:
        placed.radius = std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z});
        break;
    case ColliderShape::Kind::Capsule: {
        const int axis = placed.axis;
        // The cross-section stays round, so the larger of the two scales across the axis wins; for
        // axis 1 those are z and x.
        const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        placed.radius = std::abs(shape.radius) * across;
        // The caps are part of the height: a height of 2 with a radius of 0.5 leaves 0.5, and a
        // height below the diameter leaves 0, which is a ball.
        placed.halfSegment = std::max(0.f, std::abs(shape.height) * scale[axis] / 2 - placed.radius);
        break;
    }
    }
    return placed;
}

std::unique_ptr<btConvexShape> MakeSolid(const Collider& collider)
{
    const PlacedShape placed = Place(collider);
    // Floor for half sizes and radii, so that a flattened or zero-scaled collider still yields a
    // shape with some extent.
    constexpr float smallest = 1e-4f;
    switch (collider.Shape().kind) {
    case ColliderShape::Kind::Box: {
        const Vector3 half = glm::max(placed.halfExtents, Vector3(smallest));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // Bullet keeps its margin inside a box; a thin box needs a thinner one.
        box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.2f));
        return box;
    }
    case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(placed.radius, smallest));
    case ColliderShape::Kind::Capsule: {
        const float radius = std::max(placed.radius, smallest);
        // Bullet takes the distance between the cap centres, not the whole height.
        const float core = 2 * placed.halfSegment;
        if (placed.axis == 0)
            return std::make_unique<btCapsuleShapeX>(radius, core);
        if (placed.axis == 2)
            return std::make_unique<btCapsuleShapeZ>(radius, core);
        return std::make_unique<btCapsuleShape>(radius, core);
    }
    }
    return nullptr;
}

// Uses the sizes without MakeSolid's floor, so a box flattened to nothing has a volume of 0.
float Volume(const Collider& collider)
{
    const PlacedShape placed = Place(collider);
    switch (collider.Shape().kind) {
    case ColliderShape::Kind::Box: return 8 * placed.halfExtents.x * placed.halfExtents.y * placed.halfExtents.z;
    case ColliderShape::Kind::Sphere: return 4.f / 3 * Pi * placed.radius * placed.radius * placed.radius;
    case ColliderShape::Kind::Capsule:
        return 4.f / 3 * Pi * placed.radius * placed.radius * placed.radius +
               2 * placed.halfSegment * Pi * placed.radius * placed.radius;
    }
    return 0;
}

} // namespace Engine::Detail
