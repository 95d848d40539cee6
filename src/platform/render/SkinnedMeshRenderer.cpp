/*
 * Turns a mesh, its blend weights and its bone transforms into what drawing needs: shaped
 * positions and normals, one matrix per bone, and world bounds. Clips look a shape up by property
 * name once, then read and write its weight by the index they got. Every change of mesh or of a
 * stored weight raises `_blendVersion`, by which a holder of shaped vertices can tell that they
 * are stale. The bounds come from a reach per bone, which `MeasureBones` keeps until the mesh or
 * its version changes.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/math/Rotation.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// Takes absolute values first, so that a mirrored axis counts by its size: (-3, 1, 2) gives 3.
float LargestScale(Vector3 scale)
{
    const Vector3 size = glm::abs(scale);
    return std::max({size.x, size.y, size.z});
}

} // namespace

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    _mesh = std::move(mesh);
    // Weights are kept by index, not by name: {20, 50} becomes {20, 50, 0} on a mesh of three
    // shapes, and a null mesh leaves none.
    _weights.resize(_mesh ? std::size_t(_mesh->BlendShapeCount()) : 0, 0.f);
    ++_blendVersion;
}

void SkinnedMeshRenderer::SetDistantMesh(std::shared_ptr<Mesh> mesh, float distance)
{
    // Checked before anything is assigned, so a throw leaves the earlier distant mesh and distance
    // in place. Bones are compared by count, and only while both meshes are set.
    if (mesh && _mesh && mesh->BindPoses().size() != _mesh->BindPoses().size())
        throw std::invalid_argument("A distant mesh needs the bones of the shared mesh");
    _distantMesh = std::move(mesh);
    _distantFrom = distance;
}

int SkinnedMeshRenderer::FindAnimatedFloat(std::string_view property) const
{
    constexpr std::string_view Prefix = "blendShape.";
    if (!_mesh || !property.starts_with(Prefix))
        return -1;
    // Only the part after the prefix is looked up: "blendShape.Smile" asks the mesh for "Smile".
    return _mesh->BlendShapeIndex(property.substr(Prefix.size()));
}

float SkinnedMeshRenderer::GetAnimatedFloat(int index) const
{
    return _mesh && index < _mesh->BlendShapeCount() ? GetBlendShapeWeight(index) : 0;
}

void SkinnedMeshRenderer::SetAnimatedFloat(int index, float value)
{
    // A mesh swapped for one with fewer shapes leaves the clip's number nowhere to go.
    if (_mesh && index < _mesh->BlendShapeCount())
        SetBlendShapeWeight(index, value);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    if (!_mesh || index < 0 || index >= _mesh->BlendShapeCount())
        throw std::out_of_range("The mesh has no blend shape " + std::to_string(index));
    // The mesh may have more shapes than there are stored weights; the extra ones read as 0 until
    // `SetBlendShapeWeight` lengthens the list.
    return std::size_t(index) < _weights.size() ? _weights[std::size_t(index)] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (!_mesh || index < 0 || index >= _mesh->BlendShapeCount())
        throw std::out_of_range("The mesh has no blend shape " + std::to_string(index));
    if (_weights.size() < std::size_t(_mesh->BlendShapeCount()))
        _weights.resize(std::size_t(_mesh->BlendShapeCount()), 0.f);
    // Setting an equal weight leaves the version alone, so a clip that holds a shape still causes
    // no needless update.
    if (_weights[std::size_t(index)] != weight) {
        _weights[std::size_t(index)] = weight;
        ++_blendVersion;
    }
}

bool SkinnedMeshRenderer::HasBlendWeights() const
{
    return _mesh && _mesh->BlendShapeCount() > 0 &&
           std::any_of(_weights.begin(), _weights.end(), [](float weight) { return weight != 0; });
}

void SkinnedMeshRenderer::ApplyBlendShapes(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const
{
    if (!_mesh) {
        positions.clear();
        normals.clear();
        return;
    }
    positions.assign(_mesh->Positions().begin(), _mesh->Positions().end());
    normals.assign(_mesh->Normals().begin(), _mesh->Normals().end());
    // Vertices without a normal get `Up`, so that both outputs have one entry per vertex.
    normals.resize(positions.size(), Up);
    bool bentNormals = false;
    const auto& shapes = _mesh->BlendShapes();
    for (std::size_t s = 0; s < shapes.size() && s < _weights.size(); ++s) {
        // Weights are percentages: 50 adds half of each delta. Shapes add up, each on top of the
        // ones before it.
        const float amount = _weights[s] / 100.f;
        if (amount == 0)
            continue;
        for (std::size_t v = 0; v < positions.size(); ++v)
            positions[v] += shapes[s].deltaPositions[v] * amount;
        if (!shapes[s].deltaNormals.empty()) {
            bentNormals = true;
            for (std::size_t v = 0; v < normals.size(); ++v)
                normals[v] += shapes[s].deltaNormals[v] * amount;
        }
    }
    // Added deltas change a normal's length, so unit length is restored once, after the last
    // shape. If no applied shape bends normals, the mesh's own pass through untouched.
    if (bentNormals) {
        for (Vector3& n : normals)
            n = Normalized(n);
    }
}

void SkinnedMeshRenderer::BoneMatrices(std::span<Matrix4> out) const
{
    if (!_mesh)
        return;
    const auto& bindPoses = _mesh->BindPoses();
    const Matrix4& own = GetTransform().LocalToWorld();
    // Stops at the shorter of `out` and the bind poses; entries of `out` past that keep what they
    // held.
    for (std::size_t i = 0; i < out.size() && i < bindPoses.size(); ++i) {
        const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // The bind pose takes a vertex from the mesh's space to the bone's, and the bone's matrix
        // takes it on to the world. This object's own transform therefore matters only where a
        // bone is missing.
        out[i] = bone ? bone->LocalToWorld() * bindPoses[i] : own;
    }
}

// Needs a mesh to be set; `WorldBounds` makes sure of that before it calls.
void SkinnedMeshRenderer::MeasureBones() const
{
    if (_measuredMesh == _mesh.get() && _measuredVersion == _mesh->Version())
        return;
    _measuredMesh = _mesh.get();
    _measuredVersion = _mesh->Version();
    const auto& bindPoses = _mesh->BindPoses();
    const auto& weights = _mesh->BoneWeights();
    const auto& positions = _mesh->Positions();
    // -1 marks a bone that no vertex follows, which `WorldBounds` skips. 0 is a real reach, that
    // of a vertex lying exactly on its bone.
    _boneReach.assign(bindPoses.size(), -1.f);
    // A blend shape can push a vertex further from its bone: count its largest reach too.
    std::vector<float> stretch(positions.size(), 0.f);
    for (const BlendShape& shape : _mesh->BlendShapes()) {
        for (std::size_t v = 0; v < positions.size(); ++v)
            stretch[v] = std::max(stretch[v], Length(shape.deltaPositions[v]));
    }
    for (std::size_t v = 0; v < positions.size() && v < weights.size(); ++v) {
        for (int k = 0; k < 4; ++k) {
            const std::size_t bone = weights[v].bones[std::size_t(k)];
            if (weights[v].weights[std::size_t(k)] <= 0 || bone >= bindPoses.size())
                continue;
            // In the bone's space the bone is the origin, so the length is the distance from it:
            // 0.5 away with a stretch of 0.2 reaches 0.7.
            const float reach = Length(TransformPoint(bindPoses[bone], positions[v])) + stretch[v];
            _boneReach[bone] = std::max(_boneReach[bone], reach);
        }
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    if (!_mesh || _mesh->VertexCount() == 0)
        return {GetTransform().Position(), Zero};
    if (!_mesh->IsSkinned())
        return _mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
    MeasureBones();
    bool isFirst = true;
    Bounds bounds;
    for (std::size_t i = 0; i < _boneReach.size(); ++i) {
        if (_boneReach[i] < 0)
            continue;
        // The reach is a distance in any direction, so the bone's rotation can be ignored and only
        // its largest scale counts: a reach of 0.7 under scale (1, 2, 1) becomes 1.4.
        const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // A missing bone holds its vertices where the mesh has them, so the mesh's own bounds cover them.
        const Bounds reach = bone ? Bounds{bone->Position(), Vector3(_boneReach[i] * LargestScale(bone->WorldScale()))}
                                  : _mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
        if (isFirst)
            bounds = reach;
        else
            bounds.Enclose(reach);
        isFirst = false;
    }
    // With no weighted bone there is nothing to enclose, and the result is an empty box at the
    // object.
    return isFirst ? Bounds{GetTransform().Position(), Zero} : bounds;
}

} // namespace Engine
