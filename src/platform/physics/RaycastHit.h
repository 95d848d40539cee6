#pragma once

#include "platform/math/Vector.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace Engine {

/// What a ray met first.
struct RaycastHit {
    Ref<Collider> collider;
    /// The body the collider moves with; none for a static collider.
    Ref<RigidBody> rigidBody;
    /// The body's object, or the collider's own when it is static: where a hit looks for the one it struck.
    Ref<GameObject> gameObject;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
};

} // namespace Engine
