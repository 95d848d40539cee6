#pragma once

#include <GLES3/gl3.h>

namespace Engine::Ui {
struct GlyphAtlas;
}

namespace Host {

/// A texture that follows a glyph atlas, uploaded again only when the atlas has changed.
class GlyphTexture {
public:
    GlyphTexture();
    GlyphTexture(const GlyphTexture&) = delete;
    GlyphTexture& operator=(const GlyphTexture&) = delete;
    ~GlyphTexture();

    /// Binds the texture with the atlas's glyphs in it; an empty atlas leaves the binding as it was.
    void Bind(const Engine::Ui::GlyphAtlas& atlas);
    GLuint Id() const { return _texture; }

private:
    GLuint _texture = 0;
    unsigned _version = ~0u;
    int _height = 0;
};

} // namespace Host
