#pragma once

/// The engine's side of a `Tween`. Private to the engine layer.

#include "platform/math/Scalar.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

class SequenceTimeline;
struct SteadyStep;
class TweenRunner;

/// A callback that ends with its own owner.
struct OwnedCallback {
    Handle owner;
    Tween::Callback callback;
};

/// What only some timelines have. Kept apart, so that a step touches less memory.
struct TimelineExtras {
    float delay = 0; ///< At the top only: a nested timeline's delay is its place in the sequence.
    double delayElapsed = 0;
    double retarget = 0; ///< Where a callback sent the timeline while it was on its way elsewhere.
    TweenId id;
    OwnedCallback onStart;
    OwnedCallback onStepComplete;
    OwnedCallback onComplete;
};

/// The clock, loops and callbacks of one tween, sequence or delayed call. The tween runner steps those at the top,
/// and a sequence those inside it. Callbacks may kill, complete or rewind the timeline that runs them, start other
/// tweens and destroy objects: every step checks, after each callback, whether it still has anything to do.
class Timeline : public Object {
public:
    Timeline(const Object& owner, float duration);

    /// Timelines come and go often, and a step walks all of them: they are kept side by side.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    // Set through the handle. The fields are laid out so that a step of a tween reads its first two cache lines and
    // no more: the base's fields fill them, with what a derived class needs for a step right after.
    float duration; ///< Of one loop. A speed-based timeline holds its speed here until it begins.
    int loops = 1;  ///< Endless below 0.
    Ease ease = DefaultEase;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isSpeedBased = false;
    bool isSnapping = false;
    bool isUnscaled = false;
    bool isPlaying = true;

    /// Made when first asked for.
    TimelineExtras& Extras();
    float Delay() const { return _extras ? _extras->delay : 0; }

    Handle Owner() const { return _owner; }
    /// Not killed, which ends its life as an object too; reads no handle.
    bool IsLive() const { return !_isKilled; }
    /// Alive, and so is its owner.
    bool IsRunning() const { return !_isKilled && _owner.IsAlive(); }
    bool HasBegun() const { return _hasBegun; }
    /// Where it is in its whole time.
    double Position() const;
    bool IsNested() const { return _isNested; }
    bool Answers(const TweenId& name) const;
    std::int64_t DeathFrame() const { return _isKilled ? _deathFrame : 0; }
    /// Its loops end to end; infinite when endless.
    double FullDuration() const;

    /// A step of the runner: the delay, then the clock.
    void Update(float seconds)
    {
        Cool();
        if (!isPlaying)
            return;
        // Most steps stay inside the loop they are in, which needs none of the walk.
        if (_isSteady && _owner.IsAlive()) {
            if (const double loopEnd = LoopEnd(), target = _position + seconds; target < loopEnd) {
                _position = target;
                _isWalking = true;
                Show(_completedLoops, 1 - (loopEnd - target) * _inverse);
                _isWalking = false;
                if (_hasRetarget)
                    GotoRetarget();
                return;
            }
        }
        UpdateSlowly(seconds);
    }
    /// How it goes somewhere: forward it runs the callbacks on the way, backward only a sequence's own, and a jump
    /// back none at all.
    enum class Way : unsigned char { Forward, Backward, JumpBack };

    /// To a point of its whole time, loops included; begins first if it has not.
    void Goto(double position, Way way);
    void Complete();
    void Rewind();
    void Kill();

    /// Taken into a sequence, which from then on steps it.
    void Nest();
    /// Forgets that it began, so that it reads its start value again.
    virtual void Reset();

    virtual SequenceTimeline* AsSequence() { return nullptr; }

    /// Hands its steady steps to `step`, which the runner keeps for it, when it runs inside a loop and its kind can
    /// be stepped so; from then on `step` is where it is, until anything else touches it.
    bool Heat(SteadyStep& step);
    /// Takes its state back from its steady step, which goes empty. Whatever reads or changes a timeline from outside
    /// its steps does this first.
    void Cool()
    {
        if (_steady)
            CoolSlowly();
    }

    /// The eased fraction of loop `loop` at `t`: backward in the odd loops of a yoyo.
    static float Fraction(Ease ease, LoopType loopType, int loop, double t)
    {
        const bool isBackward = loopType == LoopType::Yoyo && loop % 2 == 1;
        const auto u = float(isBackward ? 1 - t : t);
        // The default ease, which most tweens have, is worked out here without a call, exactly as `Evaluate` does.
        if (ease == Ease::OutQuad) {
            const float left = 1 - Clamp01(u);
            return 1 - left * left;
        }
        return Evaluate(ease, u);
    }
    /// How many whole changes an incremental loop `loop` has gone on by.
    static float Increment(LoopType loopType, int loop)
    {
        return loopType == LoopType::Incremental ? float(loop) : 0.f;
    }

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// How far the value goes, which a speed-based timeline covers at its speed.
    virtual float Distance() const { return 0; }
    /// Shows loop `loop` at `t`, a fraction of the loop's time. `isFresh` says that the loop has just been jumped to
    /// and nothing of it shown yet, for a sequence to run what lies at its very start.
    virtual void Render(int loop, double t, bool isFresh) = 0;
    /// Loop `loop` is about to begin.
    virtual void OnLoop(int /*loop*/) {}
    virtual void OnKill() {}

    float Fraction(int loop, double t) const { return Fraction(ease, loopType, loop, t); }
    float Increment(int loop) const { return Increment(loopType, loop); }
    /// Fills in the kind's part of a steady step; false for a kind that steps itself.
    virtual bool HeatKind(SteadyStep& /*step*/) const { return false; }
    /// Runs a callback of this timeline. One that throws is logged and dropped.
    static void Fire(OwnedCallback& callback);
    /// Alive with its owner; a timeline that finds its owner gone ends.
    bool Check();
    /// Whether the walk under way is a jump back, which runs nothing on the way.
    bool IsJumping() const { return _isJumping; }

private:
    friend class TweenRunner;

    int LoopCount() const { return loops < 0 ? NoEnd : loops; }
    double LoopEnd() const { return (_completedLoops + 1) * double(duration); }
    void CoolSlowly();
    void UpdateSlowly(float seconds);
    bool Start();
    void Walk(double target, bool isBackward);
    void WalkInstant(bool isBackward);
    /// Counts the loop that has just ended and sets up the next; false when the walk goes no further.
    bool EndLoop(int count);
    void Show(int loop, double t)
    {
        const bool isFresh = std::exchange(_isFresh, false);
        try {
            Render(loop, t, isFresh);
        } catch (...) {
            Fail();
        }
    }
    void Fail();
    void GotoRetarget();
    /// Works out, after a walk, whether the next steps can take the short way.
    void Settle();
    void Finish();
    void FireExtra(OwnedCallback TimelineExtras::*callback);

    static constexpr int NoEnd = 0x7FFFFFFF;

    int _completedLoops = 0;
    int _ownerId;
    Handle _owner;
    bool _isSteady = false; ///< Running inside a loop of some length, so that a step only shows it.
    bool _isWalking = false;
    bool _isFresh = true;
    bool _isDelayOver = false;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isJumping = false;
    bool _isNested = false;
    bool _isKilled = false;
    bool _hasRetarget = false;
    Way _retargetWay = Way::Forward;
    double _position = 0;          ///< Of its whole time, after the delay.
    SteadyStep* _steady = nullptr; ///< While the runner steps it so.
    union {
        double _inverse = 0;      ///< Of the duration.
        std::int64_t _deathFrame; ///< A killed timeline needs no clock, only the frame that it ended in.
    };
    std::unique_ptr<TimelineExtras> _extras;
};

} // namespace Engine
