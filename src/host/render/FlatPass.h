#pragma once

#include "host/render/DrawQueue.h"
#include "host/render/GlyphTexture.h"
#include "platform/Math.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace Host {

class DrawState;

/// Draws the flat things of the world that are made anew each frame: the soft shadows under their casters, particles
/// as quads facing the camera, and world text with its outline.
class FlatPass {
public:
    explicit FlatPass(DrawState& state);
    FlatPass(const FlatPass&) = delete;
    FlatPass& operator=(const FlatPass&) = delete;
    ~FlatPass();

    void DrawShadows(const Engine::Camera& camera);
    void DrawParticles(const Engine::Camera& camera, const DrawItem& item);
    void DrawText(const Engine::Camera& camera, const DrawItem& item);

private:
    struct Vertex {
        Engine::Vector3 position;
        Engine::Vector2 uv;
        Engine::Color32 color;
    };

    /// Draws the frame's quads of `_vertices`, two triangles each.
    void StreamQuads(std::size_t quadCount);

    DrawState& _state;
    GLuint _quadIndices = 0;
    std::size_t _quadCapacity = 0;
    GlyphTexture _font;

    // Kept from frame to frame, so that drawing does not allocate once they have grown.
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _quadIndexData;
};

} // namespace Host
