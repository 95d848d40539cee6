#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Up to four bones that move one vertex, with weights that add up to 1.
struct BoneWeight {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// A target shape: how far each vertex moves at full weight (100).
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaPositions;
    std::vector<Vector3> deltaNormals; ///< May be empty.
};

/// Triangles with what each vertex carries. Meshes are shared through `std::shared_ptr`; a change bumps `Version`, so
/// whatever draws the mesh knows to take it again.
class Mesh final : public Cloneable<Mesh> {
public:
    /// The most bones a skinned mesh may have.
    static constexpr int MaxBones = 128;

    const std::vector<Vector3>& Positions() const { return _positions; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    /// Empty, or one per vertex.
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    /// Three per triangle, each side clockwise seen from the front.
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<BoneWeight>& BoneWeights() const { return _boneWeights; }
    /// For each bone, the matrix from the mesh's space to the bone's at rest.
    const std::vector<Matrix4>& BindPoses() const { return _bindPoses; }
    const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }

    /// Also works out the bounds again.
    void SetPositions(std::vector<Vector3> positions);
    void SetNormals(std::vector<Vector3> normals);
    void SetColors(std::vector<Color> colors);
    void SetUvs(std::vector<Vector2> uvs);
    /// Refuses an index past the vertices, and a count that is not a multiple of 3.
    void SetIndices(std::vector<std::uint32_t> indices);
    void SetBoneWeights(std::vector<BoneWeight> weights);
    void SetBindPoses(std::vector<Matrix4> bindPoses);
    /// Refuses a shape whose vertex count is not the mesh's.
    void AddBlendShape(BlendShape shape);
    void ClearBlendShapes();

    /// Smooth normals from the triangles.
    void RecalculateNormals();

    int VertexCount() const { return int(_positions.size()); }
    int TriangleCount() const { return int(_indices.size() / 3); }
    int BlendShapeCount() const { return int(_blendShapes.size()); }
    /// -1 when there is none of that name.
    int BlendShapeIndex(std::string_view name) const;
    bool IsSkinned() const { return !_boneWeights.empty() && !_bindPoses.empty(); }

    /// In the mesh's own space.
    const Bounds& GetBounds() const { return _bounds; }
    unsigned Version() const { return _version; }

    /// Appends another mesh moved by `placement`, as one does to build shapes out of parts.
    void Append(const Mesh& other, const Matrix4& placement = Matrix4(1));

private:
    void Changed() { ++_version; }
    /// Widens the bounds over the positions from `first` on.
    void Enclose(std::size_t first);

    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Color> _colors;
    std::vector<Vector2> _uvs;
    std::vector<std::uint32_t> _indices;
    std::vector<BoneWeight> _boneWeights;
    std::vector<Matrix4> _bindPoses;
    std::vector<BlendShape> _blendShapes;
    Bounds _bounds;
    /// The corners of the bounds, exactly as the positions give them, so that appending widens them alone.
    Vector3 _lowest{0};
    Vector3 _highest{0};
    unsigned _version = 1;
};

} // namespace Engine
