#pragma once

/// Small operations on 4D vectors.

#include "framework/Orvane.h"

namespace Orvane::Vector4Extensions {

inline Vector4 Abs(Vector4 v)
{
    return glm::abs(v);
}

} // namespace Orvane::Vector4Extensions
