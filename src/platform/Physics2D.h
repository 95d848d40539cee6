#pragma once

/// Bodies and outlines in the plane of x and y: a body that forces move, and the outline a 2D collider holds.

#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
