/*
 * Moves a timeline through its delay and loops, turning each step or jump into Render calls and
 * callbacks. A step that the short way in Update cannot take goes through UpdateSlowly to Goto,
 * whose Walk shows each loop it crosses, and Settle then decides whether later steps may be short.
 * Callbacks can re-enter at nearly any point, so a Goto made during a walk is only recorded, and
 * Check follows the callbacks. While a SteadyStep holds the position, Cool must bring it back
 * before the state here is used.
 */
#include "platform/tween/Timeline.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/object/PieceArena.h"
#include "platform/tween/SteadyStep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

// Two cache lines for a tween of a vector: this and a reference and two vectors. Its steady steps read none of them,
// but the others' steps do.
static_assert(sizeof(Timeline) <= 96, "A step of a tween would read a third cache line");

// A negative, infinite or NaN length becomes 0, which Walk treats as instant.
Timeline::Timeline(const Object& owner, float seconds)
    : duration(std::isfinite(seconds) && seconds > 0 ? seconds : 0),
      _ownerId(owner.InstanceID()),
      _owner(owner.GetHandle())
{}

void* Timeline::operator new(std::size_t size)
{
    return PieceArena::Timelines().Allocate(size);
}

void Timeline::operator delete(void* memory, std::size_t size)
{
    PieceArena::Timelines().Free(memory, size);
}

TimelineExtras& Timeline::Extras()
{
    if (!_extras)
        _extras = std::make_unique<TimelineExtras>();
    return *_extras;
}

double Timeline::Position() const
{
    return _steady ? _steady->position : _position;
}

bool Timeline::Heat(SteadyStep& step)
{
    // HeatKind comes last, so the step is filled in only once everything else allows it.
    if (!_isSteady || !isPlaying || _hasRetarget || _isWalking || loopType != LoopType::Restart || !HeatKind(step))
        return false;
    step.position = _position;
    step.loopEnd = LoopEnd();
    step.owner = _owner;
    step.duration = duration;
    step.ease = ease;
    step.isSnapping = isSnapping;
    step.isUnscaled = isUnscaled;
    _steady = &step;
    return true;
}

void Timeline::CoolSlowly()
{
    // Only the position has moved: Advance refuses to leave the loop, so the count of completed
    // loops still holds.
    _position = _steady->position;
    _steady->kind = SteadyStep::Kind::None;
    _steady = nullptr;
}

bool Timeline::Answers(const TweenId& name) const
{
    // An empty name matches nothing, not even extras whose id was never set.
    return !name.IsEmpty() && (name.IsObject(_ownerId) || (_extras && _extras->id == name));
}

double Timeline::FullDuration() const
{
    return loops < 0 ? std::numeric_limits<double>::infinity() : double(duration) * LoopCount();
}

void Timeline::UpdateSlowly(float seconds)
{
    if (!Check())
        return;
    double step = seconds;
    if (!_isDelayOver) {
        if (_extras && _extras->delay > 0) {
            _extras->delayElapsed += seconds;
            if (_extras->delayElapsed < _extras->delay)
                return;
            // What is left over goes to the clock: with a delay of 0.5, 0.4 elapsed and a step of
            // 0.2, the tween starts about 0.1 in.
            step = _extras->delayElapsed - _extras->delay;
        }
        _isDelayOver = true;
    }
    Goto(_position + step, Way::Forward);
}

void Timeline::Goto(double position, Way way)
{
    Cool();
    // A callback that moves the timeline it was called from only sets where the walk goes next.
    if (_isWalking) {
        Extras().retarget = position;
        _retargetWay = way;
        _hasRetarget = true;
        return;
    }
    if (!Check())
        return;
    _isWalking = true;
    // Each pass may run callbacks that set yet another target, so this repeats until none is
    // waiting or the timeline has ended.
    for (bool isFirst = true; isFirst || (_hasRetarget && Check()); isFirst = false) {
        if (!isFirst) {
            position = _extras->retarget;
            way = _retargetWay;
            _hasRetarget = false;
        }
        _isJumping = way == Way::JumpBack;
        Walk(position, way != Way::Forward);
        _isJumping = false;
    }
    _hasRetarget = false;
    _isWalking = false;
    Settle();
}

void Timeline::GotoRetarget()
{
    _hasRetarget = false;
    Goto(_extras->retarget, _retargetWay);
}

void Timeline::Complete()
{
    Cool();
    if (!IsRunning() || IsNested())
        return;
    // An endless timeline has no end to show, so it just ends, without onComplete.
    if (loops < 0) {
        Kill();
        return;
    }
    _isDelayOver = true;
    Goto(FullDuration(), Way::Forward);
}

void Timeline::Rewind()
{
    Cool();
    if (!IsRunning() || IsNested())
        return;
    isPlaying = false;
    _isDelayOver = false;
    if (_extras)
        _extras->delayElapsed = 0;
    // One that has not begun has shown nothing to take back. One that has keeps the start value it
    // read.
    if (_hasBegun) {
        Goto(0, Way::JumpBack);
        _isFresh = true;
    }
}

void Timeline::Kill()
{
    if (_isKilled)
        return;
    Cool();
    // Set before OnKill, so that a Kill or Check reached from there returns at once.
    _isKilled = true;
    _isSteady = false;
    // This shares its memory with _inverse, so from here on neither the short step nor Settle may
    // use that.
    _deathFrame = Time::FrameCount();

    Expire();
    OnKill();
}

void Timeline::Nest()
{
    Cool();
    _isNested = true;
    // A sequence needs a finite length to place it by: -1 and 0 loops both become 1, while 3 stays
    // 3.
    loops = loops < 0 ? 1 : std::max(loops, 1);
    if (_extras)
        _extras->delay = 0;
    isSpeedBased = false;
    isUnscaled = false;
    isPlaying = true;
    _isDelayOver = true;
}

void Timeline::Reset()
{
    Cool();
    _isSteady = false;
    _hasBegun = false;
    _position = 0;
    _completedLoops = 0;
    _isComplete = false;
    _isFresh = true;
}

void Timeline::Fire(OwnedCallback& slot)
{
    if (!slot.callback || !slot.owner.IsAlive())
        return;
    // The callback may put another in its place, so the one that runs is held apart meanwhile.
    Tween::Callback running = std::move(slot.callback);
    // While it runs its slot is empty, and leaving it so after a throw is what drops the callback.
    slot.callback = nullptr;
    try {
        running();
    } catch (...) {
        Log::Exception(std::current_exception());
        return;
    }
    if (!slot.callback)
        slot.callback = std::move(running);
}

void Timeline::FireExtra(OwnedCallback TimelineExtras::*callback)
{
    // The extras, once made, stay where they are, even while a callback sets others.
    if (_extras)
        Fire((*_extras).*callback);
}

bool Timeline::Check()
{
    if (_isKilled)
        return false;
    if (_owner.IsAlive())
        return true;
    Kill();
    return false;
}

bool Timeline::Start()
{
    _hasBegun = true;
    _isFresh = true;
    try {
        Begin();
        if (isSpeedBased) {
            // A distance of 10 at a speed of 5 takes 2 seconds; a speed of 0 makes it instant.
            const float seconds = duration > 0 ? Distance() / duration : 0;
            duration = std::isfinite(seconds) ? seconds : 0;
        }
    } catch (...) {
        Log::Exception(std::current_exception());
        Kill();
        return false;
    }
    FireExtra(&TimelineExtras::onStart);
    return Check();
}

void Timeline::Walk(double target, bool isBackward)
{
    if (!_hasBegun && !Start())
        return;
    // onStart may have sent it elsewhere; nothing is shown here then, and Goto walks to the new
    // target.
    if (_hasRetarget)
        return;
    if (duration <= 0) {
        WalkInstant(isBackward);
        return;
    }

    const int count = LoopCount();
    const double d = duration;
    target = std::clamp(target, 0.0, FullDuration());

    if (!isBackward) {
        // With loops of 2 seconds, going from 1 to 5 shows loop 0 at 1, loop 1 at 1 and loop 2 at
        // (5 - 4) / 2 = 0.5. A target right on a loop's end ends that loop.
        while (_completedLoops < count) {
            const int loop = _completedLoops;
            const double start = loop * d;
            if (target < start + d) {
                Show(loop, (target - start) / d);
                _position = target;
                return;
            }
            Show(loop, 1);
            _position = start + d;
            if (!Check() || !EndLoop(count))
                return;
        }
        // Stepping forward again at the end does not run onComplete twice; going backward off the
        // end clears the flag.
        if (!_isComplete)
            Finish();
        return;
    }

    _isComplete = _isComplete && target >= FullDuration();
    while (true) {
        // At the very end the completed loops equal the count, and no loop has that number, so the
        // last one is shown. Going from 5 back to 1 with loops of 2 seconds shows loops 2 and 1 at
        // 0, then loop 0 at 0.5.
        const int loop = std::min(_completedLoops, count - 1);
        const double start = loop * d;
        if (target >= start) {
            Show(loop, (target - start) / d);
            _position = target;
            _completedLoops = target >= start + d ? loop + 1 : loop;
            return;
        }
        Show(loop, 0);
        _position = start;
        if (!Check())
            return;
        // On into the end of the loop before.
        _completedLoops = loop - 1;
        _isFresh = loopType != LoopType::Yoyo;
    }
}

void Timeline::WalkInstant(bool isBackward)
{
    const int count = LoopCount();
    if (isBackward) {
        if (_completedLoops > 0)
            Show(std::min(_completedLoops, count) - 1, 0);
        _completedLoops = 0;
        _isComplete = false;
        return;
    }
    // Each loop takes no time, so all of them pass at once; an endless timeline passes one loop a step.
    const int last = loops < 0 ? _completedLoops + 1 : count;
    while (_completedLoops < last) {
        Show(_completedLoops, 1);
        if (!Check() || !EndLoop(count))
            return;
    }
    if (loops >= 0 && !_isComplete)
        Finish();
}

bool Timeline::EndLoop(int count)
{
    ++_completedLoops;
    FireExtra(&TimelineExtras::onStepComplete);
    if (!Check())
        return false;
    if (_completedLoops < count) {
        // A yoyo turns at a point it has just shown; calling that fresh would make a sequence run
        // a callback at its start twice.
        _isFresh = loopType != LoopType::Yoyo;
        OnLoop(_completedLoops);
        if (!Check())
            return false;
    }
    // The next loop is set up even when a callback has redirected the walk, so the new walk starts
    // from a consistent state.
    return !_hasRetarget;
}

// Must be called from within a catch block, where the current exception is still set.
void Timeline::Fail()
{
    // A setter or getter that throws would throw again at every step.
    Log::Exception(std::current_exception());
    Kill();
}

void Timeline::Settle()
{
    // A killed timeline must fail this test, or writing _inverse would overwrite its death frame.
    _isSteady =
        !_isKilled && _hasBegun && _isDelayOver && !_isComplete && duration > 0 && _completedLoops < LoopCount();
    if (_isSteady) {
        const double d = duration;
        _inverse = 1 / d;
    }
}

void Timeline::Finish()
{
    _isComplete = true;
    FireExtra(&TimelineExtras::onComplete);
    // A nested timeline outlives its end, since its sequence may go back over it. At the top, an
    // onComplete that rewinds leaves a retarget, which keeps the timeline alive.
    if (!IsNested() && Check() && !_hasRetarget && _position >= FullDuration())
        Kill();
}

} // namespace Engine
