#pragma once

#include "platform/tween/Tween.h"

namespace Engine {

class SequenceTimeline;

/// Tweens and callbacks laid out on one time line. It is linear unless given an ease, which then bends its whole time.
/// A tween is set up (delay, loops, ease) before it is added, and from then on lives and dies with the sequence; a
/// tween's delay puts it that much later. Each nested tween reads its start value when the sequence reaches it, and
/// those that start at the same moment run in the order they were added. Nothing can be added once the sequence has
/// begun, and a tween that has begun or is in another sequence cannot be added.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the tween appended or inserted last, not counting that one's delay.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Runs, as the sequence's owner's, whenever the sequence passes this point, in either direction.
    Sequence AppendCallback(Callback callback) const;

private:
    static void Adopt(SequenceTimeline& sequence, double base, const Tween& tween);
};

} // namespace Engine
