#pragma once

#include "platform/physics/Joint.h"

namespace Engine {

/// A ball or hinge joint whose bending is limited: the joint between two bones of a ragdoll.
class LimitedJoint final : public Joint {
public:
    /// Angles in degrees, measured from the pose in which the bodies are joined.
    struct Limits {
        enum class Kind { Cone, Hinge };

        Kind kind = Kind::Cone;
        float swing1 = 30; ///< A cone's: the bend about the swing axis, either way.
        float swing2 = 30; ///< A cone's: the bend about the third axis, either way.
        float twist = 20;  ///< A cone's: the turn about the axis, either way.
        float min = -45;   ///< A hinge's: its turn about the axis.
        float max = 45;

        static Limits Cone(float swing1, float swing2, float twist) { return {Kind::Cone, swing1, swing2, twist}; }
        static Limits Hinge(float min, float max) { return {.kind = Kind::Hinge, .min = min, .max = max}; }
    };

    /// The axis of the twist or of the hinge, in the object's own space.
    Vector3 Axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    /// The axis of the first swing, square to `Axis`, in the object's own space.
    Vector3 SwingAxis() const { return _swingAxis; }
    void SetSwingAxis(Vector3 axis);

    const Limits& GetLimits() const { return _limits; }
    void SetLimits(const Limits& limits);

private:
    Vector3 _axis{1, 0, 0};
    Vector3 _swingAxis{0, 1, 0};
    Limits _limits;
};

} // namespace Engine
