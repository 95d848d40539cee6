/*
 * Poses the character body as keyframed clips written straight into code. A clip is made by
 * chaining tracks onto a ClipBuilder, where a key pairs a time in seconds with a hips position, a
 * bone's turn or the weight of a face shape, and Done ends the chain. The clips built with true
 * close on the values they open with, so the pose does not jump when they start over. The strike
 * and the knockdown are built with false, start and end at rest, and also place named events at
 * the moments their poses are timed to.
 */
#include "content/characters/BodyClips.h"
#include "content/characters/ClipBuilder.h"

namespace Orvane::Content::BodyClips {

using namespace Engine;

namespace {

// Idle, Attack and Push open and close with the hips here, so changing between those clips at
// their ends leaves the hips where they were.
constexpr Vector3 Rest = ClipBuilder::Rest;

// The height is the whole height of the hips, not an offset from rest. That is why callers add to
// or subtract from Bones::HipsHeight, while the lying pose in Push can pass a plain 0.2.
Vector3 HipsAt(float height)
{
    return ClipBuilder::HipsAt(height);
}

} // namespace

// Angles: a negative turn about x swings a hanging limb forward and tips the body back; about z, a positive turn lifts
// an arm to the right; about y, a positive turn faces the body to the right.

std::shared_ptr<AnimationClip> Idle()
{
    // Breathing, with the head and arms a beat behind the chest.
    return ClipBuilder(2, true)
        .Move(Bones::Hips, {{0, Rest}, {1, HipsAt(Bones::HipsHeight - 0.02f)}, {2, Rest}})
        .Turn(Bones::Spine, {{0, {0, 0, 0}}, {1, {4, 0, 1}}, {2, {0, 0, 0}}})
        .Turn(Bones::Head, {{0, {-2, 0, -3}}, {0.6f, {-2, 6, -3}}, {1.3f, {2, -4, 4}}, {2, {-2, 0, -3}}})
        .Turn(Bones::ArmL, {{0, {0, 0, -8}}, {1.2f, {-6, 0, -14}}, {2, {0, 0, -8}}})
        .Turn(Bones::ArmR, {{0, {0, 0, 8}}, {1.2f, {-6, 0, 14}}, {2, {0, 0, 8}}})
        .Turn(Bones::LegL, {{0, {0, 0, -3}}, {2, {0, 0, -3}}})
        .Turn(Bones::LegR, {{0, {0, 0, 3}}, {2, {0, 0, 3}}})
        .Face("Blink", {{0, 0}, {1.2f, 0}, {1.26f, 100}, {1.34f, 100}, {1.42f, 0}})
        .Done();
}

// One loop holds two strides, so the hips bob twice while each leg swings once. The right leg
// repeats the left leg's keys half a loop later: -50 at 0 for the left is -50 at T / 2 for the
// right, and 45 trades places the same way. Each arm swings with the opposite leg, so at 0 the
// left leg (-50) and the right arm (-60) are both forward. Change the tracks of a pair together,
// or the gait limps.
std::shared_ptr<AnimationClip> Run()
{
    // Two strides: the body drops as each foot lands and rises as it passes, the hips swing with the legs and the
    // chest and arms against them.
    constexpr float T = 0.5f;
    // The low point falls at 0 and T / 2, when the legs are spread widest and reach the least far
    // down.
    const float low = Bones::HipsHeight - 0.06f;
    // The high point falls on the quarters, when one leg stands straight at 0 and the other passes
    // it at -10. From low to high the hips travel 0.1.
    const float high = Bones::HipsHeight + 0.04f;
    // The quarter keys land at 0, 0.125, 0.25, 0.375 and 0.5 seconds. They are written as
    // fractions of T, so changing T alone speeds up or slows down the whole run without disturbing
    // its rhythm.
    return ClipBuilder(T, true)
        .Move(Bones::Hips, {{0, HipsAt(low)},
                            {T / 4, HipsAt(high)},
                            {T / 2, HipsAt(low)},
                            {T * 3 / 4, HipsAt(high)},
                            {T, HipsAt(low)}})
        .Turn(Bones::Hips, {{0, {6, 10, 0}}, {T / 2, {6, -10, 0}}, {T, {6, 10, 0}}})
        .Turn(Bones::Spine,
              {{0, {8, -16, 0}}, {T / 4, {11, 0, 0}}, {T / 2, {8, 16, 0}}, {T * 3 / 4, {11, 0, 0}}, {T, {8, -16, 0}}})
        .Turn(
            Bones::Head,
            {{0, {-10, 8, 0}}, {T / 4, {-14, 0, 0}}, {T / 2, {-10, -8, 0}}, {T * 3 / 4, {-14, 0, 0}}, {T, {-10, 8, 0}}})
        .Turn(Bones::LegL,
              {{0, {-50, 0, 0}}, {T / 4, {0, 0, 0}}, {T / 2, {45, 0, 0}}, {T * 3 / 4, {-10, 0, 0}}, {T, {-50, 0, 0}}})
        .Turn(Bones::LegR,
              {{0, {45, 0, 0}}, {T / 4, {-10, 0, 0}}, {T / 2, {-50, 0, 0}}, {T * 3 / 4, {0, 0, 0}}, {T, {45, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {50, 0, -12}}, {T / 2, {-60, 0, -20}}, {T, {50, 0, -12}}})
        .Turn(Bones::ArmR, {{0, {-60, 0, 20}}, {T / 2, {50, 0, 12}}, {T, {-60, 0, 20}}})
        .Done();
}

// A `side` of 0 strikes forward with the right arm, 1 swings the right arm and -1 the left. The
// face, hips and legs are keyed once for all three, then the branch adds the arms, spine and head.
// Nonzero sides are also used as a factor on the angles, so only 1 and -1 give the intended pose:
// a 2 would lift the arm to 200 degrees instead of 100.
std::shared_ptr<AnimationClip> Attack(int side)
{
    // Wind up until 0.1, strike at the hit, carry through past it and settle back.
    constexpr float Wind = 0.1f;
    // The keys below are written in rising time, which holds only while AttackHit lies between 0.1
    // and 0.32 and AttackLength is beyond 0.32. Move these two here along with those constants if
    // the strike is retimed.
    constexpr float Through = 0.32f;
    // Kept in a variable rather than one chain, because the tracks that follow depend on the side.
    ClipBuilder clip(AttackLength, false);
    // Sent for a strike to any side. The forward strike adds a second event at the same moment.
    // Events are named by plain strings, so the compiler will not notice a name changed on one
    // side only.
    clip.Event(AttackHit, "OnAnimationEventTriggered");
    clip.Face("Blink", {{0, 0}, {Wind, 0}, {AttackHit, 55}, {Through, 55}, {AttackLength, 0}})
        .Face("Smile", {{0, 0}, {AttackHit, 0}, {Through, 100}, {AttackLength, 0}})
        .Move(Bones::Hips, {{0, Rest},
                            {Wind, HipsAt(Bones::HipsHeight - 0.07f)},
                            {AttackHit, HipsAt(Bones::HipsHeight)},
                            {Through, HipsAt(Bones::HipsHeight - 0.03f)},
                            {AttackLength, Rest}})
        .Turn(Bones::LegL, {{0, {0, 0, 0}}, {Wind, {-20, 0, -12}}, {Through, {-10, 0, -10}}, {AttackLength, {0, 0, 0}}})
        .Turn(Bones::LegR, {{0, {0, 0, 0}}, {Wind, {15, 0, 12}}, {Through, {20, 0, 10}}, {AttackLength, {0, 0, 0}}});
    // The right arm goes from 55 behind the body to -100 in front of it between the wind-up and
    // the hit, 155 degrees in all, while the left arm goes the other way and the spine unwinds
    // from 25 to -20.
    if (side == 0) {
        clip.Event(AttackHit, "OnForwardAttackTriggered")
            .Turn(Bones::ArmR, {{0, {0, 0, 8}},
                                {Wind, {55, 0, 25}},
                                {AttackHit, {-100, 0, 0}},
                                {Through, {-105, 0, -5}},
                                {AttackLength, {0, 0, 8}}})
            .Turn(Bones::ArmL,
                  {{0, {0, 0, -8}}, {Wind, {-40, 0, -15}}, {AttackHit, {40, 0, -20}}, {AttackLength, {0, 0, -8}}})
            .Turn(Bones::Spine, {{0, {0, 0, 0}},
                                 {Wind, {-6, 25, 0}},
                                 {AttackHit, {18, -20, 0}},
                                 {Through, {22, -25, 0}},
                                 {AttackLength, {0, 0, 0}}})
            .Turn(Bones::Head,
                  {{0, {0, 0, 0}}, {Wind, {8, -20, 0}}, {AttackHit, {-10, 12, 0}}, {AttackLength, {0, 0, 0}}});
        // Leaving here keeps the swing's tracks for the same arms, spine and head out of the
        // forward strike.
        return clip.Done();
    }
    // A swing: the striking arm out to its side, carried round by the body's turn.
    const float s = float(side);
    // One set of keys serves both swings. Turns about x look the same in a mirror and stay as they
    // are, while turns about y and z are multiplied by s. With side -1 the wind-up lifts the left
    // arm by -100 about z, which is out to the left, just as 100 lifts the right arm to the right.
    const std::string_view arm = side > 0 ? Bones::ArmR : Bones::ArmL;
    // The idle arm takes the opposite sign about z, since it hangs on the other side of the body.
    const std::string_view other = side > 0 ? Bones::ArmL : Bones::ArmR;
    // The arm itself only drops from 100 to 85 by the hit. Most of the sweep comes from the spine,
    // which turns from s * 40 to -s * 45, 85 degrees across the body. The head turns against the
    // spine, -25 to its 40 and then 20 to its -45, so the face strays less from the target.
    clip.Turn(arm, {{0, {0, 0, s * 8}},
                    {Wind, {20, 0, s * 100}},
                    {AttackHit, {-45, 0, s * 85}},
                    {Through, {-70, 0, s * 60}},
                    {AttackLength, {0, 0, s * 8}}})
        .Turn(other, {{0, {0, 0, -s * 8}},
                      {Wind, {-30, 0, -s * 30}},
                      {AttackHit, {30, 0, -s * 25}},
                      {AttackLength, {0, 0, -s * 8}}})
        .Turn(Bones::Spine, {{0, {0, 0, 0}},
                             {Wind, {-4, s * 40, s * 6}},
                             {AttackHit, {12, -s * 45, -s * 4}},
                             {Through, {14, -s * 60, -s * 6}},
                             {AttackLength, {0, 0, 0}}})
        .Turn(Bones::Head,
              {{0, {0, 0, 0}}, {Wind, {5, -s * 25, 0}}, {AttackHit, {-5, s * 20, 0}}, {AttackLength, {0, 0, 0}}});
    // By AttackLength the arms are back at 8 degrees out from the body and the other bones at
    // zero, the same pose the clip began with.
    return clip.Done();
}

// The poses share their times with the events, so a changed constant moves both. The tracks stay
// in rising time only while PushFall comes before 0.42, PushAliveCheck lies between 0.52 and 0.85,
// and PushGetUp lies between 1.02 and PushLength. The two sides are keyed slightly apart in the
// legs, -70 against -80 on landing, so the fall does not look like a mirror image.
std::shared_ptr<AnimationClip> Push()
{
    // Struck, thrown onto the back with the legs up, a dizzy moment lying there, and up again by rolling forward.
    constexpr float Down = 0.42f;
    // The body rebounds off the ground here: the hips lift by 0.07 and tip from -85 to -75, then
    // settle again by PushAliveCheck.
    constexpr float Bounce = 0.52f;
    // The last moment on the back; from here to Kneel the hips leave the ground.
    constexpr float Lying = 0.85f;
    // The roll onto the feet. The hips turn from -80 to 20, 100 degrees in 0.17 seconds, while the
    // left leg tucks to -100 and the right stays near straight at -10, leaving the body on one
    // knee.
    constexpr float Kneel = 1.02f;
    // Height of the hips while the body lies flat, above the same zero as Bones::HipsHeight. The
    // bounce takes them to 0.27.
    const float ground = 0.2f;
    // The hips are back at their rest height by PushGetUp, but the spine, head and limbs go on
    // settling until PushLength.
    return ClipBuilder(PushLength, false)
        .Event(PushFall, "OnFallTriggered")
        .Event(PushAliveCheck, "IsPlayerAliveControl")
        .Event(PushGetUp, "OnGetUpTriggered")
        .Move(Bones::Hips, {{0, Rest},
                            {PushFall, HipsAt(Bones::HipsHeight + 0.05f)},
                            {Down, HipsAt(ground)},
                            {Bounce, HipsAt(ground + 0.07f)},
                            {PushAliveCheck, HipsAt(ground)},
                            {Lying, HipsAt(ground)},
                            {Kneel, HipsAt(0.38f)},
                            {PushGetUp, Rest},
                            {PushLength, Rest}})
        .Turn(Bones::Hips, {{0, {0, 0, 0}},
                            {PushFall, {-20, 0, 0}},
                            {Down, {-85, 0, 0}},
                            {Bounce, {-75, 0, 0}},
                            {PushAliveCheck, {-85, 0, 0}},
                            {Lying, {-80, 0, 0}},
                            {Kneel, {20, 0, 0}},
                            {PushGetUp, {4, 0, 0}},
                            {PushLength, {0, 0, 0}}})
        .Turn(Bones::Spine, {{0, {0, 0, 0}},
                             {PushFall, {-25, 0, 0}},
                             {Down, {10, 0, 0}},
                             {Lying, {5, 0, 0}},
                             {Kneel, {15, 0, 0}},
                             {PushLength, {0, 0, 0}}})
        .Turn(Bones::Head, {{0, {0, 0, 0}},
                            {PushFall, {-30, 0, 0}},
                            {Down, {20, 0, 0}},
                            {Bounce, {35, 0, 0}},
                            {0.7f, {20, 20, 8}},
                            {Lying, {20, -20, -8}},
                            {Kneel, {-10, 0, 0}},
                            {PushLength, {0, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {0, 0, -8}},
                            {PushFall, {-70, 0, -40}},
                            {Down, {-30, 0, -80}},
                            {Lying, {-20, 0, -70}},
                            {Kneel, {-40, 0, -20}},
                            {PushGetUp, {10, 0, -10}},
                            {PushLength, {0, 0, -8}}})
        .Turn(Bones::ArmR, {{0, {0, 0, 8}},
                            {PushFall, {-70, 0, 40}},
                            {Down, {-30, 0, 80}},
                            {Lying, {-20, 0, 70}},
                            {Kneel, {-40, 0, 20}},
                            {PushGetUp, {10, 0, 10}},
                            {PushLength, {0, 0, 8}}})
        .Turn(Bones::LegL, {{0, {0, 0, 0}},
                            {PushFall, {-20, 0, -5}},
                            {Down, {-70, 0, -12}},
                            {Bounce, {-45, 0, -12}},
                            {Lying, {-30, 0, -8}},
                            {Kneel, {-100, 0, 0}},
                            {PushGetUp, {-5, 0, 0}},
                            {PushLength, {0, 0, 0}}})
        .Turn(Bones::LegR, {{0, {0, 0, 0}},
                            {PushFall, {-35, 0, 5}},
                            {Down, {-80, 0, 12}},
                            {Bounce, {-50, 0, 12}},
                            {Lying, {-35, 0, 8}},
                            {Kneel, {-10, 0, 0}},
                            {PushGetUp, {5, 0, 0}},
                            {PushLength, {0, 0, 0}}})
        // Eyes squeezed shut by the blow, open and blinking, dazed, while lying.
        .Face("Blink", {{0, 0}, {0.05f, 100}, {Down, 100}, {Bounce, 0}, {0.78f, 0}, {0.82f, 100}, {0.88f, 0}})
        .Done();
}

// The right arm is the left arm mirrored and 0.2 seconds ahead, a third of the loop: the left
// arm's key of 20 and -110 at 0.2 is the right arm's 20 and 110 at 0. The legs are half a loop
// apart instead. Keep those shifts when editing a limb, or the flailing falls into step. The hips
// have no keys here, so the clip shapes the pose without giving the drop itself.
std::shared_ptr<AnimationClip> Fall()
{
    // Flailing all the way down: the arms wheel out of step with each other, the legs kick.
    return ClipBuilder(0.6f, true)
        .Turn(Bones::Spine, {{0, {-15, 0, 5}}, {0.3f, {-20, 0, -5}}, {0.6f, {-15, 0, 5}}})
        .Turn(Bones::ArmL, {{0, {-40, 0, -150}}, {0.2f, {20, 0, -110}}, {0.4f, {-10, 0, -170}}, {0.6f, {-40, 0, -150}}})
        .Turn(Bones::ArmR, {{0, {20, 0, 110}}, {0.2f, {-10, 0, 170}}, {0.4f, {-40, 0, 150}}, {0.6f, {20, 0, 110}}})
        .Turn(Bones::LegL, {{0, {-50, 0, -10}}, {0.3f, {20, 0, -15}}, {0.6f, {-50, 0, -10}}})
        .Turn(Bones::LegR, {{0, {20, 0, 15}}, {0.3f, {-50, 0, 10}}, {0.6f, {20, 0, 15}}})
        .Turn(Bones::Head, {{0, {-25, 0, 0}}, {0.3f, {-30, 10, 0}}, {0.6f, {-25, 0, 0}}})
        .Done();
}

std::shared_ptr<AnimationClip> Cheer()
{
    // Crouch, leap with both arms thrown up, land soft and crouch into the next leap.
    const float crouch = Bones::HipsHeight - 0.12f;
    // In the air the legs split, 15 on the left and -30 on the right, and come level at -5 by 0.5,
    // just before the hips pass their normal height. The arms are still up at 120 when the body
    // lands and come down only during the crouch that leads into the next leap.
    return ClipBuilder(0.9f, true)
        .Move(Bones::Hips, {{0, HipsAt(crouch)},
                            {0.12f, HipsAt(crouch)},
                            {0.32f, HipsAt(Bones::HipsHeight + 0.45f)},
                            {0.52f, HipsAt(Bones::HipsHeight)},
                            {0.62f, HipsAt(crouch - 0.03f)},
                            {0.9f, HipsAt(crouch)}})
        .Turn(Bones::Spine,
              {{0, {14, 0, 0}}, {0.12f, {16, 0, 0}}, {0.32f, {-12, 0, 0}}, {0.62f, {12, 0, 0}}, {0.9f, {14, 0, 0}}})
        .Turn(Bones::Head, {{0, {10, 0, 0}}, {0.32f, {-20, 0, 0}}, {0.62f, {5, 0, 0}}, {0.9f, {10, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {30, 0, -20}},
                            {0.12f, {35, 0, -15}},
                            {0.32f, {0, 0, -160}},
                            {0.45f, {0, 0, -145}},
                            {0.62f, {10, 0, -120}},
                            {0.9f, {30, 0, -20}}})
        .Turn(Bones::ArmR, {{0, {30, 0, 20}},
                            {0.12f, {35, 0, 15}},
                            {0.32f, {0, 0, 160}},
                            {0.45f, {0, 0, 145}},
                            {0.62f, {10, 0, 120}},
                            {0.9f, {30, 0, 20}}})
        .Turn(Bones::LegL, {{0, {-25, 0, -5}},
                            {0.32f, {15, 0, -10}},
                            {0.5f, {-5, 0, -5}},
                            {0.62f, {-25, 0, -5}},
                            {0.9f, {-25, 0, -5}}})
        .Turn(Bones::LegR,
              {{0, {-25, 0, 5}}, {0.32f, {-30, 0, 10}}, {0.5f, {-5, 0, 5}}, {0.62f, {-25, 0, 5}}, {0.9f, {-25, 0, 5}}})
        // Beaming throughout, and screwing the eyes up with joy at the top of each leap.
        .Face("Smile", {{0, 100}, {0.9f, 100}})
        .Face("Blink", {{0, 0}, {0.2f, 0}, {0.28f, 85}, {0.5f, 85}, {0.58f, 0}, {0.9f, 0}})
        .Done();
}

} // namespace Orvane::Content::BodyClips
