/*
 * Flies one pooled piece along either of two paths that end the same way. `Init` stores the
 * target, the share and the settings, so it must come before the movement call that reads them.
 * The distorted path is a routine stepping frame by frame, while a second routine lowers the push
 * in the same settings object; the two-step path chains one tween to the next. Both finish in
 * `Reach`, which reports the share and starts the shrink that hands the piece back to the pool.
 */
#include "interface/vyraflow/VyraFlowPiece.h"

#include "core/geometry/Vector3Extensions.h"
#include "platform/Haptics.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/scene/GameObject.h"

namespace Orvane::VyraFlow {

using namespace Engine;

namespace {

// Dividing by a zero length would give NaN and spoil the position, so a zero vector stays zero.
// {3, 4} has length 5 and becomes {0.6, 0.8}.
Vector2 NormalizedOrZero(Vector2 v)
{
    const float length = glm::length(v);
    return length > 0 ? v / length : Vector2{0, 0};
}

} // namespace

void VyraFlowPiece::Init(Vector2 target, double value, const DistortedMovementSettings& settings)
{
    moveTarget = target;
    vyraValue = value;
    // The piece keeps its own copy, because `CRFadeDistortion` writes to `DistortionMagnitude`
    // during the flight.
    distortedMovementSettings = settings;
}

void VyraFlowPiece::Init(Vector2 target, double value, const TwoStepMovementSettings& settings)
{
    moveTarget = target;
    vyraValue = value;
    twoStepMovementSettings = settings;
}

void VyraFlowPiece::DistortedMovement()
{
    StartRoutine(CRDistortedMovement());
}

Task VyraFlowPiece::CRDistortedMovement()
{
    Transform& transform = GetTransform();
    DistortedMovementSettings& settings = distortedMovementSettings;

    transform.SetLocalScale(Zero);
    co_await Seconds(settings.Delay);

    transform.SetLocalScale(Zero);
    Tweens::Scale(transform, One, 0.1f).SetEase(Ease::InSine);
    Haptics::Pulse(HapticKind::SoftImpact);
    // Started after the delay, so the fade is timed from the pop and not from the spawn.
    StartRoutine(CRFadeDistortion());

    // A fixed step each frame, whatever the frame's length, slowing down over the last 100 units.
    constexpr float FrameStep = 1.f / 60;
    for (;;) {
        const Vector3 position = transform.LocalPosition();
        const Vector2 toTarget = moveTarget - Vector3Extensions::xy(position);
        const float distanceSquared = glm::dot(toTarget, toTarget);
        // The distance is squared, so the flight ends within 3 units of the target. Leaving here
        // also keeps the divisions below away from zero.
        if (distanceSquared <= 9)
            break;
        const Vector2 push = NormalizedOrZero(settings.DistortionDirection) * settings.DistortionMagnitude;
        const float closeness = Clamp(std::sqrt(distanceSquared) / 100, 0.f, 1.f);
        // The push is added to the unit direction before scaling, so it shrinks with the distance
        // too. At speed 1000 and without push, a piece 200 units away moves 1000 / 60, about 16.7
        // units, and one 50 units away moves half of that.
        const Vector2 step = closeness * (toTarget / std::sqrt(distanceSquared) + push) * settings.Speed * FrameStep;
        transform.SetLocalPosition({position.x + step.x, position.y + step.y, position.z});
        co_await NextFrame();
    }

    Haptics::Pulse(HapticKind::SoftImpact);
    Reach();
}

Task VyraFlowPiece::CRFadeDistortion()
{
    DistortedMovementSettings& settings = distortedMovementSettings;
    const float start = settings.DistortionMagnitude;
    float timer = 0;
    for (;;) {
        const float fadeTime = settings.DistortionFadeTime;
        // With a fade time of 0.1 or less the routine ends at once and the push keeps its full
        // strength for the whole flight.
        if (!(timer < fadeTime && fadeTime > 0.1f)) {
            if (fadeTime > 0.1f)
                settings.DistortionMagnitude = 0;
            co_return;
        }
        // Computed from the magnitude at the start, not from the last one, so the fall is linear:
        // from 0.5 over 0.5 seconds, it is 0.25 after 0.25 seconds.
        settings.DistortionMagnitude = start * (1 - timer / fadeTime);
        timer += Time::Delta();
        co_await NextFrame();
    }
}

void VyraFlowPiece::TwoStepMovement()
{
    Transform& transform = GetTransform();
    const TwoStepMovementSettings& settings = twoStepMovementSettings;
    const float distance = Random().Range(settings.SpreadMinSpeed, settings.SpreadMaxSpeed);
    const Vector2 direction = NormalizedOrZero(settings.SpreadDirection);
    const Vector3 position = transform.LocalPosition();
    const Vector3 spread{position.x + direction.x * distance, position.y + direction.y * distance,
                         transform.Position().z};

    Tween out = Tweens::LocalMove(transform, spread, settings.SpreadTime).SetDelay(settings.Delay);
    transform.SetLocalScale(Zero);
    Tween grow = Tweens::Scale(transform, One, settings.SpreadTime).SetDelay(settings.Delay);
    if (settings.SpreadEaseType) {
        out.SetEase(*settings.SpreadEaseType);
        grow.SetEase(*settings.SpreadEaseType);
    }
    // The second move is created only when the first completes, so it starts from wherever the
    // spread ended.
    out.OnComplete(*this, [this] {
        const TwoStepMovementSettings& move = twoStepMovementSettings;
        Tween in = Tweens::LocalMove(GetTransform(), {moveTarget.x, moveTarget.y, 0}, move.MoveTime);
        if (move.MoveEaseType)
            in.SetEase(*move.MoveEaseType);
        in.OnComplete(*this, [this] { Reach(); });
    });
}

// The report comes before the shrink, since `OnDespawn` drops the callback at the end of it.
void VyraFlowPiece::Reach()
{
    if (OnVyraReach)
        OnVyraReach(vyraValue);
    FadeOut();
}

void VyraFlowPiece::FadeOut()
{
    Tweens::Scale(GetTransform(), Zero, 0.2f).SetEase(Ease::OutSine).OnComplete(*this, [this] {
        Pool::Despawn(GetGameObject());
    });
}

void VyraFlowPiece::OnDespawn()
{
    // A tween still running on an idle piece would undo the reset.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(One);
    OnVyraReach = nullptr;
}

} // namespace Orvane::VyraFlow
