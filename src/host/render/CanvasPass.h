#pragma once

#include "host/render/DrawQueue.h"
#include "host/render/GlyphTexture.h"
#include "host/render/SpriteCache.h"
#include "platform/Math.h"

#include <vector>

namespace Engine::Ui {
struct CanvasDraw;
struct DrawCommand;
} // namespace Engine::Ui

namespace Host {

class DrawState;

/// Draws the interface's canvases: those in the world and those of a camera among what that camera sees, and the
/// screen overlays over everything. Sprites are drawn at the size they are shown at.
class CanvasPass {
public:
    explicit CanvasPass(DrawState& state);

    /// Takes the interface's canvases for this frame.
    void Begin(const std::vector<Engine::Ui::CanvasDraw>& canvases) { _canvases = &canvases; }
    /// Adds to the camera's blended things its own screen canvases and, for a base camera, the world-space canvases
    /// that it sees.
    void Gather(const Engine::Camera& camera, bool isOverlay, DrawQueue& queue) const;
    /// Draws one canvas; without a camera, in screen pixels.
    void Draw(int index, const Engine::Camera* camera, Engine::Vector2Int screen);
    /// Draws the screen overlays, back to front as the interface gives them.
    void DrawOverlays(Engine::Vector2Int screen);

private:
    /// The pixel size at which a command's sprite is shown.
    static Engine::Vector2Int ShownSize(const Engine::Ui::CanvasDraw& canvas, const Engine::Ui::DrawCommand& command,
                                        const Engine::Matrix4& toPixels);

    DrawState& _state;
    SpriteCache _sprites;
    GlyphTexture _glyphs;
    const std::vector<Engine::Ui::CanvasDraw>* _canvases = nullptr;
};

} // namespace Host
