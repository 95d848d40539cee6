#include "content/levels/Scenery.h"

#include "content/levels/Palette.h"
#include "content/levels/RoadColliders.h"
#include "content/levels/WorldLook.h"
#include "content/objects/Parts.h"
#include "platform/Spline.h"
#include "platform/math/Rotation.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Stages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <utility>

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Side of the square stretches that share a mesh: the camera's far plane leaves a few of them in view.
constexpr float CellSize = 70;
/// Tracks reach on past their ends, where the platforms, the finish and the start camera are.
constexpr float ReachBefore = 30;
constexpr float ReachAfter = 90;
/// The ground reaches this far beyond every track, well past the fog.
constexpr float GroundMargin = 260;

/// What a step of each kind costs, in the units of `Stages::Add`: a distance along the road of each loop, and the
/// objects of the whole scenery with its ground.
constexpr int NearCost = 15;
constexpr int HillCost = 15;
constexpr int CloudCost = 15;
constexpr int ObjectsCost = 150;

/// Our own draws from the standard engine, whose sequence is fixed, so that the same level looks the same anywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    float Unit() { return float(_engine() >> 8) / float(1u << 24); }
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    std::size_t Below(std::size_t count) { return count ? std::size_t(Unit() * float(count)) % count : 0; }

    template <class T>
    const T& Pick(const std::vector<T>& values, const T& fallback)
    {
        return values.empty() ? fallback : values[Below(values.size())];
    }

private:
    std::mt19937 _engine;
};

Color Shade(Color color, float factor)
{
    return {std::min(color.r * factor, 1.f), std::min(color.g * factor, 1.f), std::min(color.b * factor, 1.f), 1};
}

/// Points along every track, and on past their ends, against which a place is checked for room.
class Clearance {
public:
    explicit Clearance(const std::vector<const SplineTrack*>& tracks)
    {
        for (const SplineTrack* track : tracks) {
            const double length = track->Length();
            for (double d = 0; d <= length; d += 2)
                Add(track->Evaluate(track->PercentAt(d)).position);
            const SplineSample first = track->Evaluate(0);
            const SplineSample last = track->Evaluate(1);
            for (float d = 2; d <= ReachBefore; d += 2)
                Add(first.position - first.forward * d);
            for (float d = 2; d <= ReachAfter; d += 2)
                Add(last.position + last.forward * d);
        }
    }

    float DistanceTo(Vector3 point) const
    {
        float nearest = std::numeric_limits<float>::max();
        for (const Vector2 p : _points)
            nearest = std::min(nearest, glm::length(p - Vector2(point.x, point.z)));
        return nearest;
    }

    Vector2 Min() const { return _min; }
    Vector2 Max() const { return _max; }

private:
    void Add(Vector3 point)
    {
        const Vector2 p{point.x, point.z};
        _points.push_back(p);
        _min = glm::min(_min, p);
        _max = glm::max(_max, p);
    }

    std::vector<Vector2> _points;
    Vector2 _min{std::numeric_limits<float>::max()};
    Vector2 _max{std::numeric_limits<float>::lowest()};
};

/// What stands in one stretch: the solids, lit, and the clouds, in their own colours.
struct Cell {
    Mesh solids;
    Mesh clouds;
};

class Land {
public:
    Land(const Palette& palette, std::uint32_t seed) : _palette(palette), _dice(seed) {}

    Cell& At(Vector3 point)
    {
        return _cells[{int(std::floor(point.x / CellSize)), int(std::floor(point.z / CellSize))}];
    }

    void Tree(Vector3 at)
    {
        const float size = _dice.Range(0.8f, 1.35f);
        const Color leaves = _dice.Pick(_palette.leaves, _palette.ground);
        Mesh& mesh = At(at).solids;
        const Quaternion turn = AngleAxis(_dice.Range(0, 360), Up);
        mesh.Append(*Shapes::Cylinder(0.22f, 1.4f, _palette.trunk, 5),
                    Compose(at + Vector3{0, 0.7f, 0} * size, turn, Vector3(size)));
        if (_dice.Unit() < 0.5f) {
            // A pine: two cones, the upper one smaller.
            mesh.Append(*Parts::Cone(1.5f, 2.4f, leaves, 7),
                        Compose(at + Vector3{0, 1.1f, 0} * size, turn, Vector3(size)));
            mesh.Append(*Parts::Cone(1.1f, 2.f, Shade(leaves, 1.12f), 7),
                        Compose(at + Vector3{0, 2.3f, 0} * size, turn, Vector3(size)));
        } else {
            // A round tree: a big ball and a smaller one beside it.
            mesh.Append(*Shapes::Sphere(1.4f, leaves, 6),
                        Compose(at + Vector3{0, 2.5f, 0} * size, turn, Vector3(size)));
            mesh.Append(*Shapes::Sphere(0.9f, Shade(leaves, 1.12f), 5),
                        Compose(at + Vector3{0.7f, 3.2f, 0.3f} * size, turn, Vector3(size)));
        }
    }

    void Bush(Vector3 at)
    {
        const float size = _dice.Range(0.6f, 1.1f);
        const Color leaves = Shade(_dice.Pick(_palette.leaves, _palette.ground), 1.05f);
        At(at).solids.Append(
            *Shapes::Sphere(0.8f, leaves, 5),
            Compose(at + Vector3{0, 0.2f, 0}, AngleAxis(_dice.Range(0, 360), Up), Vector3{1.3f, 0.8f, 1.1f} * size));
    }

    void Rock(Vector3 at)
    {
        const float size = _dice.Range(0.5f, 1.3f);
        const Quaternion turn = Euler(_dice.Range(-15, 15), _dice.Range(0, 360), _dice.Range(-15, 15));
        At(at).solids.Append(*Shapes::Sphere(0.9f, Shade(_palette.rock, _dice.Range(0.9f, 1.1f)), 5),
                             Compose(at + Vector3{0, 0.1f, 0}, turn, Vector3{1.4f, 0.8f, 1.1f} * size));
    }

    void Hill(Vector3 at, float radius)
    {
        const Color color = _dice.Pick(_palette.hills, _palette.ground);
        At(at).solids.Append(*Shapes::Sphere(1, color, 10),
                             Compose(at + Vector3{0, -radius * 0.15f, 0}, AngleAxis(_dice.Range(0, 360), Up),
                                     Vector3{radius, radius * _dice.Range(0.35f, 0.6f), radius * 0.8f}));
    }

    void Cloud(Vector3 at)
    {
        const int puffs = 3 + int(_dice.Below(3));
        const float size = _dice.Range(2.5f, 4.5f);
        Mesh& mesh = At(at).clouds;
        for (int i = 0; i < puffs; ++i) {
            const float across = (float(i) - float(puffs - 1) / 2) * size * 1.1f;
            const float puff = size * (i == puffs / 2 ? 1.2f : _dice.Range(0.7f, 1));
            mesh.Append(*Shapes::Sphere(1, Color::White, 6),
                        Compose(at + Vector3{across, _dice.Range(-0.3f, 0.5f) * size, _dice.Range(-1, 1)}, NoRotation,
                                Vector3{puff * 1.3f, puff * 0.75f, puff}));
        }
    }

    /// One object for each stretch with anything in it.
    void Build(GameObject& parent, const std::shared_ptr<Material>& lit, const std::shared_ptr<Material>& clouds)
    {
        for (auto& [key, cell] : _cells) {
            const std::array<std::tuple<Mesh*, std::shared_ptr<Material>, const char*>, 2> parts{
                {{&cell.solids, lit, "Scenery"}, {&cell.clouds, clouds, "Clouds"}}};
            for (const auto& [mesh, material, name] : parts) {
                if (mesh->VertexCount() == 0)
                    continue;
                GameObject& object = parent.CreateChild(name);
                object.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(std::move(*mesh)));
                object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
            }
        }
    }

    Dice& Draws() { return _dice; }

private:
    const Palette& _palette;
    Dice _dice;
    std::map<std::pair<int, int>, Cell> _cells;
};

std::shared_ptr<Mesh> Ground(const Clearance& clearance, const Palette& palette, Dice& dice)
{
    constexpr int Cells = 18;
    const Vector2 low = clearance.Min() - Vector2(GroundMargin);
    const Vector2 high = clearance.Max() + Vector2(GroundMargin);
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= Cells; ++row) {
        for (int column = 0; column <= Cells; ++column) {
            const Vector2 t{float(column) / Cells, float(row) / Cells};
            const Vector2 p = low + (high - low) * t;
            positions.emplace_back(p.x, GroundHeight, p.y);
            const float mix = dice.Unit();
            colors.push_back(palette.ground * (1 - mix) + palette.groundFar * mix);
        }
    }
    const auto at = [](int row, int column) { return std::uint32_t(row * (Cells + 1) + column); };
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            // Clockwise seen from above: up the left side, then across.
            for (const std::uint32_t index : {at(row, column), at(row + 1, column), at(row + 1, column + 1),
                                              at(row, column), at(row + 1, column + 1), at(row, column + 1)})
                indices.push_back(index);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

/// A track's points by distance, and on past its ends along its first and last directions.
class Along {
public:
    explicit Along(const SplineTrack& track)
        : _track(track), _length(track.Length()), _first(track.Evaluate(0)), _last(track.Evaluate(1))
    {}

    double Length() const { return _length; }

    SplineSample At(double d) const
    {
        if (d < 0) {
            SplineSample s = _first;
            s.position -= _first.forward * float(-d);
            return s;
        }
        if (d > _length) {
            SplineSample s = _last;
            s.position += _last.forward * float(d - _length);
            return s;
        }
        return _track.Evaluate(_track.PercentAt(d));
    }

private:
    const SplineTrack& _track;
    double _length;
    SplineSample _first;
    SplineSample _last;
};

/// Steps that call `body` for every distance from `from` up to `to`, `spacing` apart, a few distances a step.
void AddLoop(Stages& stages, int cost, double from, double to, double spacing, std::function<void(double)> body)
{
    constexpr int PerStep = 16;
    auto d = std::make_shared<double>(from);
    stages.AddRepeated(cost * PerStep, [d, to, spacing, body = std::move(body)] {
        for (int i = 0; i < PerStep && *d < to; ++i, *d += spacing)
            body(*d);
        return *d < to;
    });
}

} // namespace

void PlanScenery(Stages& stages, GameObject& parent, const std::vector<const SplineTrack*>& tracks,
                 const Palette& palette, std::uint32_t seed)
{
    if (tracks.empty())
        return;
    // Shared by the steps, which draw from one set of dice in one order, whatever frames they run in.
    struct Build {
        Build(const std::vector<const SplineTrack*>& tracks, const Palette& palette, std::uint32_t seed)
            : clearance(tracks), land(palette, seed)
        {}

        Clearance clearance;
        Land land;
    };
    const auto build = std::make_shared<Build>(tracks, palette, seed);
    const SceneryTuning& tuning = World().scenery;

    for (const SplineTrack* track : tracks) {
        const auto along = std::make_shared<Along>(*track);
        const double end = along->Length() + ReachAfter;

        // Near the road: trees, bushes and rocks on both sides, never in a row.
        AddLoop(stages, NearCost, -ReachBefore, end, double(tuning.nearSpacing), [build, along, &tuning](double d) {
            Dice& dice = build->land.Draws();
            const SplineSample s = along->At(d + double(dice.Range(-1.5f, 1.5f)));
            for (const float side : {-1.f, 1.f}) {
                if (dice.Unit() >= tuning.nearChance)
                    continue;
                const float across = side * dice.Range(tuning.bushClearance, tuning.nearReach);
                const Vector3 at = s.position + s.right * across + Vector3{0, GroundHeight, 0};
                const float room = build->clearance.DistanceTo(at);
                const float roll = dice.Unit();
                if (roll < tuning.treeShare && room >= tuning.treeClearance)
                    build->land.Tree(at);
                else if (roll < tuning.treeShare + tuning.bushShare && room >= tuning.bushClearance)
                    build->land.Bush(at);
                else if (room >= tuning.treeClearance)
                    build->land.Rock(at);
            }
        });
        // Hills further out, and clouds low over the horizon, where a camera looking down the road sees them.
        AddLoop(stages, HillCost, -ReachBefore, end, double(tuning.hillSpacing), [build, along, &tuning](double d) {
            Dice& dice = build->land.Draws();
            const SplineSample s = along->At(d);
            for (const float side : {-1.f, 1.f}) {
                const float radius = dice.Range(tuning.hillRadius.x, tuning.hillRadius.y);
                const Vector3 at =
                    s.position +
                    s.right * side * dice.Range(radius + tuning.hillDistance.x, radius + tuning.hillDistance.y) +
                    Vector3{0, GroundHeight, dice.Range(-8, 8)};
                if (build->clearance.DistanceTo(at) >= radius + tuning.hillClearance)
                    build->land.Hill(at, radius);
            }
        });
        AddLoop(stages, CloudCost, 0, end, double(tuning.cloudSpacing), [build, along, &tuning](double d) {
            Dice& dice = build->land.Draws();
            const SplineSample s = along->At(d + double(dice.Range(0, 20)));
            const float side = dice.Unit() < 0.5f ? -1.f : 1.f;
            build->land.Cloud(s.position + s.right * side * dice.Range(tuning.cloudDistance.x, tuning.cloudDistance.y) +
                              Vector3{0, dice.Range(tuning.cloudHeight.x, tuning.cloudHeight.y), 0});
        });
    }

    stages.Add(ObjectsCost, [build, &parent, &palette] {
        auto lit = std::make_shared<Material>(MaterialKind::Lit);
        lit->name = "Scenery";
        auto clouds = std::make_shared<Material>(MaterialKind::Unlit, palette.cloud);
        clouds->name = "Clouds";
        GameObject& root = parent.CreateChild("Scenery");
        GameObject& ground = root.CreateChild("Ground");
        ground.AddComponent<MeshFilter>().SetSharedMesh(Ground(build->clearance, palette, build->land.Draws()));
        ground.AddComponent<MeshRenderer>().SetSharedMaterial(lit);
        build->land.Build(root, lit, clouds);
    });
}

} // namespace Orvane::Content
