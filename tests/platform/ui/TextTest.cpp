/*
 * Checks text layout, markup, glyph drawing and links through what a label reports and what
 * reaches the draw lists. Most cases compare a label with its own earlier measurements, so they do
 * not depend on the exact widths of the font. Measurements such as LineCount can be read straight
 * after a setter, but the draw lists and the atlas need a frame first. The markup parser is also
 * tested by itself, without an engine.
 */
#include "UiTest.h"

namespace Testing {
namespace {

using Texts = UiTest;

/// The box of a link that spans the whole text: it shows where the laid out text is.
Rect Extent(Text& text)
{
    const std::vector<TextLink>& links = text.Links();
    EXPECT_EQ(links.size(), 1u);
    // The union starts from a real box, because an empty rectangle at the origin would pull the
    // origin into the result. A wrapped link can have several boxes.
    Rect all = links[0].boxes.front();
    for (const Rect& box : links[0].boxes)
        all = Rect::FromCorners(glm::min(all.Min(), box.Min()), glm::max(all.Max(), box.Max()));
    return all;
}

Text& NewLabel(Canvas& canvas, std::string text, Vector2 size = {400, 200})
{
    Text& label = UiTest::NewElement<Text>(canvas, "Label", size);
    // The tests rely on this size: a spacing of 10 is 4 units, and 200% equals 80.
    label.SetFontSize(40);
    label.SetText(std::move(text));
    return label;
}

TEST_F(Texts, WrapsAtWordsAndBreaksWordsThatCannotFit)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewLabel(canvas, "one two three");
    EXPECT_EQ(label.LineCount(), 1);
    const float full = label.PreferredSize().x;

    // At 0.6 of the full width two of the words share a line; at 0.45 no two do, so each word gets
    // its own.
    label.GetRectTransform().SetSizeDelta({full * 0.6f, 200});
    EXPECT_EQ(label.LineCount(), 2);
    label.GetRectTransform().SetSizeDelta({full * 0.45f, 200});
    EXPECT_EQ(label.LineCount(), 3);
    EXPECT_LE(label.TextSize().x, full * 0.45f + 1e-3f);

    label.SetText("unbreakable");
    // The text has no space to wrap at, so half its width forces a break inside the word.
    label.GetRectTransform().SetSizeDelta({label.PreferredSize().x / 2, 200});
    EXPECT_GE(label.LineCount(), 2);

    label.SetWordWrapping(false);
    EXPECT_EQ(label.LineCount(), 1);

    label.SetText("a\nb\n\nc");
    // Line breaks in the text count even with wrapping off, and the empty line between b and c is
    // one of the four.
    EXPECT_EQ(label.LineCount(), 4);

    // Truncating drops the lines that go below the rectangle.
    label.GetRectTransform().SetSizeDelta({400, label.PreferredSize().y / 3});
    EXPECT_EQ(label.GetMesh({}).vertices.size(), 3u * 4);
    label.SetOverflow(TextOverflow::Truncate);
    EXPECT_EQ(label.GetMesh({}).vertices.size(), 1u * 4);
}

TEST_F(Texts, AlignsLinesInTheRectangle)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewLabel(canvas, "<link=all>Hi there</link>");
    const Rect left = Extent(label);
    // The rectangle is 400 by 200 around its centre, so its left edge is at -200 and its top at
    // 100.
    EXPECT_NEAR(left.x, -200, 1e-3f);
    EXPECT_NEAR(left.y + left.height, 100, 1e-3f);

    label.SetAlignment(TextAlignment::MiddleCenter);
    const Rect middle = Extent(label);
    EXPECT_NEAR(middle.Center().x, 0, 1e-3f);
    EXPECT_NEAR(middle.width, left.width, 1e-3f);

    label.SetAlignment(TextAlignment::LowerRight);
    const Rect right = Extent(label);
    EXPECT_NEAR(right.x + right.width, 200, 1e-3f);
    EXPECT_LT(right.y, middle.y);
}

TEST_F(Texts, CharacterSpacingAddsToEveryGapBetweenCharacters)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewLabel(canvas, "abcd");
    const float plain = label.PreferredSize().x;
    label.SetCharacterSpacing(10);
    // A tenth of the font size between each pair.
    EXPECT_NEAR(label.PreferredSize().x, plain + 3 * 4, 1e-3f);
    label.SetCharacterSpacing(-10);
    // Four characters have three gaps and nothing is added after the last one, so the width
    // changes by 12 either way.
    EXPECT_NEAR(label.PreferredSize().x, plain - 3 * 4, 1e-3f);
}

TEST_F(Texts, MarkupStylesTheCharactersItEncloses)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewLabel(canvas, "ab");
    const Vector2 plain = label.PreferredSize();

    // Both 80 and 200% double the size of b. Asking for 1.5 times the height leaves room for the
    // font's line metrics.
    label.SetText("a<size=80>b</size>");
    EXPECT_GT(label.PreferredSize().y, plain.y * 1.5f);
    label.SetText("a<size=200%>b</size>");
    EXPECT_GT(label.PreferredSize().y, plain.y * 1.5f);
    label.SetText("<b>ab</b>");
    EXPECT_GT(label.PreferredSize().x, plain.x);
    label.SetText("<color=#FF000080>a</color>b");
    EXPECT_NEAR(label.PreferredSize().x, plain.x, 1e-3f);
    // Tags that are not markup stay text.
    label.SetText("<blink>ab");
    EXPECT_GT(label.PreferredSize().x, plain.x * 2);
    label.SetRichText(false);
    label.SetText("<b>ab</b>");
    EXPECT_GT(label.PreferredSize().x, plain.x * 2);
}

TEST(Markup, ReadsTagsColoursAndLinks)
{
    const Markup markup = ParseMarkup("<color=red>R</color><b><i>B</i></b><link=\"x\">L</link><size=+4>S</size>é", 10);
    // Tags add no characters of their own, so R, B, L, S and é remain.
    ASSERT_EQ(markup.characters.size(), 5u);
    EXPECT_EQ(markup.characters[0].color, Color::Rgb(0xFF0000));
    // No colour is stored outside a colour tag, which lets such a character take the colour of its
    // label.
    EXPECT_FALSE(markup.characters[1].color);
    EXPECT_TRUE(markup.characters[1].bold && markup.characters[1].italic);
    EXPECT_FALSE(markup.characters[2].bold);
    EXPECT_EQ(markup.characters[2].link, 0);
    EXPECT_EQ(markup.links, std::vector<std::string>{"x"});
    // The relative size adds 4 to the base of 10, and the closing tag brings é back to 10.
    EXPECT_EQ(markup.characters[3].size, 14);
    EXPECT_EQ(markup.characters[4].code, U'é');
    EXPECT_EQ(markup.characters[4].size, 10);

    EXPECT_EQ(ParseMarkupColor("#1ABC9C"), Color::Rgb(0x1ABC9C));
    EXPECT_FALSE(ParseMarkupColor("#12345"));
    // A tag whose colour cannot be read stays as text: its 15 characters and the x make 16.
    EXPECT_EQ(ParseMarkup("<color=#nothex>x", 10).characters.size(), 16u);
    // The byte 0xFF cannot occur in UTF-8, so it is read as the replacement character.
    EXPECT_EQ(ParseMarkup("\xff", 10).characters[0].code, char32_t(0xFFFD));
}

TEST(Markup, HoldsSizesWithinWhatALineCanPlace)
{
    // Sizes are held between 0 and 100000. 3e38em times the base of 10 is beyond the range of a
    // float and must still end at the limit, while a unit without a number leaves the base size.
    const struct {
        const char* text;
        float size;
    } cases[] = {
        {"<size=1e38>x", 100000}, {"<size=3e38em>x", 100000}, {"<size=-1e38>x", 0}, {"<size=+1e30>x", 100000},
        {"<size=%>x", 10},        {"<size=em>x", 10},         {"<size=px>x", 10},   {"<size=\"\">x", 10},
    };
    // Looking at the last character finds the x whether the tag was taken as markup or left as
    // text.
    for (const auto& [text, size] : cases)
        EXPECT_EQ(ParseMarkup(text, 10).characters.back().size, size) << text;
}

TEST_F(Texts, AHugeSizeLaysOutAtFinitePlaces)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewLabel(canvas, "<size=3e38em>far</size> <size=1e38>too</size> big");
    // One infinite advance would spoil the place of everything after it, so the normal sized word
    // at the end is checked too.
    for (const Vertex& vertex : label.GetMesh({}).vertices)
        ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
}

TEST_F(Texts, GlyphsAreDrawnInTheirColoursWithTheOutlineBeneath)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewLabel(canvas, "<color=#FF0000>R</color>G");
    label.SetColor(Color::White.WithAlpha(0.5f));
    Frames();
    const CanvasDraw& draw = DrawLists()[0];
    ASSERT_EQ(draw.vertices.size(), 8u);
    // The tag sets the colour but the label's alpha still fades it: 0.5 of 255 rounds to 128.
    EXPECT_EQ(draw.vertices[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(draw.vertices[4].color, (Color32{255, 255, 255, 128}));
    ASSERT_EQ(draw.commands.size(), 1u);
    EXPECT_EQ(draw.commands[0].texture, TextureKind::Glyphs);
    EXPECT_LT(draw.vertices[0].position.x, draw.vertices[4].position.x);

    label.SetOutlineWidth(0.1f);
    label.SetOutlineColor(Color::Black);
    Frames();
    // Two glyphs with an outline quad and a face quad each make 16 vertices. Both outlines come
    // first, so vertex 8 starts the face of R and no outline covers a neighbour's face.
    ASSERT_EQ(DrawLists()[0].vertices.size(), 16u);
    EXPECT_EQ(DrawLists()[0].vertices[0].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(DrawLists()[0].vertices[8].color, (Color32{255, 0, 0, 128}));
}

/// Atlas pixels per screen pixel across the first glyph of the canvas.
float TexelsPerPixel(const CanvasDraw& draw, const GlyphAtlas& atlas)
{
    // Vertices 0 and 2 are opposite corners of the first quad, so their difference gives its full
    // height.
    const Vertex& low = draw.vertices[0];
    const Vertex& high = draw.vertices[2];
    const float texels = std::abs(high.uv.y - low.uv.y) * float(atlas.height);
    const float pixels = (high.position.y - low.position.y) * draw.scale;
    return texels / pixels;
}

TEST_F(Texts, GlyphsAreRasterisedForTheSizeTheyAreShownAt)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewLabel(canvas, "H");
    Frames();
    EXPECT_NEAR(TexelsPerPixel(DrawLists()[0], Atlas()), 1, 0.05f);

    // Twice the screen: twice the pixels.
    SetScreen({1080, 1920});
    Frames();
    EXPECT_NEAR(DrawLists()[0].scale, 2, 1e-5f);
    EXPECT_NEAR(TexelsPerPixel(DrawLists()[0], Atlas()), 1, 0.05f);

    // A label scaled up inside the canvas is redrawn at its size, within the next step of sizes.
    label.GetTransform().SetLocalScale(Vector3(2.5f));
    Frames();
    const float ratio = TexelsPerPixel(DrawLists()[0], Atlas());
    // The ratio may hardly fall below 1, where the glyph would be stretched and blurred. Above it,
    // the size steps allow up to a tenth too many texels.
    EXPECT_GE(ratio, 0.99f);
    EXPECT_LE(ratio, 1.1f);
}

TEST_F(Texts, AFullAtlasIsClearedAndEveryLabelRedrawn)
{
    Canvas& canvas = NewCanvas();
    std::string everything;
    // These are the 94 visible ASCII characters; the space is left out because it draws no quad.
    for (char32_t c = 0x21; c < 0x7F; ++c)
        everything += char(c);
    Text& small = NewLabel(canvas, everything, {2000, 2000});
    Frames();
    const unsigned first = Atlas().version;
    // Eight more sizes, 60 to 200, each need their own rasterised glyphs, which is more than the
    // atlas holds at first.
    for (int size = 60; size <= 200; size += 20) {
        Text& big = NewLabel(canvas, everything, {20000, 2000});
        big.SetFontSize(float(size));
    }
    Frames();
    // A higher version shows that the atlas was replaced after the small label had been drawn from
    // it.
    EXPECT_GT(Atlas().version, first);
    EXPECT_GT(Atlas().width, 512);
    // Every glyph of every label is there: 94 characters on each of the nine labels.
    EXPECT_EQ(DrawLists()[0].vertices.size(), 9u * 94 * 4);
    (void)small;
}

class LinkCatcher final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override
    {
        const TextLink* link =
            GetGameObject().GetComponent<Text>()->FindLink(eventData.position, eventData.PressEventCamera());
        // A miss is recorded as well, so a click off the link can be told from a click that never
        // came.
        clicked.push_back(link ? link->id : "");
    }

    std::vector<std::string> clicked;
};

TEST_F(Texts, AClickFindsTheLinkUnderIt)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewLabel(canvas, "Read <link=\"terms\">the terms</link> first, or <link=\"\">this</link>.");
    label.SetAlignment(TextAlignment::MiddleCenter);
    LinkCatcher& catcher = label.GetGameObject().AddComponent<LinkCatcher>();
    Frames();

    const Rect terms = label.Links()[0].boxes.front();
    // Link boxes are in the label's own space. On an overlay canvas the transformed point is
    // already a screen pixel, so it can be tapped directly.
    const Vector3 onTerms = label.GetTransform().TransformPoint({terms.Center(), 0});
    Tap(Vector2(onTerms));
    // 20 units left of the first link, at the same height, the tap lands on the plain word before
    // it.
    const Vector3 onRead =
        label.GetTransform().TransformPoint({label.Links()[0].boxes.front().x - 20, terms.Center().y, 0});
    Tap(Vector2(onRead));
    EXPECT_EQ(catcher.clicked, (std::vector<std::string>{"terms", ""}));
    ASSERT_EQ(label.Links().size(), 2u);
    EXPECT_EQ(label.Links()[1].id, "");
}

} // namespace
} // namespace Testing
