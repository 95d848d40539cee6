/*
 * Pops a text bubble in by scaling its object up from nothing and out by scaling it back, after
 * which the object destroys itself. The anchor's place is copied into the base's position list, so
 * a moving anchor is followed only when Reposition is called.
 */
#include "interface/tutorials/BaseTextTutorial.h"

#include "core/extensions/StringExtensions.h"
#include "core/geometry/Vector3Extensions.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Orvane::TutorialSystem {

using namespace Engine;

void BaseTextTutorial::SetAnchor(Ref<Ui::RectTransform> anchor)
{
    if (!anchor)
        return;
    anchorRT = anchor;
    SetAppearPosition(Vector3Extensions::xy(anchor->GetTransform().LocalPosition()));
}

// Updates the list as well as the rectangle, so that a later appearance lands on the same spot.
void BaseTextTutorial::Reposition()
{
    if (!anchorRT)
        return;
    const Vector2 position = Vector3Extensions::xy(anchorRT->GetTransform().LocalPosition());
    SetAppearPosition(position);
    GetRectTransform()->SetAnchoredPosition(position);
}

void BaseTextTutorial::SetDefaults()
{
    duration = 0.15f;
    scale = 1;
    rotation = 0;
    text.clear();
    textOffset = {0, 0};
    ease = Ease::OutBack;
    SetAppearPosition({0, 0});
}

void BaseTextTutorial::PreAppear()
{
    if (textArea)
        textArea->GetTransform().SetLocalEulerAngles({0, 0, rotation});
    GetRectTransform()->SetAnchoredPosition(AppearPosition());

    Transform& transform = GetTransform();
    // A pop still running would fight over the same scale.
    Tweens::Kill(transform);
    // The tween grows from the current scale, so the bubble must start at zero.
    transform.SetLocalScale(Zero);
    Tweens::Scale(transform, Vector3(scale), duration).SetEase(ease);

    if (!HasBubble())
        return;
    if (StringExtensions::IsNullOrWhiteSpace(text)) {
        Log::Info("Text is null!");
        textArea->GetGameObject().SetActive(false);
    } else {
        SetText(text, false);
    }
}

void BaseTextTutorial::PreDisappear()
{
    Transform& transform = GetTransform();
    Tweens::Kill(transform);
    disappearing = Tweens::Scale(transform, Zero, duration).SetEase(Ease::InBack).OnComplete(*this, [this] {
        SetDefaults();
        Destroy(GetGameObject());
    });
}

} // namespace Orvane::TutorialSystem
