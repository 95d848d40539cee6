/*
 * Builds a level bar as one mesh of two flat pills, a larger one for the outline behind a smaller
 * one for the fill. Pill gives the points round the edge, PillBuilder turns each pill into a fan
 * of triangles in shared arrays, and Finish moves these into the mesh. The colours sit in the
 * vertices, so one mesh carries both.
 */
#include "content/hud/LevelBarMesh.h"

#include "content/menus/MenuParts.h"
#include "platform/Json.h"
#include "platform/math/Scalar.h"
#include "platform/render/Mesh.h"

#include <cmath>
#include <vector>

namespace Orvane::Content {

using namespace Engine;

namespace {

// Per round end: 8 segments need 9 points, so a pill has 18 on its edge.
constexpr int ArcSegments = 8;

/// A pill's outline, round at both ends: half its size, and how far its ends reach round.
std::vector<Vector2> Pill(Vector2 half)
{
    // A half size of (50, 10) gives ends of radius 10 centred at x = 40 and -40. A pill no wider
    // than it is high shrinks to a circle of its width.
    const float radius = std::min(half.x, half.y);
    std::vector<Vector2> points;
    for (const float side : {1.f, -1.f}) {
        const Vector2 centre(side * (half.x - radius), 0);
        for (int i = 0; i <= ArcSegments; ++i) {
            // The right end runs from -90 to 90 degrees and the left from 90 to 270, so the points
            // go round counterclockwise and the straight sides appear between the two ends.
            const float angle = -Pi / 2 + Pi * float(i) / ArcSegments + (side < 0 ? Pi : 0);
            points.push_back(centre + radius * Vector2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

// Collects any number of pills into one mesh. Finish empties the arrays, so a builder serves for
// one mesh.
class PillBuilder {
public:
    /// A fan from the middle, turned to face -z.
    void Add(Vector2 half, float depth, Color color)
    {
        // Taken before the vertex is added, so that it is that vertex's index: 0 for the first
        // pill and, after its 1 + 18 vertices, 19 for the second.
        const auto centre = std::uint32_t(_positions.size());
        Vertex({0, 0, depth}, color);
        const std::vector<Vector2> points = Pill(half);
        for (const Vector2 point : points)
            Vertex({point.x, point.y, depth}, color);
        for (std::uint32_t i = 0; i < points.size(); ++i) {
            std::uint32_t a = centre + 1 + i;
            // The remainder closes the fan: after the last point, 17, comes point 0 again.
            std::uint32_t b = centre + 1 + (i + 1) % std::uint32_t(points.size());
            const Vector3 front = Cross(_positions[a] - _positions[centre], _positions[b] - _positions[centre]);
            if (Dot(front, Vector3(0, 0, -1)) < 0)
                std::swap(a, b);
            _indices.insert(_indices.end(), {centre, a, b});
        }
    }

    std::shared_ptr<Mesh> Finish()
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "LevelBar";
        mesh->SetColors(std::move(_colors));
        // Normals and UVs are counted from the positions, so these must be moved out only
        // afterwards.
        mesh->SetNormals(std::vector<Vector3>(_positions.size(), Vector3(0, 0, -1)));
        mesh->SetUvs(std::vector<Vector2>(_positions.size(), Vector2(0.5f)));
        mesh->SetPositions(std::move(_positions));
        mesh->SetIndices(std::move(_indices));
        return mesh;
    }

private:
    void Vertex(Vector3 position, Color color)
    {
        _positions.push_back(position);
        _colors.push_back(color);
    }

    std::vector<Vector3> _positions;
    std::vector<Color> _colors;
    std::vector<std::uint32_t> _indices;
};

} // namespace

// `size` is the full size. For 100 by 20 with an outline of 2, the half sizes are (52, 12) and
// (50, 10); both put the centres of their ends at x = 40 and -40, so the rim is equally wide all
// round.
std::shared_ptr<Mesh> LevelBarMesh(Vector2 size, bool isPlayer)
{
    const Json& look = MenuTuning()->at("levelBars");
    const float outline = look.at("outline").get<float>();
    PillBuilder builder;
    // Behind, so that the fill and then the text draw over it.
    builder.Add(size / 2.f + Vector2(outline), 0.004f, look.at("outlineColor").get<Color>());
    builder.Add(size / 2.f, 0, look.at(isPlayer ? "playerColor" : "enemyColor").get<Color>());
    return builder.Finish();
}

} // namespace Orvane::Content
