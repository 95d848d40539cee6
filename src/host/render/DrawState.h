#pragma once

#include "host/render/GlRenderer.h"
#include "host/render/Program.h"
#include "host/render/Uniforms.h"
#include "platform/Math.h"
#include "platform/render/Material.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace Engine {
class Camera;
}

namespace Host {

/// How the flat program colours a fragment: plainly, from a texture, through a glyph mask, or as a soft disc.
enum class FlatMode { Plain = 0, Texture = 1, Glyphs = 2, Disc = 3 };

/// What the renderer's passes share: the vertex array and the buffers streamed through it, the flat program, a white
/// texture, and the counts of the frame being drawn.
class DrawState {
public:
    DrawState();
    DrawState(const DrawState&) = delete;
    DrawState& operator=(const DrawState&) = delete;
    ~DrawState();

    /// Turns on the vertex arrays at these locations and off the others, touching only those that change.
    void UseArrays(std::initializer_list<int> locations);
    void Count(GLsizei indices, GLsizei instances = 1);

    void UseFlat(const Engine::Matrix4& toClip, const Engine::Matrix4& toWorld, FlatMode mode, Engine::Color color);
    /// Fogs flat things as the camera sees the scene; without a camera they are not fogged.
    void SetFlatFog(const Engine::Camera* camera, bool isAdditive);
    const FlatUniforms& Flat() const { return _flatUniforms; }

    GLuint StreamVertices() const { return _streamVertices; }
    GLuint StreamIndices() const { return _streamIndices; }
    GLuint WhiteTexture() const { return _whiteTexture; }

    /// Binds the vertex array, to be done before each frame's drawing.
    void BindArray() const { glBindVertexArray(_vao); }

    FrameStats stats;
    std::int64_t frame = 0;

private:
    Program _flat;
    FlatUniforms _flatUniforms;
    GLuint _vao = 0;
    GLuint _streamVertices = 0;
    GLuint _streamIndices = 0;
    GLuint _whiteTexture = 0;
    unsigned _enabledArrays = 0;
};

/// Where GL's interface takes a pointer into the bound buffer, it means a byte offset.
inline const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

inline Engine::Vector3 Rgb(Engine::Color color)
{
    return {color.r, color.g, color.b};
}

/// Additive things add their light; the others blend over what is behind them.
void SetBlend(Engine::MaterialKind kind);

} // namespace Host
