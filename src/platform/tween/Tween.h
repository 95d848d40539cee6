#pragma once

#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <string>

namespace Engine {

class Timeline;

enum class LoopType {
    Restart,
    Yoyo,        ///< Every other loop runs backward.
    Incremental, ///< Every loop goes on from where the last one ended.
};

/// What a group of tweens answers to: an object, or a name.
class TweenId {
public:
    TweenId() = default;
    TweenId(const Object& object) : _instanceId(object.InstanceID()) {}
    explicit TweenId(int instanceId) : _instanceId(instanceId) {}
    TweenId(std::string name) : _name(std::move(name)) {}
    TweenId(const char* name) : _name(name) {}

    bool operator==(const TweenId&) const = default;

private:
    int _instanceId = 0;
    std::string _name;
};

/// A handle on a running tween. The tween begins at the next tween update, reads its start value when its delay is
/// over, and ends when it completes, is killed or loses its owner. After that every call on the handle does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(Timeline& timeline);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// The duration is a speed, in units a second.
    Tween SetSpeedBased() const;
    /// Only whole numbers are written.
    Tween SetSnapping() const;
    /// Runs whatever the time scale.
    Tween SetUnscaled() const;
    Tween SetId(TweenId id) const;

    /// A callback is dropped when its own owner dies, whoever owns the tween.
    Tween OnStart(const Object& owner, Callback callback) const;
    Tween OnStepComplete(const Object& owner, Callback callback) const;
    Tween OnComplete(const Object& owner, Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Puts the start value back and pauses.
    void Rewind() const;
    /// Stops where it is; its callbacks do not run.
    void Kill() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween is only killed.
    void Complete() const;

    bool IsActive() const { return bool(_timeline); }

protected:
    friend class Sequence;

    Ref<Timeline> _timeline;
};

} // namespace Engine
