/*
 * Drives simulated fingers over small interface trees and checks which object hears the press,
 * release, click or drag. Recording components and click counters note what arrives, and the tests
 * compare them with exact lists or counts. Taps are given in screen pixels with y upwards, while
 * element offsets start from the parent's centre by default, so on the 540 by 960 screen {270,
 * 480} meets an element placed at {0, 0}. Input takes effect when a frame runs, so frames stand
 * between the steps and before the checks.
 */
#include "UiTest.h"

#include <cmath>

namespace Testing {
namespace {

using Pointers = UiTest;

/// Hears everything a pointer does to its object.
class PointerLog final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { heard.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { heard.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { heard.push_back("click"); }

    std::vector<std::string> heard;
};

class FingerLog final : public Component {
public:
    // Subscribing on enable puts the log in place before the test presses its first finger.
    void OnEnable() override { Fingers::OnFingerUpdate().Subscribe(*this, &FingerLog::Hear); }
    void Hear(const Finger& finger)
    {
        // Updates of a finger that is not going down are skipped, so a held finger does not add
        // its index again.
        if (finger.isDown)
            downs.push_back(finger.index);
    }

    std::vector<int> downs;
};

// NewButton's handler keeps a reference to this counter, so it must stay alive as long as the
// button can be clicked.
struct Clicks {
    int count = 0;
};

/// From inside the interface's own pointer pass, asks what lies under the finger and rebuilds the draw lists.
class NestedPass final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& data) override
    {
        for (const RaycastResult& hit : Engine::Ui::RaycastAll(data.position))
            under.push_back(hit.gameObject->Name());
        // The rebuild runs before the lists are counted, so the count describes lists made inside
        // the pointer pass and not those of the last frame.
        Engine::Ui::RebuildNow();
        drawLists = Engine::Ui::DrawLists().size();
    }
    void OnPointerClick(PointerEventData&) override { ++clicks; }

    std::vector<std::string> under;
    std::size_t drawLists = 0;
    int clicks = 0;
};

/// A graphic that, while the layout pass builds its mesh, asks what lies at the middle of the screen.
class Probe final : public Graphic {
public:
    std::size_t seen = 0;

protected:
    void Populate(Mesh&, const MeshContext&) override { seen = Engine::Ui::RaycastAll({270, 480}).size(); }
    // Being stale at each question keeps a stored mesh from standing in for Populate, so the
    // raycast inside it runs again in later layout passes.
    bool IsStale(const MeshContext&) const override { return true; }
};

Button& NewButton(Component& parent, Vector2 size, Vector2 at, Clicks& clicks)
{
    // The image is the graphic that a raycast can hit, and the button on the same object turns the
    // tap into a click. Without the image the button would have nothing to be hit by.
    Image& image = UiTest::NewElement<Image>(parent, "Button", size, at);
    Button& button = image.GetGameObject().AddComponent<Button>();
    button.OnClick().Subscribe(button, [&clicks] { ++clicks.count; });
    return button;
}

TEST_F(Pointers, PressReleaseAndClickReachTheHandlerAboveTheGraphicHit)
{
    Canvas& canvas = NewCanvas();
    RectTransform& row = NewElement(canvas, "Row", {300, 100});
    PointerLog& pointer = row.GetGameObject().AddComponent<PointerLog>();
    // The icon covers x 245 to 295 and has no handler of its own, so the events must climb to the
    // row, its parent.
    NewElement<Image>(row, "Icon", {50, 50});
    Tap({270, 480});
    EXPECT_EQ(pointer.heard, (std::vector<std::string>{"down", "up", "click"}));

    // The row itself draws nothing, so around the icon the pointer finds nothing.
    pointer.heard.clear();
    // x 400 is inside the row, which spans 120 to 420, but outside the icon.
    Tap({400, 480});
    EXPECT_TRUE(pointer.heard.empty());
}

TEST_F(Pointers, AHandlerMayRaycastAndRebuildInsideThePointerPass)
{
    Canvas& canvas = NewCanvas();
    Canvas& popup = NewCanvas(0, 1);
    Image& back = NewElement<Image>(canvas, "Back", {400, 400});
    NestedPass& nested = back.GetGameObject().AddComponent<NestedPass>();
    // The badge covers x 370 to 470, so it is in front of Back at the right but not under the tap
    // in the middle. Its canvas still accounts for the second draw list.
    NewElement<Image>(popup, "Badge", {100, 100}, {150, 0});

    // The second round shows that a raycast and rebuild made during the first press leave the next
    // press and click working.
    for (int round = 0; round < 2; ++round) {
        nested.under.clear();
        Tap({270, 480});
        EXPECT_EQ(nested.under, (std::vector<std::string>{"Back"}));
        EXPECT_EQ(nested.drawLists, 2u);
    }
    EXPECT_EQ(nested.clicks, 2);

    // A graphic that raycasts while the layout pass builds it leaves the pass whole.
    Probe& probe = NewElement<Probe>(canvas, "Probe", {10, 10}, {-250, 0});
    // The probe lies at x 15 to 25 and is no target, so the one hit it sees in the middle is Back.
    probe.SetRaycastTarget(false);
    Frames(2);
    EXPECT_EQ(probe.seen, 1u);
    EXPECT_EQ(Engine::Ui::DrawLists().size(), 2u);
    // x 420 lies in both Back, 70 to 470, and the badge, 370 to 470, which gives two hits.
    EXPECT_EQ(Engine::Ui::RaycastAll({270 + 150, 480}).size(), 2u);
}

TEST_F(Pointers, TheFrontmostTargetIsHitUnlessItsGroupLetsThePointerThrough)
{
    Canvas& canvas = NewCanvas();
    Canvas& popup = NewCanvas(0, 1);
    Clicks back;
    Clicks front;
    NewButton(canvas, {200, 200}, {}, back);
    // The cover fills the screen on the canvas with the higher sorting order, so it takes the tap
    // although the button behind is also under it.
    Button& cover = NewButton(popup, {540, 960}, {}, front);

    Tap({270, 480});
    EXPECT_EQ(front.count, 1);
    EXPECT_EQ(back.count, 0);

    // The group sits on the cover itself, and turning off its blocking lets the same tap fall
    // through to the lower canvas.
    CanvasGroup& group = cover.GetGameObject().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Tap({270, 480});
    EXPECT_EQ(back.count, 1);

    // A graphic that is no raycast target is passed through as well.
    group.SetBlocksRaycasts(true);
    cover.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Tap({270, 480});
    EXPECT_EQ(back.count, 2);
    EXPECT_EQ(front.count, 1);

    // Within one canvas, later siblings are in front.
    cover.GetGameObject().SetActive(false);
    Clicks later;
    NewButton(canvas, {100, 100}, {}, later);
    Tap({270, 480});
    EXPECT_EQ(later.count, 1);
    EXPECT_EQ(back.count, 2);
    // RaycastAll reports both buttons of the lower canvas, though only the later one got the
    // click. The inactive cover is not counted.
    EXPECT_EQ(RaycastAll({270, 480}).size(), 2u);
}

TEST_F(Pointers, AReleaseAfterAMovePastTheDragThresholdIsNoClick)
{
    Canvas& canvas = NewCanvas();
    Clicks clicks;
    NewButton(canvas, {300, 300}, {}, clicks);

    // A move of 5 pixels stays below the default threshold of 10 and still clicks; the next tap
    // moves 30 and does not.
    Tap({270, 480}, {275, 480});
    EXPECT_EQ(clicks.count, 1);
    Tap({270, 480}, {300, 480});
    EXPECT_EQ(clicks.count, 1);
    // Back onto the press point is still a drag that went too far.
    Input::PressFinger(0, {270, 480});
    Frames();
    Input::MoveFinger(0, {300, 480});
    // This frame lets the pointer pass see the far point. Without it the finger would be back at
    // its start before anyone noticed the move.
    Frames();
    Input::MoveFinger(0, {270, 480});
    Frames();
    Input::ReleaseFinger(0, {270, 480});
    Frames();
    EXPECT_EQ(clicks.count, 1);

    // A release elsewhere is no click either.
    Tap({270, 480}, {270, 700});
    EXPECT_EQ(clicks.count, 1);

    // With a threshold of 40 the same move of 30 pixels, refused above, becomes a click.
    NewObject("Events").AddComponent<EventSystem>().pixelDragThreshold = 40;
    Tap({270, 480}, {300, 480});
    EXPECT_EQ(clicks.count, 2);
}

TEST_F(Pointers, AButtonThatIsNotInteractableHearsTheTapButRaisesNoClick)
{
    Canvas& canvas = NewCanvas();
    Clicks clicks;
    Button& button = NewButton(canvas, {100, 100}, {}, clicks);
    // The log shares the object with the button, so it shows that the events arrive even when the
    // button raises nothing.
    PointerLog& pointer = button.GetGameObject().AddComponent<PointerLog>();
    button.SetInteractable(false);
    Tap({270, 480});
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(pointer.heard, (std::vector<std::string>{"down", "up", "click"}));

    // The button is switched on again so that the group alone is what holds the click back.
    button.SetInteractable(true);
    CanvasGroup& group = button.GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({270, 480});
    EXPECT_EQ(clicks.count, 0);
    // The group is now interactable and ignores its parents, so the canvas group switched off
    // below no longer reaches the button.
    group.SetIgnoreParentGroups(true);
    group.SetInteractable(true);
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Tap({270, 480});
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(Pointers, AFingerThatGoesDownOnAControlIsKeptFromTheGame)
{
    Canvas& canvas = NewCanvas();
    FingerLog& fingers = NewObject("Fingers").AddComponent<FingerLog>();
    Clicks clicks;
    Button& button = NewButton(canvas, {100, 100}, {0, 200}, clicks);
    Image& backdrop = NewElement<Image>(canvas, "Backdrop", {540, 300}, {0, -300});
    // The backdrop is still hit by finger 2 at y 180, but it does not claim the finger, so the
    // game hears of it.
    backdrop.SetClaimsFinger(false);

    Input::PressFinger(1, {270, 680});
    Input::PressFinger(2, {270, 180});
    Input::PressFinger(3, {270, 480});
    Frames();
    // Finger 1 is missing because the button at y 630 to 730 claimed it. Finger 3 at y 480 lies on
    // nothing.
    EXPECT_EQ(fingers.downs, (std::vector<int>{2, 3}));
    EXPECT_TRUE(Input::FindTouch(1)->isClaimed);

    // A control under a group that is not interactable does not keep the finger.
    button.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Input::ReleaseFinger(1, {270, 680});
    Frames();
    // Clearing after the release frame leaves finger 4, pressed where finger 1 was claimed, as the
    // one entry to expect.
    fingers.downs.clear();
    Input::PressFinger(4, {270, 680});
    Frames();
    EXPECT_EQ(fingers.downs, (std::vector<int>{4}));
}

TEST_F(Pointers, AWorldSpaceCanvasIsHitThroughTheMainCamera)
{
    GameObject& eye = NewObject("Camera");
    // The canvas is given no camera of its own, so it depends on Camera::Main(), which finds the
    // camera by this tag.
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();

    // Built whole, as a template would, so the canvas is in the world from its start.
    Canvas& canvas = Build([](GameObject& board) -> Canvas& {
        Canvas& built = board.AddComponent<Canvas>();
        built.renderMode = RenderMode::WorldSpace;
        built.GetRectTransform().SetSizeDelta({200, 200});
        // At this scale the 200 unit canvas is 2 world units wide. The button, centred at 60 and
        // 100 wide, spans 0.1 to 1.1, so the tap at the middle misses it.
        board.GetTransform().SetLocalScale(Vector3(0.01f));
        return built;
    });
    Clicks clicks;
    NewButton(canvas, {100, 100}, {60, 0}, clicks);

    Tap({270, 480});
    EXPECT_EQ(clicks.count, 0);
    // Over half a unit to the right at a distance of 10: a little right of the middle of the screen.
    const Vector3 onButton = Camera::Main()->WorldToScreenPoint({0.6f, 0, 0});
    EXPECT_GT(onButton.x, 270);
    Tap(Vector2(onButton));
    EXPECT_EQ(clicks.count, 1);
    ASSERT_EQ(DrawLists().size(), 1u);
    EXPECT_EQ(DrawLists()[0].camera.Get(), Camera::Main());
}

TEST_F(Pointers, ACanvasInFrontOfACameraFillsItsViewAndIsHitThroughIt)
{
    GameObject& eye = NewObject("Camera");
    eye.GetTransform().SetPosition({0, 5, 0});
    Camera& camera = eye.AddComponent<Camera>();
    Canvas& canvas = Build([&](GameObject& root) -> Canvas& {
        root.AddComponent<CanvasScaler>();
        Canvas& built = root.AddComponent<Canvas>();
        built.renderMode = RenderMode::ScreenSpaceCamera;
        // This camera has no main camera tag, so the canvas has to be told which one to use.
        built.worldCamera = camera;
        built.planeDistance = 10;
        return built;
    });
    Clicks clicks;
    NewButton(canvas, {100, 100}, {}, clicks);
    Frames();

    const Vector3 top = canvas.GetRectTransform().WorldCorners()[1];
    // The corner at index 1 is the top left. With 30 degrees of view above the axis, the plane at
    // distance 10 reaches 10 * tan(30°), about 5.77, above the camera at y 5, so to about 10.77.
    EXPECT_NEAR(top.y, 5 + 10 * std::tan(30 * DegreesToRadians), 1e-3f);
    EXPECT_NEAR(top.z, 10, 1e-3f);
    const Vector2 onScreen(camera.WorldToScreenPoint(top));
    EXPECT_NEAR(onScreen.x, 0, 1e-2f);
    EXPECT_NEAR(onScreen.y, 960, 1e-2f);

    Tap({300, 500});
    EXPECT_EQ(clicks.count, 1);
    // The button covers x 220 to 320, so 300 clicked and 330 misses.
    Tap({330, 480});
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(Pointers, AScrollViewDragsItsContentWithinItsEdges)
{
    Canvas& canvas = NewCanvas();
    Image& view = NewElement<Image>(canvas, "View", {200, 200});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.inertia = false;
    RectTransform& content = NewElement(view, "Content", {200, 600});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({.5f, 1});
    // With the anchors spread across the view's width, a width delta of 0 means as wide as the
    // view. The size set at creation would now add 200 to it.
    content.SetSizeDelta({0, 600});
    scroll.content = content;
    Frames();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f);

    // Dragging up by 110 shows what lies below, from where the drag began past the threshold of 10.
    const auto drag = [&](float from, float to) {
        Input::PressFinger(0, {270, from});
        Frames();
        for (int step = 1; step <= 11; ++step) {
            // Moving in 11 steps makes the first step of the 110 pixel drag exactly 10, so the
            // threshold is used up there and the content follows the other 100.
            Input::MoveFinger(0, {270, from + (to - from) * float(step) / 11});
            Frames();
        }
        Input::ReleaseFinger(0, {270, to});
        Frames();
    };
    drag(480, 590);
    EXPECT_NEAR(content.AnchoredPosition().y, 100, 1e-3f);
    // The content is 600 high in a view of 200, which leaves 400 to scroll. Having moved 100, it
    // is a quarter of the way down from 1.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.75f, 1e-4f);

    // It stops at the bottom edge.
    drag(400, 900);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-4f);

    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.AnchoredPosition().y, 200, 1e-3f);

    // A content no larger than the view has nowhere to go.
    content.SetSizeDelta({0, 150});
    // The position is read after the resize, so the comparison covers only what the setter does.
    const Vector2 before = content.AnchoredPosition();
    scroll.SetVerticalNormalizedPosition(0.2f);
    EXPECT_EQ(content.AnchoredPosition(), before);
}

} // namespace
} // namespace Testing
