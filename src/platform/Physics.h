#pragma once

/// Rigid bodies, colliders, triggers, joints and rays. Fixed steps of 0.02 s move the bodies; after each, every
/// component on a trigger pair's objects hears `OnTriggerEnter` and `OnTriggerExit`.

#include "platform/math/Ray.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/LimitedJoint.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

#include <limits>
#include <optional>

namespace Engine::Physics {

inline constexpr Vector3 Gravity{0, -9.81f, 0};

/// The first solid collider on the ray's way within `maxDistance`, on a layer of `mask`. Triggers are passed
/// through, and so is any collider that the ray starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask mask = AllLayers);

inline std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         LayerMask mask = AllLayers)
{
    return Raycast(Ray(origin, direction), maxDistance, mask);
}

/// The collision matrix: whether colliders on the two layers meet, as solids or as triggers. All layers meet at
/// first, and a restart of the engine sets the matrix back.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);

} // namespace Engine::Physics
