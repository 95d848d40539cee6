#pragma once

#include "platform/math/Vector.h"

#include <GLES3/gl3.h>

namespace Host {

/// The frame the renderer draws into: multi-sampled where the quality asks for it and the driver allows, resolved
/// into a plain one that the window shows and that screenshots read.
class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Makes the frame this size with as many samples as can be had of `wantedSamples`, and binds it for drawing.
    void Bind(Engine::Vector2Int size, int wantedSamples);
    /// Resolves the samples into the plain frame and unbinds it.
    void Resolve();

    Engine::Vector2Int Size() const { return _size; }
    int Samples() const { return _samples; }
    /// The plain frame, for reading.
    GLuint Resolved() const { return _resolveFramebuffer; }

private:
    void Delete();

    GLuint _drawFramebuffer = 0;
    GLuint _drawColor = 0;
    GLuint _drawDepth = 0;
    GLuint _resolveFramebuffer = 0;
    GLuint _resolveColor = 0;
    GLuint _resolveDepth = 0;
    Engine::Vector2Int _size{0, 0};
    int _samples = 1;
};

} // namespace Host
