#include "content/levels/RoadMesh.h"

#include "content/levels/Palette.h"
#include "platform/Spline.h"
#include "platform/math/Color.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Road between two cross-sections: short enough that a bend looks smooth.
constexpr double SectionLength = 1;
/// Sections to a tile of one tone, and to a stripe of the kerb.
constexpr int TileSections = 2;
constexpr int StripeSections = 1;
/// Sections to a piece of road: the camera leaves out the pieces beyond its far plane and behind it.
constexpr int PieceSections = 40;
constexpr float KerbHeight = 0.2f;
constexpr float LineWidth = 0.16f;
/// From the road's edge to the line's outer side.
constexpr float LineInset = 0.3f;
/// The line sits on the surface, a hair above it so that the two never fight.
constexpr float LineLift = 0.005f;

class Builder {
public:
    /// `a` to `d` go clockwise, seen from the front of the face.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color)
    {
        const auto first = std::uint32_t(positions.size());
        for (const Vector3 corner : {a, b, c, d}) {
            positions.push_back(corner);
            colors.push_back(color);
        }
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + corner);
    }

    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
};

/// The tiles pass under the runner; the light shading at their far edge reads as a seam between slabs.
void Surface(Builder& road, const SplineSample& from, const SplineSample& to, float half, float y, Color tone,
             Color line, bool hasLines)
{
    const auto at = [](const SplineSample& sample, float across, float height) {
        return sample.Offset({across, height});
    };
    // Seen from above, left to right is clockwise when taken up the near edge and down the far one.
    const auto strip = [&](float left, float right, float height, Color color) {
        road.Quad(at(from, left, height), at(to, left, height), at(to, right, height), at(from, right, height), color);
    };
    strip(-half, half, y, tone);
    if (!hasLines)
        return;
    const float outer = half - LineInset;
    strip(-outer, -outer + LineWidth, y + LineLift, line);
    strip(outer - LineWidth, outer, y + LineLift, line);
}

void Kerb(Builder& road, const SplineSample& from, const SplineSample& to, float half, float side, Color color)
{
    const auto at = [](const SplineSample& sample, float across, float height) {
        return sample.Offset({across, height});
    };
    const float inner = side * half;
    const float outer = side * (half + RoadKerbWidth);
    const float low = std::min(inner, outer);
    const float high = std::max(inner, outer);
    road.Quad(at(from, low, KerbHeight), at(to, low, KerbHeight), at(to, high, KerbHeight), at(from, high, KerbHeight),
              color);
    // The face towards the road, and the face away from it, a shade darker as a side in the light is.
    const Color face{color.r * 0.85f, color.g * 0.85f, color.b * 0.85f, 1};
    const float facing = side < 0 ? high : low;
    const float away = side < 0 ? low : high;
    const bool innerFacesRight = side < 0;
    const std::array<std::pair<float, bool>, 2> faces{{{facing, innerFacesRight}, {away, !innerFacesRight}}};
    for (const auto& [across, facesRight] : faces) {
        const float bottom = across == away ? -RoadKerbDepth : RoadSurfaceHeight;
        if (facesRight)
            road.Quad(at(from, across, bottom), at(from, across, KerbHeight), at(to, across, KerbHeight),
                      at(to, across, bottom), face);
        else
            road.Quad(at(to, across, bottom), at(to, across, KerbHeight), at(from, across, KerbHeight),
                      at(from, across, bottom), face);
    }
}

/// The centre lines of the other roads, to tell where this one runs over them.
class OtherRoads {
public:
    explicit OtherRoads(const std::vector<const SplineTrack*>& tracks)
    {
        for (const SplineTrack* track : tracks) {
            const double length = track->Length();
            for (double d = 0; d <= length; d += SectionLength / 2)
                _points.push_back(track->Evaluate(track->PercentAt(d)).position);
        }
    }

    bool Covers(Vector3 point, float reach) const
    {
        return std::any_of(_points.begin(), _points.end(),
                           [&](Vector3 p) { return glm::length(Vector2(p.x - point.x, p.z - point.z)) < reach; });
    }

private:
    std::vector<Vector3> _points;
};

} // namespace

struct RoadPieces::Shape {
    OtherRoads otherRoads;
    std::vector<SplineSample> samples;
};

RoadPieces::RoadPieces(const SplineTrack& track, float width, const Palette& palette,
                       const std::vector<const SplineTrack*>& others, int layer)
    : _palette(palette),
      _half(width / 2),
      // Deep enough apart that the depth buffer tells the two surfaces apart, close enough that no one sees a step.
      _surface(RoadSurfaceHeight - 0.006f * float(layer))
{
    const double length = track.Length();
    const int sections = std::max(1, int(std::ceil(length / SectionLength)));
    std::vector<SplineSample> samples;
    samples.reserve(std::size_t(sections) + 1);
    for (int i = 0; i <= sections; ++i)
        samples.push_back(track.Evaluate(track.PercentAt(length * double(i) / double(sections))));
    _shape = std::make_shared<const Shape>(Shape{OtherRoads(others), std::move(samples)});
}

int RoadPieces::Count() const
{
    const int sections = int(_shape->samples.size()) - 1;
    return (sections + PieceSections - 1) / PieceSections;
}

std::shared_ptr<Mesh> RoadPieces::Piece(int index) const
{
    const std::vector<SplineSample>& samples = _shape->samples;
    const OtherRoads& otherRoads = _shape->otherRoads;
    const float half = _half;
    Builder road;
    const std::size_t end = std::min(samples.size() - 1, std::size_t(index + 1) * PieceSections);
    for (std::size_t i = std::size_t(index) * PieceSections; i < end; ++i) {
        const int section = int(i);
        const Color tone = (section / TileSections) % 2 ? _palette.roadTile : _palette.road;
        const SplineSample& from = samples[i];
        const SplineSample& to = samples[i + 1];
        const auto isCovered = [&](float across, float reach) {
            return otherRoads.Covers((from.Offset({across, 0}) + to.Offset({across, 0})) / 2.f, reach);
        };
        const bool hasLines = !isCovered(-half, half) && !isCovered(half, half);
        Surface(road, from, to, half, _surface, tone, _palette.line, hasLines);
        const Color kerb = (section / StripeSections) % 2 ? _palette.kerbStripe : _palette.kerb;
        for (const float side : {-1.f, 1.f}) {
            if (!isCovered(side * (half + RoadKerbWidth / 2), half + RoadKerbWidth))
                Kerb(road, from, to, half, side, kerb);
        }
    }
    if (road.positions.empty())
        return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(road.positions));
    mesh->SetColors(std::move(road.colors));
    mesh->SetIndices(std::move(road.indices));
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace Orvane::Content
