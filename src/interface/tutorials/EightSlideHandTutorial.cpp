/*
 * Puts the hand at the next position, shows it at once and leaves the movement to the animator. No
 * sequence is built here, so no completion callback starts another pass.
 */
#include "interface/tutorials/EightSlideHandTutorial.h"

#include "platform/Animation.h"
#include "platform/Ui.h"

#include <limits>

namespace Orvane::TutorialSystem {

using namespace Engine;

Ref<Animator> EightSlideHandTutorial::Animator()
{
    if (!_animator)
        _animator = GetComponentInChildren<Engine::Animator>();
    return _animator;
}

void EightSlideHandTutorial::SetDefaults()
{
    BaseHandTutorial::SetDefaults();
    duration = 1.5f;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
    textOffset = {0, -250};
}

void EightSlideHandTutorial::PlayHandAnimation(bool /*isFirst*/)
{
    StopGesture();
    if (handContainer)
        handContainer->GetTransform().SetLocalScale(Vector3(scale));
    SetHandAlpha(1, 0.25f);
    GetRectTransform()->SetAnchoredPosition(AppearPosition());
    if (const Ref<Engine::Animator> animator = Animator()) {
        animator->Play("");
        // Speed is the inverse of the duration: 1.5 seconds give about 0.67, which suits a clip
        // one second long. Zero or less takes the largest float instead of dividing.
        animator->SetSpeed(duration > 0 ? 1 / duration : std::numeric_limits<float>::max());
    }
}

} // namespace Orvane::TutorialSystem
