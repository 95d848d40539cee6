/*
 * Reads the marker's local position on each call and drops z, so moving the object moves the
 * result.
 */
#include "interface/tutorials/HeaderTextTutorialPosition.h"

#include "core/geometry/Vector3Extensions.h"
#include "platform/scene/Transform.h"

namespace Orvane::TutorialSystem {

Engine::Vector2 HeaderTextTutorialPosition::GetPosition() const
{
    return Vector3Extensions::xy(GetTransform().LocalPosition());
}

} // namespace Orvane::TutorialSystem
