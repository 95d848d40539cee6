#include "content/levels/DeathCameraAim.h"

#include "gameplay/Layers.h"
#include "gameplay/characters/Player.h"
#include "platform/Cameras.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/scene/Scenes.h"

namespace Orvane::Content {

using namespace Engine;

void DeathCameraAim::Awake()
{
    // Beside the camera's own object, whose parent follows the rig, so that it goes with the level.
    Transform& parent = GetTransform().Parent() ? *GetTransform().Parent() : GetTransform();
    _aim = parent.GetGameObject().CreateChild("Death Aim").GetTransform();
    if (const Ref<VirtualCamera> camera = GetComponent<VirtualCamera>()) {
        camera->lookAt = _aim;
        camera->lookAtOffset = {0, 0, 0};
    }
}

void DeathCameraAim::LateUpdate()
{
    // The runner is made as the level starts, after the rig.
    if (!_hasLooked) {
        for (const Ref<Player>& player : FindComponents<Player>()) {
            _hasLooked = true;
            // The first limb of the skeleton is its root, the hips, from which every other limb hangs.
            for (const Ref<RigidBody>& body : player->GetComponentsInChildren<RigidBody>(Inactive::Include)) {
                if (body->GetGameObject().Layer() == Layers::Ragdoll) {
                    _hips = body->GetTransform();
                    break;
                }
            }
        }
    }
    // A little above and beyond the body, which so sits low in the view, below the fail menu's words.
    if (_aim && _hips)
        _aim->SetPosition(_hips->Position() + Vector3{0, 2.5f, 3});
}

} // namespace Orvane::Content
