/*
 * Turns a level file into a playable scene under one root object. `PlanLevel` splits the work into
 * steps with a cost each, `BuildLevel` plans and runs them in one go, and `LevelTemplate` wraps
 * that as a template. The steps hand tracks, manager and parent objects on through one shared
 * `Build`, so their order matters: tracks come first, and the manager comes before the level's
 * objects. Forks become control points before the tracks are made, which lets a junction join
 * tracks by point index.
 */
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
#include "platform/scene/Stages.h"
#include "platform/spline/SplineCurve.h"

#include <algorithm>

namespace Orvane::LevelFiles {

using namespace Engine;

namespace {

/// Closer than this to a control point, a junction uses that point.
constexpr double PointReach = 0.05;

/// What each step of a level's build costs, in the units of `Stages::Add`.
constexpr int TracksCost = 150;
constexpr int RoadCost = 100;
constexpr int RoadPieceCost = 400;
constexpr int GroundCost = 100;
constexpr int ManagerCost = 150;

// A rough weight for one object's step, relative to the constants above: an enemy at 1200 weighs
// as much as three road pieces. A kind not listed counts as 100.
int CostOf(ObjectKind kind)
{
    switch (kind) {
    // A character's body, skeleton and ragdoll; the first of a look also makes its meshes.
    case ObjectKind::Enemy:
    case ObjectKind::Boss: return 1200;
    case ObjectKind::Gates:
    case ObjectKind::Roller:
    case ObjectKind::Finish: return 200;
    case ObjectKind::Limits:
    case ObjectKind::Junction: return 10;
    default: return 100;
    }
}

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

// These kinds are set on the middle of the track and their `x` is ignored: a wall with an `x` of 2
// still stands at 0, while an enemy with the same value stands 2 to the side.
bool SpansTheRoad(ObjectKind kind)
{
    return kind == ObjectKind::Gates || kind == ObjectKind::Wall || kind == ObjectKind::Finish ||
           kind == ObjectKind::Boss;
}

// Takes the place of the found track in the level's own array, so `track` must name a track of
// this very `level`; the result is not checked. `JoinedTracks` and `Build::tracks` keep the same
// order, so the index fits them too.
std::size_t IndexOf(const LevelFile& level, std::string_view track)
{
    return std::size_t(level.FindTrack(track) - level.tracks.data());
}

/// Adds `point`, which lies on the curve, as a control point unless one stands there already.
void Insert(std::vector<Vector3>& points, Vector3 point)
{
    const SplineCurve curve(points);
    const double percent = curve.Project(point);
    // The gap is measured along the curve: a difference in percent times the length. This also
    // makes a second insert of the same fork do nothing.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (std::abs(curve.PointPercent(int(i)) - percent) * curve.Length() < PointReach)
            return;
    }
    // The first and last points keep their places, as `at` stays between 1 and the last index.
    // With points at 0, 10 and 30 along a straight line, a fork at 18 passes the one at 10 and
    // goes in at index 2.
    std::size_t at = 1;
    while (at < points.size() - 1 && curve.PointPercent(int(at)) < percent)
        ++at;
    points.insert(points.begin() + std::ptrdiff_t(at), point);
}

// Compares straight distances, and on a tie the lower index wins. For a junction the answer is the
// fork itself, or the point close by that `Insert` accepted in its place.
int NearestPoint(const SplineTrack& track, Vector3 point)
{
    int nearest = 0;
    for (int i = 1; i < track.PointCount(); ++i) {
        if (Distance(track.Points()[std::size_t(i)], point) < Distance(track.Points()[std::size_t(nearest)], point))
            nearest = i;
    }
    return nearest;
}

// `distance` runs along the curve from its start; a curve of no length gives its start instead of
// a division by zero.
Vector3 PointAt(const std::vector<Vector3>& points, double distance)
{
    const SplineCurve curve(points);
    return curve.EvaluatePosition(curve.Length() > 0 ? distance / curve.Length() : 0);
}

// The cameras are added in the order of `RigCameras`, since the rig picks them by index. A change
// of order there must be matched by the index of the death camera below.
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
        // The rig is the first target of every camera; the finish and death aims, added after the
        // loop, put their own points in its place.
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
    // The cast keeps bytes above 127 from turning negative where `char` is signed, so an id gives
    // the same seed on every platform. The product wraps at 32 bits, and a change to this sum
    // would change the scenery of existing levels.
    for (const char c : id)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    return seed;
}

} // namespace

// Gives the control points of every track in file order, laid flat at height 0 with the file's y
// as z. Each junction's fork is added to its own track and to those of its branches, so that all
// of them have a point there to be joined at.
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
        // `at` is measured on the points as they stand now, with the forks of earlier junctions
        // already among them.
        const Vector3 fork = PointAt(own, object.at);
        Insert(own, fork);
        for (const Branch& branch : object.branches)
            Insert(tracks[IndexOf(level, branch.track)], fork);
    }
    return tracks;
}

// Only plans: nothing but the palette is looked up before the steps run. `root` and `stages` are
// captured by reference and must outlive the steps, while the level file is kept alive by the
// shared `Build`.
void PlanLevel(Stages& stages, GameObject& root, std::shared_ptr<const LevelFile> file, Template<Player> player)
{
    // What the steps share. They run while `root` lives, and so do the objects they name here.
    struct Build {
        std::shared_ptr<const LevelFile> file;
        Template<Player> player;
        const Content::Palette* palette = nullptr;
        GameObject* tracksObject = nullptr;
        std::vector<Ref<SplineTrack>> tracks;
        // The same tracks in the same order as `tracks`, as plain pointers for the road and
        // scenery code.
        std::vector<const SplineTrack*> shapes;
        GameManager* manager = nullptr;
        GameObject* enemies = nullptr;
        GameObject* gates = nullptr;
        GameObject* others = nullptr;

        Ref<SplineTrack> TrackNamed(std::string_view name) const { return tracks[IndexOf(*file, name)]; }
    };
    const auto build = std::make_shared<Build>();
    build->file = std::move(file);
    build->player = std::move(player);
    const LevelFile& level = *build->file;
    build->palette = &Content::PaletteFor(level.id);

    // Every later step that reads `tracks` or `shapes` relies on this one having run; while
    // planning, both are still empty.
    stages.Add(TracksCost, [build, &root] {
        const LevelFile& level = *build->file;
        std::vector<std::vector<Vector3>> joined = JoinedTracks(level);
        Content::ApplyLook(root, *build->palette);
        build->tracksObject = &root.CreateChild("Tracks");
        for (std::size_t i = 0; i < level.tracks.size(); ++i) {
            auto& track = build->tracksObject->CreateChild(level.tracks[i].name).AddComponent<SplineTrack>();
            track.SetPoints(joined[i]);
            build->tracks.emplace_back(track);
            build->shapes.push_back(&track);
        }
    });
    for (std::size_t i = 0; i < level.tracks.size(); ++i) {
        stages.Add(RoadCost, [build, i, &stages] {
            // The road gets all tracks but its own: for the second of three, the first and the
            // third.
            std::vector<const SplineTrack*> others = build->shapes;
            others.erase(others.begin() + std::ptrdiff_t(i));
            const SplineTrack& track = *build->tracks[i];
            const float roadWidth = Content::Tuning().roadWidth;
            GameObject& road = track.GetGameObject().CreateChild("Road");
            const auto pieces =
                std::make_shared<Content::RoadPieces>(track, roadWidth, *build->palette, others, int(i));
            // The number of pieces is known only now, so their steps are added from within this
            // one. They share `pieces`, which therefore lives until the last of them is done.
            for (int piece = 0; piece < pieces->Count(); ++piece) {
                stages.Add(RoadPieceCost, [pieces, piece, &road] {
                    // A piece can come back without a mesh, and then no object is made for it.
                    if (std::shared_ptr<Mesh> mesh = pieces->Piece(piece))
                        Content::Parts::Solid(road.GetTransform(), "Road Piece", std::move(mesh), {});
                });
            }
            Content::PlanRoadColliders(stages, road, track, roadWidth);
        });
    }
    stages.Add(GroundCost, [build, &root, &stages] {
        Content::AddGroundCollider(root);
        root.CreateChild("Shadows").AddComponent<Content::GroundShadows>();
        Content::PlanScenery(stages, root, build->shapes, *build->palette, ScenerySeed(build->file->id));
    });

    stages.Add(ManagerCost, [build, &root] {
        auto& manager = root.AddComponent<GameManager>();
        build->manager = &manager;
        // The first track in the file is the main way, so a level needs at least one.
        manager.mainWay = build->tracks.front();
        // Turns a distance into a share of the track: 10 units on a track 200 long would be 0.05.
        manager.startPercentValue = float(StartDistance / build->tracks.front()->Length());
        manager.playerPrefab = build->player;
        manager.degreeOfDifficultForGate = Content::GateDifficultyAsset();
        manager.MotionClampChanger = root.CreateChild("ClampChanger").AddComponent<MotionClampChanger>();
        BuildRig(root, manager);

        build->enemies = &root.CreateChild("Enemies");
        build->gates = &root.CreateChild("Gates");
        build->others = &root.CreateChild("TrackObjects");
        manager.enemiesParent = build->enemies->GetTransform();
        manager.gatesParent = build->gates->GetTransform();
    });

    // `object` is captured by reference, which holds because it lies in the file that `build`
    // keeps.
    for (const LevelObject& object : level.objects) {
        stages.Add(CostOf(object.kind), [build, &object] {
            const Ref<SplineTrack> track = build->TrackNamed(object.track);
            Placement placement;
            placement.track = track;
            placement.percent = track->PercentAt(object.at);
            const SplineSample sample = track->Evaluate(placement.percent);
            placement.position = sample.Offset({SpansTheRoad(object.kind) ? 0.f : object.x, 0});
            placement.rotation = sample.Rotation();

            if (object.kind == ObjectKind::Junction) {
                GameObject& nodeObject = build->tracksObject->CreateChild("Junction");
                nodeObject.GetTransform().SetPosition(sample.position);
                auto& node = nodeObject.AddComponent<SplineNode>();
                // The node joins tracks by control point, so the fork added by `JoinedTracks` has
                // to be there; otherwise the tracks would be joined at points away from the
                // junction.
                node.Connect(*track, NearestPoint(*track, sample.position));
                auto& junction = nodeObject.AddComponent<JunctionSwitch>();
                for (const Branch& branch : object.branches) {
                    const Ref<SplineTrack> branchTrack = build->TrackNamed(branch.track);
                    // The track the junction stands on is connected already, yet it still gets its
                    // range, so that staying on it can be one of the choices.
                    if (branchTrack != track)
                        node.Connect(*branchTrack, NearestPoint(*branchTrack, sample.position));
                    junction.bridgeRangeValues.push_back({{branch.min, branch.max}, branchTrack});
                }
                return;
            }
            GameObject& parent = object.kind == ObjectKind::Enemy   ? *build->enemies
                                 : object.kind == ObjectKind::Gates ? *build->gates
                                                                    : *build->others;
            // Builders receive the manager by reference, which is why its step has to come before
            // any object's.
            BuilderFor(object.kind)(parent, object, placement, *build->manager);
        });
    }
}

// Copies `level` for the steps to share, runs them all before returning, and then finds the
// manager that one of them put on `root`.
GameManager& BuildLevel(GameObject& root, const LevelFile& level, const Template<Player>& player)
{
    Stages stages;
    PlanLevel(stages, root, std::make_shared<const LevelFile>(level), player);
    stages.RunAll();
    return *root.GetComponent<GameManager>();
}

// The template holds its own copy of the level and can be used after the one passed in is gone;
// each use builds the whole level anew.
Template<GameManager> LevelTemplate(const LevelFile& level, Template<Player> player)
{
    return Template<GameManager>("Level " + level.id,
                                 [level, player = std::move(player)](GameObject& root) -> GameManager& {
                                     return BuildLevel(root, level, player);
                                 });
}

} // namespace Orvane::LevelFiles
