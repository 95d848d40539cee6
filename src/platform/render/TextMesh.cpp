/*
 * Lays text out as one textured quad per visible glyph, in the object's space, and keeps the
 * result with its bounds. Each accessor calls `Build` first, which returns at once while the text,
 * its layout settings and the atlas height match the last build. A build passes over the text
 * twice: the first pass measures the lines, so that the second can align each of them against the
 * widest. Positions stay in atlas pixels, y up, until `scale` turns them into the object's units.
 */
#include "platform/render/TextMesh.h"

#include "platform/render/Font.h"
#include "platform/scene/GameObject.h"

namespace Engine {

namespace {

/// The line widths of a text, in the atlas's pixels.
void MeasureLines(Font& font, std::string_view text, std::vector<float>& widths)
{
    widths.assign(1, 0.f);
    for (std::size_t at = 0; at < text.size();) {
        // `NextCharacter` moves `at` past what it read; the loop has no step of its own.
        const char32_t character = NextCharacter(text, at);
        if (character == '\n') {
            widths.push_back(0);
        } else if (const Font::Glyph* glyph = font.Find(character)) {
            // A character without a glyph adds no width, just as `Build` skips it without moving
            // the pen.
            widths.back() += glyph->advance;
        }
    }
}

} // namespace

void TextMesh::Build() const
{
    Font& font = Font::Default();
    const int atlasHeight = font.Atlas().height;
    // The atlas height belongs to the key because the vertices hold copies of the glyphs' uvs,
    // which must be taken again once the atlas has grown.
    if (_builtText == _text && _builtSize == characterSize && _builtAnchor == anchor && _builtAlignment == alignment &&
        _builtAtlasHeight == atlasHeight)
        return;

    // Static so that its memory is reused from one build to the next; `MeasureLines` resets the
    // contents.
    static thread_local std::vector<float> widths;
    MeasureLines(font, _text, widths);
    // Measuring may have added glyphs and so grown the atlas: take its height after that.
    _builtAtlasHeight = font.Atlas().height;
    _builtText = _text;
    _builtSize = characterSize;
    _builtAnchor = anchor;
    _builtAlignment = alignment;
    _vertices.clear();
    _indices.clear();
    // Leaves an empty mesh, and keeps the division below from a line height of zero.
    if (!font.IsLoaded() || font.LineHeight() <= 0) {
        _localBounds = {};
        return;
    }

    const float scale = characterSize / font.LineHeight();
    float blockWidth = 0;
    for (float width : widths)
        blockWidth = std::max(blockWidth, width);
    const float blockHeight = font.LineHeight() * float(widths.size());
    // Relies on the order of `TextAnchor`, three columns to a row: `MiddleRight` is 5, so column 2
    // and row 1.
    const int column = int(anchor) % 3;
    const int row = int(anchor) / 3;
    // The block's top left corner, from the anchor, in the atlas's pixels.
    const float left = column == 0 ? 0 : column == 1 ? -blockWidth / 2 : -blockWidth;
    const float top = row == 0 ? 0 : row == 1 ? blockHeight / 2 : blockHeight;

    std::size_t line = 0;
    const auto lineStart = [&](std::size_t index) {
        // In a block 100 wide, a line of 60 has a slack of 40: it starts 20 in when centred and 40
        // in when aligned right.
        const float slack = blockWidth - widths[index];
        return left + (alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? slack / 2 : slack);
    };
    float penX = lineStart(0);
    float baseline = top - font.Ascender();
    for (std::size_t at = 0; at < _text.size();) {
        const char32_t character = NextCharacter(_text, at);
        if (character == '\n') {
            ++line;
            penX = lineStart(line);
            baseline -= font.LineHeight();
            continue;
        }
        const Font::Glyph* glyph = font.Find(character);
        if (!glyph)
            continue;
        // A glyph without a visible area, such as a space, gets no quad but still advances the
        // pen.
        if (glyph->size.x > 0 && glyph->size.y > 0) {
            const float x0 = (penX + glyph->bearing.x) * scale;
            const float x1 = x0 + glyph->size.x * scale;
            const float y1 = (baseline + glyph->bearing.y) * scale;
            const float y0 = y1 - glyph->size.y * scale;
            const auto base = std::uint32_t(_vertices.size());
            // The lower corners take `uvMax.y` and the upper ones `uvMin.y`, because v runs down
            // the glyph while y runs up.
            _vertices.push_back({{x0, y0, 0}, {glyph->uvMin.x, glyph->uvMax.y}});
            _vertices.push_back({{x0, y1, 0}, {glyph->uvMin.x, glyph->uvMin.y}});
            _vertices.push_back({{x1, y1, 0}, {glyph->uvMax.x, glyph->uvMin.y}});
            _vertices.push_back({{x1, y0, 0}, {glyph->uvMax.x, glyph->uvMax.y}});
            // Clockwise seen from -z, where the reader stands.
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                _indices.push_back(base + k);
        }
        penX += glyph->advance;
    }
    // The bounds cover the block of advances and line heights rather than the quads, so spaces and
    // blank lines count too.
    _localBounds = Bounds::FromCorners(Vector3(left * scale, (top - blockHeight) * scale, 0),
                                       Vector3((left + blockWidth) * scale, top * scale, 0));
}

const std::vector<TextMesh::Vertex>& TextMesh::Vertices() const
{
    Build();
    return _vertices;
}

const std::vector<std::uint32_t>& TextMesh::Indices() const
{
    Build();
    return _indices;
}

Bounds TextMesh::WorldBounds() const
{
    Build();
    return _localBounds.Transformed(GetTransform().LocalToWorld());
}

} // namespace Engine
