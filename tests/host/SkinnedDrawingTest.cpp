/*
 * Draws skinned meshes and samples single pixels to see where their vertices ended up. One test
 * moves a bone under a column of two blocks, the other raises the weight of a blend shape on a
 * quad. Both work out their sample points with the camera before drawing, and check a place while
 * it is still empty as well as after the mesh has moved there.
 */
#include "RenderFixture.h"

namespace Testing {
namespace {

using SkinnedDrawing = RenderTest;

// The background is black and sums to 0, so 120 out of 765 leaves room for slight noise.
bool IsLit(Color32 color)
{
    return color.r + color.g + color.b > 120;
}

/// A column of a red block on the first bone and a green block on the second, one unit above it.
std::shared_ptr<Mesh> TwoBlockColumn()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Shapes::Box(One, {1, 0.1f, 0.1f, 1}), Compose({0, 0.5f, 0}));
    // Taken between the two appends, this count is the index of the first green vertex: those
    // below it follow bone 0, the others bone 1.
    const int lower = mesh->VertexCount();
    mesh->Append(*Shapes::Box(One, {0.1f, 1, 0.1f, 1}), Compose({0, 1.5f, 0}));
    std::vector<BoneWeight> weights;
    // One entry for each vertex, in vertex order, with the full weight on a single bone, so the
    // blocks move rigidly.
    for (int i = 0; i < mesh->VertexCount(); ++i)
        weights.push_back({{std::uint8_t(i < lower ? 0 : 1), 0, 0, 0}, {1, 0, 0, 0}});
    mesh->SetBoneWeights(std::move(weights));
    // Each bone's rest pose, seen from the mesh: the first at its origin, the second one unit up.
    mesh->SetBindPoses({Matrix4(1), Inverse(Compose({0, 1, 0}))});
    return mesh;
}

TEST_F(SkinnedDrawing, ABoneMovesItsVerticesOnTheGpuAndTheOthersStay)
{
    const Camera& camera = MakeCamera({0, 1, -10}, {0, 1, 0});
    GameObject& body = NewObject("Body");
    Transform& hip = body.CreateChild("Hip").GetTransform();
    Transform& chest = hip.GetGameObject().CreateChild("Chest", {0, 1, 0}).GetTransform();
    SkinnedMeshRenderer& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(TwoBlockColumn());
    skin.SetSharedMaterial(std::make_shared<Material>(MaterialKind::Unlit));
    // The order matters: bone indices in the weights and the bind poses both refer to places in
    // this list.
    skin.bones = {hip, chest};

    // The blocks reach from z -0.5 to 0.5, so these points lie on the faces turned towards the
    // camera.
    const Vector2Int top = ScreenPoint(camera, {0, 1.5f, -0.5f});
    const Vector2Int bottom = ScreenPoint(camera, {0, 0.5f, -0.5f});
    const Vector2Int moved = ScreenPoint(camera, {3, 1.5f, -0.5f});
    Image image = Draw();
    EXPECT_GT(image.AtScreen(top.x, top.y).g, 200);
    EXPECT_FALSE(IsLit(image.AtScreen(moved.x, moved.y)));

    // The centre of the green block is at height 1.5, which is 0.5 above the chest. With the chest
    // at (3, 1, 0) it lands at (3, 1.5, 0), where moved is sampled.
    chest.SetLocalPosition({3, 1, 0});
    image = Draw();
    Keep(image, "skinned");
    EXPECT_GT(image.AtScreen(moved.x, moved.y).g, 200);
    EXPECT_GT(moved.x, top.x);
    EXPECT_FALSE(IsLit(image.AtScreen(top.x, top.y)));
    EXPECT_GT(image.AtScreen(bottom.x, bottom.y).r, 200);
}

TEST_F(SkinnedDrawing, ABlendShapeMovesTheMeshByItsWeight)
{
    const Camera& camera = MakeCamera({0, 0, -10}, Zero);
    auto mesh = Shapes::Quad(Vector2(1), {0.2f, 0.4f, 1, 1});
    // One offset for each of the four corners, all 3 units along x, so the quad shifts without
    // changing shape.
    mesh->AddBlendShape({"Open", std::vector<Vector3>(4, Vector3(3, 0, 0)), {}});
    GameObject& wing = NewObject("Wing");
    SkinnedMeshRenderer& skin = wing.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    skin.SetSharedMaterial(std::make_shared<Material>(MaterialKind::Unlit));

    const auto blueAt = [&](const Image& image, float x) {
        const Vector2Int at = ScreenPoint(camera, {x, 0, 0});
        return image.AtScreen(at.x, at.y).b > 200;
    };
    Image image = Draw();
    EXPECT_TRUE(blueAt(image, 0));
    EXPECT_FALSE(blueAt(image, 1.5f));
    EXPECT_FALSE(blueAt(image, 3));

    // Weights run to 100, so 50 shifts the quad by 1.5: it covers x from 1 to 2 and leaves 0
    // empty.
    skin.SetBlendShapeWeight(0, 50);
    image = Draw();
    EXPECT_FALSE(blueAt(image, 0));
    EXPECT_TRUE(blueAt(image, 1.5f));

    skin.SetBlendShapeWeight(0, 100);
    image = Draw();
    Keep(image, "blend-shape");
    EXPECT_FALSE(blueAt(image, 1.5f));
    EXPECT_TRUE(blueAt(image, 3));
}

} // namespace
} // namespace Testing
