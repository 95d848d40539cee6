#pragma once

/// The glyph bitmaps that texts use, packed into the one atlas that the renderer draws them from. Private to the
/// engine layer.

#include "platform/ui/DrawList.h"
#include "platform/ui/Font.h"

#include <unordered_map>

namespace Engine::Ui {

/// A glyph's place in the atlas, and its bitmap's measures in pixels.
struct AtlasGlyph {
    Vector2 uvMin{}; ///< At the bitmap's lower left corner; v counts from the atlas's top.
    Vector2 uvMax{}; ///< At its upper right.
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

class GlyphCache {
public:
    static GlyphCache& Get();

    const GlyphAtlas& Atlas() const { return _atlas; }

    /// Changes when the atlas is cleared, after which every glyph must be asked for again.
    unsigned Generation() const { return _generation; }

    /// Rasterises on first use. Null when the atlas is full; it then needs `MakeRoom` before the next pass.
    const AtlasGlyph* Find(Font& font, unsigned glyph, int pixelSize, GlyphStyle style);

    bool IsFull() const { return _isFull; }
    /// Clears the atlas; doubles it too when `grows`, up to the largest size.
    void MakeRoom(bool grows);

    static constexpr int StartSize = 512;
    static constexpr int MaxSize = 4096;

private:
    void Clear(int size);

    GlyphAtlas _atlas;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    unsigned _generation = 0;
    bool _isFull = false;
    int _shelfX = 1;
    int _shelfY = 1;
    int _shelfHeight = 0;
};

} // namespace Engine::Ui
