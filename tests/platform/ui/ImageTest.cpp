/*
 * Checks sprites and images from parsing up to the finished draw list. Sprite measures are read
 * from small SVG texts; image meshes are then judged by their index counts, distinct coordinates
 * and covered area, which does not depend on the order of vertices. Mesh positions are relative to
 * the pivot of the rectangle, while draw lists count from the lower left of the canvas. The draw
 * list tests run a frame first, because that is when the lists are built.
 */
#include "UiTest.h"

#include <cmath>

namespace Testing {
namespace {

using Images = UiTest;

// Gives a sprite its measures without any SVG behind it. The default border is zero, so such a
// sprite has nothing to slice.
Sprite MakeSprite(std::string name, Vector2 size, Vector4 border = {})
{
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.size = size;
    sprite.border = border;
    return sprite;
}

// Sums half the absolute cross product of two edges per triangle. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so a fill that covers a region twice fails
// the comparison.
float AreaOf(const Mesh& mesh)
{
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Returns the different x or y values of the positions or texture coordinates in ascending order.
// Values closer than 1e-4 count as one, so edges shared by neighbouring cells appear once: a
// single quad yields two numbers per axis.
std::vector<float> Distinct(const Mesh& mesh, bool isX, bool isUv)
{
    std::vector<float> values;
    for (const Vertex& vertex : mesh.vertices) {
        const Vector2 value = isUv ? vertex.uv : vertex.position;
        const float v = isX ? value.x : value.y;
        if (std::none_of(values.begin(), values.end(), [&](float seen) { return std::abs(seen - v) < 1e-4f; }))
            values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    return values;
}

TEST(Sprites, MeasuresComeFromTheSvg)
{
    // The svg tag inside the XML comment must be passed over, both kinds of quotes are accepted,
    // and the unit px is dropped. Width and height take precedence over the viewBox, which would
    // give 12 by 8.
    const auto sized = Sprites::Parse(
        "a", R"(<?xml version="1.0"?><!-- <svg width="1" --><svg xmlns="http://www.w3.org/2000/svg" width="120px"
        height='80' viewBox="0 0 12 8" data-border="10 20 30 40" data-pivot="0.5 0"><rect/></svg>)");
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->size, Vector2(120, 80));
    EXPECT_EQ(sized->border, Vector4(10, 20, 30, 40));
    EXPECT_EQ(sized->pivot, Vector2(.5f, 0));

    // Without width and height the viewBox supplies the size; its numbers may be separated by
    // commas or spaces. A single border number applies to all four sides.
    const auto boxed = Sprites::Parse("b", R"(<svg viewBox="0,0 64 32" data-border="8"></svg>)");
    ASSERT_TRUE(boxed);
    EXPECT_EQ(boxed->size, Vector2(64, 32));
    EXPECT_EQ(boxed->border, Vector4(8));

    // The percent sign is dropped like a unit: the width reads as 100, not as a share of the
    // viewBox.
    const auto scaled = Sprites::Parse("c", R"(<svg width="100%" height="50" viewBox="0 0 64 32"/>)");
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->size, Vector2(100, 50));

    // No measures at all yield no sprite, and neither does a tag whose name merely begins with
    // svg, even though it has a size.
    EXPECT_FALSE(Sprites::Parse("d", "<svg/>"));
    EXPECT_FALSE(Sprites::Parse("e", "<svgx width='1' height='1'/>"));
}

TEST_F(Images, ShippedSpritesLoadByName)
{
    const auto panel = Sprites::Load("panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->HasBorder());
    EXPECT_EQ(Sprites::Load("panel"), panel);

    EXPECT_FALSE(Sprites::Load("missing"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Images, ASlicedImageKeepsItsBorderAndShrinksItWhenThereIsNoRoom)
{
    Sprites::Register(MakeSprite("frame", {60, 60}, Vector4(20)));
    Canvas& canvas = NewCanvas();
    Image& image = NewElement<Image>(canvas, "Frame", {200, 100});
    image.SetSprite("frame");
    image.SetType(Image::Type::Sliced);

    const Mesh& mesh = image.GetMesh({});
    // Three by three cells of two triangles, six indices each.
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    EXPECT_EQ(Distinct(mesh, true, false), (std::vector<float>{-100, -80, 80, 100}));
    EXPECT_EQ(Distinct(mesh, false, false), (std::vector<float>{-50, -30, 30, 50}));
    // The border takes 20 of the sprite's 60 units, a third of the texture at either end, however
    // wide the image is drawn.
    const std::vector<float> thirds{0, 1.f / 3, 2.f / 3, 1};
    const std::vector<float> us = Distinct(mesh, true, true);
    ASSERT_EQ(us.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(us[i], thirds[i], 1e-5f);

    image.SetFillCenter(false);
    EXPECT_EQ(image.GetMesh({}).indices.size(), 8u * 6);

    // Thirty units across cannot hold two borders of twenty: each becomes fifteen, and the middle vanishes.
    image.SetFillCenter(true);
    image.GetRectTransform().SetSizeDelta({30, 30});
    const Mesh& small = image.GetMesh({});
    // With the middle column and row gone, the four corners are what is left.
    EXPECT_EQ(small.indices.size(), 4u * 6);
    EXPECT_EQ(Distinct(small, true, false), (std::vector<float>{-15, 0, 15}));
}

TEST_F(Images, NativeSizeFollowsTheSprite)
{
    Sprites::Register(MakeSprite("coin", {60, 40}));
    Canvas& canvas = NewCanvas();
    Image& image = NewElement<Image>(canvas, "Coin", {10, 10});
    // Stretched across the canvas, a size delta of 60 would mean 540 + 60 = 600 units.
    // SetNativeSize therefore has to bring the anchors together before the sprite's size can hold.
    image.GetRectTransform().SetAnchors({0, 0}, {1, 0});
    image.SetSprite("coin");
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), Vector2(60, 40));
    EXPECT_EQ(image.GetRectTransform().AnchorMax(), Vector2(0, 0));
    EXPECT_EQ(image.GetRectTransform().Size(), Vector2(60, 40));
}

TEST_F(Images, PreserveAspectFitsTheSpriteByThePivot)
{
    Sprites::Register(MakeSprite("wide", {200, 100}));
    Canvas& canvas = NewCanvas();
    Image& image = NewElement<Image>(canvas, "Wide", {100, 100});
    image.SetSprite("wide");
    image.SetPreserveAspect(true);
    image.GetRectTransform().SetPivot({.5f, 0});
    // The sprite is twice as wide as high, so the width of 100 limits it to a height of 50. With
    // the pivot at the bottom the spare room lies above it; a centred pivot would give -25 to 25.
    EXPECT_EQ(Distinct(image.GetMesh({}), false, false), (std::vector<float>{0, 50}));
}

TEST_F(Images, ALinearFillCropsFromItsOrigin)
{
    Canvas& canvas = NewCanvas();
    Image& image = NewElement<Image>(canvas, "Bar", {200, 20});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    // A quarter of 200 units, starting at the left edge. The texture is cropped to the same
    // quarter instead of being squeezed into it.
    EXPECT_EQ(Distinct(image.GetMesh({}), true, false), (std::vector<float>{-100, -50}));
    EXPECT_EQ(Distinct(image.GetMesh({}), true, true), (std::vector<float>{0, 0.25f}));

    // Origin 1 starts at the right edge, so the same quarter now runs from 50 to 100.
    image.SetFillOrigin(1);
    EXPECT_EQ(Distinct(image.GetMesh({}), true, false), (std::vector<float>{50, 100}));

    image.SetFillAmount(0);
    EXPECT_TRUE(image.GetMesh({}).IsEmpty());
}

// One radial fill with the area it should cover and a point that tells its direction, since fills
// turning either way have equal areas.
struct RadialCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // Equals the amount in the listed cases because their edges fall on the square's diagonals and
    // axes. At other angles share and amount would differ: a sixteenth of a full turn covers about
    // 5.2 percent.
    float share;    ///< Of the rectangle's area.
    Vector2 inside; ///< A point the fill must cover, as a fraction of the rectangle from its lower left.
};

class RadialFill : public UiTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFill, CoversItsShareOfTheRectangle)
{
    const RadialCase& fill = GetParam();
    Canvas& canvas = NewCanvas();
    Image& image = NewElement<Image>(canvas, "Dial", {100, 100});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(fill.method);
    image.SetFillOrigin(fill.origin);
    image.SetFillClockwise(fill.clockwise);
    image.SetFillAmount(fill.amount);
    const Mesh& mesh = image.GetMesh({});
    EXPECT_NEAR(AreaOf(mesh), 100 * 100 * fill.share, 0.5f);

    // The point lies in one of the triangles.
    const Vector2 point = fill.inside * 100.f - Vector2(50);
    // Mesh positions have their origin in the centre, so the fraction (.55, .95) becomes the point
    // (5, 45).
    bool isCovered = false;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The sign of this cross product tells on which side of the edge from p to q the point
        // lies. The point is inside when it is on the same side of all three edges; either sign is
        // accepted because the winding is not fixed, and zero lets points on an edge count.
        const auto side = [&](Vector2 p, Vector2 q) {
            return (q.x - p.x) * (point.y - p.y) - (q.y - p.y) * (point.x - p.x);
        };
        const float ab = side(a, b);
        const float bc = side(b, c);
        const float ca = side(c, a);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))
            isCovered = true;
    }
    EXPECT_TRUE(isCovered);
}

// For Radial360, origin 2 starts at the top: an eighth clockwise covers a point just right of the
// top centre, and turning the other way moves the quarter to the left side. Origin 0 starts at the
// bottom, from where clockwise leads to the left.
INSTANTIATE_TEST_SUITE_P(
    Fills, RadialFill,
    ::testing::Values(RadialCase{Image::FillMethod::Radial360, 2, true, 0.125f, 0.125f, {.55f, .95f}},
                      RadialCase{Image::FillMethod::Radial360, 2, true, 0.25f, 0.25f, {.9f, .6f}},
                      RadialCase{Image::FillMethod::Radial360, 2, false, 0.25f, 0.25f, {.1f, .6f}},
                      RadialCase{Image::FillMethod::Radial360, 0, true, 0.5f, 0.5f, {.1f, .5f}},
                      RadialCase{Image::FillMethod::Radial360, 1, true, 0.875f, 0.875f, {.5f, .1f}},
                      RadialCase{Image::FillMethod::Radial360, 3, true, 1, 1, {.99f, .01f}},
                      RadialCase{Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f, {.1f, .9f}},
                      RadialCase{Image::FillMethod::Radial90, 0, false, 0.5f, 0.5f, {.9f, .1f}},
                      RadialCase{Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f, {.1f, .5f}},
                      RadialCase{Image::FillMethod::Radial180, 2, false, 1, 1, {.5f, .1f}}));

TEST_F(Images, TheDrawListShowsGroupAlphaInOrderAndIsRebuiltOnlyOnChange)
{
    Canvas& canvas = NewCanvas();
    Image& back = NewElement<Image>(canvas, "Back", {540, 960});
    back.SetColor(Color::Black);
    Image& panel = NewElement<Image>(canvas, "Panel", {200, 100}, {0, 100});
    panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Frames();

    ASSERT_EQ(DrawLists().size(), 1u);
    const CanvasDraw& draw = DrawLists()[0];
    EXPECT_EQ(draw.size, Vector2(540, 960));
    // Four vertices per image, in hierarchy order: 0 to 3 belong to the back and 4 to 7 to the
    // panel.
    ASSERT_EQ(draw.vertices.size(), 8u);
    EXPECT_EQ(draw.vertices[0].color, (Color32{0, 0, 0, 255}));
    // The group's alpha of 0.5 times 255 is 127.5, rounded up to 128.
    EXPECT_EQ(draw.vertices[4].color, (Color32{255, 255, 255, 128}));
    // From the lower left: the panel spans 170 to 370 across and 530 to 630 up.
    EXPECT_EQ(draw.vertices[4].position, Vector2(170, 530));
    EXPECT_EQ(draw.vertices[6].position, Vector2(370, 630));
    // Both images share one command of two quads, twelve indices.
    ASSERT_EQ(draw.commands.size(), 1u);
    EXPECT_EQ(draw.commands[0].indexCount, 12u);

    // The address is compared because a rebuild of an unchanged canvas would produce equal
    // vertices and go unnoticed by content.
    const Vertex* kept = DrawLists()[0].vertices.data();
    Frames(2);
    EXPECT_EQ(DrawLists()[0].vertices.data(), kept);

    panel.GetRectTransform().SetAnchoredPosition({0, 0});
    Frames();
    // Centred again, the panel's lower edge is at 480 - 50 = 430.
    EXPECT_EQ(DrawLists()[0].vertices[4].position, Vector2(170, 430));

    // Switching the panel's canvas off hides it and its children.
    panel.GetGameObject().AddComponent<Canvas>().SetEnabled(false);
    Frames();
    EXPECT_EQ(DrawLists()[0].vertices.size(), 4u);
}

TEST_F(Images, AMaskClipsAndCullsWhatIsUnderIt)
{
    Canvas& canvas = NewCanvas();
    RectTransform& view = NewElement(canvas, "View", {100, 100});
    view.GetGameObject().AddComponent<RectMask>();
    NewElement<Image>(view, "Inside", {50, 50});
    NewElement<Image>(view, "Outside", {50, 50}, {300, 0});
    Frames();
    const CanvasDraw& draw = DrawLists()[0];
    ASSERT_EQ(draw.commands.size(), 1u);
    EXPECT_TRUE(draw.commands[0].isClipped);
    // A view of 100 by 100 in the middle of 540 by 960 begins at (270 - 50, 480 - 50).
    EXPECT_EQ(draw.commands[0].clip, (Rect{220, 430, 100, 100}));
    // Six indices are one quad. The other image begins 275 units right of the centre, far beyond
    // the view's edge at 50, and is left out entirely.
    EXPECT_EQ(draw.commands[0].indexCount, 6u);
}

TEST_F(Images, CanvasesAreDrawnBackToFrontBySortingOrder)
{
    // The front canvas is created first, so creation order alone would draw them the wrong way
    // round.
    Canvas& front = NewCanvas(0, 5);
    Canvas& back = NewCanvas(0, -1);
    NewElement<Image>(front, "A", {10, 10});
    NewElement<Image>(back, "B", {10, 10});
    Frames();
    ASSERT_EQ(DrawLists().size(), 2u);
    EXPECT_EQ(DrawLists()[0].sortingOrder, -1);
    EXPECT_EQ(DrawLists()[1].sortingOrder, 5);
}

} // namespace
} // namespace Testing
