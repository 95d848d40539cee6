#pragma once

/// The engine's side of a `Tween`. Private to the engine layer.

#include "platform/tween/Tween.h"

#include <cstdint>

namespace Engine {

class SequenceTimeline;

/// A callback that ends with its own owner.
struct OwnedCallback {
    Handle owner;
    Tween::Callback callback;
};

/// The clock, loops and callbacks of one tween, sequence or delayed call. The tween runner steps those at the top,
/// and a sequence those inside it. Callbacks may kill, complete or rewind the timeline that runs them, start other
/// tweens and destroy objects: every step checks, after each callback, whether it still has anything to do.
class Timeline : public Object {
public:
    Timeline(const Object& owner, float duration);

    // Set through the handle.
    Ease ease = DefaultEase;
    float duration;  ///< Of one loop. A speed-based timeline holds its speed here until it begins.
    float delay = 0; ///< At the top only: a nested timeline's delay is its place in the sequence.
    int loops = 1;   ///< Endless below 0.
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isSpeedBased = false;
    bool isSnapping = false;
    bool isUnscaled = false;
    bool isPlaying = true;
    TweenId id;
    OwnedCallback onStart;
    OwnedCallback onStepComplete;
    OwnedCallback onComplete;

    /// Alive, and so is its owner.
    bool IsRunning() const { return IsAlive() && _owner.IsAlive(); }
    bool HasBegun() const { return _hasBegun; }
    /// Where it is in its whole time.
    double Position() const { return _position; }
    bool IsNested() const { return _parent != nullptr; }
    bool Answers(const TweenId& name) const;
    std::int64_t DeathFrame() const { return _deathFrame; }
    /// Its loops end to end; infinite when endless.
    double FullDuration() const;

    /// A step of the runner: the delay, then the clock.
    void Update(float seconds);
    /// To a point of its whole time, loops included, begins first if it has not. Going forward it runs the callbacks
    /// on the way; going backward it runs none of its own.
    void Goto(double position, bool isBackward);
    void Complete();
    void Rewind();
    void Kill();

    /// Taken into a sequence, which from then on steps it.
    void Nest(SequenceTimeline& parent);
    /// Forgets that it began, so that it reads its start value again.
    virtual void Reset();

    virtual SequenceTimeline* AsSequence() { return nullptr; }

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// How far the value goes, which a speed-based timeline covers at its speed.
    virtual float Distance() const { return 0; }
    /// Shows loop `loop` at `to`, a fraction of the loop's time. `from` is where it showed last, and `isFresh` says
    /// that nothing has been shown of this pass yet, for a sequence to run what lies between.
    virtual void Render(int loop, double from, double to, bool isFresh) = 0;
    /// Loop `loop` is about to begin.
    virtual void OnLoop(int /*loop*/) {}
    virtual void OnKill() {}

    /// The eased fraction of loop `loop` at `t`: backward in the odd loops of a yoyo.
    float Fraction(int loop, double t) const;
    /// How many whole changes an incremental loop `loop` has gone on by.
    float Increment(int loop) const { return loopType == LoopType::Incremental ? float(loop) : 0.f; }
    /// Runs a callback of this timeline. One that throws is logged and dropped.
    static void Fire(OwnedCallback& callback);
    /// Alive with its owner; a timeline that finds its owner gone ends.
    bool Check();
    Handle Owner() const { return _owner; }

private:
    int LoopCount() const;
    bool Start();
    void Walk(double target, bool isBackward);
    void WalkInstant(bool isBackward);
    /// Counts the loop that has just ended and sets up the next; false when the walk goes no further.
    bool EndLoop(int count);
    void Show(int loop, double from, double to);
    void Finish();

    Handle _owner;
    int _ownerId;
    SequenceTimeline* _parent = nullptr;
    double _position = 0; ///< Of its whole time, after the delay.
    double _delayElapsed = 0;
    double _retarget = -1; ///< Where a callback sent it while it was on its way elsewhere.
    bool _retargetIsBackward = false;
    int _completedLoops = 0;
    bool _isDelayOver = false;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isFresh = true;
    bool _isWalking = false;
    std::int64_t _deathFrame = 0;
};

} // namespace Engine
