/*
 * Keeps one GL texture name for its whole life and refills it in Bind only when the atlas's
 * version or height differs from what was last uploaded.
 */
#include "host/render/GlyphTexture.h"

#include "platform/ui/DrawList.h"

namespace Host {

GlyphTexture::GlyphTexture()
{
    glGenTextures(1, &_texture);
}

GlyphTexture::~GlyphTexture()
{
    glDeleteTextures(1, &_texture);
}

void GlyphTexture::Bind(const Engine::Ui::GlyphAtlas& atlas)
{
    if (atlas.width <= 0 || atlas.height <= 0)
        return;
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_version == atlas.version && _height == atlas.height)
        return;
    _version = atlas.version;
    _height = atlas.height;
    // Rows are one byte a pixel, so under the default alignment of 4 a width such as 510 would be
    // read with two bytes of padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Host
