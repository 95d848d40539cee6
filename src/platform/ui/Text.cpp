/*
 * Turns marked-up text into placed characters and those into glyph quads. Parsing, layout and
 * preferred size are each worked out on demand and cached behind a flag of their own, which
 * `SetText` clears. `Laid` holds the layout for the current rectangle; drawing, link lookup and
 * line count all read it. `Populate` also records the pixel size and glyph cache generation it
 * built with, so that `IsStale` can tell when the mesh must be built again.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Font.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine::Ui {

namespace {

constexpr int SmallestStep = 24;
constexpr int LargestPixels = 256;

/// The pixel size to rasterise at: exact while small, then in steps of an eighth of an octave, so that a text which
/// grows or shrinks smoothly asks for few sizes.
int PixelSizeFor(float pixels)
{
    // Written as a negation so that NaN also ends up at 1.
    if (!(pixels > 1))
        return 1;
    const float whole = std::ceil(pixels);
    if (whole <= SmallestStep)
        return int(whole);
    // A size of 30 lies 2.58 steps above 24, is rounded up to 3 and gives 31. The small
    // subtraction keeps an exact step such as 48 from being pushed to the next by rounding error.
    const float steps = std::ceil(std::log2(whole / SmallestStep) * 8 - 1e-4f);
    return std::min(int(std::lround(SmallestStep * std::exp2(steps / 8))), LargestPixels);
}

bool IsBlank(char32_t code)
{
    return code == ' ' || code == '\t' || code == '\n' || code == '\r' || code == 0x3000 || code == 0xA0;
}

// Indexed by column and row, so `TextAlignment` must list its values row by row from the upper
// left. Value 5 has column 2 and row 1: right and middle.
constexpr float Shares[3] = {0, 0.5f, 1};

/// How much of the spare room lies before a line: left, centre, right.
float HorizontalShare(TextAlignment alignment)
{
    return Shares[int(alignment) % 3];
}

/// How much lies above the block: upper, middle, lower.
float VerticalShare(TextAlignment alignment)
{
    return Shares[int(alignment) / 3];
}

} // namespace

void Text::SetText(std::string text)
{
    if (text != _text) {
        _text = std::move(text);
        _isParsed = false;
        _isLaidOut = false;
        _isMeasured = false;
        SetVerticesDirty();
    }
}

const Markup& Text::Parsed()
{
    if (!_isParsed) {
        _markup = ParseMarkup(_text, _fontSize, _richText);
        _isParsed = true;
    }
    return _markup;
}

// Works in four passes: advances, line breaks, line measures, then positions in the rectangle's
// local units. It leaves the cached arrangement alone, so `PreferredSize` can try other wrapping
// without disturbing what is drawn.
Text::Arrangement Text::Arrange(Rect area, bool wraps)
{
    Arrangement result;
    Font* font = Font::Default();
    const Markup& markup = Parsed();
    const std::vector<StyledCharacter>& characters = markup.characters;
    if (!font)
        return result;

    // The setting is in hundredths of the font size: 5 at size 40 adds 2 units after each
    // character.
    const float spacing = _characterSpacing / 100 * _fontSize;
    std::vector<float> advances(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& character = characters[i];
        if (character.code == '\n')
            continue;
        float advance = font->Measure(character.code).advance * character.size + spacing;
        if (character.bold)
            advance += Font::BoldWidening * character.size;
        advances[i] = advance;
    }

    struct Line {
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Line> lines;
    // The tolerance keeps rounding from wrapping a text in a rectangle of exactly its own width.
    const float room = area.width + 1e-3f;
    std::size_t start = 0;
    std::size_t lastBlank = SIZE_MAX;
    float x = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == '\n') {
            lines.push_back({start, i});
            start = i + 1;
            x = 0;
            lastBlank = SIZE_MAX;
            continue;
        }
        // Blanks never cause a break and may hang over the edge. Requiring `i > start` leaves at
        // least one character on each wrapped line, however narrow the area. The spacing after the
        // last character needs no room.
        if (wraps && i > start && !IsBlank(code) && x + advances[i] - spacing > room) {
            // Breaks at the last blank, which then belongs to neither line, or inside the word if
            // there is none. With advances of 10 and room for 45, "ab cd" overflows at "d": the
            // first line is "ab" and the next starts at "c".
            if (lastBlank != SIZE_MAX && lastBlank > start) {
                lines.push_back({start, lastBlank});
                start = lastBlank + 1;
            } else {
                lines.push_back({start, i});
                start = i;
            }
            x = 0;
            // Characters already passed that moved down to the new line count toward its width.
            for (std::size_t j = start; j < i; ++j)
                x += advances[j];
            lastBlank = SIZE_MAX;
        }
        if (IsBlank(code))
            lastBlank = i;
        x += advances[i];
    }
    // Added even when empty, so an empty text has one line and a text ending in a newline has a
    // last blank one.
    lines.push_back({start, characters.size()});

    struct Measured {
        float width;
        float size;
        float baseline; ///< Below the top of the block.
    };
    std::vector<Measured> measured;
    float depth = 0;
    float height = 0;
    for (const Line& line : lines) {
        float size = 0;
        float width = 0;
        std::size_t last = line.begin;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            size = std::max(size, characters[i].size);
            // Trailing blanks are left out of the width, so they do not shift centred or
            // right-aligned lines.
            if (!IsBlank(characters[i].code))
                last = i + 1;
        }
        for (std::size_t i = line.begin; i < last; ++i)
            width += advances[i];
        if (last > line.begin)
            width -= spacing;
        // An empty line has no character to measure, so it takes the size of the one before it,
        // such as its newline.
        if (size == 0)
            size = line.begin > 0 ? characters[line.begin - 1].size : _fontSize;
        const float baseline = depth + font->Ascender() * size;
        measured.push_back({width, size, baseline});
        // Overwritten for each line, so the block ends at the last line's descender and line
        // spacing adds nothing below it.
        height = baseline - font->Descender() * size;
        depth += font->LineHeight() * size * _lineSpacing;
        result.size.x = std::max(result.size.x, width);
    }
    result.size.y = height;
    result.lines = int(lines.size());

    // Sized up front because characters refer to links by index; a link without placed characters
    // keeps an empty box list.
    result.links.resize(markup.links.size());
    for (std::size_t i = 0; i < markup.links.size(); ++i)
        result.links[i].id = markup.links[i];

    // y points up. A block 40 high centred in an area 100 high from y 0 has its top at 70 and its
    // bottom at 30.
    const float top = area.y + area.height - (area.height - height) * VerticalShare(_alignment);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Measured& line = measured[k];
        const float baseline = top - line.baseline;
        // Drops this line and all after it, but `size` and `lines` still describe the whole text.
        if (_overflow == TextOverflow::Truncate && baseline + font->Descender() * line.size < area.y - 1e-3f)
            break;
        float pen = area.x + (area.width - line.width) * HorizontalShare(_alignment);
        for (std::size_t i = lines[k].begin; i < lines[k].end; ++i) {
            const StyledCharacter& character = characters[i];
            result.placed.push_back({i, {pen, baseline}, advances[i]});
            if (character.link >= 0) {
                const Rect box{pen, baseline + font->Descender() * character.size, advances[i],
                               (font->Ascender() - font->Descender()) * character.size};
                std::vector<Rect>& boxes = result.links[std::size_t(character.link)].boxes;
                // Neighbouring characters of a link on one line share a box. A change of character
                // size alters the box's y and starts a new one, as does a new line.
                if (!boxes.empty() && std::abs(boxes.back().x + boxes.back().width - box.x) < 1e-3f &&
                    boxes.back().y == box.y)
                    boxes.back().width += box.width;
                else
                    boxes.push_back(box);
            }
            pen += advances[i];
        }
    }
    return result;
}

const Text::Arrangement& Text::Laid()
{
    const Rect area = GetRectTransform().GetRect();
    // The rectangle is compared on each call, so resizing needs no notice. A change to anything
    // else that `Arrange` reads must clear `_isLaidOut`.
    if (!_isLaidOut || area != _laidRect) {
        _arrangement = Arrange(area, _wordWrapping);
        _laidRect = area;
        _isLaidOut = true;
    }
    return _arrangement;
}

Vector2 Text::PreferredSize()
{
    // Fitters ask every frame; the answer changes only with the text or, for the height, the width.
    const Rect area = GetRectTransform().GetRect();
    if (!_isMeasured || area.width != _measuredWidth) {
        // The width is that of the text without wrapping, the height that of the text wrapped as
        // set at the present width.
        _preferred = {Arrange(area, false).size.x, Arrange(area, _wordWrapping).size.y};
        _measuredWidth = area.width;
        _isMeasured = true;
    }
    return _preferred;
}

Vector2 Text::TextSize()
{
    return Laid().size;
}

int Text::LineCount()
{
    return Laid().lines;
}

const std::vector<TextLink>& Text::Links()
{
    return Laid().links;
}

// Box edges count as hits, and the first matching link wins. The pointer leads into the cached
// arrangement and holds only until the next layout.
const TextLink* Text::LinkAt(Vector2 localPoint)
{
    for (const TextLink& link : Links()) {
        for (const Rect& box : link.boxes) {
            if (localPoint.x >= box.x && localPoint.x <= box.x + box.width && localPoint.y >= box.y &&
                localPoint.y <= box.y + box.height)
                return &link;
        }
    }
    return nullptr;
}

const TextLink* Text::FindLink(Vector2 screenPoint, const Camera* camera)
{
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, camera);
    return local ? LinkAt(*local) : nullptr;
}

bool Text::IsStale(const MeshContext& context) const
{
    return PixelSizeFor(_fontSize * context.pixelsPerUnit) != _builtPixels ||
           GlyphCache::Get().Generation() != _builtGeneration;
}

void Text::Populate(Mesh& mesh, const MeshContext& context)
{
    GlyphCache& cache = GlyphCache::Get();
    _builtPixels = PixelSizeFor(_fontSize * context.pixelsPerUnit);
    // Noted before any glyph is looked up: if the generation changes while the mesh is being
    // built, `IsStale` reports it afterwards.
    _builtGeneration = cache.Generation();
    Font* font = Font::Default();
    if (!font)
        return;
    const Arrangement& laid = Laid();
    const std::vector<StyledCharacter>& characters = Parsed().characters;
    const Color own = GetColor();
    const Color outline = _outlineColor.WithAlpha(_outlineColor.a * own.a);

    // All outlines go into the mesh before any fill, so a letter's outline does not cover its
    // neighbour's face.
    for (const bool isOutline : {true, false}) {
        if (isOutline && _outlineWidth <= 0)
            continue;
        for (const Placed& placed : laid.placed) {
            const StyledCharacter& character = characters[placed.character];
            if (IsBlank(character.code) || character.code < ' ')
                continue;
            const int pixels = PixelSizeFor(character.size * context.pixelsPerUnit);
            GlyphStyle style{character.bold, character.italic, 0};
            // The width is a share of the glyph's size and at least one pixel: 0.02 at 24 pixels
            // rounds to 0 and is raised to 1.
            if (isOutline)
                style.outline = std::max(1, int(std::lround(_outlineWidth * float(pixels))));
            const AtlasGlyph* glyph = cache.Find(*font, font->Measure(character.code).glyph, pixels, style);
            if (!glyph)
                return;
            if (glyph->width == 0 || glyph->height == 0)
                continue;
            // Brings the bitmap's pixels back to local units, which also evens out the stepped
            // size: a character of size 30 rasterised at 31 is scaled by 30/31.
            const float scale = character.size / float(pixels);
            const Vector2 min{placed.pen.x + float(glyph->left) * scale,
                              placed.pen.y + float(glyph->top - glyph->height) * scale};
            const Vector2 max = min + Vector2(float(glyph->width), float(glyph->height)) * scale;
            // A colour from the markup replaces the text's own, but its alpha is multiplied by it,
            // so fading the text fades every part.
            Color color = own;
            if (isOutline)
                color = outline;
            else if (character.color)
                color = character.color->WithAlpha(character.color->a * own.a);
            mesh.AddQuad(min, max, glyph->uvMin, glyph->uvMax, Color32::From(color));
        }
    }
}

} // namespace Engine::Ui
