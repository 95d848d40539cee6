#pragma once

#include "platform/math/Vector.h"
#include "platform/ui/DrawList.h"

#include <memory>
#include <string>

namespace Engine {

/// A typeface whose glyphs are drawn on first use into one atlas, which the renderer takes as a texture.
class Font {
public:
    /// Where a glyph lies in the atlas and how it sits on the line, in the atlas's pixels.
    struct Glyph {
        Vector2 size{};    ///< Of its bitmap.
        Vector2 bearing{}; ///< From the pen to the bitmap's left edge, and up from the baseline to its top.
        float advance = 0;
        Vector2 uvMin{}; ///< The bitmap's top left corner, 0 to 1.
        Vector2 uvMax{};
    };

    /// The game's typeface, shipped in fonts/ beside the program. Without it every text is empty, and the log says so
    /// once.
    static Font& Default();

    /// Loads a font file; a missing or broken one leaves the font empty.
    explicit Font(const std::string& path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool IsLoaded() const;
    /// Null for a character that the typeface lacks, or when the atlas is full.
    const Glyph* Find(char32_t character);

    float Ascender() const;
    float LineHeight() const;

    /// Rows from the top. Its version changes whenever a glyph is added.
    const Ui::GlyphAtlas& Atlas() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// The next character of a UTF-8 text, moving `at` past it; a broken sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& at);

} // namespace Engine
