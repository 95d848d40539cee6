/*
 * Computes a weighted average of where the sources would place a child and moves the object there
 * in world space. `Awake` stores the local rest placement that `Step` mixes in when the
 * constraint's weight is below 1.
 */
#include "platform/animation/ParentConstraint.h"

#include "platform/math/Scalar.h"
#include "platform/scene/GameObject.h"

namespace Engine {

int ParentConstraint::AddSource(const ConstraintSource& source)
{
    sources.push_back(source);
    return int(sources.size() - 1);
}

void ParentConstraint::RemoveSource(int index)
{
    // An index out of range is ignored. Sources after the removed one move down by one, so indices
    // held for them change.
    if (index >= 0 && std::size_t(index) < sources.size())
        sources.erase(sources.begin() + index);
}

void ParentConstraint::Awake()
{
    _restPosition = GetTransform().LocalPosition();
    _restRotation = GetTransform().LocalRotation();
}

void ParentConstraint::Step()
{
    if (!constraintActive || !(weight > 0))
        return;

    float total = 0;
    Vector3 position{};
    Vector4 rotation{};
    for (const ConstraintSource& source : sources) {
        const Transform* parent = source.sourceTransform.Get();
        if (!parent || !(source.weight > 0))
            continue;
        total += source.weight;
        position += parent->TransformPoint(source.translationOffset) * source.weight;
        const Quaternion turned = parent->Rotation() * Euler(source.rotationOffset);
        Vector4 q{turned.x, turned.y, turned.z, turned.w};
        // A quaternion and its negative are the same rotation; summed with opposite signs they
        // would cancel instead of averaging.
        if (Dot(rotation, q) < 0)
            q = -q;
        rotation += q * source.weight;
    }
    // With no usable source the object stays where it is, and the division below is never by zero.
    if (total <= 0)
        return;

    // Weights 1 and 3 give the second source three quarters of the position. The rotation needs no
    // such division, since scaling it to unit length removes the total as well.
    position /= total;
    const float length = Length(rotation);
    Quaternion placed =
        length > 0 ? Quaternion(rotation.w / length, rotation.x / length, rotation.y / length, rotation.z / length)
                   : NoRotation;

    Transform& transform = GetTransform();
    if (weight < 1) {
        const Transform* parent = transform.Parent();
        // The rest is local, so it is carried into world space through the present parent before
        // mixing.
        const Vector3 restPosition = parent ? parent->TransformPoint(_restPosition) : _restPosition;
        const Quaternion restRotation = parent ? parent->Rotation() * _restRotation : _restRotation;
        position = Lerp(restPosition, position, weight);
        placed = Slerp(restRotation, placed, weight);
    }
    transform.SetPosition(position);
    transform.SetRotation(placed);
}

} // namespace Engine
