/*
 * Packs glyph bitmaps into one square atlas, left to right on shelves that stack from the top.
 * `Find` looks a glyph up and draws it in when it is new, until one does not fit; from then on new
 * glyphs get null until `MakeRoom` clears everything. Clearing raises the generation, which tells
 * holders that their places are void.
 */
#include "platform/ui/GlyphCache.h"

#include "platform/runtime/Global.h"

#include <algorithm>
#include <cstring>

namespace Engine::Ui {

GlyphCache& GlyphCache::Get()
{
    GlyphCache& cache = Global<GlyphCache>();
    // A width of 0 marks a cache that has not been set up yet.
    if (cache._atlas.width == 0)
        cache.Clear(StartSize);
    return cache;
}

void GlyphCache::Clear(int size)
{
    _atlas.width = size;
    _atlas.height = size;
    _atlas.pixels.assign(std::size_t(size) * std::size_t(size), 0);
    ++_atlas.version;
    _glyphs.clear();
    ++_generation;
    _isFull = false;
    _shelfX = 1;
    _shelfY = 1;
    _shelfHeight = 0;
}

void GlyphCache::MakeRoom(bool grows)
{
    // At 4096 growing has no further effect, and the atlas is only emptied.
    Clear(grows ? std::min(_atlas.width * 2, MaxSize) : _atlas.width);
}

const AtlasGlyph* GlyphCache::Find(Font& font, unsigned glyph, int pixelSize, GlyphStyle style)
{
    // The glyph takes the low 32 bits, the size 16, the outline 8, and bold and italic one each,
    // so that every style has its own entry.
    const std::uint64_t key = std::uint64_t(glyph) | std::uint64_t(pixelSize & 0xFFFF) << 32 |
                              std::uint64_t(style.outline & 0xFF) << 48 | std::uint64_t(style.bold) << 56 |
                              std::uint64_t(style.italic) << 57;
    if (const auto found = _glyphs.find(key); found != _glyphs.end())
        return &found->second;
    // Comes after the lookup, so glyphs already placed are still served from a full atlas.
    if (_isFull)
        return nullptr;

    const GlyphBitmap bitmap = font.Rasterize(glyph, pixelSize, style);
    // One pixel of space around each glyph keeps filtering from bleeding in its neighbours.
    if (_shelfX + bitmap.width + 1 > _atlas.width) {
        // In an atlas 512 wide, a glyph of 20 at x 500 would need 521, so it opens a new shelf
        // below the tallest glyph of this one.
        _shelfX = 1;
        _shelfY += _shelfHeight + 1;
        _shelfHeight = 0;
    }
    if (bitmap.width + 2 > _atlas.width || _shelfY + bitmap.height + 1 > _atlas.height) {
        _isFull = true;
        return nullptr;
    }
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(_atlas.pixels.data() + std::size_t(_shelfY + row) * std::size_t(_atlas.width) +
                        std::size_t(_shelfX),
                    bitmap.pixels.data() + std::size_t(row) * std::size_t(bitmap.width), std::size_t(bitmap.width));
    }
    ++_atlas.version;

    const Vector2 size(float(_atlas.width), float(_atlas.height));
    AtlasGlyph placed;
    // Rows count from the top, so the lower edge has the larger v.
    placed.uvMin = Vector2(float(_shelfX), float(_shelfY + bitmap.height)) / size;
    placed.uvMax = Vector2(float(_shelfX + bitmap.width), float(_shelfY)) / size;
    placed.width = bitmap.width;
    placed.height = bitmap.height;
    placed.left = bitmap.left;
    placed.top = bitmap.top;
    _shelfX += bitmap.width + 1;
    _shelfHeight = std::max(_shelfHeight, bitmap.height);
    // Map entries do not move when others are added, so the pointer holds until the next clear.
    return &_glyphs.emplace(key, placed).first->second;
}

} // namespace Engine::Ui
