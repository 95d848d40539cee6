/*
 * Stops the player's steering and lifts the road, each only if its object is there.
 */
#include "gameplay/objects/FinishPlatform.h"

#include "gameplay/characters/Player.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace Orvane {

using namespace Engine;

void FinishPlatform::TriggerEnter()
{
    if (!_player)
        _player = FindComponent<Player>();
    if (_player) {
        _player->canMove = false;
        _player->MoveToCenter();
    }
    // Relative, so the road ends 12 above wherever it stood.
    if (roadTrans)
        Tweens::Move(*roadTrans, Tweens::Axis::Y, 12, 1).SetRelative();
}

} // namespace Orvane
