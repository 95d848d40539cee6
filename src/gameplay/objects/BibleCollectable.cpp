#include "gameplay/objects/BibleCollectable.h"

#include "gameplay/characters/CharacterBase.h"
#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace Orvane {

using namespace Engine;

void BibleCollectable::TriggerEnter(CharacterBase& character)
{
    if (!_collideable)
        return;
    _collideable = false;

    if (skin)
        Destroy(*skin);
    if (collisionParticle)
        collisionParticle->Play();
    if (bibleCollectableParticle)
        bibleCollectableParticle->GetGameObject().SetActive(false);
    // The level rises whether or not there is an effect to show it.
    character.SetProgressBar(impactValue, 0.5f);
}

} // namespace Orvane
