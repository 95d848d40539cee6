/*
 * Here `skin` is a transform, so the visible part is destroyed through its game object; the
 * character goes unused.
 */
#include "gameplay/objects/ExampleObstacle.h"

#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace Orvane {

using namespace Engine;

void ExampleObstacle::TriggerEnter(CharacterBase& /*character*/)
{
    if (skin)
        Destroy(skin->GetGameObject());
    if (collisionParticle)
        collisionParticle->Play();
}

} // namespace Orvane
