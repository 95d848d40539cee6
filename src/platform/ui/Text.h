#pragma once

/// A label: rich text laid out in the element's rectangle, wrapped at words, aligned, spaced, and outlined. Its glyphs
/// are rasterised for the size they are shown at, so it is crisp at any scale.

#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Markup.h"

namespace Engine::Ui {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// What happens to lines below the rectangle.
enum class TextOverflow { Overflow, Truncate };

/// A run of text marked with <link="id">, and the boxes it covers in the label's local units.
struct TextLink {
    std::string id;
    std::vector<Rect> boxes;
};

class Text final : public Graphic {
public:
    /// "Text" is also this class, so the property is `GetText`.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    /// In local units: the height of an em.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, std::max(size, 0.f)); }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { Change(_alignment, alignment); }
    /// Lines break between words, or inside a word that is wider than the rectangle.
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool wraps) { Change(_wordWrapping, wraps); }
    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { Change(_overflow, overflow); }
    /// A factor of the font's own line height.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
    /// Extra room after each character, in hundredths of the font size.
    float CharacterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float spacing) { Change(_characterSpacing, spacing); }
    /// The outline's thickness as a fraction of the font size; 0 draws none.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { Change(_outlineWidth, std::max(width, 0.f)); }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { Change(_outlineColor, color); }
    /// Whether tags are read as markup or shown as they stand.
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { Change(_richText, rich); }

    /// Width on one line per paragraph; height when wrapped at the current width.
    Vector2 PreferredSize() override;
    /// The laid out text's width and height in the current rectangle.
    Vector2 TextSize();
    int LineCount();

    const std::vector<TextLink>& Links();
    /// The link under a point in local units, or null.
    const TextLink* LinkAt(Vector2 localPoint);
    /// The link under a screen point, seen through `camera` (null for an overlay canvas), or null.
    const TextLink* FindLink(Vector2 screenPoint, const Camera* camera);

    TextureKind Texture() const override { return TextureKind::Glyphs; }

protected:
    void Populate(Mesh& mesh, const MeshContext& context) override;
    bool IsStale(const MeshContext& context) const override;

private:
    struct Placed {
        std::size_t character;
        Vector2 pen; ///< On the baseline.
        float advance;
    };

    struct Arrangement {
        std::vector<Placed> placed;
        std::vector<TextLink> links;
        Vector2 size{};
        int lines = 0;
    };

    template <class T>
    void Change(T& field, T value)
    {
        if (field != value) {
            field = value;
            _isLaidOut = false;
            _isParsed = false;
            _isMeasured = false;
            SetVerticesDirty();
        }
    }

    const Markup& Parsed();
    Arrangement Arrange(Rect area, bool wraps);
    const Arrangement& Laid();

    std::string _text;
    float _fontSize = 36;
    TextAlignment _alignment = TextAlignment::UpperLeft;
    bool _wordWrapping = true;
    TextOverflow _overflow = TextOverflow::Overflow;
    float _lineSpacing = 1;
    float _characterSpacing = 0;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Black;
    bool _richText = true;

    Markup _markup;
    bool _isParsed = false;
    Arrangement _arrangement;
    bool _isLaidOut = false;
    Rect _laidRect{};
    Vector2 _preferred{};
    float _measuredWidth = 0;
    bool _isMeasured = false;
    int _builtPixels = -1;
    unsigned _builtGeneration = 0;
};

} // namespace Engine::Ui
