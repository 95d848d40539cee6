/*
 * Checks the data that renderers draw from: materials, meshes, skinning, gradients and text
 * layout. Materials and meshes can be shared between objects, and asking a renderer or filter for
 * its own makes a private copy that later calls return again. The mesh tests cover validation,
 * appending and bounds, with a version number that changes on edits. Expected values come from
 * small shapes whose corners can be worked out by hand.
 */
#include "platform/Render.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using RenderData = EngineTest;

TEST_F(RenderData, ARenderersOwnMaterialIsCopiedOnceAndChangesNoOther)
{
    auto shared = std::make_shared<Material>(MaterialKind::Transparent, Color{1, 0, 0, 1});
    shared->name = "Door";
    shared->SetFloat("_FillAmount", 2);
    MeshRenderer& a = NewObject().AddComponent<MeshRenderer>();
    MeshRenderer& b = NewObject().AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // The first call copies the shared material and puts the copy in its place on this renderer
    // alone; b goes on using the original.
    Material& own = a.GetMaterial();
    own.SetColor(own.GetColor().WithAlpha(0.1f));
    own.SetFloat("_FillAmount", 5);
    EXPECT_EQ(&a.GetMaterial(), &own);
    EXPECT_EQ(a.SharedMaterial().get(), &own);
    EXPECT_EQ(own.name, "Door (Instance)");
    EXPECT_EQ(own.Kind(), MaterialKind::Transparent);
    EXPECT_EQ(b.SharedMaterial()->GetColor().a, 1);
    EXPECT_EQ(shared->GetFloat("_FillAmount"), 2);
    EXPECT_EQ(own.GetFloat("_FillAmount"), 5);
    EXPECT_EQ(own.GetFloat("_Missing"), 0);
    // A missing value reads as 0, so only HasFloat tells it from one that was set to 0.
    EXPECT_FALSE(own.HasFloat("_Missing"));
}

TEST_F(RenderData, AFiltersOwnMeshIsACopy)
{
    MeshFilter& filter = NewObject().AddComponent<MeshFilter>();
    EXPECT_EQ(filter.GetMesh(), nullptr);
    auto shared = Shapes::Box();
    filter.SetSharedMesh(shared);
    auto own = filter.GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter.GetMesh(), own);
    own->SetColors(std::vector<Color>(std::size_t(own->VertexCount()), Color::Black));
    EXPECT_EQ(shared->Colors()[0], Color::White);
}

TEST_F(RenderData, AMeshRefusesIndicesPastItsVerticesAndShapesOfAnotherSize)
{
    Mesh mesh;
    mesh.SetPositions({Zero, Right, Up});
    // With three vertices the highest index is 2. The next two calls fail because two indices make
    // no triangle and one offset cannot serve three vertices.
    EXPECT_THROW(mesh.SetIndices({0, 1, 3}), std::out_of_range);
    EXPECT_THROW(mesh.SetIndices({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.AddBlendShape({"Bad", {Zero}, {}}), std::invalid_argument);
    const unsigned before = mesh.Version();
    // Up, then right: clockwise seen from -z, so the face looks that way.
    mesh.SetIndices({0, 2, 1});
    EXPECT_NE(mesh.Version(), before);
    mesh.RecalculateNormals();
    // The edges from vertex 0 are up and right, and (0, 1, 0) x (1, 0, 0) = (0, 0, -1), which is
    // Back.
    EXPECT_EQ(mesh.Normals()[0], Back);
}

TEST_F(RenderData, AppendedPartsKeepTheirChannelsAndWidenTheBounds)
{
    Mesh built;
    const auto part = Shapes::Box();
    built.Append(*part, Compose({4, 0, 0}, NoRotation, Vector3(1)));
    const unsigned before = built.Version();
    built.Append(*part, Compose({-2, 1, 0}, NoRotation, Vector3{1, 3, 1}));
    // Appending a mesh to itself must copy the parts it had at the start, while its own arrays
    // grow: two boxes become four.
    built.Append(built);
    EXPECT_NE(built.Version(), before);

    ASSERT_EQ(built.VertexCount(), 4 * part->VertexCount());
    EXPECT_EQ(built.Normals().size(), built.Positions().size());
    EXPECT_EQ(built.Colors().size(), built.Positions().size());
    EXPECT_EQ(built.TriangleCount(), 4 * part->TriangleCount());
    // Bounds computed afresh from all the positions must match those that were widened part by
    // part.
    Mesh whole;
    whole.SetPositions(built.Positions());
    EXPECT_EQ(built.GetBounds().Min(), whole.GetBounds().Min());
    EXPECT_EQ(built.GetBounds().Max(), whole.GetBounds().Max());
    // The first box spans x from 3.5 to 4.5. The second spans x from -2.5 to -1.5 and, three units
    // tall around y = 1, y from -0.5 to 2.5.
    EXPECT_EQ(built.GetBounds().Min(), (Vector3{-2.5f, -0.5f, -0.5f}));
    EXPECT_EQ(built.GetBounds().Max(), (Vector3{4.5f, 2.5f, 0.5f}));
}

TEST_F(RenderData, ASkinnedMeshsBoundsAndBonesFollowItsBones)
{
    auto mesh = Shapes::Box(One);
    // Every vertex hangs wholly on bone 0, so with an identity bind pose the mesh moves exactly as
    // the bone does.
    mesh->SetBoneWeights(std::vector<BoneWeight>(std::size_t(mesh->VertexCount()), {{0, 0, 0, 0}, {1, 0, 0, 0}}));
    mesh->SetBindPoses({Matrix4(1)});
    GameObject& body = NewObject("Body");
    Transform& bone = body.CreateChild("Bone").GetTransform();
    SkinnedMeshRenderer& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    skin.bones = {bone};

    bone.SetPosition({10, 0, 0});
    const Bounds bounds = skin.WorldBounds();
    // The body stays at the origin, so a centre at 10 can come only from the bone.
    EXPECT_NEAR(bounds.center.x, 10, 1e-4f);
    EXPECT_GE(bounds.extents.x, 0.5f);
    Matrix4 matrices[1];
    skin.BoneMatrices(matrices);
    EXPECT_EQ(TransformPoint(matrices[0], Zero), Vector3(10, 0, 0));
    // This mesh has no blend shapes, so even index 0 is out of range.
    EXPECT_THROW(skin.SetBlendShapeWeight(0, 100), std::out_of_range);
}

TEST_F(RenderData, AGradientBlendsBetweenItsKeysAndHoldsBeyondThem)
{
    const Gradient gradient({{Color::Black, 0.5f}, {Color::White, 1}}, {{0, 0}, {1, 1}});
    // Colour and alpha have separate keys: 0.2 lies before the first colour key, which holds
    // black, while alpha is already a fifth of the way from 0 to 1.
    EXPECT_EQ(gradient.Evaluate(0.2f), (Color{0, 0, 0, 0.2f}));
    EXPECT_NEAR(gradient.Evaluate(0.75f).g, 0.5f, 1e-6f);
    EXPECT_EQ(gradient.Evaluate(2), Color::White);
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White);
}

TEST_F(RenderData, TextIsLaidOutFromItsAnchorAlongTheObjectsX)
{
    TextMesh& text = NewObject().AddComponent<TextMesh>();
    text.SetText("Lv.12");
    text.anchor = TextAnchor::MiddleLeft;
    text.characterSize = 2;
    const Bounds bounds = text.WorldBounds();
    EXPECT_NEAR(bounds.Min().x, 0, 1e-4f);
    EXPECT_GT(bounds.Max().x, 2);
    EXPECT_NEAR(bounds.center.y, 0, 1e-4f);
    EXPECT_EQ(text.Vertices().size(), 5u * 4);
    text.SetText("Lv.1\nLv.2");
    // Four vertices a character, and none for the line break: nine characters give eight quads.
    // Two lines of size 2 are 4 high.
    EXPECT_EQ(text.Vertices().size(), 8u * 4);
    EXPECT_NEAR(text.WorldBounds().Size().y, 4, 1e-3f);
}

} // namespace
} // namespace Testing
