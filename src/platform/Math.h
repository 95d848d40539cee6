#pragma once

/// Numbers, vectors, rotations, colours and simple shapes. Space is left-handed: +x right, +y up, +z forward.

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
