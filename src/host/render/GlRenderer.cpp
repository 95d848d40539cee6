/*
 * Draws a whole frame into an offscreen target and hands it on. Render goes through the base
 * cameras by depth, each followed by the overlay cameras stacked on it, then draws the screen
 * overlays and resolves the target. Present and ReadPixels take the resolved image, so they belong
 * after Render or Fill. One DrawState and one DrawQueue serve all the cameras in turn, the queue
 * being refilled for each.
 */
#include "host/render/GlRenderer.h"

#include "host/render/CanvasPass.h"
#include "host/render/DrawQueue.h"
#include "host/render/DrawState.h"
#include "host/render/FlatPass.h"
#include "host/render/RenderTarget.h"
#include "host/render/SkyPass.h"
#include "host/render/SurfacePass.h"
#include "platform/Render.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/Ui.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Host {

using namespace Engine;

struct GlRenderer::Impl {
    Impl() : surfaces(state), sky(state), flats(state), canvases(state) {}

    // An overlay camera keeps the colours beneath it and clears only depth and stencil, so that
    // its things are not hidden by the base camera's.
    void Clear(const Camera& camera, bool isOverlay)
    {
        // glClear obeys the depth mask, so with writes off the old depth would remain.
        glDepthMask(GL_TRUE);
        if (isOverlay) {
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            return;
        }
        switch (camera.clearFlags) {
        case CameraClear::Skybox:
            // Colour is not cleared, as the sky is drawn over it.
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            sky.Draw(camera);
            break;
        case CameraClear::SolidColor: {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case CameraClear::Nothing: break;
        }
    }

    void DrawBlended(const Camera& camera)
    {
        // Far to near, so that each blends over what lies behind it.
        std::sort(queue.blended.begin(), queue.blended.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
        glEnable(GL_DEPTH_TEST);
        // Blended things are tested against the opaque depth but write none, so they cannot hide
        // one another.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        for (const DrawItem& item : queue.blended) {
            // Set for each item, because a mesh before it turns culling on, while particles, text
            // and canvases show both sides.
            glDisable(GL_CULL_FACE);
            switch (item.kind) {
            case ItemKind::Mesh:
            case ItemKind::Skinned:
                glEnable(GL_CULL_FACE);
                surfaces.DrawBlended(camera, item);
                break;
            case ItemKind::Particles: flats.DrawParticles(camera, item); break;
            case ItemKind::Text: flats.DrawText(camera, item); break;
            case ItemKind::Canvas: canvases.Draw(item.canvas, &camera, target.Size()); break;
            }
        }
        glDepthMask(GL_TRUE);
    }

    // Order matters: the queue is gathered before the canvases are added to it, and opaque
    // surfaces are drawn first so that their depth hides shadows and blended things behind them.
    void RenderCamera(const Camera& camera, bool isOverlay)
    {
        const Rect pixels = camera.PixelRect();
        // The corner is rounded down and the size up: x 10.6 with width 100.2 becomes 10 and 101.
        const int x = int(std::floor(pixels.x));
        const int y = int(std::floor(pixels.y));
        const int w = int(std::ceil(pixels.width));
        const int h = int(std::ceil(pixels.height));
        if (w <= 0 || h <= 0)
            return;
        glViewport(x, y, w, h);
        // The viewport does not limit glClear, so without the scissor a camera covering part of
        // the screen would clear all of it.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        Clear(camera, isOverlay);
        surfaces.Light(camera);
        queue.Gather(camera, state.stats);
        canvases.Gather(camera, isOverlay, queue);
        surfaces.DrawOpaque(camera, queue.opaque);
        flats.DrawShadows(camera);
        DrawBlended(camera);
        glDisable(GL_SCISSOR_TEST);
    }

    /// Binds the frame, at the engine's screen size, and clears it.
    void BeginFrame()
    {
        // Without a running engine, or with an empty screen, the target is still at least 1 by 1.
        const Vector2Int size = Runtime::Exists() ? Vector2Int(Screen::Size()) : Vector2Int(1, 1);
        const auto& pipeline = Quality::RenderPipeline();
        target.Bind(glm::max(size, Vector2Int(1)), pipeline ? pipeline->msaaSampleCount : 1);
    }

    // Clearing obeys the scissor and the write masks, so each is reset first; otherwise state left
    // by earlier drawing could spare part of the frame.
    void ClearFrame() const
    {
        glViewport(0, 0, target.Size().x, target.Size().y);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    // Gives a black frame without drawing any camera; the frame number and the counts stay as they
    // were.
    void Fill()
    {
        BeginFrame();
        ClearFrame();
        target.Resolve();
    }

    void Render()
    {
        ++state.frame;
        state.stats = {};
        BeginFrame();
        // Must come before any pass sets its vertex arrays, since those settings go into whichever
        // vertex array is bound.
        state.BindArray();
        ClearFrame();
        // Triangles that run clockwise on screen are the front ones; the others are dropped
        // wherever culling is on.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);

        // The pass keeps only a pointer to this list, which must stay valid until the overlays are
        // drawn.
        canvases.Begin(Ui::DrawLists());
        cameras.clear();
        for (Camera* camera : Camera::All()) {
            // Overlay cameras are reached only through a base camera's stack, so one that is in no
            // stack is not drawn.
            if (camera->renderType == CameraRenderType::Base)
                cameras.push_back(camera);
        }
        // Lower depth draws first, and being stable the sort keeps cameras of equal depth in their
        // listed order from frame to frame.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        for (const Camera* camera : cameras) {
            RenderCamera(*camera, false);
            for (const Ref<Camera>& overlay : camera->stack) {
                // A stack entry may be gone, disabled or no longer an overlay; such entries are
                // passed over.
                if (const Camera* layer = overlay.Get();
                    layer && layer->IsActiveAndEnabled() && layer->renderType == CameraRenderType::Overlay)
                    RenderCamera(*layer, true);
            }
        }
        canvases.DrawOverlays(target.Size());
        target.Resolve();
        // Runs on frames 120, 240 and so on, keeping the sweep's cost off the other frames.
        if (state.frame % 120 == 0)
            surfaces.Sweep();
    }

    // The state comes first: the passes take it, and the vertex array must be bound before any of them binds a buffer.
    DrawState state;
    RenderTarget target;
    SurfacePass surfaces;
    SkyPass sky;
    FlatPass flats;
    CanvasPass canvases;
    DrawQueue queue;
    // Kept from frame to frame, so that drawing does not allocate once it has grown.
    std::vector<const Camera*> cameras;
};

GlRenderer::GlRenderer() : _impl(std::make_unique<Impl>())
{}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render()
{
    _impl->Render();
}

void GlRenderer::Fill()
{
    _impl->Fill();
}

void GlRenderer::Present(Vector2Int drawableSize)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->target.Resolved());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const Vector2Int size = _impl->target.Size();
    // At equal sizes the pixels are copied exactly; otherwise the image is stretched to the window
    // with smoothing, without keeping its proportions.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, drawableSize.x, drawableSize.y, GL_COLOR_BUFFER_BIT,
                      size == drawableSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the resolved image back, which makes the processor wait until the drawing is finished.
Image GlRenderer::ReadPixels()
{
    Image image;
    image.width = _impl->target.Size().x;
    image.height = _impl->target.Size().y;
    std::vector<std::uint8_t> bottomUp(std::size_t(image.width) * std::size_t(image.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->target.Resolved());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    image.rgba.resize(bottomUp.size());
    const std::size_t row = std::size_t(image.width) * 4;
    // GL gives the bottom row first, while the image wants the top one first: with a height of 3,
    // row 0 goes to row 2 and row 1 stays.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(std::size_t(y) * row), row,
                    image.rgba.begin() + std::ptrdiff_t(std::size_t(image.height - 1 - y) * row));
    return image;
}

// Refers to the live counts, which the next Render resets; copy them to keep a frame's figures.
const FrameStats& GlRenderer::Stats() const
{
    return _impl->state.stats;
}

int GlRenderer::Samples() const
{
    return _impl->target.Samples();
}

} // namespace Host
