/*
 * Either reference may be unset, in which case only the other part reacts; the character is left
 * untouched.
 */
#include "gameplay/objects/ExampleCollectable.h"

#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace Orvane {

using namespace Engine;

void ExampleCollectable::TriggerEnter(CharacterBase& /*character*/)
{
    if (skin)
        Destroy(*skin);
    if (collisionParticle)
        collisionParticle->Play();
}

} // namespace Orvane
