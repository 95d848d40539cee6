#include "gameplay/objects/PlatformEntry.h"

#include "gameplay/characters/Player.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace Orvane {

using namespace Engine;

void PlatformEntry::OnTriggerEnter(Collider& other)
{
    // The player is a root object; its colliders lie beneath it.
    if (_hasEntered || !other.GetTransform().Root().GetGameObject().GetComponent<Player>())
        return;
    _hasEntered = true;
    _onPlayerEntered.Raise();
}

} // namespace Orvane
