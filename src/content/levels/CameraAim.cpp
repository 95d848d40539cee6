/*
 * Creates the aim object and points the virtual camera at it with no offset.
 */
#include "content/levels/CameraAim.h"

#include "platform/Cameras.h"
#include "platform/Scene.h"

namespace Orvane::Content {

using namespace Engine;

Ref<Transform> MakeCameraAim(Component& camera, const std::string& name)
{
    // A camera without a parent carries the aim itself, so the point then turns with it.
    Transform& parent = camera.GetTransform().Parent() ? *camera.GetTransform().Parent() : camera.GetTransform();
    Transform& aim = parent.GetGameObject().CreateChild(name).GetTransform();
    if (const Ref<VirtualCamera> virtualCamera = camera.GetComponent<VirtualCamera>()) {
        virtualCamera->lookAt = aim;
        virtualCamera->lookAtOffset = {0, 0, 0};
    }
    return aim;
}

} // namespace Orvane::Content
