#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
class Material;
class Mesh;
class Renderer;
} // namespace Engine

namespace Host {

struct FrameStats;

enum class ItemKind : std::uint8_t { Mesh, Skinned, Particles, Text, Canvas };

/// Something one camera draws this frame.
struct DrawItem {
    ItemKind kind;
    const Engine::Renderer* renderer;
    const Engine::Mesh* mesh;
    bool isDistant; ///< A skinned renderer far enough off to draw its distant mesh.
    const Engine::Material* material;
    float depth; ///< Along the camera's view, for the order of blended things.
    int canvas;  ///< For a world-space canvas, its index in the interface's list.
};

/// What one camera draws, sorted into the opaque and the blended. It is kept from camera to camera, so that
/// gathering does not allocate once it has grown.
class DrawQueue {
public:
    /// Fills the queue with the renderers the camera sees, counting those it leaves out.
    void Gather(const Engine::Camera& camera, FrameStats& stats);

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
};

} // namespace Host
