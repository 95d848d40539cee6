/*
 * Slides the hand's container within the tutorial's rectangle, which itself stays where it was
 * shown. In ping-pong one endless sequence does everything; otherwise each pass is a sequence of
 * its own, whose completion callback builds the next.
 */
#include "interface/tutorials/SlideHandTutorial.h"

#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Orvane::TutorialSystem {

using namespace Engine;

void SlideHandTutorial::SetDefaults()
{
    BaseHandTutorial::SetDefaults();
    repeatType = RepeatType::PingPong;
    duration = 0.5f;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
    _hasTapAnimation = true;
    ease = Ease::InOutSine;
    _to = {200, 0};
}

void SlideHandTutorial::PlayHandAnimation(bool /*isFirst*/)
{
    if (!handContainer || !shadowImage || !handImage)
        return;
    StopGesture();
    Transform& container = handContainer->GetTransform();
    container.SetLocalScale(Vector3(scale));
    // A restarting pass needs this, because the previous one left the container at the slide's far
    // end.
    handContainer->SetAnchoredPosition({0, 0});

    const Vector2 at = GetRectTransform()->AnchoredPosition();
    // The bubble sits halfway along the slide.
    if (textArea)
        textArea->GetRectTransform().SetAnchoredPosition({textOffset.x + (_to.x - at.x) * 0.5f, textOffset.y});
    shadowImage->GetRectTransform().SetAnchoredPosition({-10, -10});
    // Both points lie in the tutorial's parent, but the container moves relative to the tutorial:
    // shown at (50, 0) with the end at (200, 0), it slides by (150, 0).
    const Vector2 slide = _to - at;
    const auto slideTo = [&] {
        return Tweens::Property(*handContainer, &Ui::RectTransform::AnchoredPosition,
                                &Ui::RectTransform::SetAnchoredPosition, slide, duration)
            .SetEase(ease);
    };

    const Sequence gesture(*this);
    gesture.SetId(*handContainer);
    if (repeatType == RepeatType::PingPong) {
        SetHandAlpha(1, 0.25f);
        if (_hasTapAnimation) {
            gesture.Append(Tweens::Scale(container, Vector3(0.8f * scale), 0.25f).SetEase(ease));
            gesture.Join(MoveShadow(*shadowImage, {-5, -5}, 0.25f));
        }
        gesture.Append(slideTo());
        if (_hasTapAnimation) {
            gesture.Append(Tweens::Scale(container, Vector3(scale), 0.25f).SetEase(ease));
            gesture.Join(MoveShadow(*shadowImage, {-10, -10}, 0.25f));
        }
        // Yoyo runs the steps backwards on the way home, so the release at the far end becomes the
        // press that starts the return.
        gesture.SetLoops(Tween::Endless, LoopType::Yoyo);
        return;
    }

    gesture.Append(FadeImage(*handImage, 1, 0.15f));
    gesture.Join(FadeImage(*shadowImage, 0.25f, 0.15f));
    if (_hasTapAnimation) {
        gesture.Append(Tweens::Scale(container, Vector3(0.8f * scale), 0.25f));
        gesture.Join(MoveShadow(*shadowImage, {-5, -5}, 0.25f));
    }
    gesture.Append(slideTo());
    // The hand rests before it fades; with the default tuning a pass takes 0.15 + 0.25 + 0.5 + 0.2
    // + 0.15 = 1.25 seconds.
    gesture.AppendInterval(0.2f);
    gesture.Append(FadeImage(*handImage, 0, 0.15f));
    gesture.Join(FadeImage(*shadowImage, 0, 0.15f));
    gesture.OnComplete(*this, [this] { PlayHandAnimation(false); });
}

} // namespace Orvane::TutorialSystem
