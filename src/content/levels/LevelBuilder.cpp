#include "content/levels/LevelBuilder.h"

#include "content/levels/DeathCameraAim.h"
#include "content/levels/FinishCameraAim.h"
#include "content/levels/GroundShadows.h"
#include "content/levels/RoadColliders.h"
#include "content/levels/RoadMesh.h"
#include "content/levels/Scenery.h"
#include "content/levels/TrackObjects.h"
#include "content/levels/WorldLook.h"
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/StateAssets.h"
#include "gameplay/cameras/CameraFollower.h"
#include "gameplay/characters/Player.h"
#include "gameplay/track/JunctionSwitch.h"
#include "gameplay/track/MotionClampChanger.h"
#include "platform/Cameras.h"
#include "platform/Spline.h"
#include "platform/render/Mesh.h"
#include "platform/spline/SplineCurve.h"

#include <algorithm>

namespace Orvane::LevelFiles {

using namespace Engine;

namespace {

/// Closer than this to a control point, a junction uses that point.
constexpr double PointReach = 0.05;

struct CameraPose {
    const char* name;
    Vector3 followOffset;
    Vector3 lookAtOffset;
    float fieldOfView;
};

/// In the rig's index order: run, finish, start, death. The run camera keeps the runner in the lower third and looks
/// far enough ahead that a gate's or an enemy's number reads two seconds before the runner gets there; the start
/// camera stands close behind the runner, so that the blend to the run camera is a short pull back and never swings
/// round through the scenery; the finish camera comes down to a little above the runner's head, well back from the
/// line, and looks at the runner (`FinishCameraAim`), who turns about to cheer under the arch's banner.
constexpr std::array<CameraPose, 4> RigCameras{{
    {"RunCamera", {0, 7.5f, -9.5f}, {0, 0.5f, 12}, 55},
    {"FinishCamera", {0.6f, 3.6f, -8.5f}, {0, 0, 0}, 55},
    {"StartCamera", {1.2f, 3.2f, -5.5f}, {0, 1.4f, 3}, 55},
    {"DeathCamera", {0, 12, -10.5f}, {0, 0, 0}, 60},
}};

bool SpansTheRoad(ObjectKind kind)
{
    return kind == ObjectKind::Gates || kind == ObjectKind::Wall || kind == ObjectKind::Finish ||
           kind == ObjectKind::Boss;
}

std::size_t IndexOf(const LevelFile& level, std::string_view track)
{
    return std::size_t(level.FindTrack(track) - level.tracks.data());
}

/// Adds `point`, which lies on the curve, as a control point unless one stands there already.
void Insert(std::vector<Vector3>& points, Vector3 point)
{
    const SplineCurve curve(points);
    const double percent = curve.Project(point);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (std::abs(curve.PointPercent(int(i)) - percent) * curve.Length() < PointReach)
            return;
    }
    std::size_t at = 1;
    while (at < points.size() - 1 && curve.PointPercent(int(at)) < percent)
        ++at;
    points.insert(points.begin() + std::ptrdiff_t(at), point);
}

int NearestPoint(const SplineTrack& track, Vector3 point)
{
    int nearest = 0;
    for (int i = 1; i < track.PointCount(); ++i) {
        if (Distance(track.Points()[std::size_t(i)], point) < Distance(track.Points()[std::size_t(nearest)], point))
            nearest = i;
    }
    return nearest;
}

Vector3 PointAt(const std::vector<Vector3>& points, double distance)
{
    const SplineCurve curve(points);
    return curve.EvaluatePosition(curve.Length() > 0 ? distance / curve.Length() : 0);
}

void BuildRig(GameObject& root, GameManager& manager)
{
    GameObject& rigObject = root.CreateChild("CameraRig");
    auto& projector = rigObject.AddComponent<SplineProjector>();
    auto& rig = rigObject.AddComponent<CameraFollower>();
    rig.SplineProjector = projector;
    rig.followOffset = {0.5f, 0};
    for (const CameraPose& pose : RigCameras) {
        auto& camera = rigObject.CreateChild(pose.name).AddComponent<VirtualCamera>();
        camera.SetEnabled(false);
        camera.follow = rigObject.GetTransform();
        camera.followOffset = pose.followOffset;
        camera.lookAt = rigObject.GetTransform();
        camera.lookAtOffset = pose.lookAtOffset;
        camera.fieldOfView = pose.fieldOfView;
        rig.virtualCameras.emplace_back(camera);
    }
    rig.virtualCameras[std::size_t(CameraFollower::FinishCamera)]->AddComponent<Content::FinishCameraAim>();
    // The death camera keeps the runner's body in view, wherever the death throws it.
    VirtualCamera& death = *rig.virtualCameras[3];
    death.AddComponent<Content::DeathCameraAim>();
    manager.CameraFollower = rig;
}

/// The same level always has the same land about it.
std::uint32_t ScenerySeed(std::string_view id)
{
    std::uint32_t seed = 2166136261u;
    for (const char c : id)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    return seed;
}

} // namespace

std::vector<std::vector<Vector3>> JoinedTracks(const LevelFile& level)
{
    std::vector<std::vector<Vector3>> tracks;
    for (const Track& track : level.tracks) {
        std::vector<Vector3>& points = tracks.emplace_back();
        for (const Vector2 point : track.points)
            points.emplace_back(point.x, 0.f, point.y);
    }
    for (const LevelObject& object : level.objects) {
        if (object.kind != ObjectKind::Junction)
            continue;
        std::vector<Vector3>& own = tracks[IndexOf(level, object.track)];
        const Vector3 fork = PointAt(own, object.at);
        Insert(own, fork);
        for (const Branch& branch : object.branches)
            Insert(tracks[IndexOf(level, branch.track)], fork);
    }
    return tracks;
}

GameManager& BuildLevel(GameObject& root, const LevelFile& level, const Template<Player>& player)
{
    std::vector<std::vector<Vector3>> joined = JoinedTracks(level);
    const Content::Palette& palette = Content::PaletteFor(level.id);
    Content::ApplyLook(root, palette);
    GameObject& tracksObject = root.CreateChild("Tracks");
    std::vector<Ref<SplineTrack>> tracks;
    std::vector<const SplineTrack*> shapes;
    const float roadWidth = Content::Tuning().roadWidth;
    for (std::size_t i = 0; i < level.tracks.size(); ++i) {
        auto& track = tracksObject.CreateChild(level.tracks[i].name).AddComponent<SplineTrack>();
        track.SetPoints(joined[i]);
        tracks.emplace_back(track);
        shapes.push_back(&track);
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        std::vector<const SplineTrack*> others = shapes;
        others.erase(others.begin() + std::ptrdiff_t(i));
        SplineTrack& track = *tracks[i];
        GameObject& road = track.GetGameObject().CreateChild("Road");
        for (std::shared_ptr<Mesh>& piece : Content::RoadMesh(track, roadWidth, palette, others, int(i)))
            Content::Parts::Solid(road.GetTransform(), "Road Piece", std::move(piece), {});
        Content::AddRoadColliders(road, track, roadWidth);
    }
    Content::AddGroundCollider(root);
    root.CreateChild("Shadows").AddComponent<Content::GroundShadows>();
    Content::BuildScenery(root, shapes, palette, ScenerySeed(level.id));
    const auto trackNamed = [&](std::string_view name) { return tracks[IndexOf(level, name)]; };

    auto& manager = root.AddComponent<GameManager>();
    manager.mainWay = tracks.front();
    manager.startPercentValue = float(StartDistance / tracks.front()->Length());
    manager.playerPrefab = player;
    manager.degreeOfDifficultForGate = Content::GateDifficultyAsset();
    manager.MotionClampChanger = root.CreateChild("ClampChanger").AddComponent<MotionClampChanger>();
    BuildRig(root, manager);

    GameObject& enemies = root.CreateChild("Enemies");
    GameObject& gates = root.CreateChild("Gates");
    GameObject& others = root.CreateChild("TrackObjects");
    manager.enemiesParent = enemies.GetTransform();
    manager.gatesParent = gates.GetTransform();

    for (const LevelObject& object : level.objects) {
        const Ref<SplineTrack> track = trackNamed(object.track);
        Placement placement;
        placement.track = track;
        placement.percent = track->PercentAt(object.at);
        const SplineSample sample = track->Evaluate(placement.percent);
        placement.position = sample.Offset({SpansTheRoad(object.kind) ? 0.f : object.x, 0});
        placement.rotation = sample.Rotation();

        if (object.kind == ObjectKind::Junction) {
            GameObject& nodeObject = tracksObject.CreateChild("Junction");
            nodeObject.GetTransform().SetPosition(sample.position);
            auto& node = nodeObject.AddComponent<SplineNode>();
            node.Connect(*track, NearestPoint(*track, sample.position));
            auto& junction = nodeObject.AddComponent<JunctionSwitch>();
            for (const Branch& branch : object.branches) {
                const Ref<SplineTrack> branchTrack = trackNamed(branch.track);
                if (branchTrack != track)
                    node.Connect(*branchTrack, NearestPoint(*branchTrack, sample.position));
                junction.bridgeRangeValues.push_back({{branch.min, branch.max}, branchTrack});
            }
            continue;
        }
        GameObject& parent = object.kind == ObjectKind::Enemy   ? enemies
                             : object.kind == ObjectKind::Gates ? gates
                                                                : others;
        BuilderFor(object.kind)(parent, object, placement, manager);
    }
    return manager;
}

Template<GameManager> LevelTemplate(const LevelFile& level, Template<Player> player)
{
    return Template<GameManager>("Level " + level.id, [level, player](GameObject& root) -> GameManager& {
        return BuildLevel(root, level, player);
    });
}

} // namespace Orvane::LevelFiles
