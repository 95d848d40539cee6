#include "gameplay/characters/Player.h"

#include "gameplay/GameManager.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/track/CharacterNodeController.h"
#include "platform/Physics.h"
#include "platform/Spline.h"

namespace Orvane {

using namespace Engine;

void Player::Init(GameManager& manager)
{
    gameManager = manager;
    SetSpline(manager.mainWay);
    cameraFollower = manager.CameraFollower;
    SplineFollower().SetFollowSpeed(0);
    if (GetCharacterSettings())
        SetLimitedMotionPositionX(GetCharacterSettings()->LimitedMotionPositionX());
    followSpeedSequence.Rewind();
    followSpeedSequence = Sequence(*this);
    if (NodeController())
        NodeController()->Init(*this);
}

void Player::InitAnimationEvent(std::function<void()> action, int /*attackType*/)
{
    if (action)
        action();
}

Tween Player::ShakeCam(float /*strength*/, float /*duration*/)
{
    return {};
}

void Player::OnTriggerEnter(Collider& other)
{
    const Ref<ITriggerable> triggerable = other.GetGameObject().GetComponent<ITriggerable>();
    const Ref<PlayerDeath> death = playerDeath();
    if (triggerable && (!death || death->isPlayerOnGround))
        triggerable->TriggerEnter(*this);
}

} // namespace Orvane
