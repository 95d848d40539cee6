#include "content/levels/DeathCameraAim.h"

#include "content/levels/CameraAim.h"
#include "gameplay/Layers.h"
#include "gameplay/characters/Player.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/scene/Scenes.h"

namespace Orvane::Content {

using namespace Engine;

void DeathCameraAim::Awake()
{
    _aim = MakeCameraAim(*this, "Death Aim");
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
