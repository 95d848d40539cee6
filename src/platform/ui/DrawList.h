#pragma once

/// What the interface gives the renderer each frame: for every canvas, triangles in canvas units with the textures
/// and clip rectangles they need. It is made without any graphics library, so layout can be tested on its own.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Engine::Ui {

struct Vertex {
    Vector2 position; ///< Canvas units, from the root canvas's lower left corner.
    /// For a sprite, 0 to 1 from its lower left corner. For glyphs, atlas pixels over the atlas's size, with v
    /// counted from the atlas's top row, as its pixels are stored.
    Vector2 uv;
    /// Multiplies the texture, or the coverage of a glyph; not premultiplied, with the groups' alpha already in.
    Color32 color;
};

enum class TextureKind : std::uint8_t {
    None,   ///< Plain colour.
    Sprite, ///< A sprite, by name.
    Glyphs, ///< The glyph atlas of the interface's font.
};

/// A run of triangles that share a texture and a clip rectangle.
struct DrawCommand {
    TextureKind texture = TextureKind::None;
    std::string sprite; ///< For `TextureKind::Sprite`.
    Rect clip;          ///< Canvas units; nothing outside it is drawn.
    bool isClipped = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// One root canvas, or a canvas within it that sorts on its own; both in the root's units. `Ui::DrawLists` gives
/// them back to front.
struct CanvasDraw {
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Vector2 size{};     ///< Canvas units.
    float scale = 1;    ///< Screen pixels per canvas unit, for screen-space canvases.
    Matrix4 toWorld{1}; ///< Canvas units to world units; for an overlay the world is the screen in pixels.
    /// The camera it is drawn with. None for an overlay, nor for a camera canvas without a camera, which shows as an
    /// overlay.
    Ref<Camera> camera;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;
};

/// A single-channel bitmap of glyphs, rows from the top. `version` changes whenever its pixels do.
struct GlyphAtlas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    unsigned version = 0;
};

} // namespace Engine::Ui
