#include "content/objects/ArrivalConfetti.h"

#include "gameplay/characters/Player.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace Orvane::Content {

using namespace Engine;

void ArrivalConfetti::OnTriggerEnter(Collider& other)
{
    // The player is a root object; its colliders lie beneath it.
    if (_hasPlayed || !other.GetTransform().Root().GetGameObject().GetComponent<Player>())
        return;
    _hasPlayed = true;
    for (const Ref<ParticleSystem>& shower : showers) {
        if (shower)
            shower->Play();
    }
}

} // namespace Orvane::Content
