#pragma once

#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {

/// An object that a `ParentConstraint` follows, and where the follower sits in the object's own space.
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1;
    Vector3 translationOffset{}; ///< As a child's local position would be.
    Vector3 rotationOffset{};    ///< Euler angles, in degrees, as a child's local rotation would be.
};

/// Places its object as though it were a child of its sources, without being one: a level bar that follows a
/// character it does not belong to. Several sources are averaged by weight; a constraint weight below 1 leaves the
/// object that much at the local placement it had when it woke.
class ParentConstraint final : public Component {
public:
    static constexpr Phase StepPhase = Phase::Constraints;

    float weight = 1;
    bool constraintActive = true;
    std::vector<ConstraintSource> sources;

    /// Returns the source's index.
    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);

    void Awake() override;
    void Step() override;

private:
    Vector3 _restPosition{};
    Quaternion _restRotation = NoRotation;
};

} // namespace Engine
