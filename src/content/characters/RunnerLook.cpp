/*
 * Models the runner out of rounded parts, in proportions picked by its upgrade stage. The body is
 * assembled from scratch once per facial expression, and the extra versions are attached to the
 * plain one as blend shapes that animation can fade in. The wing works the other way round: it is
 * modelled spread, then stored folded with a shape that opens it. Worn pieces are separate objects
 * hung on bones and left hidden for the caller to show. The proportions, the head measurements and
 * the stage colours are shared by these steps, so a change to them moves the parts that rest on
 * them too.
 */
#include "content/characters/RunnerLook.h"

#include "content/characters/Face.h"
#include "content/characters/RoundedMesh.h"
#include "content/characters/Skeleton.h"
#include "content/objects/Parts.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvane::Content::RunnerLook {

using namespace Engine;

namespace {

/// The shape of each stage: a round chick at first, broad-chested at the top.
struct Build {
    // Half axes of the chest ball. The hips, the chest star and the cape are measured from it as
    // well.
    Vector3 torso;
    // Half the width of the head, from which the face and headwear are sized.
    float head;
    // Factor on the thickness of arms, legs and gloves; their length stays that of the bones.
    float limbs;
};

// Indexed by stage. The head shrinks from 0.45 to 0.42 while the chest widens from 0.28 to 0.35,
// which is what turns the chick into a champion.
constexpr std::array<Build, 4> Builds{{
    {{0.28f, 0.27f, 0.25f}, 0.45f, 0.9f},
    {{0.3f, 0.29f, 0.25f}, 0.43f, 1},
    {{0.33f, 0.31f, 0.26f}, 0.42f, 1.05f},
    {{0.35f, 0.33f, 0.27f}, 0.42f, 1.1f},
}};

const Build& BuildOf(int stage)
{
    // A stage outside the table takes the nearest entry: -1 gives the first, 7 the last. Elsewhere
    // the stage is used as it was passed.
    return Builds[std::size_t(std::clamp(stage, 0, int(Builds.size()) - 1))];
}

// The plain face, which Body copies and alters for its expressions. Most sizes follow the head, so
// 0.45 gives eyes of 0.1215, but the eye spread and the smile are fixed numbers.
FaceStyle RunnerFace(float head)
{
    FaceStyle face;
    face.center = Bones::HeadCenter;
    face.radii = {head, head * 0.95f, head * 0.93f};
    face.eyeSize = head * 0.27f;
    face.eyeSpread = 0.37f;
    face.smile = 0.045f;
    face.mouthWidth = head * 0.28f;
    face.cheeks = Color::Rgb(0xFF8FA3);
    return face;
}

/// A single curl on the crown of the head, swept back, that grows with the stages.
void AddCurl(RoundedMesh& mesh, const FaceStyle& face, int stage, Color color)
{
    // From 1 at stage 0 to 1.45 at stage 3.
    const float grow = 1 + 0.15f * float(stage);
    const Vector3 root = OnHead(face, {0, 1, -0.25f});
    // The first point sinks 0.05 into the head to hide the tube's rounded end. Only the offsets
    // are multiplied by `grow`, so the root stays put while the curl lengthens.
    const std::array points{root - Vector3{0, 0.05f, 0}, root + Vector3{0, 0.08f, -0.05f} * grow,
                            root + Vector3{0, 0.1f, -0.16f} * grow, root + Vector3{0, 0.04f, -0.2f} * grow};
    // One radius for each point; the closing 0 draws the curl to a tip.
    const std::array radii{0.07f, 0.05f, 0.03f, 0.f};
    mesh.Tube(Bones::HeadBone, points, radii, color, 6);
}

} // namespace

namespace {

// Body calls this once per expression with nothing but the face changed, so that the vertices come
// out in the same order and can be matched one to one. Do not add or drop a part here depending on
// the face.
RoundedMesh Dress(const Skeleton& skeleton, int stage, const RunnerStageLook& look, const FaceStyle& face)
{
    const Build& build = BuildOf(stage);
    const Color skin = look.body;
    const Color glove = Color::White;
    const Color shoe = stage == 0 ? Color::Rgb(0xFF6F61) : look.trim;
    RoundedMesh mesh(skeleton.boneToBody);

    // The belly is painted onto the round body rather than laid over it, so its edge stays clean.
    int from = mesh.VertexCount();
    mesh.Ball(Bones::HipsBone, {0, 0.06f, 0}, {build.torso.x * 0.95f, 0.21f, build.torso.z * 0.92f},
              RoundedMesh::Shade(skin, 0.94f), NoRotation, 10);
    // Paint reaches everything made since `from`, so it has to run before the next part is added.
    mesh.Paint(from, {0, -0.1f, 1}, 0.35f, look.belly);
    // Taken afresh, or the chest's paint would also recolour the hips.
    from = mesh.VertexCount();
    mesh.Ball(Bones::SpineBone, {0, 0.22f, 0}, build.torso, skin, NoRotation, 12);
    mesh.Paint(from, {0, -0.15f, 1}, 0.38f, look.belly);
    if (stage >= 3) {
        // A star on the chest of the champion.
        for (int i = 0; i < 5; ++i) {
            // Five points 72 degrees apart, the first straight up since its sine is 0 and its
            // cosine 1.
            const float angle = 2 * Pi * float(i) / 5;
            // Set 0.01 behind the foremost point of the chest, so the rays grow out of the body
            // instead of floating before it.
            const Vector3 center{0, 0.3f, build.torso.z - 0.01f};
            const std::array points{center, center + Vector3{std::sin(angle), std::cos(angle), 0.2f} * 0.11f};
            const std::array radii{0.045f, 0.f};
            mesh.Tube(Bones::SpineBone, points, radii, look.trim, 4);
        }
    }

    from = mesh.VertexCount();
    mesh.Ball(Bones::HeadBone, face.center, face.radii, skin, NoRotation, 14);
    // Painted before the face and curl are added, which keeps their own colours out of its reach.
    mesh.Paint(from, {0, -0.4f, 1}, 0.3f, look.belly);
    AddFace(mesh, Bones::HeadBone, face);
    AddCurl(mesh, face, stage, RoundedMesh::Shade(skin, 0.9f));

    for (const auto& [bone, side] : {std::pair{Bones::ArmLBone, -1.f}, std::pair{Bones::ArmRBone, 1.f}}) {
        const float thick = 0.1f * build.limbs;
        // The arm stops 0.12 short of the full length, and the glove's top reaches 0.155 above
        // that end at a limb factor of 1, so the two overlap without a gap.
        mesh.Limb(bone, {0, -0.02f, 0}, {side * 0.02f, -Bones::ArmLength + 0.12f, 0}, thick, thick * 0.85f, skin, 6);
        mesh.Ball(bone, {side * 0.02f, -Bones::ArmLength + 0.04f, 0.01f}, Vector3{0.115f * build.limbs}, glove,
                  NoRotation, 6);
    }
    for (const auto& [bone, side] : {std::pair{Bones::LegLBone, -1.f}, std::pair{Bones::LegRBone, 1.f}}) {
        const float thick = 0.125f * build.limbs;
        mesh.Limb(bone, {0, 0.02f, 0}, {0, -Bones::LegLength + 0.14f, 0}, thick, thick * 0.9f,
                  RoundedMesh::Shade(skin, 0.9f), 6);
        // A white sole painted under the shoe.
        const int shoeFrom = mesh.VertexCount();
        // Set 0.05 forward to give a toe. Its size ignores the limb factor, and its top at 0.175
        // covers the leg's end at 0.14.
        mesh.Ball(bone, {side * 0.01f, -Bones::LegLength + 0.08f, 0.05f}, {0.14f, 0.095f, 0.19f}, shoe, NoRotation, 8);
        mesh.Paint(shoeFrom, Down, 0.7f, Color::White);
    }
    return mesh;
}

} // namespace

// The plain body carries the expressions as blend shapes named "Blink" and "Smile", the names the
// clips key through Face; renaming one means renaming it there too.
std::shared_ptr<Mesh> Body(const Skeleton& skeleton, int stage, const RunnerStageLook& look)
{
    const FaceStyle face = RunnerFace(BuildOf(stage).head);
    std::shared_ptr<Mesh> body = Dress(skeleton, stage, look, face).Build("Runner Body " + std::to_string(stage));
    FaceStyle shut = face;
    shut.blink = 1;
    AddExpression(*body, "Blink", *Dress(skeleton, stage, look, shut).Build("Blink"));
    FaceStyle beaming = face;
    // The smile goes from 0.045 to 0.07, and the mouth widens by a quarter and opens.
    beaming.smile = 0.07f;
    beaming.mouthWidth *= 1.25f;
    beaming.mouthOpen = 1;
    AddExpression(*body, "Smile", *Dress(skeleton, stage, look, beaming).Build("Smile"));
    return body;
}

std::shared_ptr<Mesh> Wing(float side, const RunnerStageLook& look)
{
    // Feathers fanned out from the root, longest at the top; folded, the wing shrinks to a stub against the back.
    const float span = look.wingSpan;
    // A single bone with the identity matrix, so the parts are placed directly in the wing's own
    // space with its root at zero.
    RoundedMesh open({Matrix4(1)});
    // At least 3, which also keeps the division by feathers - 1 below from being by zero.
    const int feathers = span < 0.5f ? 3 : span < 0.9f ? 4 : 5;
    const Color tip = RoundedMesh::Shade(look.wing, 0.88f);
    for (int i = 0; i < feathers; ++i) {
        const float share = float(i) / float(feathers - 1);
        // Fans from 55 degrees down to -15; three feathers lie at 55, 20 and -15.
        const float angle = (55 - 70 * share) * DegreesToRadians;
        // The lowest feather has 0.65 of the span.
        const float length = span * (1 - 0.35f * share);
        const Vector3 toward{side * std::cos(angle), std::sin(angle), -0.35f};
        const Vector3 dir = Normalized(toward);
        const Quaternion lay = FromToRotation(Right, dir);
        // Centred half its length out with a half axis of the same size, so the feather starts
        // exactly at the root. `lay` turns its long x axis onto `dir`.
        open.Ball(0, dir * (length * 0.5f), {length * 0.5f, 0.07f + 0.05f * span, 0.03f}, i % 2 ? tip : look.wing, lay,
                  8);
    }
    // A pad over the root where the feathers meet.
    open.Ball(0, {side * span * 0.12f, span * 0.08f, -0.02f}, Vector3{0.06f + 0.1f * span, 0.08f + 0.08f * span, 0.05f},
              look.wing, NoRotation, 8);
    std::shared_ptr<Mesh> wing = open.Build("Wing");

    const Quaternion tuck = Euler(-30, 0, side * 40);
    std::vector<Vector3> folded = wing->Positions();
    BlendShape unfold{"Open", {}, {}};
    for (Vector3& position : folded) {
        const Vector3 openAt = position;
        // Shrunk to 0.22 and turned about the root, which stays in place because it is at zero.
        position = tuck * (position * 0.22f);
        // One delta per vertex, in vertex order. Folded plus delta gives the open position back,
        // so full weight restores the wing as modelled.
        unfold.deltaPositions.push_back(openAt - position);
    }
    wing->SetPositions(std::move(folded));
    wing->AddBlendShape(std::move(unfold));
    return wing;
}

// Each piece is modelled in the space of the bone it hangs on and moves rigidly with it. Stage 0
// returns an empty list.
std::vector<GameObject*> Accessories(const Skeleton& skeleton, int stage, const RunnerStageLook& look)
{
    std::vector<GameObject*> pieces;
    const Build& build = BuildOf(stage);
    // Builds a piece, hangs it on its bone, hides it and records it for the caller. The material
    // is lit unless another is given.
    const auto solid = [&](Bones::Index bone, const std::string& name, const RoundedMesh& mesh,
                           std::shared_ptr<Material> material = Parts::Lit()) {
        GameObject& piece =
            Parts::Solid(*skeleton.Bone(bone), name, mesh.Build("Runner " + name), Zero, std::move(material));
        piece.SetActive(false);
        pieces.push_back(&piece);
    };
    const Vector3 head = Bones::HeadCenter;
    if (stage == 1) {
        RoundedMesh band({Matrix4(1)});
        // At stage 1, with a head of 0.43, the ring sits 0.163 above the head's centre with a
        // radius of 0.4, close around the head at that height.
        band.Ring(0, head + Vector3{0, build.head * 0.38f, 0}, Vector3{0, 1, -0.15f}, build.head * 0.93f, 0.045f,
                  look.trim, 14, 4);
        for (const float side : {-1.f, 1.f}) {
            // The ends hang down the back of the head, where the camera behind the runner sees them.
            const Vector3 knot = head + Vector3{side * 0.06f, build.head * 0.36f, -build.head * 0.9f};
            const std::array points{knot, knot + Vector3{side * 0.05f, -0.12f, -0.06f},
                                    knot + Vector3{side * 0.08f, -0.26f, -0.07f}};
            const std::array radii{0.04f, 0.035f, 0.f};
            band.Tube(0, points, radii, look.trim, 5);
        }
        solid(Bones::HeadBone, "Headband", band);
    }
    if (stage >= 2) {
        // A cape from the collar to the hips, wrapped round the back and flaring to a wavy hem.
        RoundedMesh cape({Matrix4(1)});
        constexpr int Columns = 7;
        constexpr int Rows = 5;
        std::vector<Vector3> grid;
        for (int row = 0; row < Rows; ++row) {
            const float down = float(row) / float(Rows - 1);
            for (int column = 0; column < Columns; ++column) {
                const float across = float(column) / float(Columns - 1) * 2 - 1;
                // Half the width grows from 0.62 of the chest at the collar to 1.12 at the hem.
                const float half = build.torso.x * (0.62f + 0.5f * down);
                const float back = build.torso.z + 0.03f + 0.14f * down;
                // Multiplied by `down`, so the collar stays level and the wave grows toward the
                // hem.
                const float hem = down * 0.035f * std::sin(across * Pi * 2.5f);
                // Points go in row by row, as Sheet expects. The squared term brings both edges
                // 0.1 forward of the middle, wrapping the cape round the back.
                grid.push_back({across * half, 0.44f - down * 0.5f + hem, -back + 0.1f * across * across});
            }
        }
        cape.Sheet(0, Columns, grid, Back, look.trim, RoundedMesh::Shade(look.trim, 0.7f));
        // The collar repeats the top row's height of 0.44 and its 0.62 of the chest; change them
        // together.
        cape.Ring(0, {0, 0.44f, 0}, Up, build.torso.x * 0.62f, 0.05f, RoundedMesh::Shade(look.trim, 0.8f), 12, 4);
        solid(Bones::SpineBone, "Cape", cape);
    }
    if (stage >= 3) {
        RoundedMesh halo({Matrix4(1)});
        halo.Ring(0, head + Vector3{0, build.head + 0.2f, -0.04f}, Vector3{0, 1, -0.2f}, 0.26f, 0.04f,
                  Color::Rgb(0xFFE36E), 16, 4);
        // Unlit, so the halo keeps its full colour in shadow.
        solid(Bones::HeadBone, "Halo", halo, std::make_shared<Material>(MaterialKind::Unlit));
    }
    return pieces;
}

} // namespace Orvane::Content::RunnerLook
