#pragma once

#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <string>

namespace Engine {

class Timeline;

enum class LoopType : unsigned char {
    Restart,
    Yoyo,        ///< Every other loop runs backward.
    Incremental, ///< Every loop goes on from where the last one ended.
};

/// What a group of tweens answers to: an object, or a name. An empty id names nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(const Object& object) : _instanceId(object.InstanceID()), _isObject(true) {}
    explicit TweenId(int instanceId) : _instanceId(instanceId), _isObject(true) {}
    TweenId(std::string name) : _name(std::move(name)) {}
    TweenId(const char* name) : _name(name) {}

    bool IsEmpty() const { return !_isObject && _name.empty(); }
    /// Whether this is the id of the object with that instance id.
    bool IsObject(int instanceId) const { return _isObject && _instanceId == instanceId; }

    bool operator==(const TweenId&) const = default;

private:
    int _instanceId = 0;
    bool _isObject = false;
    std::string _name;
};

/// A handle on a running tween. The tween begins at the next tween update, reads its start value when its delay is
/// over, and ends when it completes, is killed or loses its owner. After that every call on the handle does nothing.
///
/// The timing (delay, loops, speed, the clock) is settled before a tween begins or joins a sequence; a tween inside a
/// sequence moves only with it, so pausing, playing, rewinding or completing it alone does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(Timeline& timeline);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// A count below 0 is `Endless`. Inside a sequence an endless tween runs once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// The duration is a speed, in units a second (degrees, for rotations). Inside a sequence it stays a duration.
    Tween SetSpeedBased() const;
    /// Only whole numbers are written.
    Tween SetSnapping() const;
    /// Runs whatever the time scale.
    Tween SetUnscaled() const;
    Tween SetId(TweenId id) const;

    /// A callback is dropped when its own owner dies, whoever owns the tween, and when it throws. A tween in a
    /// sequence calls its own as the sequence carries it forward.
    Tween OnStart(const Object& owner, Callback callback) const;
    /// At the end of every loop, the last one included.
    Tween OnStepComplete(const Object& owner, Callback callback) const;
    Tween OnComplete(const Object& owner, Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Puts the start value back and pauses. Played again, it runs its delay and its loops again from their start.
    void Rewind() const;
    /// Stops where it is, and its callbacks do not run; or, with `complete`, does what `Complete` does.
    void Kill(bool complete = false) const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween is only killed.
    void Complete() const;

    bool IsActive() const;

protected:
    friend class Sequence;

    Ref<Timeline> _timeline;
};

} // namespace Engine
