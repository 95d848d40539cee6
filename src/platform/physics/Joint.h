#pragma once

#include "platform/physics/RigidBody.h"

namespace Engine {

namespace Detail {
struct JointProxy;
}

/// Holds its object's body to another body, or to the world when it has none, in the pose the two have when they
/// are joined. A change of the connected body joins anew at once.
class Joint : public Component {
public:
    Ref<RigidBody> ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(RigidBody* body);

    /// Where the two meet, in the object's own space.
    Vector3 Anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);

    /// The body this joint belongs to: the one on its own object.
    Ref<RigidBody> Body() const { return GetComponent<RigidBody>(); }

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint() = default;

    void Changed(bool reframe = true);

private:
    friend class PhysicsWorld;

    Ref<RigidBody> _connectedBody;
    Vector3 _anchor{0, 0, 0};
    Detail::JointProxy* _proxy = nullptr;
};

} // namespace Engine
