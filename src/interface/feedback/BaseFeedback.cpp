/*
 * Runs the label's life as one tween sequence that PreAppear builds from the current parameters
 * and that ends in Disappear, after which PostDisappear destroys the object. Subclasses extend
 * SetDefaults and PreAppear and call the base first. Tweens on the content are tagged with it, so
 * that KillContentTweens can stop them together.
 */
#include "interface/feedback/BaseFeedback.h"

#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace Orvane::FeedbackSystem {

using Engine::Ease;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

void BaseFeedback::OnSpawn()
{
    // Tweens go first, or one still running could write over the values just reset.
    KillContentTweens();
    SetDefaults();
}

void BaseFeedback::OnDespawn()
{
    KillContentTweens();
    SetDefaults();
}

void BaseFeedback::SetDefaults()
{
    if (const Engine::Ref<Engine::Ui::CanvasGroup> group = GetCanvasGroup())
        group->SetAlpha(1);
    if (content)
        content->GetTransform().SetLocalScale(Vector3(0));
    duration = 0.25f;
    scale = 1;
    rotationAngle = 30;
    rotationRepeat = 5;
    appearPosition = {0, 0};
    disappearPosition = {0, 50};
    hasFadeOnDisappear = true;
}

void BaseFeedback::OnDestroy()
{
    BasePanel::OnDestroy();
    KillContentTweens();
}

void BaseFeedback::Initialize()
{
    SetDefaults();
}

void BaseFeedback::PreAppear()
{
    KillContentTweens();
    // Varies the side of the first lean. The field itself changes sign, so RotationAngle may
    // afterwards return the negative of what was set.
    if (Engine::Random().Range(0, 2) == 1)
        rotationAngle = -rotationAngle;
    GetRectTransform()->SetAnchoredPosition(appearPosition);
    if (!content)
        return;

    Engine::Ui::RectTransform& rect = *content;
    Engine::Transform& transform = rect.GetTransform();
    // With the defaults the pop takes 0.25 s, and the first lean ends within it, at 0.1 + 0.125 =
    // 0.225 s. The wiggle is then five swings of 0.25 s, 1.25 s in all.
    Engine::Sequence sequence = Engine::Sequence(rect)
                                    .Append(Tweens::Scale(transform, Vector3(scale), 0.25f).SetEase(Ease::OutBack))
                                    .Join(Tweens::LocalRotate(transform, {0, 0, rotationAngle}, duration * 0.5f)
                                              .SetEase(Ease::InOutSine)
                                              .SetDelay(0.1f))
                                    .Append(Tweens::LocalRotate(transform, {0, 0, -rotationAngle}, duration)
                                                .SetLoops(rotationRepeat, Engine::LoopType::Yoyo)
                                                .SetEase(Ease::InOutSine));
    // The float-away is joined, so it runs during the wiggle; the shrink is appended, so it waits
    // for the wiggle to end and first turns the content upright.
    if (hasFadeOnDisappear) {
        Engine::Ui::CanvasGroup& group = *GetCanvasGroup();
        sequence
            .Join(Tweens::Property(rect, &Engine::Ui::RectTransform::AnchoredPosition,
                                   &Engine::Ui::RectTransform::SetAnchoredPosition, disappearPosition, 0.5f)
                      .SetEase(Ease::OutSine))
            .Join(
                Tweens::Property(group, &Engine::Ui::CanvasGroup::Alpha, &Engine::Ui::CanvasGroup::SetAlpha, 0, 0.5f));
    } else {
        sequence.Append(Tweens::LocalRotate(transform, {0, 0, 0}, duration * 0.5f).SetEase(Ease::InOutSine))
            .Append(Tweens::Scale(transform, Vector3(0), 0.25f).SetEase(Ease::InBack));
    }
    sequence.SetId(rect);
    sequence.OnComplete(*this, [this] { Disappear(); });
}

void BaseFeedback::PostDisappear()
{
    Engine::Destroy(GetGameObject());
}

void BaseFeedback::KillContentTweens()
{
    if (!content)
        return;
    // The content is also the id of the whole sequence; the second call covers tweens that target
    // its transform.
    Tweens::Kill(*content);
    Tweens::Kill(content->GetTransform());
}

} // namespace Orvane::FeedbackSystem
