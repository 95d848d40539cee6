/*
 * Turns the interface's canvases into GL draws. Gather puts the canvases a camera shows into its
 * blended queue by index, and Draw later looks up that index in the list that Begin stored, so the
 * list must stay unchanged in between. Draw uploads one canvas whole through the shared stream
 * buffers, then issues a draw for each usable command, choosing the flat program's mode and
 * texture for it. DrawOverlays runs the same Draw without a camera, after the cameras are done.
 */
#include "host/render/CanvasPass.h"

#include "host/render/DrawState.h"
#include "host/render/Shaders.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Host {

using namespace Engine;

namespace {

namespace Loc = Shaders;

/// Drawn over everything, in screen pixels: an overlay, or a camera canvas without its camera.
bool IsOverlay(const Ui::CanvasDraw& canvas)
{
    return canvas.mode == Ui::RenderMode::ScreenSpaceOverlay ||
           (canvas.mode == Ui::RenderMode::ScreenSpaceCamera && !canvas.camera);
}

} // namespace

CanvasPass::CanvasPass(DrawState& state) : _state(state)
{}

// Only appends to the queue, so it must run after DrawQueue::Gather, which empties both lists.
void CanvasPass::Gather(const Camera& camera, bool isOverlay, DrawQueue& queue) const
{
    const Frustum frustum = camera.GetFrustum();
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 forward = camera.GetTransform().Forward();
    for (std::size_t i = 0; i < _canvases->size(); ++i) {
        const Ui::CanvasDraw& canvas = (*_canvases)[i];
        // A screen canvas goes to its own camera even when that is an overlay camera; isOverlay
        // bars only world-space canvases, which would otherwise be drawn again for each camera in
        // a stack.
        const bool isOwn = canvas.mode == Ui::RenderMode::ScreenSpaceCamera && canvas.camera.Get() == &camera;
        const bool isWorld = canvas.mode == Ui::RenderMode::WorldSpace && !isOverlay;
        if ((!isOwn && !isWorld) || canvas.indices.empty())
            continue;
        // The canvas is a flat box from its origin corner to its size, carried into the world for
        // the frustum test.
        const Bounds local = Bounds::FromCorners(Vector3(0), Vector3(canvas.size, 0));
        const Bounds world = local.Transformed(canvas.toWorld);
        if (!frustum.Intersects(world))
            continue;
        DrawItem item{};
        item.kind = ItemKind::Canvas;
        item.canvas = int(i);
        // The same measure that DrawQueue uses, so canvases sort correctly among particles and
        // text. With the eye at the origin looking along z, a centre at (3, 0, 10) has depth 10.
        item.depth = Dot(world.center - eye, forward);
        queue.blended.push_back(item);
    }
}

// Takes the bounding box of the vertices the command uses, projects its two opposite corners to
// pixels and measures between them.
Vector2Int CanvasPass::ShownSize(const Ui::CanvasDraw& canvas, const Ui::DrawCommand& command, const Matrix4& toPixels)
{
    // The box starts inside out, so the first vertex sets both ends, and a box still inside out
    // afterwards means that no vertex was read.
    Vector2 min(1e30f);
    Vector2 max(-1e30f);
    for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        if (i >= canvas.indices.size() || canvas.indices[i] >= canvas.vertices.size())
            break;
        const Vector2 p = canvas.vertices[canvas.indices[i]].position;
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    if (min.x > max.x)
        return {1, 1};
    // Through a camera, w varies with distance and must be divided out; a w of zero is left
    // undivided.
    const Vector4 a = toPixels * Vector4(min, 0, 1);
    const Vector4 b = toPixels * Vector4(max, 0, 1);
    const Vector2 pa = a.w != 0 ? Vector2(a) / a.w : Vector2(a);
    const Vector2 pb = b.w != 0 ? Vector2(b) / b.w : Vector2(b);
    const Vector2 size = glm::abs(pb - pa);
    // Rounds up and never goes below one pixel: 12.2 by 0 becomes 13 by 1.
    return {std::max(1, int(std::ceil(size.x))), std::max(1, int(std::ceil(size.y)))};
}

// Expects the caller to have set the viewport, the depth state and blending; it sets only the
// blend function itself.
void CanvasPass::Draw(int index, const Camera* camera, Vector2Int screenSize)
{
    const Ui::CanvasDraw& canvas = (*_canvases)[std::size_t(index)];
    if (canvas.indices.empty())
        return;
    const Vector2 screen(screenSize);
    Matrix4 toWorld(1);
    Matrix4 toClip;
    Matrix4 toPixels;
    if (camera) {
        toWorld = canvas.toWorld;
        toClip = camera->WorldToClipMatrix() * toWorld;
        // Scales by half the screen, then moves by half: on a screen 800 wide, -1 lands at 0, 0.5
        // at 600 and 1 at 800.
        const Matrix4 ndcToPixels =
            glm::scale(glm::translate(Matrix4(1), Vector3(screen / 2.f, 0)), Vector3(screen / 2.f, 1));
        toPixels = ndcToPixels * toClip;
    } else {
        // An overlay's world is the screen, in pixels.
        toPixels = canvas.toWorld;
        toClip = glm::orthoLH_NO(0.f, screen.x, 0.f, screen.y, -1.f, 1.f) * toPixels;
    }
    _state.UseFlat(toClip, toWorld, FlatMode::Plain, Color::White);
    // A null camera turns fog off, so screen canvases stay clear of it even when a camera draws
    // them.
    _state.SetFlatFog(canvas.mode == Ui::RenderMode::WorldSpace ? camera : nullptr, false);
    SetBlend(MaterialKind::Transparent);
    glBindBuffer(GL_ARRAY_BUFFER, _state.StreamVertices());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(canvas.vertices.size() * sizeof(Ui::Vertex)), canvas.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _state.StreamIndices());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(canvas.indices.size() * sizeof(std::uint32_t)),
                 canvas.indices.data(), GL_STREAM_DRAW);
    _state.UseArrays({Loc::Position, Loc::Color, Loc::Uv});
    // Positions have two components; GL fills in z as 0 and w as 1.
    glVertexAttribPointer(Loc::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Ui::Vertex),
                          BufferOffset(offsetof(Ui::Vertex, position)));
    glVertexAttribPointer(Loc::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Ui::Vertex), BufferOffset(offsetof(Ui::Vertex, uv)));
    glVertexAttribPointer(Loc::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Ui::Vertex),
                          BufferOffset(offsetof(Ui::Vertex, color)));
    const FlatUniforms& flat = _state.Flat();
    for (const Ui::DrawCommand& command : canvas.commands) {
        // Skips a command that is empty or would read past the indices uploaded above.
        if (command.indexCount == 0 || command.firstIndex + command.indexCount > canvas.indices.size())
            continue;
        FlatMode mode = FlatMode::Plain;
        // A sprite for which the cache returns 0 keeps this default and is drawn as plain coloured
        // triangles.
        GLuint texture = _state.WhiteTexture();
        if (command.texture == Ui::TextureKind::Sprite) {
            const Vector2Int shown = ShownSize(canvas, command, toPixels);
            if (const GLuint sprite = _sprites.Get(command.sprite, shown.x, shown.y)) {
                texture = sprite;
                mode = FlatMode::Texture;
            }
        } else if (command.texture == Ui::TextureKind::Glyphs) {
            _glyphs.Bind(Ui::Atlas());
            texture = _glyphs.Id();
            mode = FlatMode::Glyphs;
        }
        // Uniforms keep their values between draws, so mode and clipping are set anew for each
        // command.
        glUniform1i(flat.mode, int(mode));
        glUniform1i(flat.clipped, command.isClipped ? 1 : 0);
        if (command.isClipped) {
            const Rect& clip = command.clip;
            // The rectangle is passed as two corners: x 10 with width 30 becomes 10 and 40.
            glUniform4f(flat.clip, clip.x, clip.y, clip.x + clip.width, clip.y + clip.height);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, GLsizei(command.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(std::size_t(command.firstIndex) * sizeof(std::uint32_t)));
        _state.Count(GLsizei(command.indexCount));
    }
}

void CanvasPass::DrawOverlays(Vector2Int screen)
{
    // The last camera may have left a smaller viewport. With the depth test off, list order alone
    // decides what covers what.
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (std::size_t i = 0; i < _canvases->size(); ++i) {
        if (IsOverlay((*_canvases)[i]))
            Draw(int(i), nullptr, screen);
    }
}

} // namespace Host
