/*
 * Builds a sequence by moving tweens from the runner into one timeline. Each building call first
 * checks through Open that the sequence is running and has not begun, and otherwise changes
 * nothing. Append, Join and Insert differ only in the start time they pass to Adopt, which decides
 * whether the tween may enter.
 */
#include "platform/tween/Sequence.h"

#include "platform/Log.h"
#include "platform/tween/SequenceTimeline.h"
#include "platform/tween/TweenRunner.h"

namespace Engine {

namespace {

/// The sequence, while it may still take more.
SequenceTimeline* Open(const Ref<Timeline>& sequence)
{
    Timeline* timeline = sequence.Get();
    if (!timeline || !timeline->IsRunning())
        return nullptr;
    if (timeline->HasBegun()) {
        Log::Warning("A sequence that has begun takes nothing more");
        return nullptr;
    }
    return timeline->AsSequence();
}

} // namespace

Sequence::Sequence(const Object& owner) : Tween(TweenRunner::Get().Make<SequenceTimeline>(owner))
{}

Sequence Sequence::Append(const Tween& tween) const
{
    if (SequenceTimeline* sequence = Open(_timeline))
        Adopt(*sequence, sequence->End(), tween);
    // A copy of the handle to the same timeline, so that calls can be chained.
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const
{
    if (SequenceTimeline* sequence = Open(_timeline))
        Adopt(*sequence, sequence->LastBase(), tween);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    // A negative time, or not-a-number, becomes 0.
    if (SequenceTimeline* sequence = Open(_timeline))
        Adopt(*sequence, time > 0 ? time : 0, tween);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (SequenceTimeline* sequence = Open(_timeline))
        sequence->AddInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    if (SequenceTimeline* sequence = Open(_timeline))
        sequence->AddCallback(sequence->End(), std::move(callback));
    return *this;
}

void Sequence::Adopt(SequenceTimeline& sequence, double base, const Tween& tween)
{
    Timeline* timeline = tween._timeline.Get();
    // An empty or ended tween is passed over without a warning.
    if (!timeline || !timeline->IsRunning())
        return;
    if (timeline == &sequence) {
        Log::Warning("A sequence cannot hold itself");
        return;
    }
    if (timeline->IsNested()) {
        Log::Warning("A tween that is in a sequence cannot join another");
        return;
    }
    if (timeline->HasBegun()) {
        Log::Warning("A tween that has begun cannot join a sequence");
        return;
    }
    // Ownership goes from the runner to the sequence, so this comes after all the checks: a
    // refused tween stays with the runner.
    if (auto released = TweenRunner::Get().Release(*timeline))
        sequence.Add(base, std::move(released));
}

} // namespace Engine
