#pragma once

// Private: the Bullet constraint that stands for a joint.

#include "platform/math/Rotation.h"
#include "platform/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <memory>

namespace Engine::Detail {

/// Where the joint sits in its own object's space, with its axes turned as Bullet reads them for its kind.
Pose JointFrame(const Joint& joint);

/// The constraint between the joint's body `a` and `b`, given the joint's frame in the space of each.
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& inA, const btTransform& inB);

} // namespace Engine::Detail
