/*
 * Holds the channels of a triangle mesh, checks what is put in, and keeps the bounds in step with
 * the positions. Positions come first: indices and blend shapes are checked against their count.
 * Each change ends in Changed, directly or through SetNormals. Append joins another mesh onto this
 * one and extends the bounds by the new vertices alone.
 */
#include "platform/render/Mesh.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine {

void Mesh::SetPositions(std::vector<Vector3> positions)
{
    _positions = std::move(positions);
    // Enclose returns at once for an empty list, so the bounds must be cleared here.
    _bounds = {};
    Enclose(0);
    Changed();
}

// Widens the bounds by the vertices from `first` on. At 0 it starts over from the first position;
// otherwise the corners found earlier still count, which spares Append a walk over the whole mesh.
void Mesh::Enclose(std::size_t first)
{
    if (first >= _positions.size())
        return;
    if (first == 0)
        _lowest = _highest = _positions.front();
    for (std::size_t i = first; i < _positions.size(); ++i) {
        _lowest = glm::min(_lowest, _positions[i]);
        _highest = glm::max(_highest, _positions[i]);
    }
    _bounds = Bounds::FromCorners(_lowest, _highest);
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    _normals = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors)
{
    _colors = std::move(colors);
    Changed();
}

void Mesh::SetUvs(std::vector<Vector2> uvs)
{
    _uvs = std::move(uvs);
    Changed();
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices)
{
    // Both checks come before the move, so a rejected list leaves the mesh as it was.
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("A mesh's indices come in threes");
    const auto count = std::uint32_t(_positions.size());
    if (std::any_of(indices.begin(), indices.end(), [&](std::uint32_t index) { return index >= count; }))
        throw std::out_of_range("A mesh's index points past its vertices");
    _indices = std::move(indices);
    Changed();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights)
{
    _boneWeights = std::move(weights);
    Changed();
}

void Mesh::SetBindPoses(std::vector<Matrix4> bindPoses)
{
    if (bindPoses.size() > std::size_t(MaxBones))
        throw std::length_error("A mesh has more bones than can be drawn");
    _bindPoses = std::move(bindPoses);
    Changed();
}

void Mesh::AddBlendShape(BlendShape shape)
{
    // Normal deltas may be left out, but if given there must be one for each vertex.
    if (shape.deltaPositions.size() != _positions.size() ||
        (!shape.deltaNormals.empty() && shape.deltaNormals.size() != _positions.size()))
        throw std::invalid_argument("A blend shape must move every vertex of its mesh");
    _blendShapes.push_back(std::move(shape));
    Changed();
}

void Mesh::ClearBlendShapes()
{
    _blendShapes.clear();
    Changed();
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> normals(_positions.size(), Zero);
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const Vector3 a = _positions[_indices[i]];
        const Vector3 b = _positions[_indices[i + 1]];
        const Vector3 c = _positions[_indices[i + 2]];
        // Clockwise from the front in a left-handed space: this cross product points to the front.
        const Vector3 face = Cross(b - a, c - a);
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the normal of a vertex they share.
        for (std::size_t k = 0; k < 3; ++k)
            normals[_indices[i + k]] += face;
    }
    for (Vector3& n : normals)
        n = Normalized(n);
    SetNormals(std::move(normals));
}

int Mesh::BlendShapeIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < _blendShapes.size(); ++i) {
        if (_blendShapes[i].name == name)
            return int(i);
    }
    return -1;
}

void Mesh::Append(const Mesh& other, const Matrix4& placement)
{
    // Blend shapes and bone weights belong to single vertices, and nothing below extends them for
    // the added ones.
    if (!_blendShapes.empty() || !other._blendShapes.empty() || IsSkinned() || other.IsSkinned())
        throw std::logic_error("Only plain meshes can be put together");
    // Adding to the lists while walking the same lists would invalidate the walk, so a mesh
    // appended to itself is copied first.
    if (&other == this) {
        const Mesh copy = other;
        Append(copy, placement);
        return;
    }
    // Taken before any vertex is added: it is both the offset for the new indices and the length
    // that the old channels are padded to.
    const auto base = std::uint32_t(_positions.size());
    // Normals need the inverse transpose to stay at right angles to a surface scaled unevenly.
    // Scaling x by 2 turns the normal (1, 1, 0) into (0.5, 1, 0) before it is normalised.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    // Fill the optional channels of either side so that they stay one per vertex.
    const auto pad = [](auto& channel, std::size_t count, auto fill) {
        if (channel.size() < count)
            channel.resize(count, fill);
    };
    // Colours and uvs stay empty if neither mesh has them; normals are always filled in.
    const bool hasColors = !_colors.empty() || !other._colors.empty();
    const bool hasUvs = !_uvs.empty() || !other._uvs.empty();
    // In place: a shape built of many parts would otherwise copy what it has at every part.
    for (const Vector3& p : other._positions)
        _positions.push_back(TransformPoint(placement, p));
    pad(_normals, base, Up);
    for (std::size_t i = 0; i < other._positions.size(); ++i)
        _normals.push_back(i < other._normals.size() ? Normalized(turn * other._normals[i]) : Up);
    if (hasColors) {
        pad(_colors, base, Color::White);
        for (std::size_t i = 0; i < other._positions.size(); ++i)
            _colors.push_back(i < other._colors.size() ? other._colors[i] : Color::White);
    }
    if (hasUvs) {
        pad(_uvs, base, Vector2(0));
        for (std::size_t i = 0; i < other._positions.size(); ++i)
            _uvs.push_back(i < other._uvs.size() ? other._uvs[i] : Vector2(0));
    }
    // With 4 vertices already here, the other mesh's index 0 becomes 4.
    for (std::uint32_t index : other._indices)
        _indices.push_back(base + index);
    Enclose(base);
    Changed();
}

} // namespace Engine
