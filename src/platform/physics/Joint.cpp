/*
 * Stores a joint's settings and reports changes to the physics world while the joint has a proxy
 * there. Attaching adds a body if the object has none.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"

namespace Engine {

void Joint::SetConnectedBody(RigidBody* body)
{
    _connectedBody = body;
    Changed();
}

void Joint::SetAnchor(Vector3 anchor)
{
    _anchor = anchor;
    Changed();
}

// With `reframe` the pose to hold is taken anew from where the bodies are now.
void Joint::Changed(bool reframe)
{
    if (_proxy)
        Global<PhysicsWorld>().ChangeJoint(*this, reframe);
}

void Joint::OnAttach()
{
    GetGameObject().GetOrAddComponent<RigidBody>();
}

void Joint::OnEnable()
{
    Global<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable()
{
    if (PhysicsWorld* world = FindGlobal<PhysicsWorld>())
        world->Remove(*this);
}

} // namespace Engine
