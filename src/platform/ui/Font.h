#pragma once

/// The interface's typeface: measures in ems for layout, and glyph bitmaps at the pixel size they are shown at.
/// Private to the engine layer.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Ui {

struct GlyphStyle {
    bool bold = false;   ///< Thickened from the regular outline.
    bool italic = false; ///< Slanted from the upright outline.
    int outline = 0;     ///< Pixels of border around the glyph; the bitmap is then that border alone.

    bool operator==(const GlyphStyle&) const = default;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                     ///< Pixels from the pen to the bitmap's left edge.
    int top = 0;                      ///< Pixels from the baseline up to the bitmap's top row.
    std::vector<std::uint8_t> pixels; ///< Rows from the top.
};

class Font {
public:
    /// League Spartan, shipped as "fonts/LeagueSpartan-Bold.otf". Null, logged once, when it cannot be read.
    static Font* Default();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// In ems.
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; } ///< Negative.
    float LineHeight() const { return _lineHeight; }

    /// The glyph for a character (the font's missing glyph when it has none), and its advance in ems.
    struct Metrics {
        unsigned glyph = 0;
        float advance = 0;
    };
    Metrics Measure(char32_t character);

    GlyphBitmap Rasterize(unsigned glyph, int pixelSize, GlyphStyle style);

    /// How much wider a bold glyph is, in ems.
    static constexpr float BoldWidening = 0.04f;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> _face;
    float _ascender = 0.8f;
    float _descender = -0.2f;
    float _lineHeight = 1.2f;
    std::unordered_map<char32_t, Metrics> _metrics;
};

} // namespace Engine::Ui
