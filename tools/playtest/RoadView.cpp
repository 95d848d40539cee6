#include "RoadView.h"

#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/Player.h"
#include "gameplay/enemies/Boss.h"
#include "gameplay/enemies/EnemyBase.h"
#include "gameplay/gates/Gate.h"
#include "gameplay/objects/BibleCollectable.h"
#include "gameplay/objects/ObstacleBase.h"
#include "platform/Physics.h"
#include "platform/Spline.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <limits>

namespace Playtest {

using namespace Engine;
using namespace Orvane;

namespace {

/// Wider than this across, a thing spans the road and leaves nothing to steer for.
constexpr float RoadSpan = 6.5f;

struct Stretch {
    float nearDistance = std::numeric_limits<float>::max();
    float farDistance = std::numeric_limits<float>::lowest();
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();

    bool IsEmpty() const { return left > right; }
};

class Viewer {
public:
    Viewer(Player& player, float reach)
        : _track(*player.SplineFollower().Track()),
          _reach(reach),
          _distance(float(_track.DistanceAt(player.SplineFollower().Percent())))
    {}

    /// The stretch that the colliders of `object` cover on the road, read from their bounds.
    Stretch Measure(const GameObject& object) const
    {
        Stretch stretch;
        for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
            const Bounds bounds = collider->GetBounds();
            const Vector3 low = bounds.Min();
            const Vector3 high = bounds.Max();
            for (const Vector3 corner : {Vector3(low.x, 0, low.z), Vector3(low.x, 0, high.z), Vector3(high.x, 0, low.z),
                                         Vector3(high.x, 0, high.z)}) {
                const double percent = _track.Project(corner);
                const SplineSample sample = _track.Evaluate(percent);
                const float along = float(_track.DistanceAt(percent)) - _distance;
                const float across = Dot(corner - sample.position, sample.right);
                stretch.nearDistance = std::min(stretch.nearDistance, along);
                stretch.farDistance = std::max(stretch.farDistance, along);
                stretch.left = std::min(stretch.left, across);
                stretch.right = std::max(stretch.right, across);
            }
        }
        return stretch;
    }

    void Add(const GameObject& object, int gain, bool isHazard, bool isNarrow)
    {
        const Stretch stretch = Measure(object);
        if (stretch.IsEmpty() || stretch.farDistance < 0 || stretch.nearDistance > _reach)
            return;
        if (stretch.right - stretch.left > RoadSpan)
            return;
        sightings.push_back(
            {stretch.nearDistance, stretch.farDistance, stretch.left, stretch.right, gain, isHazard, isNarrow});
    }

    std::vector<Sighting> sightings;

private:
    const SplineTrack& _track;
    float _reach;
    float _distance = 0;
};

} // namespace

std::vector<Sighting> LookAhead(Player& player, float reach)
{
    Viewer viewer(player, reach);
    const Ref<ProgressBarBase> bar = player.progressBarBase();
    const int level = bar ? bar->currentProgressBarValue() : 1;

    for (const Ref<Gate>& gate : FindComponents<Gate>()) {
        if (gate->collidable)
            viewer.Add(gate->GetGameObject(), gate->impactValue, false, false);
    }
    for (const Ref<EnemyBase>& enemy : FindComponents<EnemyBase>()) {
        if (!enemy->IsAlive || enemy.As<Boss>())
            continue;
        const Ref<ProgressBarBase> enemyBar = enemy->progressBarBase();
        const int strength = enemyBar ? enemyBar->currentProgressBarValue() : enemy->health;
        if (strength <= level)
            viewer.Add(enemy->GetGameObject(), strength, false, true);
        else
            viewer.Add(enemy->GetGameObject(), 0, true, false);
    }
    for (const Ref<ObstacleBase>& obstacle : FindComponents<ObstacleBase>())
        viewer.Add(obstacle->GetGameObject(), 0, true, false);
    for (const Ref<BibleCollectable>& pickup : FindComponents<BibleCollectable>()) {
        if (pickup->IsCollideable())
            viewer.Add(pickup->GetGameObject(), pickup->impactValue, false, false);
    }
    return std::move(viewer.sightings);
}

} // namespace Playtest
