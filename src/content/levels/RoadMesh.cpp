#include "content/levels/RoadMesh.h"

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
/// The surface lies a little below the track, so that what stands on the track is never buried in it.
constexpr float SurfaceHeight = -0.02f;
constexpr float KerbWidth = 0.35f;
constexpr float KerbHeight = 0.2f;
/// The kerb's outer face reaches below the ground, so that no gap shows under it on a slope.
constexpr float KerbDepth = 0.5f;

constexpr Color Asphalt{0.24f, 0.26f, 0.3f, 1};
constexpr Color Kerb{0.92f, 0.92f, 0.94f, 1};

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

} // namespace

std::shared_ptr<Mesh> RoadMesh(const SplineTrack& track, float width)
{
    const double length = track.Length();
    const int sections = std::max(1, int(std::ceil(length / SectionLength)));
    std::vector<SplineSample> samples;
    samples.reserve(std::size_t(sections) + 1);
    for (int i = 0; i <= sections; ++i)
        samples.push_back(track.Evaluate(track.PercentAt(length * double(i) / double(sections))));

    const float half = width / 2;
    Builder road;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const SplineSample& from = samples[i];
        const SplineSample& to = samples[i + 1];
        const auto at = [](const SplineSample& sample, float across, float height) {
            return sample.Offset({across, height});
        };
        // Seen from above, left to right is clockwise when taken up the near edge and down the far one.
        road.Quad(at(from, -half, SurfaceHeight), at(to, -half, SurfaceHeight), at(to, half, SurfaceHeight),
                  at(from, half, SurfaceHeight), Asphalt);
        for (const float side : {-1.f, 1.f}) {
            const float inner = side * half;
            const float outer = side * (half + KerbWidth);
            const float low = std::min(inner, outer);
            const float high = std::max(inner, outer);
            road.Quad(at(from, low, KerbHeight), at(to, low, KerbHeight), at(to, high, KerbHeight),
                      at(from, high, KerbHeight), Kerb);
            // The face towards the road, and the face away from it.
            const float facing = side < 0 ? high : low;
            const float away = side < 0 ? low : high;
            const bool innerFacesRight = side < 0;
            const std::array<std::pair<float, bool>, 2> faces{{{facing, innerFacesRight}, {away, !innerFacesRight}}};
            for (const auto& [across, facesRight] : faces) {
                const float bottom = across == away ? -KerbDepth : SurfaceHeight;
                if (facesRight)
                    road.Quad(at(from, across, bottom), at(from, across, KerbHeight), at(to, across, KerbHeight),
                              at(to, across, bottom), Kerb);
                else
                    road.Quad(at(to, across, bottom), at(to, across, KerbHeight), at(from, across, KerbHeight),
                              at(from, across, bottom), Kerb);
            }
        }
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(road.positions));
    mesh->SetColors(std::move(road.colors));
    mesh->SetIndices(std::move(road.indices));
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace Orvane::Content
