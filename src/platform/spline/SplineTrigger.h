#pragma once

#include "platform/object/Event.h"
#include "platform/spline/SplineDirection.h"

namespace Engine {

class SplineFollower;

/// A mark across a track at a percent: it raises `OnCross` when a follower's own motion carries it over the mark the
/// way the trigger is set for, once per crossing however long the frame. A follower put somewhere does not cross.
class SplineTrigger {
public:
    /// Which crossings count.
    enum class Type { Forward, Backward, Both };

    SplineTrigger(double percent, Type type) : _percent(percent), _type(type) {}

    double Percent() const { return _percent; }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    bool Accepts(SplineDirection motion) const
    {
        return _isEnabled && (_type == Type::Both || (_type == Type::Forward) == (motion == SplineDirection::Forward));
    }

    Event<SplineFollower&>& OnCross() { return _onCross; }

private:
    friend class SplineTrack;

    double _percent;
    Type _type;
    bool _isEnabled = true;
    Event<SplineFollower&> _onCross;
};

} // namespace Engine
