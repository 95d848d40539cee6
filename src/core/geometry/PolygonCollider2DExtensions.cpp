/*
 * Copies a sprite's physics shapes into a collider, fixing the path count first so that every
 * index written afterwards is in range.
 */
#include "core/geometry/PolygonCollider2DExtensions.h"

namespace Orvane::PolygonCollider2DExtensions {

void UpdatePhysicsShape(PolygonCollider2D& collider, const Ui::Sprite& sprite)
{
    collider.SetPathCount(int(sprite.physicsShapes.size()));
    for (std::size_t i = 0; i < sprite.physicsShapes.size(); ++i)
        collider.SetPath(int(i), sprite.physicsShapes[i]);
}

} // namespace Orvane::PolygonCollider2DExtensions
