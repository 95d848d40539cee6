/*
 * Models the devils and their pitchfork from balls, limbs and tubes, at size 1, each part tied to
 * one bone. AddDevil works upward from the hips and then out to the limbs, and sets up one
 * FaceStyle that the head, face, horns and ears all share, so they stay together when the head
 * changes size. It only adds to the caller's mesh, which lets the boss put more on before
 * building; PitchforkMesh makes and builds a mesh of its own.
 */
#include "content/characters/Devil.h"

#include "content/characters/Face.h"
#include "content/characters/Skeleton.h"

#include <array>
#include <cmath>

namespace Orvane::Content {

using namespace Engine;

namespace {

const Color Hoof = Color::Rgb(0x3B2630);

void AddHorns(RoundedMesh& mesh, const FaceStyle& face, float horns)
{
    for (const float side : {-1.f, 1.f}) {
        // Each horn starts a little below and inside this spot, so that its open end is sunk in
        // the head.
        const Vector3 root = OnHead(face, {side * 0.55f, 0.8f, 0.05f});
        // Length grows in step with `horns` but thickness with its square root, so long horns stay
        // slender: at 1.7 the tip stands 0.56 above the root, while the base radius goes from 0.07
        // to only 0.091. The tip comes back in from 0.55 to 0.35 of the reach, which bends the
        // horn.
        const float reach = 0.22f * horns;
        const std::array points{root - Vector3{side * 0.02f, 0.03f, 0},
                                root + Vector3{side * reach * 0.45f, reach * 0.5f, 0},
                                root + Vector3{side * reach * 0.55f, reach * 1.05f, reach * 0.15f},
                                root + Vector3{side * reach * 0.35f, reach * 1.5f, reach * 0.35f}};
        const std::array radii{0.07f * std::sqrt(horns), 0.055f * std::sqrt(horns), 0.035f * std::sqrt(horns), 0.f};
        mesh.Tube(Bones::HeadBone, points, radii, DevilHorn, 5);
    }
}

void AddEars(RoundedMesh& mesh, const FaceStyle& face, Color color)
{
    for (const float side : {-1.f, 1.f}) {
        const Vector3 root = OnHead(face, {side, 0.15f, -0.1f});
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
    // Starts just below the tail's end and slightly thicker, to cover the joint, then swells to
    // 0.09 and closes to a point.
    const std::array tip{Vector3{0, 0.12f, -0.6f}, Vector3{0, 0.2f, -0.63f}, Vector3{0, 0.3f, -0.66f}};
    const std::array tipRadii{0.03f, 0.09f, 0.f};
    mesh.Tube(Bones::HipsBone, tip, tipRadii, color, 5);
}

} // namespace

RoundedMesh& AddDevil(RoundedMesh& mesh, const Devil& devil, float blink)
{
    const Color dark = RoundedMesh::Shade(devil.body, 0.86f);
    // Paint works from this vertex on, so the count must be taken before the ball is added. The
    // tail comes after the painting and keeps its plain dark colour.
    int from = mesh.VertexCount();
    mesh.Ball(Bones::HipsBone, {0, 0.06f, 0}, {devil.torso.x * 0.95f, 0.21f, devil.torso.z * 0.92f}, dark, NoRotation,
              8);
    mesh.Paint(from, {0, -0.1f, 1}, 0.35f, devil.belly);
    AddTail(mesh, dark);
    // Counted afresh, so that the torso's belly patch leaves the hips and the tail alone.
    from = mesh.VertexCount();
    mesh.Ball(Bones::SpineBone, {0, 0.22f, 0}, devil.torso, devil.body, NoRotation, 12);
    mesh.Paint(from, {0, -0.15f, 1}, 0.38f, devil.belly);

    // Centre and radii must be those of the head ball below, since the features are placed by
    // them.
    FaceStyle face;
    face.center = Bones::HeadCenter;
    face.radii = {devil.head, devil.head * 0.92f, devil.head * 0.92f};
    // Eyes narrow as menace grows: for a head of 0.4, from 0.104 at 0 to 0.088 at 1.
    face.eyeSize = devil.head * (0.26f - 0.04f * devil.menace);
    face.eyeSpread = 0.34f;
    face.eye = Color::Rgb(0xFFF6C4);
    // A timid devil raises its brows and wobbles its mouth; a fierce one scowls and grins with its fangs.
    face.browTilt = -14 + 40 * devil.menace;
    // Below zero for a timid devil and above it for a fierce one: -0.03 at menace 0, 0.01 at 0.5,
    // 0.05 at 1.
    face.smile = -0.03f + 0.08f * devil.menace;
    face.mouthWidth = devil.head * (0.2f + 0.12f * devil.menace);
    face.fangs = devil.menace >= 0.5f;
    face.brow = RoundedMesh::Shade(devil.body, 0.45f);
    face.mouth = Color::Rgb(0x3A1420);
    face.blink = blink;
    mesh.Ball(Bones::HeadBone, face.center, face.radii, devil.body, NoRotation, 14);
    AddFace(mesh, Bones::HeadBone, face);
    AddHorns(mesh, face, devil.horns);
    AddEars(mesh, face, devil.body);

    for (const auto& [bone, side] : {std::pair{Bones::ArmLBone, -1.f}, std::pair{Bones::ArmRBone, 1.f}}) {
        const float thick = 0.095f * devil.limbs;
        // The arm stops 0.12 short of its full length and the hand, wider than the wrist, is
        // centred 0.08 further on, hiding the end.
        mesh.Limb(bone, {0, -0.02f, 0}, {side * 0.02f, -Bones::ArmLength + 0.12f, 0}, thick, thick * 0.85f, devil.body,
                  6);
        mesh.Ball(bone, {side * 0.02f, -Bones::ArmLength + 0.04f, 0.01f}, Vector3{0.11f * devil.limbs}, dark,
                  NoRotation, 6);
    }
    for (const auto& [bone, side] : {std::pair{Bones::LegLBone, -1.f}, std::pair{Bones::LegRBone, 1.f}}) {
        const float thick = 0.12f * devil.limbs;
        mesh.Limb(bone, {0, 0.02f, 0}, {0, -Bones::LegLength + 0.14f, 0}, thick, thick * 0.9f, dark, 6);
        mesh.Ball(bone, {side * 0.01f, -Bones::LegLength + 0.06f, 0.03f}, {0.115f, 0.08f, 0.14f}, Hoof, NoRotation, 6);
    }
    return mesh;
}

std::shared_ptr<Mesh> PitchforkMesh(float size)
{
    const Color wood = Color::Rgb(0x8A5A34);
    const Color iron = Color::Rgb(0x6E7686);
    // A single bone with an identity matrix: the fork is rigid, so every part goes on bone 0.
    RoundedMesh mesh({Matrix4(1)}, size);
    constexpr float Bar = 0.72f;
    mesh.Limb(0, {0, -0.45f, 0}, {0, Bar, 0}, 0.045f, 0.045f, wood, 5);
    const std::array crossbar{Vector3{-0.2f, Bar + 0.1f, 0}, Vector3{-0.12f, Bar + 0.01f, 0}, Vector3{0, Bar, 0},
                              Vector3{0.12f, Bar + 0.01f, 0}, Vector3{0.2f, Bar + 0.1f, 0}};
    const std::array crossRadii{0.04f, 0.045f, 0.055f, 0.045f, 0.04f};
    mesh.Tube(0, crossbar, crossRadii, iron, 5);
    for (const float x : {-0.2f, 0.f, 0.2f}) {
        // The middle tine runs from 0.72 to the full reach of 1.05. The outer ones start at 0.82,
        // where the crossbar's raised ends are, and stop at 1.
        const float top = PitchforkReach - (x == 0 ? 0 : 0.05f);
        const std::array tine{Vector3{x, Bar + (x == 0 ? 0 : 0.1f), 0}, Vector3{x, top, 0}};
        const std::array tineRadii{0.035f, 0.f};
        mesh.Tube(0, tine, tineRadii, iron, 4);
    }
    return mesh.Build("Pitchfork");
}

} // namespace Orvane::Content
