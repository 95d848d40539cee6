/*
 * Starts tweens of values behind a getter and a setter, starts delayed calls, and finds running
 * tweens by id. Both kinds become timelines that the runner holds. The id functions walk the
 * runner's top-level timelines; Kill alone also looks inside sequences.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/SequenceTimeline.h"
#include "platform/tween/TweenRunner.h"

#include <cmath>

namespace Engine::Tweens {

namespace {

/// A value that a getter and a setter stand for.
class ValueTimeline final : public Timeline {
public:
    ValueTimeline(const Object& owner, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 end,
                  float seconds)
        : Timeline(owner, seconds), _get(std::move(get)), _set(std::move(set)), _end(end)
    {}

protected:
    void Begin() override
    {
        // The getter is called here alone, so changes to the value before the tween begins count,
        // and later ones are overwritten.
        _start = _get();
        _change = (isRelative ? _end : _end - _start);
    }

    float Distance() const override { return Length(_change); }

    void Render(int loop, double t, bool /*isFresh*/) override
    {
        // From 10 to 20 the change is 10, so a sum of 0.5 gives 15.
        Vector4 value = _start + _change * (Fraction(loop, t) + Increment(loop));
        if (isSnapping)
            value = glm::round(value);
        _set(value);
    }

private:
    std::function<Vector4()> _get;
    std::function<void(Vector4)> _set;
    Vector4 _end;
    Vector4 _start{};
    Vector4 _change{};
};

/// Nothing but time, and a call at its end.
class CallTimeline final : public Timeline {
public:
    using Timeline::Timeline;

protected:
    void Render(int /*loop*/, double /*t*/, bool /*isFresh*/) override {}
};

} // namespace

Tween Detail::To(const Object& owner, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 end,
                 float seconds)
{
    return Tween(TweenRunner::Get().Make<ValueTimeline>(owner, std::move(get), std::move(set), end, seconds));
}

Tween DelayedCall(const Object& owner, float seconds, Tween::Callback callback)
{
    auto& call = TweenRunner::Get().Make<CallTimeline>(owner, seconds);
    // The timeline waits in the runner until its next step, so these settings are in place before
    // it first updates.
    call.ease = Ease::Linear;
    call.isUnscaled = true;
    call.Extras().onComplete = {owner.GetHandle(), std::move(callback)};
    return Tween(call);
}

void Kill(const TweenId& id, bool complete)
{
    if (id.IsEmpty())
        return;
    auto visit = [&](Timeline& timeline) {
        // A sequence that answers is ended whole, so its nested tweens are not looked at one by
        // one.
        if (timeline.Answers(id)) {
            if (complete)
                timeline.Complete();
            else
                timeline.Kill();
        } else if (SequenceTimeline* sequence = timeline.AsSequence(); sequence && !complete) {
            // A nested tween cannot complete alone, but it can end alone.
            auto nested = [&](Timeline& inner) {
                if (inner.Answers(id))
                    inner.Kill();
            };
            sequence->ForEachNested(nested);
        }
    };
    TweenRunner::Get().ForEach(visit);
}

void Play(const TweenId& id)
{
    if (id.IsEmpty())
        return;
    TweenRunner::Get().ForEach([&](Timeline& timeline) {
        // Tweens inside a sequence are not reached, since they move only with it.
        if (timeline.Answers(id))
            timeline.isPlaying = true;
    });
}

void Reserve(int tweens, int sequences)
{
    // Tweens and sequences share the runner's lists, so only the sum counts.
    TweenRunner::Get().Reserve(tweens + sequences);
}

int ActiveCount()
{
    return TweenRunner::Get().ActiveCount();
}

} // namespace Engine::Tweens
