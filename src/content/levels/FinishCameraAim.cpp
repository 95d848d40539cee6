#include "content/levels/FinishCameraAim.h"

#include "content/levels/CameraAim.h"
#include "gameplay/characters/Player.h"
#include "platform/Scene.h"
#include "platform/scene/Scenes.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Above the runner's head, so that the runner stands low in the view and the arch's banner shows above it.
constexpr Vector3 AboveHead{0, 2.6f, 0};

} // namespace

void FinishCameraAim::Awake()
{
    _aim = MakeCameraAim(*this, "Finish Aim");
}

void FinishCameraAim::LateUpdate()
{
    if (!_aim)
        return;
    // The runner is made as the level starts, after the rig.
    if (!_runner) {
        for (const Ref<Player>& player : FindComponents<Player>()) {
            _runner = player->GetTransform();
            break;
        }
    }
    if (_runner)
        _aim->SetPosition(_runner->Position() + AboveHead);
    else if (const Transform* parent = GetTransform().Parent())
        _aim->SetPosition(parent->Position() + AboveHead);
}

} // namespace Orvane::Content
