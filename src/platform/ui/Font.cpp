/*
 * Reads one font file through FreeType and serves two needs from it: measures in ems, which hold
 * at any size, and bitmaps drawn for one pixel size. `Default` loads the font on first use,
 * `Measure` turns a character into a glyph index and remembers it, and `Rasterize` takes that
 * index. Both work on the same face, and `Rasterize` changes its current size and glyph slot,
 * which is why `Measure` asks for unscaled advances.
 */
#include "platform/ui/Font.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/runtime/Global.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <cstring>
#include <string>

namespace Engine::Ui {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::string bytes; ///< FreeType reads the file from memory for as long as the face lives.

    ~Face()
    {
        // The order matters: closing the library also destroys its faces, so the stroker and face
        // must go first. The bytes are a member and outlive this body.
        if (stroker)
            FT_Stroker_Done(stroker);
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

/// The running engine's font, tried once.
struct FontSlot {
    std::unique_ptr<Font> font;
    bool isTried = false;
};

} // namespace

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face))
{
    const FT_Face f = _face->face;
    // Font units divided by units per em give ems: an ascender of 700 in a font of 1000 units is
    // 0.7.
    const float units = f->units_per_EM > 0 ? float(f->units_per_EM) : 1000.f;
    _ascender = float(f->ascender) / units;
    _descender = float(f->descender) / units;
    _lineHeight = f->height > 0 ? float(f->height) / units : _ascender - _descender;
}

Font::~Font() = default;

Font* Font::Default()
{
    FontSlot& slot = Global<FontSlot>();
    if (slot.isTried)
        return slot.font.get();
    // Set before loading, so that a failure is remembered and later calls return null without
    // reading the file or logging again.
    slot.isTried = true;

    auto face = std::make_unique<Face>();
    try {
        face->bytes = Files::Read(Files::Shipped("fonts/LeagueSpartan-Bold.otf"));
    } catch (const std::exception& error) {
        Log::Error("The interface's font cannot be read: {}", error.what());
        return nullptr;
    }
    // The calls run left to right and stop at the first failure; what was made by then is released
    // by the destructor of `Face`, which skips null handles.
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           FT_Long(face->bytes.size()), 0, &face->face) != 0 ||
        FT_Stroker_New(face->library, &face->stroker) != 0) {
        Log::Error("The interface's font is not a font FreeType can read");
        return nullptr;
    }
    slot.font.reset(new Font(std::move(face)));
    return slot.font.get();
}

Font::Metrics Font::Measure(char32_t character)
{
    if (const auto found = _metrics.find(character); found != _metrics.end())
        return found->second;
    const FT_Face f = _face->face;
    Metrics metrics;
    metrics.glyph = FT_Get_Char_Index(f, FT_ULong(character));
    FT_Fixed advance = 0;
    // If the advance cannot be had it stays 0, and that result is remembered as well.
    if (FT_Get_Advance(f, metrics.glyph, FT_LOAD_NO_SCALE, &advance) == 0)
        metrics.advance = float(advance) / float(f->units_per_EM > 0 ? f->units_per_EM : 1000);
    _metrics.emplace(character, metrics);
    return metrics;
}

GlyphBitmap Font::Rasterize(unsigned glyph, int pixelSize, GlyphStyle style)
{
    GlyphBitmap result;
    const FT_Face f = _face->face;
    if (FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixelSize)) != 0 ||
        FT_Load_Glyph(f, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0 ||
        f->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return result;

    FT_Outline& outline = f->glyph->outline;
    if (style.bold) {
        // FreeType outlines count in 64ths of a pixel: at 50 pixels, 0.04 em is 2 pixels, or 128.
        // Only the width grows, which keeps the glyph's height.
        const auto strength = FT_Pos(std::lround(BoldWidening * float(pixelSize) * 64));
        FT_Outline_EmboldenXY(&outline, strength, 0);
    }
    if (style.italic) {
        // In 16.16 fixed point, 0x10000 is 1. Each point moves right by 0.21 of its height, so one
        // 100 pixels above the baseline shifts by 21.
        FT_Matrix slant{0x10000, FT_Fixed(0.21f * 0x10000), 0, 0x10000};
        FT_Outline_Transform(&outline, &slant);
    }

    // Copied only after the outline is thickened and slanted, so that the copy carries both.
    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(f->glyph, &copy) != 0)
        return result;
    if (style.outline > 0) {
        FT_Stroker_Set(_face->stroker, FT_Fixed(style.outline) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&copy, _face->stroker, 0, 1);
    }
    // On success the bitmap glyph replaces the outline in `copy`, and the old one is freed; on
    // failure `copy` is still the outline and has to be freed here.
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(copy);
        return result;
    }
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(copy);
    const FT_Bitmap& bitmap = drawn->bitmap;
    result.width = int(bitmap.width);
    result.height = int(bitmap.rows);
    result.left = drawn->left;
    result.top = drawn->top;
    result.pixels.resize(std::size_t(result.width) * std::size_t(result.height));
    for (int row = 0; row < result.height; ++row) {
        // FreeType may pad its rows, so each is found by the pitch and packed without gaps.
        const unsigned char* source = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        std::memcpy(result.pixels.data() + std::size_t(row) * std::size_t(result.width), source,
                    std::size_t(result.width));
    }
    FT_Done_Glyph(copy);
    return result;
}

} // namespace Engine::Ui
