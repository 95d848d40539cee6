/*
 * Presses the hand, holds it while the container shakes and the circle grows, then lets go and
 * shrinks the circle. Every pass is one sequence whose completion callback builds the next, with
 * the opening and closing steps taken from the base.
 */
#include "interface/tutorials/TapAndHoldHandTutorial.h"

#include "core/extensions/IEnumerableExtensions.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Orvane::TutorialSystem {

using namespace Engine;

void TapAndHoldHandTutorial::SetDefaults()
{
    BaseHandTutorial::SetDefaults();
    repeatType = RepeatType::PingPong;
    duration = 2;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
}

void TapAndHoldHandTutorial::PlayHandAnimation(bool isFirst)
{
    if (!handContainer || !shadowImage || !handImage || !circleImage)
        return;
    Tweens::Kill(*handImage);
    Tweens::Kill(*circleImage);
    Transform& container = handContainer->GetTransform();
    container.SetLocalScale(Vector3(scale));
    Ui::RectTransform& circle = circleImage->GetRectTransform();
    // A pass that was cut short can leave the circle at any size, so each one starts it from
    // nothing.
    circle.SetSizeDelta({0, 0});
    // Drawn at random, whatever the order says.
    const Vector2 next = appearPositions.empty() ? Vector2{0, 0} : IEnumerableExtensions::GetRandom(appearPositions);

    Transform& hand = handImage->GetTransform();
    Transform& shadow = shadowImage->GetTransform();
    const auto growCircle = [&](Vector2 size, float seconds) {
        return Tweens::Property(circle, &Ui::RectTransform::SizeDelta, &Ui::RectTransform::SetSizeDelta, size, seconds);
    };

    const Sequence gesture(*this);
    gesture.SetId(*handContainer);
    AppendPressStart(gesture, isFirst, next);
    gesture.Append(Tweens::Scale(hand, Vector3(0.8f * scale), 0.25f));
    gesture.Join(Tweens::Scale(shadow, Vector3(0.8f * scale), 0.25f));
    gesture.Join(MoveShadow(*shadowImage, {-5, -5}, 0.25f));
    gesture.Append(Tweens::ShakeRotation(container, {0, 0, 30}, duration, {.vibrato = 4, .randomness = 90}));
    // Both joined steps start together and the longer sets the hold: at the default 2 seconds of
    // shaking, ping-pong holds for 4 seconds, the last 2 without a shake, while a restarting pass
    // ends both at 2.
    const float growth = repeatType == RepeatType::PingPong ? 4.f : 2.f;
    gesture.Join(growCircle({60, 60}, growth).SetEase(Ease::OutQuad));
    // After the longer of the shake and the growth.
    gesture.Append(Tweens::Scale(hand, Vector3(scale), 0.25f));
    gesture.Join(Tweens::Scale(shadow, Vector3(scale), 0.25f));
    gesture.Join(growCircle({0, 0}, 0.25f));
    gesture.Join(MoveShadow(*shadowImage, {-10, -10}, 0.25f));
    AppendPressEnd(gesture);
    // Passing false makes the next pass travel to its newly drawn place first.
    gesture.OnComplete(*this, [this] { PlayHandAnimation(false); });
}

} // namespace Orvane::TutorialSystem
