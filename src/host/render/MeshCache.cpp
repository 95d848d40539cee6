/*
 * Keeps vertex and index buffers by mesh id, and blended positions and normals by renderer id.
 * Upload and Bend look an entry up, stamp it with the frame and refill it only when its version or
 * owner has changed. Bind then points the attributes at the result, taking positions and normals
 * from the blended buffer if there is one. Sweep compares the stamps with the current frame, so
 * the callers must pass the same running frame count to all three.
 */
#include "host/render/MeshCache.h"

#include "host/render/DrawState.h"
#include "host/render/Shaders.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <cstddef>

namespace Host {

using namespace Engine;

namespace Loc = Shaders;

MeshCache::~MeshCache()
{
    for (auto& [id, gpu] : _meshes) {
        glDeleteBuffers(1, &gpu.vertices);
        glDeleteBuffers(1, &gpu.indices);
    }
    for (auto& [id, blend] : _blends)
        glDeleteBuffers(1, &blend.buffer);
}

// The pointer returned stays good while other meshes are added, since an unordered_map does not
// move its elements, but a Sweep that erases the entry ends it.
const GpuMesh* MeshCache::Upload(const std::shared_ptr<Mesh>& mesh, std::int64_t frame)
{
    if (!mesh || mesh->Indices().empty())
        return nullptr;
    GpuMesh& gpu = _meshes[mesh->InstanceID()];
    gpu.lastUsed = frame;
    // An id may come back after its mesh is gone, so the mesh itself must match too.
    if (gpu.vertices && gpu.version == mesh->Version() && gpu.mesh.lock() == mesh)
        return &gpu;
    // The buffer names are made once and kept; a changed mesh only gets new storage under the same
    // names.
    if (!gpu.vertices) {
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
    }
    gpu.mesh = mesh;
    gpu.version = mesh->Version();
    const auto& positions = mesh->Positions();
    _packed.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        PackedVertex& v = _packed[i];
        v.position = positions[i];
        // A mesh may lack any stream but its positions. The gaps are filled so that one vertex
        // layout serves all: normals point up, colours are white and texture coordinates are zero.
        v.normal = i < mesh->Normals().size() ? mesh->Normals()[i] : Up;
        v.color = i < mesh->Colors().size() ? Color32::From(mesh->Colors()[i]) : Color32{255, 255, 255, 255};
        v.uv = i < mesh->Uvs().size() ? mesh->Uvs()[i] : Vector2(0);
        if (i < mesh->BoneWeights().size()) {
            v.bones = mesh->BoneWeights()[i].bones;
            v.weights = mesh->BoneWeights()[i].weights;
        } else {
            // Full weight on bone 0 keeps the weights' sum at 1; all zeros would collapse the
            // vertex in the skinned shader.
            v.bones = {};
            v.weights = {1, 0, 0, 0};
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_packed.size() * sizeof(PackedVertex)), _packed.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    gpu.indexCount = GLsizei(mesh->Indices().size());
    return &gpu;
}

void MeshCache::Bind(const GpuMesh& gpu, bool isSkinned, GLuint bent)
{
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    const auto stride = GLsizei(sizeof(PackedVertex));
    glVertexAttribPointer(Loc::Position, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(PackedVertex, position)));
    glVertexAttribPointer(Loc::Normal, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(PackedVertex, normal)));
    glVertexAttribPointer(Loc::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          BufferOffset(offsetof(PackedVertex, color)));
    glVertexAttribPointer(Loc::Uv, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(PackedVertex, uv)));
    if (isSkinned) {
        glVertexAttribPointer(Loc::Bones, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                              BufferOffset(offsetof(PackedVertex, bones)));
        glVertexAttribPointer(Loc::Weights, 4, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(PackedVertex, weights)));
    }
    // An attribute remembers the buffer that was bound when its pointer was set. Only positions
    // and normals move to the bent buffer here, while colours, texture coordinates and bones still
    // come from the mesh's own.
    if (bent) {
        glBindBuffer(GL_ARRAY_BUFFER, bent);
        glVertexAttribPointer(Loc::Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3) * 2, BufferOffset(0));
        glVertexAttribPointer(Loc::Normal, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3) * 2, BufferOffset(sizeof(Vector3)));
    }
    // Uploading also binds an index buffer, so the binding is set again here for the mesh about to
    // be drawn.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
}

GLuint MeshCache::Bend(const SkinnedMeshRenderer& renderer, std::int64_t frame)
{
    if (!renderer.HasBlendWeights())
        return 0;
    BlendBuffer& blend = _blends[renderer.InstanceID()];
    blend.lastUsed = frame;
    const Mesh* mesh = renderer.SharedMesh().get();
    // An id can pass to another renderer whose versions happen to match the old ones. Clearing the
    // mesh makes the test below fail, so the new owner gets its own shapes.
    if (blend.owner != renderer.GetHandle()) {
        blend.owner = renderer.GetHandle();
        blend.mesh = nullptr;
    }
    if (blend.buffer && blend.blendVersion == renderer.BlendVersion() && blend.mesh == mesh &&
        blend.meshVersion == mesh->Version())
        return blend.buffer;
    if (!blend.buffer)
        glGenBuffers(1, &blend.buffer);
    blend.blendVersion = renderer.BlendVersion();
    blend.mesh = mesh;
    blend.meshVersion = mesh->Version();
    renderer.ApplyBlendShapes(_bentPositions, _bentNormals);
    // Each vertex takes two slots, position then normal, which is the stride of two vectors that
    // Bind sets.
    _interleaved.resize(_bentPositions.size() * 2);
    for (std::size_t i = 0; i < _bentPositions.size(); ++i) {
        _interleaved[i * 2] = _bentPositions[i];
        _interleaved[i * 2 + 1] = _bentNormals[i];
    }
    glBindBuffer(GL_ARRAY_BUFFER, blend.buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_interleaved.size() * sizeof(Vector3)), _interleaved.data(),
                 GL_DYNAMIC_DRAW);
    return blend.buffer;
}

void MeshCache::Sweep(std::int64_t frame)
{
    // A mesh last used in frame 100 survives the sweep of frame 700 and goes in frame 701, or
    // sooner if the mesh itself has died. Erasing hands back the next entry, so only the other
    // branch steps on.
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.mesh.expired() || frame - it->second.lastUsed > 600) {
            glDeleteBuffers(1, &it->second.vertices);
            glDeleteBuffers(1, &it->second.indices);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _blends.begin(); it != _blends.end();) {
        // Blended copies go much sooner: one used in frame 10 is still there in frame 12 and freed
        // in frame 13.
        if (frame - it->second.lastUsed > 2) {
            glDeleteBuffers(1, &it->second.buffer);
            it = _blends.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Host
