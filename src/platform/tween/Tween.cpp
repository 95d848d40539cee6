/*
 * Passes each call on a tween handle to its timeline, if that may still take it, and otherwise
 * does nothing. Three lookups decide this: Running for what a step does not read, Changing for
 * what it does, and Unsettled for timing, which must be set before the tween begins or joins a
 * sequence. The setters return the same handle, so calls chain even when one of them had no
 * effect.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/Timeline.h"

#include <algorithm>

namespace Engine {

namespace {

/// The timeline, while it runs.
Timeline* Running(const Ref<Timeline>& timeline)
{
    Timeline* running = timeline.Get();
    return running && running->IsRunning() ? running : nullptr;
}

/// The timeline, while it runs, for a change to what its steps read.
Timeline* Changing(const Ref<Timeline>& timeline)
{
    Timeline* running = Running(timeline);
    // A steady step holds its own copies, so without Cool it would go on with the old values.
    // Cooling sends the next update through the timeline itself.
    if (running)
        running->Cool();
    return running;
}

/// The timeline, while its timing may still change: it runs at the top and has not begun.
Timeline* Unsettled(const Ref<Timeline>& timeline)
{
    Timeline* running = Running(timeline);
    return running && !running->HasBegun() && !running->IsNested() ? running : nullptr;
}

} // namespace

Tween::Tween(Timeline& timeline) : _timeline(timeline)
{}

Tween Tween::SetEase(Ease ease) const
{
    if (Timeline* timeline = Changing(_timeline))
        timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    // Negative and NaN delays become 0, since neither compares above 0.
    if (Timeline* timeline = Unsettled(_timeline))
        timeline->Extras().delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (Timeline* timeline = Unsettled(_timeline)) {
        // A count of -5 becomes Endless, 0 becomes 1, and 3 stays 3.
        timeline->loops = count < 0 ? Endless : std::max(count, 1);
        timeline->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative() const
{
    // Begin reads this flag when it works out the change, so it must be set earlier.
    if (Timeline* timeline = Unsettled(_timeline))
        timeline->isRelative = true;
    return *this;
}

Tween Tween::SetSpeedBased() const
{
    // A sequence's duration is the sum of what it holds.
    if (Timeline* timeline = Unsettled(_timeline); timeline && !timeline->AsSequence())
        timeline->isSpeedBased = true;
    return *this;
}

Tween Tween::SetSnapping() const
{
    if (Timeline* timeline = Changing(_timeline))
        timeline->isSnapping = true;
    return *this;
}

Tween Tween::SetUnscaled() const
{
    if (Timeline* timeline = Changing(_timeline); timeline && !timeline->IsNested())
        timeline->isUnscaled = true;
    return *this;
}

Tween Tween::SetId(TweenId id) const
{
    if (Timeline* timeline = Running(_timeline))
        timeline->Extras().id = std::move(id);
    return *this;
}

Tween Tween::OnStart(const Object& owner, Callback callback) const
{
    // One callback is held for each event, so a second call replaces the first. The owner is kept
    // as a handle, not as a reference.
    if (Timeline* timeline = Running(_timeline))
        timeline->Extras().onStart = {owner.GetHandle(), std::move(callback)};
    return *this;
}

Tween Tween::OnStepComplete(const Object& owner, Callback callback) const
{
    if (Timeline* timeline = Running(_timeline))
        timeline->Extras().onStepComplete = {owner.GetHandle(), std::move(callback)};
    return *this;
}

Tween Tween::OnComplete(const Object& owner, Callback callback) const
{
    if (Timeline* timeline = Running(_timeline))
        timeline->Extras().onComplete = {owner.GetHandle(), std::move(callback)};
    return *this;
}

Tween Tween::Pause() const
{
    // The runner advances a steady step without looking at isPlaying, so a pause needs the step
    // cooled first.
    if (Timeline* timeline = Changing(_timeline); timeline && !timeline->IsNested())
        timeline->isPlaying = false;
    return *this;
}

Tween Tween::Play() const
{
    if (Timeline* timeline = Running(_timeline); timeline && !timeline->IsNested())
        timeline->isPlaying = true;
    return *this;
}

void Tween::Rewind() const
{
    if (Timeline* timeline = Running(_timeline))
        timeline->Rewind();
}

void Tween::Kill(bool complete) const
{
    if (complete)
        Complete();
    else if (Timeline* timeline = _timeline.Get())
        timeline->Kill();
}

void Tween::Complete() const
{
    if (Timeline* timeline = Running(_timeline))
        timeline->Complete();
}

bool Tween::IsActive() const
{
    return Running(_timeline) != nullptr;
}

} // namespace Engine
