#pragma once

/// Builds one skinned mesh out of rounded parts (balls, tubes, rings), each part carried whole by one bone, so that a
/// character of many parts is a single draw.

#include "platform/math/Color.h"
#include "platform/math/Rotation.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Orvane::Content {

class RoundedMesh {
public:
    /// `boneToMesh`: for each bone, the matrix from its space to the mesh's at rest. Every length given to the parts
    /// is multiplied by `scale`.
    explicit RoundedMesh(std::vector<Engine::Matrix4> boneToMesh, float scale = 1);

    /// An ellipsoid about `center` with half axes `radii`, turned by `turn`, in the bone's space.
    RoundedMesh& Ball(int bone, Engine::Vector3 center, Engine::Vector3 radii, Engine::Color color,
                      Engine::Quaternion turn = Engine::NoRotation, int segments = 10);
    /// A tube through `points` with a radius at each: an end of radius 0 comes to a point, any other is rounded.
    RoundedMesh& Tube(int bone, std::span<const Engine::Vector3> points, std::span<const float> radii,
                      Engine::Color color, int segments = 8);
    /// A straight tube from `from` to `to`, tapering from `fromRadius` to `toRadius`.
    RoundedMesh& Limb(int bone, Engine::Vector3 from, Engine::Vector3 to, float fromRadius, float toRadius,
                      Engine::Color color, int segments = 8);
    /// A ring about `center`, square to `axis`.
    RoundedMesh& Ring(int bone, Engine::Vector3 center, Engine::Vector3 axis, float radius, float thickness,
                      Engine::Color color, int segments = 16, int sides = 5);

    /// A cloth of two sides through a grid of points, row after row of `columns` each: the side toward `outward` in
    /// `front`, the other in `back`.
    RoundedMesh& Sheet(int bone, int columns, std::span<const Engine::Vector3> grid, Engine::Vector3 outward,
                       Engine::Color front, Engine::Color back);

    /// Recolours the vertices made since `fromVertex` whose surface faces along `direction`, fading out toward
    /// `reach` (0 to 2) away from it: a belly, a face, a painted patch without triangles of its own.
    RoundedMesh& Paint(int fromVertex, Engine::Vector3 direction, float reach, Engine::Color color);

    /// `color` darkened, or lightened above 1, by `factor`.
    static Engine::Color Shade(Engine::Color color, float factor)
    {
        return {color.r * factor, color.g * factor, color.b * factor, color.a};
    }

    /// The parts made from here on get `share` (0 to 1) of the segments they ask for, but never too few to stay
    /// round: the same character for the camera to draw from far off.
    RoundedMesh& SetDetail(float share);

    int VertexCount() const { return int(_positions.size()); }
    /// The triangles so far.
    int TriangleCount() const { return int(_indices.size() / 3); }

    std::shared_ptr<Engine::Mesh> Build(std::string name) const;

private:
    /// `segments` at the detail set: at least `least`, and no fewer than `roundest` unless the part asked for fewer.
    int Detailed(int segments, int least, int roundest) const;
    std::uint32_t Vertex(int bone, Engine::Vector3 position, Engine::Vector3 normal, Engine::Color color);
    /// Wound to face away from the part's own inside.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::vector<Engine::Matrix4> _boneToMesh;
    float _scale;
    float _detail = 1;
    std::vector<Engine::Vector3> _positions;
    std::vector<Engine::Vector3> _normals;
    std::vector<Engine::Color> _colors;
    std::vector<Engine::BoneWeight> _weights;
    std::vector<std::uint32_t> _indices;
};

} // namespace Orvane::Content
