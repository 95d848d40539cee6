/*
 * Keeps the links between a node and track points in step on both sides: Connect records a link
 * here and in the track, whose list a moving follower reads, and OnDestroy has the tracks drop it
 * again.
 */
#include "platform/spline/SplineNode.h"

#include "platform/spline/SplineTrack.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

void SplineNode::Connect(SplineTrack& track, int pointIndex)
{
    // Checked first, so a refused index changes neither side.
    if (pointIndex < 0 || pointIndex >= track.PointCount())
        throw std::out_of_range("No track point " + std::to_string(pointIndex) + " to connect");
    _connections.push_back({track, pointIndex});
    track.Link(*this, pointIndex);
}

std::optional<SplineNode::Connection> SplineNode::FirstConnectionOn(const SplineTrack& track) const
{
    const auto found = std::find_if(_connections.begin(), _connections.end(),
                                    [&](const Connection& connection) { return connection.track.Get() == &track; });
    return found != _connections.end() ? std::optional(*found) : std::nullopt;
}

std::optional<SplineNode::Connection> SplineNode::LastConnectionOn(const SplineTrack& track) const
{
    // Searches from the back: on a track joined at point 0 and then at point 5, this finds 5 where
    // FirstConnectionOn finds 0.
    const auto found = std::find_if(_connections.rbegin(), _connections.rend(),
                                    [&](const Connection& connection) { return connection.track.Get() == &track; });
    return found != _connections.rend() ? std::optional(*found) : std::nullopt;
}

void SplineNode::OnDestroy()
{
    for (const Connection& connection : _connections) {
        if (SplineTrack* track = connection.track.Get())
            track->Unlink(*this);
    }
    _connections.clear();
}

} // namespace Engine
