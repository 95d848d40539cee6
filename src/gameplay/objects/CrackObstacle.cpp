#include "gameplay/objects/CrackObstacle.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "platform/Scene.h"

namespace Orvane {

using namespace Engine;

void CrackObstacle::TriggerEnter(CharacterBase& character)
{
    const Ref<PlayerDeath> death = character.playerDeath();
    if (!death || !death->isPlayerOnGround)
        return;
    // A crack without its flame still swallows the runner.
    if (flameTrans)
        flameTrans->GetGameObject().SetActive(true);
    death->OnCrackDeath(GetTransform().Position() - Up * 5.f, flameTrans);
}

} // namespace Orvane
