/*
 * Turns an appear or disappear request into one delayed sequence: the direction begins, the
 * subclass's tween runs with that direction's ease, and a callback ends the direction.
 */
#include "interface/panels/extensions/TweenPanelExtension.h"

#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::PanelSystem {

void TweenPanelExtension::OnAttach()
{
    GetGameObject().GetOrAddComponent<Engine::Ui::CanvasGroup>();
    GetGameObject().GetOrAddComponent<Engine::Ui::RectTransform>();
}

void TweenPanelExtension::Appear(std::optional<float> delay, std::optional<float> duration)
{
    // Only a missing argument falls back to the authored value; an explicit 0 is kept.
    Play(true, delay.value_or(AppearDelay()), duration.value_or(AppearDuration()));
}

void TweenPanelExtension::Disappear(std::optional<float> delay, std::optional<float> duration)
{
    Play(false, delay.value_or(DisappearDelay()), duration.value_or(DisappearDuration()));
}

void TweenPanelExtension::Play(bool isAppearing, float delay, float duration)
{
    BeginDirection(isAppearing);
    const Engine::TweenId id(InstanceID());
    const Engine::Sequence sequence(*this);
    // The sequence and its inner tween share an id made from this instance.
    sequence.SetDelay(delay).SetId(id);
    sequence.Append(Animate(isAppearing, duration).SetEase(isAppearing ? appearEase : disappearEase).SetId(id));
    // Appended last, so the direction ends after the tween and not when the delay is over.
    sequence.AppendCallback([this, isAppearing] { EndDirection(isAppearing); });
    sequence.Play();
}

} // namespace Orvane::PanelSystem
