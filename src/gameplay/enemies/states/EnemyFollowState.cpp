/*
 * Disables the enemy's spline follower on entry, then turns the skin towards the player a little
 * on every update.
 */
#include "gameplay/enemies/states/EnemyFollowState.h"

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/enemies/EnemyBase.h"
#include "platform/Spline.h"
#include "platform/Time.h"

namespace Orvane {

using namespace Engine;

void EnemyFollowState::OnEnter()
{
    enemySplineFollower = enemyBase->SplineFollower();
    if (player)
        playerSplineFollower = player->GetComponent<Engine::SplineFollower>();
    if (enemySplineFollower)
        enemySplineFollower->SetEnabled(false);
}

void EnemyFollowState::StateUpdate()
{
    if (!player || !enemyBase->skinTrans)
        return;
    Transform& skin = *enemyBase->skinTrans;
    const Vector3 toPlayer = player->GetTransform().Position() - skin.Position();
    // Dropping the height keeps the skin upright. A player straight above or below leaves no
    // direction to look in, hence the return.
    const Vector3 flat{toPlayer.x, 0, toPlayer.z};
    if (Length(flat) <= 0)
        return;
    // At 500 degrees a second, a frame of 0.02 s turns by 10 degrees at most.
    skin.SetRotation(RotateTowards(skin.Rotation(), LookRotation(flat), Time::Delta() * rotationFollowSpeed));
}

} // namespace Orvane
