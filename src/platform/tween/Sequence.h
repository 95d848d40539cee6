#pragma once

#include "platform/tween/Tween.h"

namespace Engine {

/// Tweens and callbacks laid out on one time line. It is linear unless given an ease, which then bends its whole time.
/// A tween is set up (delay, loops, ease) before it is added, and from then on lives and dies with the sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};

} // namespace Engine
