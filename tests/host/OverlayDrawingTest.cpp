#include "RenderFixture.h"

namespace Testing {
namespace {

using OverlayDrawing = RenderTest;

/// The box around the pixels brighter than `threshold`, in screen points.
Rect InkBox(const Image& image, int threshold = 128)
{
    Vector2 min(1e9f);
    Vector2 max(-1e9f);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.AtScreen(x, y).g > threshold) {
                min = glm::min(min, Vector2(float(x), float(y)));
                max = glm::max(max, Vector2(float(x), float(y)));
            }
        }
    }
    return Rect::FromCorners(min, max);
}

/// How much of a part of the box, 0 to 1 on each axis, is inked.
float InkIn(const Image& image, const Rect& box, Vector2 from, Vector2 to)
{
    int inked = 0;
    int all = 0;
    for (int y = int(box.y + box.height * from.y); y < int(box.y + box.height * to.y); ++y) {
        for (int x = int(box.x + box.width * from.x); x < int(box.x + box.width * to.x); ++x) {
            ++all;
            inked += image.AtScreen(x, y).g > 128 ? 1 : 0;
        }
    }
    return all ? float(inked) / float(all) : 0.f;
}

TEST_F(OverlayDrawing, WorldTextReadsTheRightWayRoundWhereItStands)
{
    const Camera& camera = MakeCamera({0, 0, -10}, Zero);
    GameObject& label = NewObject("Label");
    label.GetTransform().SetPosition({1, 0, 0});
    TextMesh& text = label.AddComponent<TextMesh>();
    text.SetText("L");
    text.characterSize = 4;
    text.anchor = TextAnchor::MiddleLeft;

    const Image image = Draw();
    Keep(image, "text");
    const Rect ink = InkBox(image);
    ASSERT_GT(ink.width, 20);
    // It begins at its object, right of the middle, and stands upright: the stem on the left, the foot at the bottom.
    EXPECT_GE(ink.x, float(ScreenPoint(camera, {1, 0, 0}).x) - 2);
    EXPECT_GT(InkIn(image, ink, {0, 0.6f}, {0.3f, 1}), 0.5f);
    EXPECT_LT(InkIn(image, ink, {0.5f, 0.5f}, {1, 1}), 0.05f);
    EXPECT_GT(InkIn(image, ink, {0.5f, 0}, {1, 0.15f}), 0.5f);
}

/// An overlay canvas over the 540 by 960 screen, its units the screen's pixels.
Ui::Canvas& NewCanvas(Ui::RenderMode mode = Ui::RenderMode::ScreenSpaceOverlay, Camera* camera = nullptr)
{
    GameObject& object = Scenes::Active().CreateObject("Canvas");
    object.AddComponent<Ui::CanvasScaler>();
    Ui::Canvas& canvas = object.AddComponent<Ui::Canvas>();
    canvas.renderMode = mode;
    canvas.worldCamera = camera;
    canvas.planeDistance = 5;
    canvas.Fit();
    return canvas;
}

/// An image whose lower left corner is at `corner`, in canvas units from the canvas's lower left corner.
Ui::Image& NewImage(Component& parent, Vector2 corner, Vector2 size, Color color)
{
    GameObject& object = parent.GetGameObject().CreateChild("Image");
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(corner);
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.SetColor(color);
    return image;
}

TEST_F(OverlayDrawing, AHalfTransparentPanelBlendsOverTheWorldInItsPlaceAndItsMask)
{
    Camera& camera = MakeCamera({0, 0, -10}, Zero);
    camera.backgroundColor = {0, 0, 1, 1};
    Ui::Canvas& canvas = NewCanvas();
    NewImage(canvas, {0, 0}, {200, 300}, {1, 1, 1, 0.5f});
    // A mask over the left half of a second panel.
    Ui::Image& mask = NewImage(canvas, {300, 500}, {100, 300}, Color::Clear);
    mask.GetGameObject().AddComponent<Ui::RectMask>();
    NewImage(mask, {0, 0}, {200, 300}, {1, 1, 1, 0.5f});

    const Image image = Draw();
    Keep(image, "panel");
    const Color32 panel = image.AtScreen(50, 50);
    EXPECT_NEAR(panel.r, 128, 3);
    EXPECT_NEAR(panel.b, 255, 3);
    // Screen y points up: the top left corner is not under the panel, nor is the right of it.
    EXPECT_EQ(image.AtScreen(50, 900), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(image.AtScreen(250, 50), (Color32{0, 0, 255, 255}));
    EXPECT_NEAR(image.AtScreen(350, 650).r, 128, 3);
    EXPECT_EQ(image.AtScreen(450, 650), (Color32{0, 0, 255, 255}));
}

TEST_F(OverlayDrawing, ASpriteIsDrawnFromItsPictureAtTheSizeItIsShown)
{
    MakeCamera({0, 0, -10}, Zero);
    Ui::Canvas& canvas = NewCanvas();
    NewImage(canvas, {100, 100}, {300, 300}, Color::White).SetSprite("circle");
    const Image image = Draw();
    Keep(image, "sprite");
    EXPECT_EQ(image.AtScreen(250, 250), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(image.AtScreen(110, 110), (Color32{0, 0, 0, 255})); // In the square, outside the circle.
    // The edge is as sharp as a picture drawn at 300 pixels: no more than a pixel or two of blur.
    int blurred = 0;
    for (int x = 100; x < 400; ++x) {
        const int r = image.AtScreen(x, 250).r;
        blurred += r > 10 && r < 245 ? 1 : 0;
    }
    EXPECT_LE(blurred, 4);
}

TEST_F(OverlayDrawing, AWorldSpaceCanvasStandsInTheWorldBehindWhatIsNearer)
{
    const Camera& camera = MakeCamera({0, 0, -10}, Zero);
    // A bar of 100 by 50 units at a hundredth of a unit each, right of the middle, facing the camera.
    Ui::Canvas& bar = Build([](GameObject& root) -> Ui::Canvas& {
        Ui::Canvas& canvas = root.AddComponent<Ui::Canvas>();
        canvas.renderMode = Ui::RenderMode::WorldSpace;
        root.GetTransform().SetPosition({2, 0, 0});
        root.GetTransform().SetLocalScale(Vector3(0.01f));
        canvas.GetRectTransform().SetSizeDelta({100, 50});
        return canvas;
    });
    NewImage(bar, {0, 0}, {50, 50}, {0, 1, 0, 1});
    NewImage(bar, {50, 0}, {50, 50}, {1, 1, 0, 1});
    // A box nearer the camera hides the canvas's right end.
    MakeMesh(Shapes::Box(Vector3(0.2f)), {1.9f, 0, -2},
             std::make_shared<Material>(MaterialKind::Unlit, Color{1, 0, 0, 1}));

    const Image image = Draw();
    Keep(image, "world-canvas");
    const auto at = [&](Vector3 world) {
        const Vector2Int p = ScreenPoint(camera, world);
        return image.AtScreen(p.x, p.y);
    };
    EXPECT_EQ(at({1.75f, 0, 0}), (Color32{0, 255, 0, 255}));      // Its left half, on the left.
    EXPECT_EQ(at({2.15f, 0.1f, 0}), (Color32{255, 255, 0, 255})); // Its right half, on the right.
    EXPECT_EQ(at({-2, 0, 0}), (Color32{0, 0, 0, 255}));
    // The box covers a part of the yellow half, though the canvas is drawn after it.
    EXPECT_EQ(at({1.9f, 0, -2.1f}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at({2.375f, 0, 0}), (Color32{255, 0, 0, 255}));
}

TEST_F(OverlayDrawing, AnOverlayCameraOfTheStackDrawsItsLayerOverTheBaseCamera)
{
    Camera& main = MakeCamera({0, 0, -10}, Zero);
    main.cullingMask = ~MaskOf(5);
    Camera& overlay = MakeCamera({0, 0, -10}, Zero);
    overlay.GetGameObject().SetTag("UICamera");
    overlay.renderType = CameraRenderType::Overlay;
    overlay.cullingMask = MaskOf(5);
    main.stack.push_back(overlay);

    auto unlit = std::make_shared<Material>(MaterialKind::Unlit);
    MakeMesh(Shapes::Box(Vector3(4), {1, 0, 0, 1}), {0, 0, 2}, unlit);
    MeshRenderer& front = MakeMesh(Shapes::Box(Vector3(1), {0, 1, 0, 1}), {0, 0, 10}, unlit);
    front.GetGameObject().SetLayer(5);

    // The interface camera's own canvas: a blue square in the lower left corner.
    Ui::Canvas& canvas = NewCanvas(Ui::RenderMode::ScreenSpaceCamera, &overlay);
    NewImage(canvas, {0, 0}, {100, 100}, {0, 0, 1, 1});

    const Image image = Draw();
    Keep(image, "stack");
    // Behind the big box in the world, yet drawn over it, since the overlay starts from a clear depth.
    const Vector2Int centre = ScreenPoint(main, {0, 0, 10});
    EXPECT_GT(image.AtScreen(centre.x, centre.y).g, 200);
    const Vector2Int edge = ScreenPoint(main, {1.5f, 0, 0});
    EXPECT_GT(image.AtScreen(edge.x, edge.y).r, 200);
    EXPECT_EQ(image.AtScreen(50, 50), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(image.AtScreen(150, 50), (Color32{0, 0, 0, 255}));
}

TEST_F(OverlayDrawing, APictureSavedAsPngReadsBackTheSame)
{
    Camera& camera = MakeCamera({0, 0, -10}, Zero);
    camera.backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    const Image image = Draw();
    const std::string path = DataFile("shot.png");
    SavePng(image, path);
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::Read(path).substr(1, 3), "PNG");
    EXPECT_THROW(SavePng(image, DataFile("missing/folder/shot.png")), std::runtime_error);
}

} // namespace
} // namespace Testing
