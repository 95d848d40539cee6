#pragma once

#include "platform/ui/DrawList.h"

#include <vector>

namespace Engine {

/// Where the renderer finds the interface's canvases. The interface toolkit provides it as a global
/// (`ProvideGlobal<ICanvasSource>`) and keeps what it returns until the next frame; without one, no canvas is drawn.
class ICanvasSource {
public:
    virtual ~ICanvasSource() = default;
    /// The canvases of the frame just run, back to front. Sprite uvs count from the sprite's lower left corner.
    virtual const std::vector<Ui::CanvasDraw>& Canvases() const = 0;
    /// The interface font's glyphs, for commands that use them; their v counts from the atlas's top row.
    virtual const Ui::GlyphAtlas& Glyphs() const = 0;
};

} // namespace Engine
