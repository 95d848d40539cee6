#pragma once

#include "platform/Math.h"
#include "platform/object/Handle.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
class Mesh;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Host {

/// A mesh's vertices and indices on the GPU.
struct GpuMesh {
    std::weak_ptr<const Engine::Mesh> mesh;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    unsigned version = 0;
    std::int64_t lastUsed = 0;
};

/// The meshes on the GPU, uploaded again when they change, and the bent copies of skinned renderers whose blend
/// shapes are in use. What nothing has drawn for a while is freed.
class MeshCache {
public:
    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    ~MeshCache();

    /// Null for a mesh with nothing to draw.
    const GpuMesh* Upload(const std::shared_ptr<Engine::Mesh>& mesh, std::int64_t frame);
    /// The blend shapes of a skinned renderer applied, or 0 when none is in use.
    GLuint Bend(const Engine::SkinnedMeshRenderer& renderer, std::int64_t frame);
    /// Points the vertex arrays at a mesh, its positions and normals at `bent` where that is not 0.
    static void Bind(const GpuMesh& gpu, bool isSkinned, GLuint bent);
    /// Frees what belonged to meshes and renderers that are gone.
    void Sweep(std::int64_t frame);

private:
    /// One vertex of a mesh as the GPU reads it.
    struct PackedVertex {
        Engine::Vector3 position;
        Engine::Vector3 normal;
        Engine::Color32 color;
        Engine::Vector2 uv;
        std::array<std::uint8_t, 4> bones;
        std::array<float, 4> weights;
    };

    /// The bent positions and normals of a renderer whose blend shapes are in use.
    struct BlendBuffer {
        Engine::Handle owner;
        GLuint buffer = 0;
        unsigned blendVersion = ~0u;
        const Engine::Mesh* mesh = nullptr;
        unsigned meshVersion = 0;
        std::int64_t lastUsed = 0;
    };

    std::unordered_map<int, GpuMesh> _meshes;
    std::unordered_map<int, BlendBuffer> _blends;

    // Kept from upload to upload, so that they do not allocate once they have grown.
    std::vector<PackedVertex> _packed;
    std::vector<Engine::Vector3> _bentPositions;
    std::vector<Engine::Vector3> _bentNormals;
    std::vector<Engine::Vector3> _interleaved;
};

} // namespace Host
