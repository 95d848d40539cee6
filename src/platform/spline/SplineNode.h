#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

class SplineTrack;

/// A point where tracks meet: it joins control points of one or more tracks, and a follower that runs over one of
/// those points tells its listeners, who may move it onto another of the tracks.
class SplineNode final : public Component {
public:
    /// A control point of a track.
    struct Connection {
        Ref<SplineTrack> track;
        int pointIndex = 0;
    };

    /// What a follower reports as it runs over a node: the node, the connection on its own track, and the percent of
    /// that point.
    struct Pass {
        Ref<SplineNode> node;
        Connection connection;
        double percent = 0;
    };

    /// Joins the track's point to this node. Throws `std::out_of_range` for an index that is not a point's.
    void Connect(SplineTrack& track, int pointIndex);

    std::optional<Connection> FirstConnectionOn(const SplineTrack& track) const;
    std::optional<Connection> LastConnectionOn(const SplineTrack& track) const;

    void OnDestroy() override;

private:
    std::vector<Connection> _connections;
};

} // namespace Engine
