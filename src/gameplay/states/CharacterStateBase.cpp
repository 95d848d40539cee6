#include "gameplay/states/CharacterStateBase.h"

#include "gameplay/characters/CharacterBase.h"
#include "platform/Spline.h"

namespace Orvane {

void CharacterStateBase::SetCharacter(CharacterBase& character)
{
    characterBase = character;
    splineFollower = character.SplineFollower();
    characterSettings = character.GetCharacterSettings();
    // Only the player is given the camera rig.
    cameraFollower = character.cameraFollower;
    gameManager = character.gameManager;
}

} // namespace Orvane
