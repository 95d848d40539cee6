#include "content/characters/BodyClips.h"
#include "content/characters/ClipBuilder.h"

namespace Orvane::Content::BodyClips {

using namespace Engine;

// Enemy clips turn bones only, so that they fit a devil of any size. Angles: a negative turn about x swings a hanging
// limb forward and tips the body back; about z, a positive turn lifts an arm to the right; about y, a positive turn
// faces the body to the right.

std::shared_ptr<AnimationClip> EnemyIdle()
{
    // A menacing sway, the pitchfork held ready and the free hand on the hip.
    return ClipBuilder(1.6f, true)
        .Turn(Bones::Hips, {{0, {0, 0, 0}}, {0.8f, {0, 6, 0}}, {1.6f, {0, 0, 0}}})
        .Turn(Bones::Spine, {{0, {0, 0, -3}}, {0.8f, {6, -6, 3}}, {1.6f, {0, 0, -3}}})
        .Turn(Bones::Head, {{0, {-5, 0, 4}}, {0.5f, {-5, 0, 4}}, {1.1f, {0, 0, -5}}, {1.6f, {-5, 0, 4}}})
        .Turn(Bones::ArmR, {{0, {-40, 0, 12}}, {0.9f, {-50, 0, 16}}, {1.6f, {-40, 0, 12}}})
        .Turn(Bones::ArmL, {{0, {-10, 0, -35}}, {0.8f, {-15, 0, -40}}, {1.6f, {-10, 0, -35}}})
        .Turn(Bones::HandR, {{0, {55, 0, -10}}, {0.9f, {62, 0, -14}}, {1.6f, {55, 0, -10}}})
        .Turn(Bones::LegL, {{0, {0, 0, -6}}, {1.6f, {0, 0, -6}}})
        .Turn(Bones::LegR, {{0, {0, 0, 6}}, {1.6f, {0, 0, 6}}})
        .Face("Blink", {{0, 0}, {0.9f, 0}, {0.95f, 100}, {1.02f, 100}, {1.08f, 0}})
        .Done();
}

std::shared_ptr<AnimationClip> EnemyRun()
{
    return ClipBuilder(0.5f, true)
        .Turn(Bones::Hips, {{0, {5, 8, 0}}, {0.25f, {5, -8, 0}}, {0.5f, {5, 8, 0}}})
        .Turn(Bones::Spine, {{0, {10, -8, 0}}, {0.25f, {10, 8, 0}}, {0.5f, {10, -8, 0}}})
        .Turn(Bones::LegL, {{0, {-40, 0, 0}}, {0.25f, {40, 0, 0}}, {0.5f, {-40, 0, 0}}})
        .Turn(Bones::LegR, {{0, {40, 0, 0}}, {0.25f, {-40, 0, 0}}, {0.5f, {40, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {40, 0, -15}}, {0.25f, {-40, 0, -15}}, {0.5f, {40, 0, -15}}})
        .Turn(Bones::ArmR, {{0, {-45, 0, 12}}, {0.25f, {-55, 0, 12}}, {0.5f, {-45, 0, 12}}})
        .Turn(Bones::HandR, {{0, {75, 0, -10}}, {0.25f, {85, 0, -10}}, {0.5f, {75, 0, -10}}})
        .Done();
}

std::shared_ptr<AnimationClip> EnemyAttack()
{
    // Drawn back with the tines raised, then levelled at the runner in a lunge of the whole body, and a slow recovery.
    return ClipBuilder(EnemyAttackLength, false)
        .Event(0.08f, "OnEnableAttack")
        .Event(EnemyHit, "OnAnimationEventTriggered")
        .Event(0.35f, "OnDisableAttack")
        .Turn(Bones::ArmR, {{0, {-40, 0, 12}},
                            {0.1f, {25, 0, 25}},
                            {EnemyHit, {-95, 0, 2}},
                            {0.3f, {-100, 0, 0}},
                            {EnemyAttackLength, {-40, 0, 12}}})
        // The tines stay levelled at the runner while the arm draws back and thrusts.
        .Turn(Bones::HandR, {{0, {55, 0, -10}},
                             {0.1f, {58, 0, -6}},
                             {EnemyHit, {135, 0, -2}},
                             {0.3f, {147, 0, 0}},
                             {0.42f, {120, 0, -6}},
                             {EnemyAttackLength, {55, 0, -10}}})
        .Turn(Bones::ArmL,
              {{0, {-10, 0, -35}}, {0.1f, {-40, 0, -30}}, {EnemyHit, {35, 0, -20}}, {EnemyAttackLength, {-10, 0, -35}}})
        .Turn(Bones::Spine, {{0, {0, 0, 0}},
                             {0.1f, {-14, 18, 0}},
                             {EnemyHit, {25, -12, 0}},
                             {0.3f, {28, -15, 0}},
                             {EnemyAttackLength, {0, 0, 0}}})
        .Turn(Bones::Hips,
              {{0, {0, 0, 0}}, {0.1f, {-5, 8, 0}}, {EnemyHit, {10, -8, 0}}, {EnemyAttackLength, {0, 0, 0}}})
        .Turn(Bones::Head,
              {{0, {0, 0, 0}}, {0.1f, {10, -10, 0}}, {EnemyHit, {-15, 8, 0}}, {EnemyAttackLength, {0, 0, 0}}})
        .Turn(Bones::LegL,
              {{0, {0, 0, -6}}, {0.1f, {10, 0, -8}}, {EnemyHit, {-30, 0, -6}}, {EnemyAttackLength, {0, 0, -6}}})
        .Turn(Bones::LegR,
              {{0, {0, 0, 6}}, {0.1f, {-10, 0, 8}}, {EnemyHit, {25, 0, 6}}, {EnemyAttackLength, {0, 0, 6}}})
        .Face("Blink", {{0, 0}, {0.1f, 0}, {EnemyHit, 60}, {0.32f, 60}, {0.4f, 0}})
        .Done();
}

std::shared_ptr<AnimationClip> BossDead()
{
    // Flung through the air: bent back, limbs trailing and flailing.
    return ClipBuilder(0.5f, true)
        .Turn(Bones::Spine, {{0, {-25, 0, 4}}, {0.25f, {-32, 0, -4}}, {0.5f, {-25, 0, 4}}})
        .Turn(Bones::Head, {{0, {-20, 10, 0}}, {0.25f, {-30, -10, 0}}, {0.5f, {-20, 10, 0}}})
        .Turn(Bones::ArmL, {{0, {-60, 0, -110}}, {0.25f, {-20, 0, -150}}, {0.5f, {-60, 0, -110}}})
        .Turn(Bones::ArmR, {{0, {-20, 0, 150}}, {0.25f, {-60, 0, 110}}, {0.5f, {-20, 0, 150}}})
        .Turn(Bones::LegL, {{0, {50, 0, -15}}, {0.25f, {10, 0, -10}}, {0.5f, {50, 0, -15}}})
        .Turn(Bones::LegR, {{0, {10, 0, 15}}, {0.25f, {50, 0, 10}}, {0.5f, {10, 0, 15}}})
        .Face("Blink", {{0, 100}, {0.5f, 100}})
        .Done();
}

std::shared_ptr<AnimationClip> BossImpact()
{
    // Jolted by a wall: snapped forward, then springing back into the flight's pose.
    return ClipBuilder(0.35f, false)
        .Turn(Bones::Spine, {{0, {-25, 0, 0}}, {0.06f, {15, 0, 12}}, {0.18f, {-35, 0, -6}}, {0.35f, {-25, 0, 0}}})
        .Turn(Bones::Head, {{0, {-20, 0, 0}}, {0.06f, {25, 0, 10}}, {0.18f, {-35, 0, 0}}, {0.35f, {-20, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {-60, 0, -110}}, {0.06f, {-100, 0, -60}}, {0.35f, {-60, 0, -110}}})
        .Turn(Bones::ArmR, {{0, {-20, 0, 150}}, {0.06f, {-100, 0, 60}}, {0.35f, {-20, 0, 150}}})
        .Done();
}

} // namespace Orvane::Content::BodyClips
