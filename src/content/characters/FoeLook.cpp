/*
 * Models the devils and their pitchfork from balls, tubes and rings, with the body parts attached
 * to single bones. Enemy and Boss both fill in a Devil, which AddDevil turns into a body; the boss
 * then gets its regalia on top. Both build that body twice, with the eyes open and shut, and store
 * the difference as the "Blink" blend shape. The two builds must therefore add the same parts in
 * the same order, with nothing but the blink between them.
 */
#include "content/characters/FoeLook.h"

#include "content/characters/Face.h"
#include "content/characters/RoundedMesh.h"
#include "content/characters/Skeleton.h"
#include "platform/math/Scalar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvane::Content::FoeLook {

using namespace Engine;

namespace {

const Color Horn = Color::Rgb(0xFFF0D2);
const Color Hoof = Color::Rgb(0x3B2630);
const Color Gold = Color::Rgb(0xFFC93C);

// Multiplies the colour and leaves alpha alone, so a factor below 1 darkens without making
// anything transparent.
Color Shade(Color color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

/// What sets one devil apart from another.
struct Devil {
    Color body;
    Color belly;
    /// Of the torso, at size 1.
    Vector3 torso{0.29f, 0.29f, 0.25f};
    // The head's half width; its height and depth are 0.92 of this.
    float head = 0.4f;
    // Scales the horns' length directly and their thickness by its square root, so great horns
    // look slimmer for their length.
    float horns = 1;
    /// 0 a timid one, 1 a fierce one: brows, mouth and fangs.
    float menace = 0.5f;
    // Scales the thickness of arms and legs and the size of the hands. Lengths come from the
    // skeleton's constants, so hands and hooves stay where the clips expect them.
    float limbs = 1;
};

void AddHorns(RoundedMesh& mesh, const FaceStyle& face, float horns)
{
    for (const float side : {-1.f, 1.f}) {
        // The root sits on the head's surface and the first point a little below it, which hides
        // the open seam between horn and head. From there the horn bows outward, then back in and
        // forward: with `horns` at 1 the tip ends 0.33 above the root and 0.077 to the side.
        const Vector3 root = OnHead(face, {side * 0.55f, 0.8f, 0.05f});
        const float reach = 0.22f * horns;
        const std::array points{root - Vector3{side * 0.02f, 0.03f, 0},
                                root + Vector3{side * reach * 0.45f, reach * 0.5f, 0},
                                root + Vector3{side * reach * 0.55f, reach * 1.05f, reach * 0.15f},
                                root + Vector3{side * reach * 0.35f, reach * 1.5f, reach * 0.35f}};
        const std::array radii{0.07f * std::sqrt(horns), 0.055f * std::sqrt(horns), 0.035f * std::sqrt(horns), 0.f};
        mesh.Tube(Bones::HeadBone, points, radii, Horn, 6);
    }
}

void AddEars(RoundedMesh& mesh, const FaceStyle& face, Color color)
{
    for (const float side : {-1.f, 1.f}) {
        const Vector3 root = OnHead(face, {side, 0.15f, -0.1f});
        // Starts 0.04 inside the head, so that no gap shows where the ear meets it.
        const std::array points{root - Vector3{side * 0.04f, 0, 0}, root + Vector3{side * 0.12f, 0.05f, -0.02f},
                                root + Vector3{side * 0.2f, 0.12f, -0.04f}};
        const std::array radii{0.07f, 0.045f, 0.f};
        mesh.Tube(Bones::HeadBone, points, radii, color, 5);
    }
}

void AddTail(RoundedMesh& mesh, Color color)
{
    const std::array points{Vector3{0, 0.02f, -0.16f}, Vector3{0, -0.08f, -0.36f}, Vector3{0, -0.02f, -0.52f},
                            Vector3{0, 0.14f, -0.6f}};
    const std::array radii{0.05f, 0.04f, 0.032f, 0.028f};
    mesh.Tube(Bones::HipsBone, points, radii, color, 5);
    // The tip begins at 0.12, just below the tail's end at 0.14, so the two overlap. Its radius
    // swells to 0.09 and then falls to 0, which makes the arrowhead.
    const std::array tip{Vector3{0, 0.12f, -0.6f}, Vector3{0, 0.2f, -0.63f}, Vector3{0, 0.3f, -0.66f}};
    const std::array tipRadii{0.03f, 0.09f, 0.f};
    mesh.Tube(Bones::HipsBone, tip, tipRadii, color, 5);
}

RoundedMesh& AddDevil(RoundedMesh& mesh, const Devil& devil, float blink)
{
    const Color dark = Shade(devil.body, 0.86f);
    // Paint recolours from this vertex to the last one added, so the belly has to be painted
    // before the tail goes in. The count is taken again for the torso for the same reason.
    int from = mesh.VertexCount();
    mesh.Ball(Bones::HipsBone, {0, 0.06f, 0}, {devil.torso.x * 0.95f, 0.21f, devil.torso.z * 0.92f}, dark, NoRotation,
              10);
    mesh.Paint(from, {0, -0.1f, 1}, 0.35f, devil.belly);
    AddTail(mesh, dark);
    from = mesh.VertexCount();
    mesh.Ball(Bones::SpineBone, {0, 0.22f, 0}, devil.torso, devil.body, NoRotation, 12);
    mesh.Paint(from, {0, -0.15f, 1}, 0.38f, devil.belly);

    FaceStyle face;
    face.center = Bones::HeadCenter;
    face.radii = {devil.head, devil.head * 0.92f, devil.head * 0.92f};
    // Fiercer means smaller eyes: on a head of 0.4 they go from 0.104 at no menace to 0.088 at
    // full menace.
    face.eyeSize = devil.head * (0.26f - 0.04f * devil.menace);
    face.eyeSpread = 0.34f;
    face.eye = Color::Rgb(0xFFF6C4);
    // A timid devil raises its brows and wobbles its mouth; a fierce one scowls and grins with its fangs.
    face.browTilt = -14 + 40 * devil.menace;
    face.smile = -0.03f + 0.08f * devil.menace;
    face.mouthWidth = devil.head * (0.2f + 0.12f * devil.menace);
    face.fangs = devil.menace >= 0.5f;
    face.brow = Shade(devil.body, 0.45f);
    face.mouth = Color::Rgb(0x3A1420);
    face.blink = blink;
    mesh.Ball(Bones::HeadBone, face.center, face.radii, devil.body, NoRotation, 14);
    AddFace(mesh, Bones::HeadBone, face);
    AddHorns(mesh, face, devil.horns);
    AddEars(mesh, face, devil.body);

    // The side mirrors the offsets in x, so one loop body serves the left and the right limb.
    for (const auto& [bone, side] : {std::pair{Bones::ArmLBone, -1.f}, std::pair{Bones::ArmRBone, 1.f}}) {
        const float thick = 0.095f * devil.limbs;
        mesh.Limb(bone, {0, -0.02f, 0}, {side * 0.02f, -Bones::ArmLength + 0.12f, 0}, thick, thick * 0.85f, devil.body,
                  6);
        // The hand's centre is 0.08 beyond the arm's last point, less than the hand's radius even
        // for the thinnest enemy, so the two stay joined.
        mesh.Ball(bone, {side * 0.02f, -Bones::ArmLength + 0.04f, 0.01f}, Vector3{0.11f * devil.limbs}, dark,
                  NoRotation, 6);
    }
    for (const auto& [bone, side] : {std::pair{Bones::LegLBone, -1.f}, std::pair{Bones::LegRBone, 1.f}}) {
        const float thick = 0.12f * devil.limbs;
        mesh.Limb(bone, {0, 0.02f, 0}, {0, -Bones::LegLength + 0.14f, 0}, thick, thick * 0.9f, dark, 6);
        mesh.Ball(bone, {side * 0.01f, -Bones::LegLength + 0.06f, 0.03f}, {0.115f, 0.08f, 0.14f}, Hoof, NoRotation, 8);
    }
    return mesh;
}

// Goes on after AddDevil and takes the head's size from the same Devil, so that the crown fits the
// head beneath it.
void AddRegalia(RoundedMesh& mesh, const Devil& devil, const BossTuning& tuning)
{

    // Spiked shoulders and a crown of five points.
    for (const float side : {-1.f, 1.f}) {
        const Vector3 shoulder{side * Bones::ShoulderX, Bones::ShoulderY + 0.02f, 0};
        mesh.Ball(Bones::SpineBone, shoulder, {0.15f, 0.11f, 0.15f}, Shade(tuning.color, 0.6f), NoRotation, 10);
        const std::array spike{shoulder + Vector3{side * 0.04f, 0.06f, 0}, shoulder + Vector3{side * 0.12f, 0.22f, 0}};
        const std::array spikeRadii{0.06f, 0.f};
        mesh.Tube(Bones::SpineBone, spike, spikeRadii, Horn, 6);
    }
    // At 0.8 of the head's half width the ring sits below the top of the head. For the boss's 0.41
    // that is 0.328 up, where the head is about 0.2 wide from its middle, matching the ring's
    // radius.
    const Vector3 crown = Bones::HeadCenter + Vector3{0, devil.head * 0.8f, -0.02f};
    mesh.Ring(Bones::HeadBone, crown, Up, 0.2f, 0.05f, Gold, 14, 4);
    for (int i = 0; i < 5; ++i) {
        // The half step puts the points at 36, 108, 180, 252 and 324 degrees from the front,
        // leaving a gap over the brow. Gems alternate by index, so the two points beside that gap,
        // 0 and 4, share a colour.
        const float angle = 2 * Pi * (float(i) + 0.5f) / 5;
        const Vector3 out{std::sin(angle), 0, std::cos(angle)};
        const Vector3 foot = crown + out * 0.2f;
        const std::array point{foot, foot + out * 0.05f + Vector3{0, 0.2f, 0}};
        const std::array pointRadii{0.07f, 0.f};
        mesh.Tube(Bones::HeadBone, point, pointRadii, Gold, 5);
        mesh.Ball(Bones::HeadBone, foot + out * 0.05f, Vector3{0.035f},
                  i % 2 ? Color::Rgb(0x3FD0FF) : Color::Rgb(0xFF3F6C), NoRotation, 4);
    }
}

} // namespace

std::shared_ptr<Mesh> Enemy(const Skeleton& skeleton, float size, const EnemyLook& look)
{
    Devil devil;
    devil.body = look.body;
    devil.belly = look.belly;
    devil.horns = look.horns;
    // Slight when weak, stocky when strong, by the same steps as the horns.
    devil.menace = std::clamp((look.horns - 0.6f) / 0.8f, 0.f, 1.f);
    // `menace` is 0 for horns of 0.6 or less and 1 from 1.4 up. Horns of 1.2 give 0.75, and so a
    // torso 0.3075 wide and limbs at 1.05.
    devil.torso = Vector3{0.27f + 0.05f * devil.menace, 0.28f, 0.24f + 0.02f * devil.menace};
    devil.limbs = 0.9f + 0.2f * devil.menace;
    // A RoundedMesh keeps collecting vertices, so each build starts from a fresh one.
    const auto build = [&](float blink) {
        RoundedMesh mesh(skeleton.boneToBody, size);
        return AddDevil(mesh, devil, blink).Build("Enemy Body");
    };
    std::shared_ptr<Mesh> body = build(0);
    AddExpression(*body, "Blink", *build(1));
    return body;
}

std::shared_ptr<Mesh> Boss(const Skeleton& skeleton, float size, const BossTuning& tuning)
{
    Devil devil;
    devil.body = tuning.color;
    devil.belly = tuning.belly;
    devil.horns = 1.7f;
    devil.menace = 1;
    devil.torso = {0.36f, 0.32f, 0.28f};
    devil.head = 0.41f;
    devil.limbs = 1.3f;
    // The regalia is part of both builds although it does not blink: without it in the second, the
    // meshes would differ in vertex count.
    const auto build = [&](float blink) {
        RoundedMesh mesh(skeleton.boneToBody, size);
        AddDevil(mesh, devil, blink);
        AddRegalia(mesh, devil, tuning);
        return mesh.Build("Boss Body");
    };
    std::shared_ptr<Mesh> body = build(0);
    AddExpression(*body, "Blink", *build(1));
    return body;
}

std::shared_ptr<Mesh> Pitchfork(float size)
{
    const Color wood = Color::Rgb(0x8A5A34);
    const Color iron = Color::Rgb(0x6E7686);
    // One bone with an identity matrix: the points below are in the mesh's own space, before
    // `size` is applied.
    RoundedMesh mesh({Matrix4(1)}, size);
    constexpr float Bar = 0.72f;
    mesh.Limb(0, {0, -0.45f, 0}, {0, Bar, 0}, 0.045f, 0.045f, wood, 6);
    const std::array crossbar{Vector3{-0.2f, Bar + 0.1f, 0}, Vector3{-0.12f, Bar + 0.01f, 0}, Vector3{0, Bar, 0},
                              Vector3{0.12f, Bar + 0.01f, 0}, Vector3{0.2f, Bar + 0.1f, 0}};
    const std::array crossRadii{0.04f, 0.045f, 0.055f, 0.045f, 0.04f};
    mesh.Tube(0, crossbar, crossRadii, iron, 5);
    for (const float x : {-0.2f, 0.f, 0.2f}) {
        // The middle tine reaches the full PitchforkReach of 1.05 and the outer two stop at 1.0.
        // The outer ones also start 0.1 higher, at the upturned ends of the crossbar.
        const float top = PitchforkReach - (x == 0 ? 0 : 0.05f);
        const std::array tine{Vector3{x, Bar + (x == 0 ? 0 : 0.1f), 0}, Vector3{x, top, 0}};
        const std::array tineRadii{0.035f, 0.f};
        mesh.Tube(0, tine, tineRadii, iron, 5);
    }
    return mesh.Build("Pitchfork");
}

} // namespace Orvane::Content::FoeLook
