/*
 * Renders glyphs with FreeType when they are first asked for and packs them into one growing atlas
 * of single-byte pixels. Find looks in the cache, then loads the glyph, gets room from Place,
 * copies the bitmap and stores the measurements. Characters that fail are remembered, so they are
 * not tried again. A font whose library or file did not open keeps a null face and finds no
 * glyphs. NextCharacter splits UTF-8 text into the characters that Find takes.
 */
#include "platform/render/Font.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/runtime/Global.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

namespace Engine {

namespace {

constexpr int EmPixels = 64;
constexpr int Padding = 2;
constexpr int AtlasWidth = 1024;
constexpr int MaxAtlasHeight = 4096;

/// The default font, made on first use in each run of the engine.
struct DefaultFont {
    DefaultFont() : font(Files::Shipped("fonts/LeagueSpartan-Bold.otf")) {}
    Font font;
};

} // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    Ui::GlyphAtlas atlas;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, bool> missing;
    // The shelf that glyphs are being packed onto.
    int penX = Padding;
    int penY = Padding;
    int shelfHeight = 0;
    float ascender = 0;
    float lineHeight = 0;

    // The face goes first: closing the library also destroys the faces it still holds, and the
    // face would then be freed twice.
    ~Impl()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    // Finds room for a bitmap, left to right on shelves as tall as their tallest glyph, with
    // Padding pixels between glyphs. With the pen at 1000, a width of 30 needs 1032 of the 1024
    // columns, so a new shelf starts below. Returns false when the atlas would have to grow past
    // MaxAtlasHeight.
    bool Place(int width, int height, int& x, int& y)
    {
        if (penX + width + Padding > atlas.width) {
            penX = Padding;
            penY += shelfHeight + Padding;
            shelfHeight = 0;
        }
        while (penY + height + Padding > atlas.height) {
            if (atlas.height * 2 > MaxAtlasHeight)
                return false;
            // Growing downward keeps every glyph's pixels where they are; only the v coordinates shrink.
            const int old = atlas.height;
            atlas.height *= 2;
            atlas.pixels.resize(std::size_t(atlas.width) * std::size_t(atlas.height), 0);
            // Cached glyphs hold v as a fraction of the height, so going from 256 to 512 rows
            // turns 0.5 into 0.25.
            for (auto& [character, glyph] : glyphs) {
                glyph.uvMin.y = glyph.uvMin.y * float(old) / float(atlas.height);
                glyph.uvMax.y = glyph.uvMax.y * float(old) / float(atlas.height);
            }
        }
        x = penX;
        y = penY;
        penX += width + Padding;
        shelfHeight = std::max(shelfHeight, height);
        return true;
    }
};

Font& Font::Default()
{
    return Global<DefaultFont>().font;
}

Font::Font(const std::string& path) : _impl(std::make_unique<Impl>())
{
    Impl& impl = *_impl;
    impl.atlas.width = AtlasWidth;
    impl.atlas.height = 256;
    impl.atlas.pixels.assign(std::size_t(impl.atlas.width) * std::size_t(impl.atlas.height), 0);
    if (FT_Init_FreeType(&impl.library) != 0) {
        Log::Error("The glyph library did not start: texts are not drawn");
        return;
    }
    if (FT_New_Face(impl.library, path.c_str(), 0, &impl.face) != 0) {
        impl.face = nullptr;
        Log::Error("Cannot read the font {}: texts are not drawn", path);
        return;
    }
    FT_Set_Pixel_Sizes(impl.face, 0, EmPixels);
    // FreeType gives these measures in 64ths of a pixel: 2944 stands for 46 pixels.
    impl.ascender = float(impl.face->size->metrics.ascender) / 64.f;
    impl.lineHeight = float(impl.face->size->metrics.height) / 64.f;
}

Font::~Font() = default;

bool Font::IsLoaded() const
{
    return _impl->face != nullptr;
}

float Font::Ascender() const
{
    return _impl->ascender;
}

float Font::LineHeight() const
{
    return _impl->lineHeight;
}

const Ui::GlyphAtlas& Font::Atlas() const
{
    return _impl->atlas;
}

// The pointer stays valid while the font lives, as the map does not move its entries when it
// grows. The uvs behind it can still change, when a later call makes the atlas taller; a copy of
// them would then be out of date.
const Font::Glyph* Font::Find(char32_t character)
{
    Impl& impl = *_impl;
    if (const auto found = impl.glyphs.find(character); found != impl.glyphs.end())
        return &found->second;
    if (!impl.face || impl.missing.contains(character))
        return nullptr;
    const FT_UInt index = FT_Get_Char_Index(impl.face, FT_ULong(character));
    if ((index == 0 && character != ' ') || FT_Load_Glyph(impl.face, index, FT_LOAD_RENDER) != 0) {
        impl.missing.emplace(character, true);
        return nullptr;
    }
    const FT_GlyphSlot slot = impl.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = int(bitmap.width);
    const int height = int(bitmap.rows);
    int x = 0;
    int y = 0;
    if (!impl.Place(width, height, x, y)) {
        // Marking the character as missing also keeps the warning to one for each character.
        impl.missing.emplace(character, true);
        Log::Warning("The glyph atlas is full");
        return nullptr;
    }
    for (int row = 0; row < height; ++row) {
        // Rows in the bitmap are pitch bytes apart, which may differ from the width.
        const unsigned char* source = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        std::copy(source, source + width, impl.atlas.pixels.begin() + std::ptrdiff_t(y + row) * impl.atlas.width + x);
    }
    // Tells holders of the atlas that its pixels, and perhaps its height, have changed.
    ++impl.atlas.version;
    Glyph glyph;
    glyph.size = {float(width), float(height)};
    glyph.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
    glyph.advance = float(slot->advance.x) / 64.f;
    // Read after Place, which may have doubled the height.
    const Vector2 atlasSize(float(impl.atlas.width), float(impl.atlas.height));
    glyph.uvMin = Vector2(float(x), float(y)) / atlasSize;
    glyph.uvMax = Vector2(float(x + width), float(y + height)) / atlasSize;
    return &impl.glyphs.emplace(character, glyph).first->second;
}

// Needs `at` to be inside the text. The lead byte tells how many bytes follow, and each of those
// adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC, the euro sign.
char32_t NextCharacter(std::string_view text, std::size_t& at)
{
    constexpr char32_t Replacement = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return Replacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it and
        // no valid character after the break is lost.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80)
            return Replacement;
        value = value << 6 | (byte(at++) & 0x3F);
    }
    return value;
}

} // namespace Engine
