/*
 * Collects simple solids into one list of vertices and triangles and turns the result into a
 * skinned mesh. The shape methods work in a bone's own space and at size 1; Vertex scales a point,
 * moves it into mesh space and ties it fully to that bone. Triangle then settles the winding from
 * the normals, so a shape has to add its vertices before joining them. SetDetail affects the parts
 * added after it, Paint the vertices already there, and Build copies the lists into a Mesh.
 */
#include "content/characters/RoundedMesh.h"

#include "platform/math/Scalar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Two directions square to `axis` and to each other.
std::pair<Vector3, Vector3> Across(Vector3 axis)
{
    // An axis close to vertical would be nearly parallel to Up and their cross product nearly
    // zero, so Forward steps in from 0.9 on.
    const Vector3 helper = std::abs(axis.y) < 0.9f ? Up : Forward;
    const Vector3 u = Normalized(Cross(helper, axis));
    return {u, Cross(axis, u)};
}

} // namespace

RoundedMesh::RoundedMesh(std::vector<Matrix4> boneToMesh, float scale)
    : _boneToMesh(std::move(boneToMesh)), _scale(scale)
{}

std::uint32_t RoundedMesh::Vertex(int bone, Vector3 position, Vector3 normal, Color color)
{
    // A bone outside the list throws here, before anything is added. The number must also fit the
    // 8 bits of the weight's index.
    const Matrix4& toMesh = _boneToMesh.at(std::size_t(bone));
    // The scale is applied in the bone's space, before the matrix. It does not touch the matrix's
    // own translation, so the bones must already be placed for a body of this size.
    _positions.push_back(TransformPoint(toMesh, position * _scale));
    // With a w of 0 the bone's translation leaves the normal alone.
    _normals.push_back(Normalized(Vector3(toMesh * Vector4(normal, 0))));
    _colors.push_back(color);
    _weights.push_back(BoneWeight{{std::uint8_t(bone)}, {1}});
    return std::uint32_t(_positions.size() - 1);
}

void RoundedMesh::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // Compares the triangle's own facing with the sum of its corners' normals and swaps two
    // corners when they disagree. Callers need not care about winding, but must give normals that
    // point out of the surface.
    const Vector3 front = Cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
    if (Dot(front, _normals[a] + _normals[b] + _normals[c]) < 0)
        std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

void RoundedMesh::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // The corners go round the edge in order, and the quad is split from `a` to `c`. Each half
    // picks its winding for itself.
    Triangle(a, b, c);
    Triangle(a, c, d);
}

RoundedMesh& RoundedMesh::SetDetail(float share)
{
    _detail = std::clamp(share, 0.f, 1.f);
    return *this;
}

int RoundedMesh::Detailed(int segments, int least, int roundest) const
{
    // At a detail of 0.5 and a `roundest` of 6, 14 segments become 7, 8 become 6 rather than 4,
    // and a part that asked for 4 keeps its 4.
    segments = std::max(segments, least);
    if (_detail >= 1)
        return segments;
    // Fewer than `roundest` reads as a gem rather than a ball; a part that asked for fewer keeps what it asked for.
    return std::max(int(std::lround(float(segments) * _detail)), std::min(segments, roundest));
}

RoundedMesh& RoundedMesh::Ball(int bone, Vector3 center, Vector3 radii, Color color, Quaternion turn, int segments)
{
    segments = Detailed(segments, 4, 6);
    const int rings = std::max(segments / 2, 2);
    const std::uint32_t first = std::uint32_t(_positions.size());
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = Pi * float(ring) / float(rings);
        // A pole is one vertex instead of a whole ring. With 8 segments there are 4 rings, so 3
        // full circles and 2 poles: 26 vertices.
        const int count = ring == 0 || ring == rings ? 1 : segments;
        for (int segment = 0; segment < count; ++segment) {
            const float azimuth = 2 * Pi * float(segment) / float(segments);
            const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            // The point is stretched by the radii but the normal is divided by them, since a
            // flattened ball faces more toward its short axis. No radius may be 0.
            Vertex(bone, center + turn * (n * radii), turn * Normalized(n / radii), color);
        }
    }
    // Finds a vertex by ring and segment. The segment wraps, so the last column joins the first
    // without doubled vertices.
    const auto at = [&](int ring, int segment) -> std::uint32_t {
        if (ring == 0)
            return first;
        if (ring == rings)
            return first + 1 + std::uint32_t((rings - 1) * segments);
        return first + 1 + std::uint32_t((ring - 1) * segments + segment % segments);
    };
    for (int segment = 0; segment < segments; ++segment) {
        Triangle(at(0, 0), at(1, segment), at(1, segment + 1));
        Triangle(at(rings, 0), at(rings - 1, segment), at(rings - 1, segment + 1));
        // Covers the bands between full circles. A ball of 4 or 5 segments has a single circle, so
        // the two fans above already close it.
        for (int ring = 1; ring < rings - 1; ++ring)
            Quad(at(ring, segment), at(ring + 1, segment), at(ring + 1, segment + 1), at(ring, segment + 1));
    }
    return *this;
}

RoundedMesh& RoundedMesh::Tube(int bone, std::span<const Vector3> points, std::span<const float> radii, Color color,
                               int segments)
{
    // Points without a radius, or radii without a point, are dropped, and a path of fewer than two
    // points adds nothing.
    const std::size_t count = std::min(points.size(), radii.size());
    if (count < 2)
        return *this;
    segments = Detailed(segments, 3, 4);

    // Rings along the path, each square to the path there, carried from one to the next without twisting.
    struct Ring {
        Vector3 center;
        Vector3 u, v;
        float radius;
        float lean; ///< How far the ring's normals lean along the path, for the rounded ends.
        Vector3 along;
    };
    std::vector<Ring> path;
    Vector3 previousAxis = Normalized(points[1] - points[0]);
    auto [u, v] = Across(previousAxis);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 in = i > 0 ? points[i] - points[i - 1] : points[1] - points[0];
        const Vector3 out = i + 1 < count ? points[i + 1] - points[i] : in;
        // The ring halves the bend between the segments before and after it; at the ends both are
        // the same segment. Equal neighbouring points, or a path that turns straight back, leave
        // no direction to take, so paths must avoid both.
        const Vector3 axis = Normalized(Normalized(in) + Normalized(out));
        // Turns the previous ring's `u` by just the bend between the axes. Picking fresh
        // directions at each point could make them jump and twist the tube.
        const Quaternion carry = FromToRotation(previousAxis, axis);
        u = Normalized(carry * u);
        v = Normalized(Cross(axis, u));
        previousAxis = axis;
        path.push_back({points[i], u, v, radii[i], 0, axis});
    }

    // A rounded end grows a cap of shrinking rings; an end of radius 0 is a point already.
    const int CapRings = segments >= 8 ? 2 : 1;
    const auto cap = [&](const Ring& end, float outward) {
        std::vector<Ring> rings;
        for (int k = 1; k <= CapRings; ++k) {
            // Steps along a quarter circle without reaching its end. One cap ring lies at 45
            // degrees, 0.71 of the radius out and 0.71 as wide; two lie at 30 and 60 degrees.
            const float angle = 0.5f * Pi * float(k) / float(CapRings + 1);
            rings.push_back({end.center + end.along * (outward * end.radius * std::sin(angle)), end.u, end.v,
                             end.radius * std::cos(angle), outward * std::sin(angle), end.along});
        }
        return rings;
    };
    // An end of radius 0 is a point: the tube closes on it rather than on a ring.
    const bool pointedStart = path.front().radius <= 0.001f;
    const bool pointedEnd = path.back().radius <= 0.001f;
    std::vector<Ring> all;
    if (!pointedStart) {
        // The cap is made from the path outward, so at the start it goes in reversed to keep the
        // rings in order from one end to the other.
        std::vector<Ring> start = cap(path.front(), -1);
        all.insert(all.end(), start.rbegin(), start.rend());
    }
    // A pointed end leaves out its own ring, because `close` puts a single vertex there. Whether
    // an end counts as pointed changes the number of vertices, which matters to meshes compared
    // vertex for vertex.
    all.insert(all.end(), path.begin() + (pointedStart ? 1 : 0), path.end() - (pointedEnd ? 1 : 0));
    if (!pointedEnd) {
        const std::vector<Ring> end = cap(path.back(), 1);
        all.insert(all.end(), end.begin(), end.end());
    }
    // Happens with two points that both have radius 0: no ring is left to close on.
    if (all.empty())
        return *this;

    const std::uint32_t first = std::uint32_t(_positions.size());
    for (const Ring& ring : all) {
        for (int segment = 0; segment < segments; ++segment) {
            const float azimuth = 2 * Pi * float(segment) / float(segments);
            const Vector3 radial = ring.u * std::cos(azimuth) + ring.v * std::sin(azimuth);
            // The two parts are the sine and cosine of one angle, so the normal keeps its length.
            // Rings on the path itself have a lean of 0 and normals square to it, even where the
            // tube tapers.
            const Vector3 normal =
                radial * std::sqrt(std::max(0.f, 1 - ring.lean * ring.lean)) + ring.along * ring.lean;
            Vertex(bone, ring.center + radial * ring.radius, normal, color);
        }
    }
    const auto at = [&](std::size_t ring, int segment) {
        return first + std::uint32_t(ring * std::size_t(segments) + std::size_t(segment % segments));
    };
    for (std::size_t ring = 0; ring + 1 < all.size(); ++ring) {
        for (int segment = 0; segment < segments; ++segment)
            Quad(at(ring, segment), at(ring + 1, segment), at(ring + 1, segment + 1), at(ring, segment + 1));
    }
    // The last ring of a rounded cap stands a fifth of its radius short of the pole.
    const auto close = [&](std::size_t ring, bool pointed, Vector3 tip, float outward) {
        // Closes one end with a fan around a single vertex, whose normal points straight out along
        // the path.
        const Ring& end = all[ring];
        const Vector3 pole = pointed ? tip : end.center + end.along * (outward * end.radius * 0.2f);
        const std::uint32_t index = Vertex(bone, pole, end.along * outward, color);
        for (int segment = 0; segment < segments; ++segment)
            Triangle(index, at(ring, segment), at(ring, segment + 1));
    };
    close(0, pointedStart, path.front().center, -1);
    close(all.size() - 1, pointedEnd, path.back().center, 1);
    return *this;
}

RoundedMesh& RoundedMesh::Sheet(int bone, int columns, std::span<const Vector3> grid, Vector3 outward, Color front,
                                Color back)
{
    // The grid is read row by row; points beyond the last full row are ignored. Fewer than two
    // rows or two columns make no surface, and nothing is added.
    const int rows = columns > 1 ? int(grid.size()) / columns : 0;
    if (rows < 2)
        return *this;
    const auto point = [&](int row, int column) {
        // Clamping makes a neighbour beyond the edge the edge point itself, so the slopes below
        // are taken from one side there.
        const auto at = std::size_t(std::clamp(row, 0, rows - 1)) * std::size_t(columns);
        return grid[at + std::size_t(std::clamp(column, 0, columns - 1))];
    };
    // The sheet has no thickness. Each side gets its own vertices, because a vertex holds one
    // normal and one colour, and the opposite normals make Triangle wind the two sides opposite
    // ways.
    for (const float side : {1.f, -1.f}) {
        const std::uint32_t first = std::uint32_t(_positions.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vector3 across = point(row, column + 1) - point(row, column - 1);
                const Vector3 down = point(row + 1, column) - point(row - 1, column);
                Vector3 normal = Normalized(Cross(across, down));
                // The cross product's sign depends on how the grid was laid out; `outward` decides
                // which side is the front.
                if (Dot(normal, outward) < 0)
                    normal = -normal;
                Vertex(bone, point(row, column), normal * side, side > 0 ? front : back);
            }
        }
        const auto at = [&](int row, int column) { return first + std::uint32_t(row * columns + column); };
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column)
                Quad(at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1));
        }
    }
    return *this;
}

RoundedMesh& RoundedMesh::Paint(int fromVertex, Vector3 direction, float reach, Color color)
{
    direction = Normalized(direction);
    for (std::size_t i = std::size_t(std::max(fromVertex, 0)); i < _positions.size(); ++i) {
        // 0 where the surface faces `direction`, 1 where it is square to it. With a reach of 0.38
        // the colour is full up to about 41 degrees away and fades out by about 52. The reach must
        // be above 0.
        const float away = 1 - Dot(_normals[i], direction);
        const float share = std::clamp((reach - away) / (0.35f * reach), 0.f, 1.f);
        const float soft = share * share * (3 - 2 * share);
        _colors[i] = _colors[i] * (1 - soft) + color * soft;
    }
    return *this;
}

RoundedMesh& RoundedMesh::Limb(int bone, Vector3 from, Vector3 to, float fromRadius, float toRadius, Color color,
                               int segments)
{
    // A tube of two points, so its rounded ends stand out beyond `from` and `to`, and an end of
    // radius 0 comes to a point.
    const std::array points{from, to};
    const std::array radii{fromRadius, toRadius};
    return Tube(bone, points, radii, color, segments);
}

RoundedMesh& RoundedMesh::Ring(int bone, Vector3 center, Vector3 axis, float radius, float thickness, Color color,
                               int segments, int sides)
{
    // At full detail the counts are used as given, so the caller must pass at least 3 of each. At
    // half detail a ring of 14 by 4 becomes 8 by 4.
    if (_detail < 1) {
        segments = Detailed(segments, 3, 8);
        sides = Detailed(sides, 3, 4);
    }
    axis = Normalized(axis);
    const auto [u, v] = Across(axis);
    const std::uint32_t first = std::uint32_t(_positions.size());
    for (int segment = 0; segment < segments; ++segment) {
        const float around = 2 * Pi * float(segment) / float(segments);
        const Vector3 out = u * std::cos(around) + v * std::sin(around);
        for (int side = 0; side < sides; ++side) {
            const float turn = 2 * Pi * float(side) / float(sides);
            const Vector3 normal = out * std::cos(turn) + axis * std::sin(turn);
            Vertex(bone, center + out * radius + normal * thickness, normal, color);
        }
    }
    // Both indices wrap, so the ring closes on itself along its length and around its thickness
    // and needs no caps.
    const auto at = [&](int segment, int side) {
        return first + std::uint32_t((segment % segments) * sides + side % sides);
    };
    for (int segment = 0; segment < segments; ++segment) {
        for (int side = 0; side < sides; ++side)
            Quad(at(segment, side), at(segment + 1, side), at(segment + 1, side + 1), at(segment, side + 1));
    }
    return *this;
}

std::shared_ptr<Mesh> RoundedMesh::Build(std::string name) const
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->SetPositions(_positions);
    mesh->SetNormals(_normals);
    mesh->SetColors(_colors);
    // No part has texture coordinates, so each vertex gets a zero pair to keep the list as long as
    // the positions.
    mesh->SetUvs(std::vector<Vector2>(_positions.size(), Vector2(0)));
    mesh->SetIndices(_indices);
    mesh->SetBoneWeights(_weights);
    std::vector<Matrix4> bindPoses;
    // The inverse takes a vertex from mesh space back into its bone's space. The order must stay
    // that of `_boneToMesh`, since the weights refer to bones by that index.
    for (const Matrix4& toMesh : _boneToMesh)
        bindPoses.push_back(Inverse(toMesh));
    mesh->SetBindPoses(std::move(bindPoses));
    return mesh;
}

} // namespace Orvane::Content
