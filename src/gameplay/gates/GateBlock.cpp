/*
 * Slides a runner sideways over 0.2 s on first contact, by tweening its horizontal value and its
 * motion offset together.
 */
#include "gameplay/gates/GateBlock.h"

#include "gameplay/characters/CharacterBase.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/Spline.h"
#include "platform/Tween.h"

namespace Orvane {

using namespace Engine;

void GateBlock::OnTriggerEnter(Collider& other)
{
    if (collisionControl)
        return;
    // The collider may sit on a child, so the character is looked up on the root. Other objects
    // return before the flag is set and do not use up the one shove.
    const Ref<CharacterBase> character = other.GetTransform().Root().GetGameObject().GetComponent<CharacterBase>();
    if (!character)
        return;
    characterBase = character;
    Shove();
    collisionControl = true;
}

void GateBlock::Shove()
{
    currentOffset.x = characterBase->SplineFollower().MotionOffset().x;
    const float target = currentOffset.x > 0 ? maxOffsetX : minOffsetX;
    Tweens::Value(*this, currentOffset.x, target, 0.2f, [this](float x) {
        currentOffset.x = x;
        // The runner can be gone before the tween ends.
        if (!characterBase)
            return;
        characterBase->SetCurrentHorizontalValue(x);
        characterBase->SplineFollower().SetMotionOffset({x, 0});
    }).SetEase(Ease::Linear);
}

} // namespace Orvane
