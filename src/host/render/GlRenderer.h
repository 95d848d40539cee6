#pragma once

#include "host/render/Image.h"
#include "platform/math/Vector.h"

#include <memory>

namespace Host {

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int drawn = 0;  ///< Renderers drawn, counted once for each camera.
    int culled = 0; ///< Renderers left out by a camera's frustum or the draw distance.
};

/// Draws the running engine with GL ES 3.0 into a frame of its own, the size of the engine's screen, which the host
/// then shows in a window or reads back. It needs a current context for all of its life. Cameras draw by depth, each
/// followed by its stack of overlay cameras; then the screen-space canvases of the interface go on top.
class GlRenderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    void Render();
    /// Clears the whole frame to one colour and draws nothing: the least a frame of drawing costs, for the figures
    /// that set drawing against it.
    void Fill();
    /// Copies the last frame into the window, stretched to `drawableSize` pixels.
    void Present(Engine::Vector2Int drawableSize);
    /// The last frame's pixels.
    Image ReadPixels();

    const FrameStats& Stats() const;
    /// Samples a pixel in the last frame: 1 without multi-sampling.
    int Samples() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Host
