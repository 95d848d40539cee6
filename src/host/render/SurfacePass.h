#pragma once

#include "host/render/DrawQueue.h"
#include "host/render/MeshCache.h"
#include "host/render/Program.h"
#include "host/render/Uniforms.h"
#include "platform/Math.h"
#include "platform/render/Mesh.h"

#include <array>
#include <utility>
#include <vector>

namespace Engine {
class Light;
}

namespace Host {

class DrawState;

/// Draws meshes, plain and skinned, lit by the lights one camera takes in. Plain meshes that share a mesh and a
/// material go in one instanced draw.
class SurfacePass {
public:
    explicit SurfacePass(DrawState& state);
    SurfacePass(const SurfacePass&) = delete;
    SurfacePass& operator=(const SurfacePass&) = delete;
    ~SurfacePass();

    /// Takes in the lights of the camera that draws next.
    void Light(const Engine::Camera& camera);
    /// Sorts the opaque items, by kind, material and mesh, and draws them.
    void DrawOpaque(const Engine::Camera& camera, std::vector<DrawItem>& opaque);
    void DrawBlended(const Engine::Camera& camera, const DrawItem& item);
    /// Frees what belonged to meshes and renderers that are gone.
    void Sweep();

private:
    /// The lights that lit surfaces take in one camera's view.
    struct Lighting {
        Engine::Vector3 direction{0, -1, 0};
        Engine::Vector3 color{0};
        Engine::Vector3 ambient{0};
        int pointCount = 0;
        std::array<Engine::Vector4, 4> pointPositions{};
        std::array<Engine::Vector3, 4> pointColors{};
    };

    void SetCamera(const SurfaceUniforms& u, const Engine::Camera& camera) const;
    void SetMaterial(const SurfaceUniforms& u, const Engine::Material& material, const Engine::Mesh& mesh) const;
    void DrawInstanced(const GpuMesh& gpu, std::size_t firstInstance, GLsizei count);
    void DrawSkinned(const DrawItem& item);

    DrawState& _state;
    Program _surface;
    Program _skinned;
    SurfaceUniforms _surfaceUniforms;
    SurfaceUniforms _skinnedUniforms;
    GLuint _instanceBuffer = 0;
    GLuint _bonesBuffer = 0;
    MeshCache _meshes;
    Lighting _lighting;

    // Kept from frame to frame, so that drawing does not allocate once they have grown.
    std::vector<Engine::Matrix4> _instances;
    std::vector<std::pair<float, const Engine::Light*>> _points;
    std::array<Engine::Matrix4, Engine::Mesh::MaxBones> _bones{};
};

} // namespace Host
