#pragma once

#include "platform/physics/Joint.h"

namespace Engine {

/// Holds two bodies together as one, or a body in place.
class FixedJoint final : public Joint {};

} // namespace Engine
