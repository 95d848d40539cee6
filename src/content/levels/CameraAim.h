#pragma once

/// A point for a virtual camera to look at that its owner moves: made beside the camera's own object, whose parent
/// follows the rig, so that it goes with the level.

#include "platform/object/Ref.h"

#include <string>

namespace Engine {
class Component;
class Transform;
} // namespace Engine

namespace Orvane::Content {

/// Makes the point, named `name`, and turns the virtual camera on `camera`'s object toward it.
Engine::Ref<Engine::Transform> MakeCameraAim(Engine::Component& camera, const std::string& name);

} // namespace Orvane::Content
