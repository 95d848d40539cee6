/*
 * Runs the common life of a hand tutorial panel: it resets the gesture settings, places and fades
 * in the hand, shows an optional text bubble, and at the end fades out and destroys the object.
 * PlayHandAnimation takes over when the fade-in completes, and the press, fade and move helpers
 * supply steps for a gesture sequence. Initialize and OnSpawn overwrite the settings, so a
 * caller's own values belong after them and before the panel appears.
 */
#include "interface/tutorials/BaseHandTutorial.h"

#include "core/extensions/ColorExtensions.h"
#include "core/extensions/IEnumerableExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Orvane::TutorialSystem {

using namespace Engine;

Vector2 BaseHandTutorial::AppearPosition()
{
    if (appearPositions.empty())
        return {0, 0};
    if (appearInOrder) {
        // Steps before reading and wraps at the end: with three positions, index 2 becomes (2 + 1)
        // % 3 = 0. The early return above keeps the modulo from dividing by zero.
        currentPositionIndex = (currentPositionIndex + 1) % int(appearPositions.size());
        return appearPositions[std::size_t(currentPositionIndex)];
    }
    return IEnumerableExtensions::GetRandom(appearPositions);
}

void BaseHandTutorial::SetDefaults()
{
    duration = 1;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
    repeatType = RepeatType::PingPong;
    text.clear();
    textOffset = {0, -150};
    ease = Ease::InOutSine;
    SetAppearPosition({0, 0});
    appearInOrder = true;
    UpdateImage();
}

void BaseHandTutorial::UpdateImage()
{
    if (!handImage || !shadowImage)
        return;
    // Native size comes first, because the pivot below is a fraction of the image's current size.
    handImage->SetNativeSize();
    shadowImage->SetNativeSize();
    const std::shared_ptr<const Ui::Sprite>& sprite = handImage->GetSprite();
    const Vector2 size = handImage->GetRectTransform().Size();
    if (!sprite || size.x <= 0 || size.y <= 0)
        return;
    // A sprite pivot at (32, 96) in a 128 by 128 image gives (0.25, 0.75). The shadow takes the
    // same fractions as the hand, so the two rotate alike.
    const Vector2 pivot = sprite->PivotInPixels() / size;
    handImage->GetRectTransform().SetPivot(pivot);
    shadowImage->GetRectTransform().SetPivot(pivot);
}

void BaseHandTutorial::Initialize()
{
    SetDefaults();
}

void BaseHandTutorial::OnDestroy()
{
    BasePanel::OnDestroy();
    StopGesture();
}

void BaseHandTutorial::OnSpawn()
{
    StopGesture();
    SetDefaults();
    UpdateImage();
}

void BaseHandTutorial::OnDespawn()
{
    StopGesture();
    SetDefaults();
    UpdateImage();
}

void BaseHandTutorial::StopGesture()
{
    if (handContainer)
        Tweens::Kill(*handContainer);
}

bool BaseHandTutorial::HasBubble() const
{
    return textArea && textMesh;
}

void BaseHandTutorial::PreAppear()
{
    if (handContainer)
        handContainer->GetTransform().SetLocalScale(Vector3(scale));
    if (handImage)
        handImage->GetTransform().SetLocalEulerAngles({0, 0, rotation});
    if (shadowImage)
        shadowImage->GetTransform().SetLocalEulerAngles({0, 0, rotation});
    GetRectTransform()->SetAnchoredPosition(AppearPosition());

    Ui::CanvasGroup& group = *GetCanvasGroup();
    // Any earlier fade on this group is dropped first, so that two tweens do not write the alpha
    // at once.
    Tweens::Kill(group);
    Tweens::Property(group, &Ui::CanvasGroup::Alpha, &Ui::CanvasGroup::SetAlpha, 1, 0.15f).OnComplete(*this, [this] {
        PlayHandAnimation(true);
    });

    if (!HasBubble())
        return;
    if (StringExtensions::IsNullOrWhiteSpace(text))
        textArea->GetGameObject().SetActive(false);
    else
        SetText(text, false);
}

void BaseHandTutorial::PreDisappear()
{
    StopGesture();
    Ui::CanvasGroup& group = *GetCanvasGroup();
    Tweens::Kill(group);
    // Kept so that CRDisappearProgress can wait for the fade to end.
    disappearing = Tweens::Property(group, &Ui::CanvasGroup::Alpha, &Ui::CanvasGroup::SetAlpha, 0, 0.15f)
                       .OnComplete(*this, [this] {
                           SetDefaults();
                           UpdateImage();
                           Destroy(GetGameObject());
                       });
}

Task BaseHandTutorial::CRDisappearProgress()
{
    co_await NextFrame();
    co_await While([this] { return disappearing.IsActive(); });
}

void BaseHandTutorial::SetText(std::string targetText, bool withAnimation)
{
    if (!HasBubble()) {
        text = std::move(targetText);
        return;
    }
    textArea->GetGameObject().SetActive(!StringExtensions::IsNullOrWhiteSpace(targetText));
    StartRoutine(CRUpdateText(std::move(targetText), withAnimation));
}

Task BaseHandTutorial::CRUpdateText(std::string targetText, bool withAnimation)
{
    // Copied before the next line moves targetText away.
    text = targetText;
    textMesh->SetText(std::move(targetText));
    Ui::RectTransform& bubble = textArea->GetRectTransform();
    bubble.SetAnchoredPosition(textOffset);
    // The label lays itself out in the frame; it is laid out again here in case the frame's layout came first.
    co_await NextFrame();

    Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(textMesh->GetRectTransform());
    // Leaves a margin around the label: 200 by 40 gives a bubble of 270 by 54. The size is read
    // after the rebuild above, so it fits the new text.
    bubble.SetSizeDelta(textMesh->GetRectTransform().Size() * 1.35f);
    if (const Ref<Ui::ContentSizeFitter> fitter = GetComponent<Ui::ContentSizeFitter>()) {
        fitter->SetLayoutVertical();
        fitter->SetLayoutHorizontal();
    }
    Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*GetRectTransform());
    if (withAnimation) {
        Transform& transform = bubble.GetTransform();
        // The punch is a tenth of the bubble's current scale, so it stays in proportion at any
        // size.
        Tweens::PunchScale(transform, transform.LocalScale() * 0.1f, 0.1f, 10, 1);
    }
}

void BaseHandTutorial::SetHandAlpha(float hand, float shadow)
{
    if (handImage)
        handImage->SetColor(ColorExtensions::ChangeAlpha(handImage->GetColor(), hand));
    if (shadowImage)
        shadowImage->SetColor(ColorExtensions::ChangeAlpha(shadowImage->GetColor(), shadow));
}

// Opens one loop of the gesture. Every loop but the first begins by travelling to its start point,
// and that move fills the delay between loops.
void BaseHandTutorial::AppendPressStart(const Sequence& gesture, bool isFirst, Vector2 next)
{
    if (!isFirst)
        gesture.Append(MoveTo(next, delayBetweenLoops));
    if (repeatType == RepeatType::PingPong) {
        // Takes effect while the sequence is being built, not as a step in it; the other repeat
        // types fade in over 0.15 seconds when the sequence gets there.
        SetHandAlpha(1, 0.25f);
    } else {
        gesture.Append(FadeImage(*handImage, 1, 0.15f));
        gesture.Join(FadeImage(*shadowImage, 0.25f, 0.15f));
    }
}

// Closes one loop. With Restart the hand fades out here, so it is invisible while the next
// AppendPressStart moves it back, and then fades in again.
void BaseHandTutorial::AppendPressEnd(const Sequence& gesture)
{
    if (repeatType == RepeatType::Restart) {
        gesture.Append(FadeImage(*handImage, 0, 0.15f));
        gesture.Join(FadeImage(*shadowImage, 0, 0.15f));
    }
}

Tween BaseHandTutorial::FadeImage(Ui::Image& image, float alpha, float seconds)
{
    return Tweens::Property(image, &Ui::Graphic::Alpha, &Ui::Graphic::SetAlpha, alpha, seconds);
}

// Moves the panel's whole rectangle, whereas MoveShadow shifts only the shadow's own.
Tween BaseHandTutorial::MoveTo(Vector2 position, float seconds)
{
    return Tweens::Property(*GetRectTransform(), &Ui::RectTransform::AnchoredPosition,
                            &Ui::RectTransform::SetAnchoredPosition, position, seconds);
}

Tween BaseHandTutorial::MoveShadow(Ui::Image& shadow, Vector2 position, float seconds)
{
    return Tweens::Property(shadow.GetRectTransform(), &Ui::RectTransform::AnchoredPosition,
                            &Ui::RectTransform::SetAnchoredPosition, position, seconds);
}

} // namespace Orvane::TutorialSystem
