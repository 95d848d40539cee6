/*
 * Passes a touching character on to its finish state, chosen by name.
 */
#include "gameplay/states/StateChanger.h"

#include "gameplay/characters/CharacterBase.h"

namespace Orvane {

using namespace Engine;

void StateChanger::TriggerEnter(CharacterBase& character)
{
    character.ChangeState("FinishState");
}

} // namespace Orvane
