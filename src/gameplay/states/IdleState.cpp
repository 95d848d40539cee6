/*
 * Switches the movement animation off and sets the follow speed to zero on entry.
 */
#include "gameplay/states/IdleState.h"

#include "gameplay/characters/CharacterBase.h"

namespace Orvane {

using namespace Engine;

void IdleState::OnEnter()
{
    characterBase->ToggleMovementAnim(false);
    characterBase->SetSplineFollowSpeed(0, true, 0);
}

} // namespace Orvane
