#include "content/levels/RoadColliders.h"

#include "content/levels/RoadMesh.h"
#include "gameplay/Layers.h"
#include "platform/Physics.h"
#include "platform/Spline.h"
#include "platform/scene/Stages.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Along the road. Each box reaches a little past its neighbours, so that a bend leaves no seam to slip through.
constexpr double BoxLength = 2;
constexpr float Overlap = 0.3f;
constexpr float Thickness = 1;

/// The boxes made in one step of a level's build, and what each costs there.
constexpr int BoxesPerStep = 40;
constexpr int BoxCost = 1;

} // namespace

void PlanRoadColliders(Stages& stages, GameObject& road, const SplineTrack& track, float width)
{
    const double length = track.Length();
    const int boxes = std::max(1, int(std::ceil(length / BoxLength)));
    const double step = length / double(boxes);
    for (int first = 0; first < boxes; first += BoxesPerStep) {
        const int last = std::min(boxes, first + BoxesPerStep);
        stages.Add((last - first) * BoxCost, [&road, &track, width, step, first, last] {
            for (int i = first; i < last; ++i) {
                const SplineSample sample = track.Evaluate(track.PercentAt(step * (double(i) + 0.5)));
                GameObject& box = road.CreateChild("Road Collider");
                box.SetLayer(Layers::Default);
                box.GetTransform().SetPosition(sample.Offset({0, RoadSurfaceHeight - Thickness / 2}));
                box.GetTransform().SetRotation(sample.Rotation());
                box.AddComponent<BoxCollider>().SetSize({width + RoadKerbWidth * 2, Thickness, float(step) + Overlap});
            }
        });
    }
}

void AddGroundCollider(GameObject& parent)
{
    constexpr float Size = 4000;
    GameObject& ground = parent.CreateChild("Ground Collider");
    ground.SetLayer(Layers::Default);
    ground.GetTransform().SetPosition({0, GroundHeight - Thickness / 2, 0});
    ground.AddComponent<BoxCollider>().SetSize({Size, Thickness, Size});
}

} // namespace Orvane::Content
