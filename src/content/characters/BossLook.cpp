/*
 * Builds the boss's skinned mesh: fills a Devil with heavy proportions, has AddDevil lay it on the
 * bones, then sets the regalia on top. Body, belly and crown colours come from the tuning, the
 * proportions are fixed here at size 1. The whole build runs twice, and the shut-eyed result
 * becomes an expression of the open-eyed one.
 */
#include "content/characters/BossLook.h"

#include "content/characters/Devil.h"
#include "content/characters/Face.h"
#include "content/characters/Skeleton.h"
#include "platform/math/Scalar.h"

#include <array>
#include <cmath>

namespace Orvane::Content::BossLook {

using namespace Engine;

namespace {

void AddRegalia(RoundedMesh& mesh, const Devil& devil, const BossTuning& tuning)
{

    // Spiked shoulders and a crown of five points.
    for (const float side : {-1.f, 1.f}) {
        const Vector3 shoulder{side * Bones::ShoulderX, Bones::ShoulderY + 0.02f, 0};
        mesh.Ball(Bones::SpineBone, shoulder, {0.15f, 0.11f, 0.15f}, RoundedMesh::Shade(tuning.color, 0.6f), NoRotation,
                  10);
        const std::array spike{shoulder + Vector3{side * 0.04f, 0.06f, 0}, shoulder + Vector3{side * 0.12f, 0.22f, 0}};
        const std::array spikeRadii{0.06f, 0.f};
        mesh.Tube(Bones::SpineBone, spike, spikeRadii, DevilHorn, 6);
    }
    // Follows the head's size, so a larger head lifts the crown with it: 0.42 puts it 0.336 above
    // the head's centre.
    const Vector3 crown = Bones::HeadCenter + Vector3{0, devil.head * 0.8f, -0.02f};
    mesh.Ring(Bones::HeadBone, crown, Up, 0.25f, 0.06f, tuning.crown, 14, 4);
    for (int i = 0; i < 5; ++i) {
        // The half step puts the points at 36, 108, 180, 252 and 324 degrees from +z, which leaves
        // a gap over the face.
        const float angle = 2 * Pi * (float(i) + 0.5f) / 5;
        const Vector3 out{std::sin(angle), 0, std::cos(angle)};
        const Vector3 foot = crown + out * 0.25f;
        const std::array point{foot, foot + out * 0.06f + Vector3{0, 0.27f, 0}};
        const std::array pointRadii{0.085f, 0.f};
        mesh.Tube(Bones::HeadBone, point, pointRadii, tuning.crown, 5);
        // Points 4 and 0, either side of that gap, are both even, so the jewels' colours mirror
        // left to right.
        mesh.Ball(Bones::HeadBone, foot + out * 0.05f, Vector3{0.035f},
                  i % 2 ? Color::Rgb(0x3FD0FF) : Color::Rgb(0xFF3F6C), NoRotation, 4);
    }
}

} // namespace

std::shared_ptr<Mesh> Body(const Skeleton& skeleton, float size, const BossTuning& tuning)
{
    Devil devil;
    devil.body = tuning.color;
    devil.belly = tuning.belly;
    devil.horns = 1.7f;
    devil.menace = 1;
    // A barrel of a body on thick limbs.
    devil.torso = {0.42f, 0.34f, 0.31f};
    devil.head = 0.42f;
    devil.limbs = 1.45f;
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

} // namespace Orvane::Content::BossLook
