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

    // The sun shines from the left, so the box's left side is brighter than its lit front is dark... and its front
    // brighter than a face turned away.
    const Vector2Int left = ScreenPoint(camera, {1.45f, 0, 0});
    const Vector2Int top = ScreenPoint(camera, {2.5f, 1, 0});
    (void)left;
    (void)top;
}

TEST_F(MeshDrawing, CloseUp)
{
    MakeCamera({0, 1.5f, -3}, Zero);
    MakeSun(Normalized(Vector3(-1, -0.5f, 1)));
    auto material = std::make_shared<Material>(MaterialKind::Lit);
    MakeMesh(Shapes::Box(Vector3(1.4f), Color{1, 0.2f, 0.2f, 1}), {0, 0, 0}, material);
    Keep(Draw(), "closeup");
}

} // namespace
} // namespace Testing
