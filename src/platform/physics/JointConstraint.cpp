/*
 * Builds the Bullet constraint for a joint in two steps: `JointFrame` gives the joint's place and
 * axes in its own object, and `MakeConstraint` takes that frame, as seen from each body, and picks
 * a hinge, a cone or a fixed constraint.
 */
#include "platform/physics/JointConstraint.h"

#include "platform/math/Scalar.h"
#include "platform/physics/LimitedJoint.h"
#include "platform/scene/GameObject.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Detail {

namespace {

/// The rotation whose x axis is `axis` and whose y axis leans toward `swing`.
Quaternion Frame(Vector3 axis, Vector3 swing)
{
    const Vector3 x = Normalized(axis) == Vector3{0, 0, 0} ? Right : Normalized(axis);
    Vector3 z = Normalized(Cross(x, swing));
    // A swing axis parallel to `axis`, or zero, gives no cross product, so another direction
    // stands in: up, or forward when `axis` is itself nearly vertical.
    if (z == Vector3{0, 0, 0})
        z = Normalized(Cross(x, std::abs(x.y) < 0.9f ? Up : Forward));
    const Vector3 y = Cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

} // namespace

Pose JointFrame(const Joint& joint)
{
    Quaternion axes = NoRotation;
    if (const auto* limited = dynamic_cast<const LimitedJoint*>(&joint)) {
        axes = Frame(limited->Axis(), limited->SwingAxis());
        // Bullet turns a hinge about the z axis of its frames.
        if (limited->GetLimits().kind == LimitedJoint::Limits::Kind::Hinge) {
            // Turns the frame so that its z axis is the joint's axis. With axis x and swing y the
            // first frame is the identity; the second has x on (0, 1, 0), y on (0, 0, 1) and z on
            // (1, 0, 0).
            const Vector3 x = axes * Right;
            const Vector3 y = axes * Up;
            axes = Frame(y, Cross(x, y));
        }
    }
    // A pose carries no scale, so the anchor takes it here: (0, 1, 0) at scale 2 becomes (0, 2,
    // 0).
    return {joint.Anchor() * joint.GetTransform().WorldScale(), axes};
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& inA, const btTransform& inB)
{
    if (const auto* limited = dynamic_cast<const LimitedJoint*>(&joint)) {
        const LimitedJoint::Limits& limits = limited->GetLimits();
        if (limits.kind == LimitedJoint::Limits::Kind::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(a, b, inA, inB);
            hinge->setLimit(limits.min * DegreesToRadians, limits.max * DegreesToRadians);
            return hinge;
        }
        auto cone = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
        // Bullet's first span bends about the frame's z axis, its second about the y axis.
        cone->setLimit(limits.swing2 * DegreesToRadians, limits.swing1 * DegreesToRadians,
                       limits.twist * DegreesToRadians);
        return cone;
    }
    return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

} // namespace Engine::Detail
