/*
 * Free functions that pass ray and layer queries on to the one global physics world, which must
 * exist when they are called.
 */
#include "platform/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask)
{
    return Global<PhysicsWorld>().Raycast(ray, maxDistance, mask);
}

void IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    Global<PhysicsWorld>().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool GetIgnoreLayerCollision(int layer1, int layer2)
{
    return Global<PhysicsWorld>().GetIgnoreLayerCollision(layer1, layer2);
}

} // namespace Engine::Physics
