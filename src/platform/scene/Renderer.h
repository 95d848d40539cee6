#pragma once

/// The base of everything drawn in the world: what the renderer draws it with is its own, the box it fills is shared.

#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"

namespace Engine {

class Renderer : public Component {
public:
    /// The box, along the world's axes, that the drawing fills.
    virtual Bounds WorldBounds() const = 0;
};

} // namespace Engine
