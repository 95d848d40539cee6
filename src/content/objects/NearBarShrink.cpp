/*
 * Blends its object's local scale by distance to the main camera, leaving it unchanged when there
 * is none.
 */
#include "content/objects/NearBarShrink.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Orvane::Content {

using namespace Engine;

void NearBarShrink::LateUpdate()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    Transform& transform = GetTransform();
    const float distance = Distance(camera->GetTransform().Position(), transform.Position());
    // Halfway, at 21 between 12 and 30, gives 0.5. The minimum prevents division by zero.
    const float t = std::clamp((distance - nearDistance) / std::max(farDistance - nearDistance, 1e-3f), 0.f, 1.f);
    transform.SetLocalScale(Vector3(nearScale + (farScale - nearScale) * t));
}

} // namespace Orvane::Content
