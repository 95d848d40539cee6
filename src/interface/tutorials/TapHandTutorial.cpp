/*
 * Taps by shrinking the container to 0.8 of its scale and back while the shadow closes in and
 * draws away again. The completion callback of each pass starts the next, so the loop lasts until
 * the sequence is stopped.
 */
#include "interface/tutorials/TapHandTutorial.h"

#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Orvane::TutorialSystem {

using namespace Engine;

void TapHandTutorial::SetDefaults()
{
    BaseHandTutorial::SetDefaults();
    repeatType = RepeatType::PingPong;
    ease = Ease::InOutSine;
    duration = 0.3f;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.3f;
}

void TapHandTutorial::PlayHandAnimation(bool isFirst)
{
    if (!handContainer || !shadowImage || !handImage)
        return;
    StopGesture();
    Transform& container = handContainer->GetTransform();
    container.SetLocalScale(Vector3(scale));
    // Read on every pass, so that the first pass too moves the walk on.
    const Vector2 next = AppearPosition();

    const Sequence gesture(*this);
    gesture.SetId(*handContainer);
    AppendPressStart(gesture, isFirst, next);
    gesture.Append(Tweens::Scale(container, Vector3(0.8f * scale), duration).SetEase(ease));
    // The shadow keeps its 0.25 seconds whatever the duration, so a shorter duration does not make
    // either half of the tap quicker than that.
    gesture.Join(MoveShadow(*shadowImage, {-5, -5}, 0.25f));
    gesture.Append(Tweens::Scale(container, Vector3(scale), duration).SetEase(ease));
    gesture.Join(MoveShadow(*shadowImage, {-10, -10}, 0.25f));
    AppendPressEnd(gesture);
    gesture.OnComplete(*this, [this] { PlayHandAnimation(false); });
}

} // namespace Orvane::TutorialSystem
