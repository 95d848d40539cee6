#include "RoadView.h"

#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/Player.h"
#include "gameplay/enemies/Boss.h"
#include "gameplay/enemies/EnemyBase.h"
#include "gameplay/gates/Gate.h"
#include "gameplay/objects/BibleCollectable.h"
#include "gameplay/objects/ObstacleBase.h"
#include "gameplay/objects/PitchforkObstacle.h"
#include "gameplay/track/JunctionSwitch.h"
#include "platform/Physics.h"
#include "platform/Spline.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <limits>

namespace Playtest {

using namespace Engine;
using namespace Orvane;

namespace {

/// Wider than this across, a thing that gives spans the road and leaves nothing to steer for. A hazard is kept
/// however wide: a pitchfork's handle reaches far beyond the road.
constexpr float RoadSpan = 6.5f;
/// A thing whose far edge the runner's middle has just passed still touches the runner's body.
constexpr float Behind = 1.5f;
/// Farther than this behind the runner, straight back, nothing on the road matters any more.
constexpr float BehindView = 15;
/// A junction's node lies on the runner's track to within this.
constexpr float OnTrack = 0.5f;
/// Nearer to the runner's own track than this, a thing counts as on it even where another road runs close by.
constexpr float OwnTrackPreference = 0.3f;

struct Stretch {
    float nearDistance = std::numeric_limits<float>::max();
    float farDistance = std::numeric_limits<float>::lowest();
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();

    bool IsEmpty() const { return left > right; }
};

/// Something on the road, before it is measured along one track.
struct Thing {
    const GameObject* object = nullptr;
    const SplineTrack* track = nullptr;
    Sighting kind;
    std::optional<Vector3> reaches;
};

float DistanceTo(const SplineTrack& track, Vector3 point)
{
    return Distance(track.EvaluatePosition(track.Project(point)), point);
}

/// The stretch that the colliders of `object` cover on `track`, counted from `origin` along it, and as far as
/// `reaches`, when a thing that stabs will get there in its turn.
Stretch Measure(const GameObject& object, const SplineTrack& track, float origin, std::optional<Vector3> reaches)
{
    Stretch stretch;
    std::vector<Vector3> corners;
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        const Bounds bounds = collider->GetBounds();
        const Vector3 low = bounds.Min();
        const Vector3 high = bounds.Max();
        corners.insert(corners.end(), {Vector3(low.x, 0, low.z), Vector3(low.x, 0, high.z), Vector3(high.x, 0, low.z),
                                       Vector3(high.x, 0, high.z)});
    }
    if (reaches && !corners.empty())
        corners.emplace_back(reaches->x, 0, reaches->z);
    if (corners.empty())
        return stretch;
    // Measured from the track at the thing's middle: a thing is small beside the road's bends.
    Vector3 middle{0, 0, 0};
    for (const Vector3 corner : corners)
        middle += corner / float(corners.size());
    const double percent = track.Project(middle);
    const SplineSample sample = track.Evaluate(percent);
    const float at = float(track.DistanceAt(percent)) - origin;
    for (const Vector3 corner : corners) {
        const float along = at + Dot(corner - sample.position, sample.forward);
        const float across = Dot(corner - sample.position, sample.right);
        stretch.nearDistance = std::min(stretch.nearDistance, along);
        stretch.farDistance = std::max(stretch.farDistance, along);
        stretch.left = std::min(stretch.left, across);
        stretch.right = std::max(stretch.right, across);
    }
    return stretch;
}

class Viewer {
public:
    Viewer(Player& player, float reach, float sight)
        : _own(*player.SplineFollower().Track()),
          _reach(reach),
          _sight(sight),
          _distance(float(_own.DistanceAt(player.SplineFollower().Percent()))),
          _position(player.GetTransform().Position()),
          _forward(player.GetTransform().Forward())
    {
        for (const Ref<SplineTrack>& track : FindComponents<SplineTrack>())
            _tracks.push_back(track.Get());
    }

    void Add(const GameObject& object, Sighting kind, std::optional<Vector3> reaches = std::nullopt)
    {
        const Vector3 position = object.GetTransform().Position();
        // Far beyond what the runner can see, whatever the road's bends, or well behind it.
        const Vector3 offset = position - _position;
        if (Length(offset) > _sight + 20 || Dot(offset, _forward) < -BehindView)
            return;
        _things.push_back({&object, NearestTrack(position), kind, reaches});
    }

    RoadAhead Look() const
    {
        RoadAhead ahead;
        std::optional<ForkAt> fork = NextFork();
        ahead.road = Along(_own, _distance, -Behind, fork ? fork->fork.distance : _reach);
        if (fork) {
            for (std::size_t i = 0; i < fork->fork.branches.size(); ++i) {
                const Way& way = fork->ways[i];
                const float distance = fork->fork.distance;
                std::vector<Sighting> road = Along(*way.track, way.origin, 0, _sight - distance);
                for (Sighting& sighting : road) {
                    sighting.nearDistance += distance;
                    sighting.farDistance += distance;
                }
                fork->fork.branches[i].road = std::move(road);
            }
            ahead.fork = std::move(fork->fork);
        }
        return ahead;
    }

private:
    const SplineTrack* NearestTrack(Vector3 position) const
    {
        const SplineTrack* nearest = &_own;
        float nearestDistance = DistanceTo(_own, position) - OwnTrackPreference;
        for (const SplineTrack* track : _tracks) {
            if (track == &_own)
                continue;
            const float distance = DistanceTo(*track, position);
            if (distance < nearestDistance) {
                nearest = track;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    /// What stands on `track` from `from` to `to` past `origin`.
    std::vector<Sighting> Along(const SplineTrack& track, float origin, float from, float to) const
    {
        std::vector<Sighting> road;
        for (const Thing& thing : _things) {
            if (thing.track != &track)
                continue;
            const Stretch stretch = Measure(*thing.object, track, origin, thing.reaches);
            if (stretch.IsEmpty() || stretch.farDistance < from || stretch.nearDistance > to)
                continue;
            if (!thing.kind.isBoss && !thing.kind.isHazard && stretch.right - stretch.left > RoadSpan)
                continue;
            Sighting sighting = thing.kind;
            sighting.nearDistance = stretch.nearDistance;
            sighting.farDistance = stretch.farDistance;
            sighting.left = stretch.left;
            sighting.right = stretch.right;
            const Vector3 place = thing.object->GetTransform().Position();
            const SplineSample sample = track.Evaluate(track.Project(place));
            sighting.middle = Dot(place - sample.position, sample.right);
            road.push_back(sighting);
        }
        return road;
    }

    /// A branch's track, and how far along it the fork lies.
    struct Way {
        const SplineTrack* track = nullptr;
        float origin = 0;
    };
    struct ForkAt {
        Fork fork;
        std::vector<Way> ways;
    };

    std::optional<ForkAt> NextFork() const
    {
        std::optional<ForkAt> next;
        for (const Ref<JunctionSwitch>& junction : FindComponents<JunctionSwitch>()) {
            const Vector3 point = junction->GetTransform().Position();
            if (DistanceTo(_own, point) > OnTrack)
                continue;
            const float distance = float(_own.DistanceAt(_own.Project(point))) - _distance;
            if (distance <= 0 || distance > _reach || (next && next->fork.distance <= distance))
                continue;
            next = ForkAt{{distance, {}}, {}};
            for (const BridgeRangeValue& range : junction->bridgeRangeValues) {
                if (!range.splineComputer)
                    continue;
                const SplineTrack& track = *range.splineComputer;
                next->fork.branches.push_back({std::min(range.offsetRange.x, range.offsetRange.y),
                                               std::max(range.offsetRange.x, range.offsetRange.y),
                                               {}});
                next->ways.push_back({&track, float(track.DistanceAt(track.Project(point)))});
            }
        }
        return next;
    }

    const SplineTrack& _own;
    float _reach;
    float _sight;
    float _distance = 0;
    Vector3 _position;
    Vector3 _forward;
    std::vector<const SplineTrack*> _tracks;
    std::vector<Thing> _things;
};

} // namespace

RoadAhead LookAhead(Player& player, float reach, float sight)
{
    Viewer viewer(player, reach, sight);
    const Ref<ProgressBarBase> bar = player.progressBarBase();
    const int level = bar ? bar->currentProgressBarValue() : 1;

    for (const Ref<Gate>& gate : FindComponents<Gate>()) {
        if (gate->collidable)
            viewer.Add(gate->GetGameObject(), {.gain = gate->impactValue, .isGate = true});
    }
    for (const Ref<EnemyBase>& enemy : FindComponents<EnemyBase>()) {
        if (!enemy->IsAlive)
            continue;
        const Ref<ProgressBarBase> enemyBar = enemy->progressBarBase();
        const int strength = enemyBar ? enemyBar->currentProgressBarValue() : enemy->health;
        if (enemy.As<Boss>())
            viewer.Add(enemy->GetGameObject(), {.strength = strength, .isBoss = true});
        else if (strength <= level)
            viewer.Add(enemy->GetGameObject(), {.gain = strength, .isNarrow = true, .strength = strength});
        else
            viewer.Add(enemy->GetGameObject(), {.isHazard = true, .strength = strength});
    }
    for (const Ref<ObstacleBase>& obstacle : FindComponents<ObstacleBase>()) {
        // A pitchfork stabs from beside the road as far as the place it was put, which its fork's holder marks.
        const Transform* holder = obstacle.As<PitchforkObstacle>() ? obstacle->GetTransform().Parent() : nullptr;
        viewer.Add(obstacle->GetGameObject(), {.isHazard = true},
                   holder ? std::optional(holder->Position()) : std::nullopt);
    }
    for (const Ref<BibleCollectable>& pickup : FindComponents<BibleCollectable>()) {
        if (pickup->IsCollideable())
            viewer.Add(pickup->GetGameObject(), {.gain = pickup->impactValue});
    }
    return viewer.Look();
}

} // namespace Playtest
