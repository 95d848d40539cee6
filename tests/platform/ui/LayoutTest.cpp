/*
 * Places rectangles in a canvas and compares their world corners and pivots with positions worked
 * out by hand. Coordinates count from the lower left, and unless a test sets another screen the
 * canvas is 540 by 960, with its centre at (270, 480). Corner 0 is the lower left and corner 2 the
 * upper right. Changes to a rectangle show at once in its children, whereas changes of screen or
 * text are picked up by running a frame.
 */
#include "UiTest.h"

namespace Testing {
namespace {

using Layout = UiTest;

// Compares x and y within a thousandth and ignores z, so that rounding in the scaled layouts does
// not fail a test.
void ExpectNear(Vector3 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(Layout, AnchorsAndPivotPlaceARectInItsParent)
{
    Canvas& canvas = NewCanvas();
    // Upper right corner, pivot at its own upper right, pulled in by (10, 20).
    RectTransform& corner = NewElement(canvas, "Corner", {100, 50});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-10, -20});
    // The anchor is the canvas corner (540, 960). The offset puts the pivot at (530, 940), and the
    // size of 100 by 50 extends left and down from there.
    const auto corners = corner.WorldCorners();
    ExpectNear(corners[0], {430, 890});
    ExpectNear(corners[2], {530, 940});

    // Stretched, with its edges inset.
    RectTransform& fill = NewElement(canvas, "Fill", {});
    fill.Stretch({10, 20}, {-30, -40});
    // What the insets leave: 540 - 10 - 30 across and 960 - 20 - 40 up.
    EXPECT_EQ(fill.Size(), Vector2(500, 900));
    ExpectNear(fill.WorldCorners()[0], {10, 20});
    EXPECT_EQ(fill.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(fill.OffsetMax(), Vector2(-30, -40));

    // The transform follows, so world positions are those of the pivot.
    ExpectNear(corner.GetTransform().Position(), {530, 940});
}

TEST_F(Layout, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes)
{
    Canvas& canvas = NewCanvas();
    RectTransform& panel = NewElement(canvas, "Panel", {200, 200});
    RectTransform& badge = NewElement(panel, "Badge", {20, 20});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    RectTransform& band = NewElement(panel, "Band", {0, 10});
    band.SetAnchors({0, 0}, {1, 0});

    // The panel grows around its centre, so its upper right corner moves to (470, 630) and takes
    // the badge along.
    panel.SetSizeDelta({400, 300});
    ExpectNear(badge.GetTransform().Position(), {470, 630});
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(0, 0));
    // The band's anchors span the panel's width, so its size delta of 0 means as wide as the
    // parent.
    EXPECT_EQ(band.Size(), Vector2(400, 10));
    // The panel's lower edge is at 480 - 150 = 330, and the band's centre sits on it, half of its
    // 10 units below.
    ExpectNear(band.WorldCorners()[0], {70, 325});

    // Moving the transform itself moves the element.
    badge.GetTransform().SetLocalPosition({190, 140, 0});
    // Local positions count from the panel's centre. Its corner is at (200, 150), so (190, 140) is
    // 10 short both ways, and that offset is kept when the panel shrinks.
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(-10, -10));
    panel.SetSizeDelta({200, 200});
    ExpectNear(badge.GetTransform().Position(), {360, 570});
}

TEST_F(Layout, ChildrenMadeBeforeTheirParentsRectangleTakeTheirPlaceInIt)
{
    Canvas& canvas = NewCanvas();
    GameObject& panel = canvas.GetGameObject().CreateChild("Panel");
    // Gets its rectangle while the panel has none. Once the panel has one, the badge must be
    // placed again: the expected point is 50 units right of and above the canvas centre, the
    // corner of a 100 by 100 parent.
    RectTransform& badge = panel.CreateChild("Badge").AddComponent<RectTransform>();
    badge.SetAnchors({1, 1}, {1, 1});
    panel.AddComponent<RectTransform>();
    ExpectNear(badge.GetTransform().Position(), {320, 530});
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(0, 0));
}

TEST_F(Layout, AChildMovedToANewParentKeepsWhereItIs)
{
    Canvas& canvas = NewCanvas();
    RectTransform& left = NewElement(canvas, "Left", {100, 100}, {-100, 0});
    RectTransform& right = NewElement(canvas, "Right", {100, 100}, {100, 0});
    RectTransform& child = NewElement(left, "Child", {10, 10}, {5, 5});
    child.GetTransform().SetParent(&right.GetTransform());
    ExpectNear(child.GetTransform().Position(), {175, 485});
    // The child stays at (175, 485), which seen from the new parent's centre at (370, 480) is 195
    // to the left and 5 up.
    EXPECT_EQ(child.AnchoredPosition(), Vector2(-195, 5));
}

struct ScreenCase {
    Vector2Int screen;
    // 0 scales by the width alone, 1 by the height alone.
    float match;
    float scale;
    // The canvas size in its own units, which is the screen divided by the scale.
    Vector2 size;
    CanvasScaler::ScreenMatchMode mode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
};

constexpr auto Expand = CanvasScaler::ScreenMatchMode::Expand;

class Scaler : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Scaler, FitsTheReferenceResolutionToTheScreen)
{
    const ScreenCase& screen = GetParam();
    SetScreen(screen.screen);
    Canvas& canvas = NewCanvas(screen.match);
    // Set after the canvas was made, so a frame has to run before scale and size are read.
    canvas.GetGameObject().GetComponent<CanvasScaler>()->screenMatchMode = screen.mode;
    Frames();
    EXPECT_NEAR(canvas.ScaleFactor(), screen.scale, 1e-3f);
    EXPECT_NEAR(canvas.GetRectTransform().Size().x, screen.size.x, 0.1f);
    EXPECT_NEAR(canvas.GetRectTransform().Size().y, screen.size.y, 0.1f);
    // The canvas covers the screen exactly.
    ExpectNear(canvas.GetRectTransform().WorldCorners()[2], Vector2(screen.screen));
}

INSTANTIATE_TEST_SUITE_P(Screens, Scaler,
                         ::testing::Values(ScreenCase{{540, 960}, 0, 1, {540, 960}},
                                           ScreenCase{{540, 1200}, 0, 1, {540, 1200}},
                                           ScreenCase{{540, 1200}, 1, 1.25f, {432, 960}},
                                           ScreenCase{{768, 1024}, 0, 768.f / 540, {540, 720}},
                                           ScreenCase{{768, 1024}, 1, 1024.f / 960, {720, 960}},
                                           ScreenCase{{1080, 1920}, 0.5f, 2, {540, 960}},
                                           // Expanded, the whole reference rectangle is on every screen.
                                           ScreenCase{{540, 1200}, 0, 1, {540, 1200}, Expand},
                                           ScreenCase{{768, 1024}, 0, 1024.f / 960, {720, 960}, Expand},
                                           ScreenCase{{1200, 960}, 0, 1, {1200, 960}, Expand},
                                           ScreenCase{{1080, 1920}, 0, 2, {540, 960}, Expand}));

TEST_F(Layout, TheCanvasFollowsTheScreenAndASafeAreaItsInsets)
{
    Canvas& canvas = NewCanvas();
    RectTransform& safe = NewElement(canvas, "Safe", {});
    safe.GetGameObject().AddComponent<SafeArea>();
    RectTransform& header = NewElement(safe, "Header", {100, 40});
    header.SetAnchors({.5f, 1}, {.5f, 1});
    header.SetPivot({.5f, 1});

    SetScreen({1080, 2400}, {0, 60, 0, 120});
    Frames();
    // Scaled by 2 for the width: the canvas is 540 by 1200 units, and the safe area 30 units up from the bottom.
    EXPECT_EQ(canvas.GetRectTransform().Size(), Vector2(540, 1200));
    // Insets are given in screen pixels, so world corners show them unscaled: 60 from the bottom,
    // and 2400 - 120 = 2280 at the top.
    ExpectNear(safe.WorldCorners()[0], {0, 60});
    ExpectNear(safe.WorldCorners()[2], {1080, 2280});
    ExpectNear(header.GetTransform().Position(), {540, 2280});
}

TEST_F(Layout, AFitterSizesALabelToItsText)
{
    Canvas& canvas = NewCanvas();
    Text& label = NewElement<Text>(canvas, "Label", {10, 10});
    ContentSizeFitter& fitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    label.SetFontSize(40);
    label.SetText("Level 12");

    // Lays out at once, so the size can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas.GetRectTransform());
    const Vector2 size = label.GetRectTransform().Size();
    // A lower bound and not an exact width, because the width depends on the font. The label began
    // 10 units wide and must still come out as one line.
    EXPECT_GT(size.x, 100);
    EXPECT_NEAR(size.y, label.PreferredSize().y, 1e-3f);
    EXPECT_EQ(label.LineCount(), 1);

    // The layout pass fits again when the text changes.
    label.SetText("Level 12345");
    Frames();
    EXPECT_GT(label.GetRectTransform().Size().x, size.x);
}

} // namespace
} // namespace Testing
