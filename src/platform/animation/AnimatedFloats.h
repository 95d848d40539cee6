#pragma once

#include <string_view>

namespace Engine {

/// A component with named numbers that clips may animate: a renderer's blend shape weights, a material's floats.
class AnimatedFloats {
public:
    virtual ~AnimatedFloats() = default;

    /// An index for the other two, or -1 when it has no such number.
    virtual int FindAnimatedFloat(std::string_view property) const = 0;
    virtual float GetAnimatedFloat(int index) const = 0;
    virtual void SetAnimatedFloat(int index, float value) = 0;
};

} // namespace Engine
