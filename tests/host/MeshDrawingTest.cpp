#include "RenderFixture.h"

namespace Testing {
namespace {

using MeshDrawing = RenderTest;

TEST_F(MeshDrawing, ALitMeshShowsItsVertexColoursLitFromTheSunAndOnTheRightSide)
{
    const Camera& camera = MakeCamera({0, 0, -10}, Zero);
    MakeSun(Normalized(Vector3(-1, -0.5f, 1)));
    auto material = std::make_shared<Material>(MaterialKind::Lit);
    MakeMesh(Shapes::Box(Vector3(2), Color{1, 0.2f, 0.2f, 1}), {2.5f, 0, 0}, material);

    const Image image = Draw();
    Keep(image, "lit-mesh");

    // The box stands right of the middle; the left half of the picture is empty.
    const Vector2Int box = ScreenPoint(camera, {2.5f, 0, -1});
    EXPECT_GT(box.x, image.width / 2);
    const Color32 front = image.AtScreen(box.x, box.y);
    EXPECT_GT(front.r, 100);
    EXPECT_LT(front.g, front.r / 2);
    const Vector2Int mirror = ScreenPoint(camera, {-2.5f, 0, -1});
    EXPECT_EQ(image.AtScreen(mirror.x, mirror.y), (Color32{0, 0, 0, 255}));

    // The sun shines on the box's front and away from its left side.
    const Vector2Int side = ScreenPoint(camera, {1.5f, 0, 0});
    EXPECT_GT(front.r, image.AtScreen(side.x, side.y).r + 40);
}

TEST_F(MeshDrawing, RepeatedMeshesOfOneMaterialAreDrawnTogetherAndWhatIsOutOfSightIsNot)
{
    MakeCamera({0, 0, -20}, Zero);
    auto material = std::make_shared<Material>(MaterialKind::Lit);
    auto box = Shapes::Box(Vector3(0.5f));
    MakeMesh(box, Zero, material);
    Draw();
    const FrameStats one = renderer->Stats();

    for (int i = 0; i < 40; ++i)
        MakeMesh(box, {float(i % 8) - 4, float(i / 8) - 2, 0}, material);
    MakeMesh(box, {0, 0, -30}, material); // Behind the camera.
    MakeMesh(box, {60, 0, 0}, material);  // Far off to the side.
    Draw();
    const FrameStats many = renderer->Stats();

    EXPECT_EQ(many.drawCalls, one.drawCalls);
    EXPECT_EQ(many.triangles, one.triangles * 41);
    EXPECT_EQ(many.culled, 2);

    // Another material is another draw.
    MakeMesh(box, {1, 1, 1}, std::make_shared<Material>(MaterialKind::Unlit));
    Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, one.drawCalls + 1);
}

TEST_F(MeshDrawing, AFillAmountDrainsAMeshFromTheTop)
{
    const Camera& camera = MakeCamera({0, 0, -10}, Zero);
    auto liquid = std::make_shared<Material>(MaterialKind::Unlit, Color{0.2f, 0.4f, 1, 1});
    MakeMesh(Shapes::Box(Vector3(2, 4, 2)), Zero, liquid);
    const Vector2Int high = ScreenPoint(camera, {0, 1.5f, -1});
    const Vector2Int low = ScreenPoint(camera, {0, -1.5f, -1});

    const Image full = Draw();
    EXPECT_GT(full.AtScreen(high.x, high.y).b, 200);

    // The tank is 4 tall: three below its top, only its lowest quarter is left.
    liquid->SetFloat("_FillAmount", 3);
    const Image drained = Draw();
    Keep(drained, "drained");
    EXPECT_EQ(drained.AtScreen(high.x, high.y), (Color32{0, 0, 0, 255}));
    EXPECT_GT(drained.AtScreen(low.x, low.y).b, 200);
}

} // namespace
} // namespace Testing
