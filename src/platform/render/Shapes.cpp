/*
 * Builds box, quad, sphere and cylinder meshes through a Builder, which gathers vertices and
 * triangles and hands them to a Mesh at the end. A triangle's corners may come in either order:
 * the caller says which way it should face, and Triangle swaps two corners when needed. Vertices
 * are repeated where normals or texture coordinates differ, which keeps box edges and cylinder
 * rims hard. A Builder gives one mesh, since Finish moves its lists out.
 */
#include "platform/render/Shapes.h"

#include "platform/math/Scalar.h"

#include <cmath>

namespace Engine::Shapes {

namespace {

/// Collects vertices and turns every triangle to face its given side.
class Builder {
public:
    explicit Builder(Color color) : _color(color) {}

    std::uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv)
    {
        _positions.push_back(position);
        _normals.push_back(normal);
        _uvs.push_back(uv);
        return std::uint32_t(_positions.size() - 1);
    }

    /// Clockwise seen from the side that `facing` points to.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 facing)
    {
        // The cross product points to the side from which a, b, c run clockwise. For (-1, -1, 0),
        // (-1, 1, 0), (1, 1, 0) it is (0, 0, -4), which agrees with a facing of -z, so the order
        // stays.
        const Vector3 front = Cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
        if (Dot(front, facing) < 0)
            std::swap(b, c);
        _indices.insert(_indices.end(), {a, b, c});
    }

    // The corners must go round the edge, because a to c is the diagonal that both triangles
    // share.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Vector3 facing)
    {
        Triangle(a, b, c, facing);
        Triangle(a, c, d, facing);
    }

    std::shared_ptr<Mesh> Finish(std::string name)
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = std::move(name);
        // Colours come first because they need the vertex count, which is lost once _positions is
        // moved.
        mesh->SetColors(std::vector<Color>(_positions.size(), _color));
        mesh->SetPositions(std::move(_positions));
        mesh->SetNormals(std::move(_normals));
        mesh->SetUvs(std::move(_uvs));
        // Set after the positions, since SetIndices refuses an index past the mesh's vertices.
        mesh->SetIndices(std::move(_indices));
        return mesh;
    }

private:
    Color _color;
    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<std::uint32_t> _indices;
};

/// A flat rectangle of four vertices about `center`, spanned by two half axes.
void Face(Builder& builder, Vector3 center, Vector3 halfU, Vector3 halfV, Vector3 normal)
{
    const std::uint32_t a = builder.Vertex(center - halfU - halfV, normal, {0, 0});
    const std::uint32_t b = builder.Vertex(center - halfU + halfV, normal, {0, 1});
    const std::uint32_t c = builder.Vertex(center + halfU + halfV, normal, {1, 1});
    const std::uint32_t d = builder.Vertex(center + halfU - halfV, normal, {1, 0});
    builder.Quad(a, b, c, d, normal);
}

} // namespace

std::shared_ptr<Mesh> Box(Vector3 size, Color color)
{
    Builder builder(color);
    const Vector3 half = size / 2.f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.f, 1.f}) {
            Vector3 normal(0);
            normal[axis] = side;
            Vector3 u(0);
            Vector3 v(0);
            // The other two axes follow in turn: for y (1), u runs along z (2) and v along x (3 %
            // 3 = 0).
            u[(axis + 1) % 3] = half[(axis + 1) % 3];
            v[(axis + 2) % 3] = half[(axis + 2) % 3];
            Face(builder, normal * half[axis], u, v, normal);
        }
    }
    return builder.Finish("Box");
}

std::shared_ptr<Mesh> Quad(Vector2 size, Color color)
{
    Builder builder(color);
    Face(builder, Zero, Vector3(size.x / 2, 0, 0), Vector3(0, size.y / 2, 0), Back);
    return builder.Finish("Quad");
}

std::shared_ptr<Mesh> Sphere(float radius, Color color, int segments)
{
    Builder builder(color);
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(segments, 3);
    const int rings = std::max(segments / 2, 2);
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = Pi * float(ring) / float(rings);
        // Runs one past the last segment: the seam has two vertices in one place, with u of 0 and
        // of 1, so the texture does not run backwards across the last strip.
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = 2 * Pi * float(segment) / float(segments);
            const Vector3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            builder.Vertex(n * radius, n, {float(segment) / float(segments), 1 - float(ring) / float(rings)});
        }
    }
    const auto at = [&](int ring, int segment) { return std::uint32_t(ring * (segments + 1) + segment); };
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // The middle of the cell gives a direction that points outward even next to a pole.
            const float polar = Pi * (float(ring) + 0.5f) / float(rings);
            const float azimuth = 2 * Pi * (float(segment) + 0.5f) / float(segments);
            const Vector3 out(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                              std::sin(polar) * std::sin(azimuth));
            // At a pole the ring shrinks to a point, so one triangle of the cell would have no
            // area and is left out: 4 segments and 2 rings give 8 triangles, not 16.
            if (ring > 0)
                builder.Triangle(at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1), out);
            if (ring < rings - 1)
                builder.Triangle(at(ring, segment), at(ring + 1, segment + 1), at(ring + 1, segment), out);
        }
    }
    return builder.Finish("Sphere");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, Color color, int segments)
{
    Builder builder(color);
    segments = std::max(segments, 3);
    const float half = height / 2;
    for (int segment = 0; segment < segments; ++segment) {
        const float a0 = 2 * Pi * float(segment) / float(segments);
        const float a1 = 2 * Pi * float(segment + 1) / float(segments);
        const Vector3 n0(std::cos(a0), 0, std::sin(a0));
        const Vector3 n1(std::cos(a1), 0, std::sin(a1));
        const float u0 = float(segment) / float(segments);
        const float u1 = float(segment + 1) / float(segments);
        // Wall corners take radial normals, which match those of the next segment and make the
        // side look round.
        const std::uint32_t a = builder.Vertex(n0 * radius + Vector3(0, -half, 0), n0, {u0, 0});
        const std::uint32_t b = builder.Vertex(n0 * radius + Vector3(0, half, 0), n0, {u0, 1});
        const std::uint32_t c = builder.Vertex(n1 * radius + Vector3(0, half, 0), n1, {u1, 1});
        const std::uint32_t d = builder.Vertex(n1 * radius + Vector3(0, -half, 0), n1, {u1, 0});
        builder.Quad(a, b, c, d, Normalized(n0 + n1));
        // The caps need vertices of their own, as their normals point along y. Their texture is a
        // disc about (0.5, 0.5), where the rim at angle 0 gets (1, 0.5).
        for (float side : {-1.f, 1.f}) {
            const Vector3 normal(0, side, 0);
            const std::uint32_t centre = builder.Vertex({0, side * half, 0}, normal, {0.5f, 0.5f});
            const std::uint32_t p0 =
                builder.Vertex(n0 * radius + normal * half, normal, {0.5f + n0.x / 2, 0.5f + n0.z / 2});
            const std::uint32_t p1 =
                builder.Vertex(n1 * radius + normal * half, normal, {0.5f + n1.x / 2, 0.5f + n1.z / 2});
            builder.Triangle(centre, p0, p1, normal);
        }
    }
    return builder.Finish("Cylinder");
}

} // namespace Engine::Shapes
