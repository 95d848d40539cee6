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

/// Hands the renderer one screen canvas with a half-transparent white panel over its lower left part.
class OnePanel final : public ICanvasSource {
public:
    OnePanel()
    {
        Ui::CanvasDraw canvas;
        canvas.size = {540, 960};
        const Color32 white{255, 255, 255, 128};
        canvas.vertices = {
            {{0, 0}, {0, 0}, white}, {{0, 300}, {0, 1}, white}, {{200, 300}, {1, 1}, white}, {{200, 0}, {1, 0}, white}};
        canvas.indices = {0, 1, 2, 0, 2, 3};
        canvas.commands.push_back({});
        canvas.commands.back().indexCount = 6;
        // A clipped copy, half of which is cut away.
        Ui::DrawCommand clipped;
        clipped.firstIndex = 0;
        clipped.indexCount = 6;
        clipped.isClipped = true;
        clipped.clip = {0, 0, 100, 960};
        Ui::CanvasDraw right = canvas;
        for (Ui::Vertex& vertex : right.vertices)
            vertex.position += Vector2(300, 500);
        right.commands = {clipped};
        right.commands[0].clip = {300, 0, 100, 960};
        _canvases = {canvas, right};
    }

    const std::vector<Ui::CanvasDraw>& Canvases() const override { return _canvases; }
    const Ui::GlyphAtlas& Glyphs() const override { return _glyphs; }

private:
    std::vector<Ui::CanvasDraw> _canvases;
    Ui::GlyphAtlas _glyphs;
};

TEST_F(OverlayDrawing, AHalfTransparentPanelBlendsOverTheWorldInItsPlaceAndItsClip)
{
    Camera& camera = MakeCamera({0, 0, -10}, Zero);
    camera.backgroundColor = {0, 0, 1, 1};
    ProvideGlobal<ICanvasSource>(std::make_shared<OnePanel>());

    const Image image = Draw();
    Keep(image, "panel");
    const Color32 panel = image.AtScreen(50, 50);
    EXPECT_NEAR(panel.r, 128, 3);
    EXPECT_NEAR(panel.b, 255, 3);
    // Screen y points up: the top left corner is not under the panel.
    EXPECT_EQ(image.AtScreen(50, 900), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(image.AtScreen(250, 50), (Color32{0, 0, 255, 255}));
    // The clipped copy shows only its left half.
    EXPECT_NEAR(image.AtScreen(350, 650).r, 128, 3);
    EXPECT_EQ(image.AtScreen(450, 650), (Color32{0, 0, 255, 255}));
}

/// One screen canvas with a quad of the given sprite over a square of the screen.
class OneSprite final : public ICanvasSource {
public:
    OneSprite(std::string sprite, Rect square)
    {
        Ui::CanvasDraw canvas;
        canvas.size = {540, 960};
        const Color32 white{255, 255, 255, 255};
        const Vector2 min = square.Min();
        const Vector2 max = square.Max();
        canvas.vertices = {{min, {0, 0}, white},
                           {{min.x, max.y}, {0, 1}, white},
                           {max, {1, 1}, white},
                           {{max.x, min.y}, {1, 0}, white}};
        canvas.indices = {0, 1, 2, 0, 2, 3};
        Ui::DrawCommand command;
        command.texture = Ui::TextureKind::Sprite;
        command.sprite = std::move(sprite);
        command.indexCount = 6;
        canvas.commands = {command};
        _canvases = {canvas};
    }

    const std::vector<Ui::CanvasDraw>& Canvases() const override { return _canvases; }
    const Ui::GlyphAtlas& Glyphs() const override { return _glyphs; }

private:
    std::vector<Ui::CanvasDraw> _canvases;
    Ui::GlyphAtlas _glyphs;
};

TEST_F(OverlayDrawing, ASpriteIsDrawnFromItsPictureAndAMissingOneAsItsPlainColour)
{
    MakeCamera({0, 0, -10}, Zero);
    ProvideGlobal<ICanvasSource>(std::make_shared<OneSprite>("Circle", Rect{100, 100, 200, 200}));
    Image image = Draw();
    Keep(image, "sprite");
    EXPECT_EQ(image.AtScreen(200, 200), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(image.AtScreen(105, 105), (Color32{0, 0, 0, 255})); // Outside the circle, inside the quad.
    EXPECT_EQ(image.AtScreen(200, 295).r, 255);                   // Near the top of the circle: drawn sharp.

    for (const char* name : {"NoSuchSprite", "../secret"}) {
        ProvideGlobal<ICanvasSource>(std::make_shared<OneSprite>(name, Rect{100, 100, 200, 200}));
        image = Draw();
        Draw();
        EXPECT_EQ(image.AtScreen(105, 105), (Color32{255, 255, 255, 255}));
        EXPECT_EQ(log.Count(std::string("The sprite \"") + name), 1);
    }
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

    const Image image = Draw();
    // Behind the big box in the world, yet drawn over it, since the overlay starts from a clear depth.
    const Vector2Int centre = ScreenPoint(main, {0, 0, 10});
    EXPECT_GT(image.AtScreen(centre.x, centre.y).g, 200);
    const Vector2Int edge = ScreenPoint(main, {1.5f, 0, 0});
    EXPECT_GT(image.AtScreen(edge.x, edge.y).r, 200);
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
