/*
 * Builds keyframed clips in code: each function chains calls on a `ClipBuilder`, which gathers
 * bone curves and events into one clip and hands it out. A call makes a new clip, so sharing one
 * is left to the caller. Every curve here ends on the pose it began with, so a looping clip wraps
 * without a jump and a single-shot clip gives the body back as it took it. Keep the first and last
 * keys equal when changing either.
 */
#include "content/characters/BodyClips.h"

#include "content/characters/Skeleton.h"
#include "platform/animation/AnimationClip.h"

namespace Orvane::Content::BodyClips {

using namespace Engine;

namespace {

using Keys = std::initializer_list<Vector3Curve::Point>;

// Holds one clip from construction on. `Turn` and `Move` replace the whole curve of a bone, so a
// second `Turn` of the same bone discards the first, while `Event` adds to the list.
class ClipBuilder {
public:
    // Nothing compares the keys with `length`, so a looping clip needs its last key placed at that
    // time by hand.
    ClipBuilder(float length, bool isLooping)
    {
        _clip->length = length;
        _clip->isLooping = isLooping;
    }

    /// Local Euler angles in degrees, through the keys.
    ClipBuilder& Turn(std::string_view bone, Keys keys)
    {
        Track(bone).rotation = Vector3Curve::Smooth(keys);
        return *this;
    }

    // Keys are whole local positions, not offsets, which is why the hips' keys carry their height.
    ClipBuilder& Move(std::string_view bone, Keys keys)
    {
        Track(bone).position = Vector3Curve::Smooth(keys);
        return *this;
    }

    ClipBuilder& Event(float time, std::string name)
    {
        _clip->events.push_back({time, std::move(name)});
        return *this;
    }

    // Hands out the clip itself and not a copy, so a builder call made afterwards would still
    // change it.
    std::shared_ptr<AnimationClip> Done() { return _clip; }

private:
    // One track per bone: `Push` both moves and turns the hips, and the second call finds the
    // track that the first added. Use the reference at once, as adding another bone may move the
    // tracks.
    BoneTrack& Track(std::string_view bone)
    {
        for (BoneTrack& track : _clip->bones) {
            if (track.path == bone)
                return track;
        }
        return _clip->bones.emplace_back(BoneTrack{std::string(bone), {}, {}, {}});
    }

    std::shared_ptr<AnimationClip> _clip = std::make_shared<AnimationClip>();
};

constexpr Vector3 Rest{0, Bones::HipsHeight, 0};

// Keeps x and z at 0 as `Rest` does, so a bob or a fall never shifts the hips off the body's own
// axis.
Vector3 HipsAt(float height)
{
    return {0, height, 0};
}

} // namespace

// Angles: a negative turn about x swings a hanging limb forward and tips the body back; about z, a positive turn lifts
// an arm to the right; about y, a positive turn faces the body to the right.

std::shared_ptr<AnimationClip> Idle()
{
    // The arms mirror each other by the sign of z: -4 to -7 on the left and 4 to 7 on the right
    // open both outward by 3 degrees.
    return ClipBuilder(2, true)
        .Turn(Bones::Spine, {{0, {0, 0, 0}}, {1, {3, 0, 0}}, {2, {0, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {0, 0, -4}}, {1, {0, 0, -7}}, {2, {0, 0, -4}}})
        .Turn(Bones::ArmR, {{0, {0, 0, 4}}, {1, {0, 0, 7}}, {2, {0, 0, 4}}})
        .Done();
}

std::shared_ptr<AnimationClip> Run()
{
    // The hips' height changes twice in a cycle, once for each step, midway between the legs'
    // extremes. Each arm opposes the leg on its side: at 0 the left leg is forward at -35 and the
    // left arm back at 30. Two equal keys hold the spine's lean.
    return ClipBuilder(0.6f, true)
        .Move(Bones::Hips, {{0, Rest}, {0.15f, HipsAt(0.94f)}, {0.3f, Rest}, {0.45f, HipsAt(0.94f)}, {0.6f, Rest}})
        .Turn(Bones::Spine, {{0, {8, 0, 0}}, {0.6f, {8, 0, 0}}})
        .Turn(Bones::LegL, {{0, {-35, 0, 0}}, {0.3f, {35, 0, 0}}, {0.6f, {-35, 0, 0}}})
        .Turn(Bones::LegR, {{0, {35, 0, 0}}, {0.3f, {-35, 0, 0}}, {0.6f, {35, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {30, 0, -6}}, {0.3f, {-30, 0, -6}}, {0.6f, {30, 0, -6}}})
        .Turn(Bones::ArmR, {{0, {-30, 0, 6}}, {0.3f, {30, 0, 6}}, {0.6f, {-30, 0, 6}}})
        .Done();
}

// `side` must be -1, 0 or 1, because it also scales the swing's angles: 2 would raise the arm to
// 170 degrees instead of 85.
std::shared_ptr<AnimationClip> Attack(int side)
{
    ClipBuilder clip(AttackLength, false);
    // The event and the striking pose share `AttackHit`, so moving that constant keeps them
    // together. A punch raises a second event at the same time, which a swing does not.
    clip.Event(AttackHit, "OnAnimationEventTriggered");
    if (side == 0) {
        clip.Event(AttackHit, "OnForwardAttackTriggered")
            .Turn(Bones::ArmR, {{0, {0, 0, 6}},
                                {0.1f, {40, 0, 10}},
                                {AttackHit, {-95, 0, 0}},
                                {0.3f, {-95, 0, 0}},
                                {AttackLength, {0, 0, 6}}})
            .Turn(Bones::Spine,
                  {{0, {8, 0, 0}}, {0.1f, {0, 20, 0}}, {AttackHit, {15, -15, 0}}, {AttackLength, {8, 0, 0}}});
        return clip.Done();
    }
    // A swing: the striking arm out to its side, carried round by the body's turn.
    const float s = float(side);
    // With `side` -1 the left arm strikes and `s` turns the signs: the arm lifts to z -85, and the
    // spine winds up to y -35 before sweeping to 55 at the hit.
    const std::string_view arm = side > 0 ? Bones::ArmR : Bones::ArmL;
    const std::string_view other = side > 0 ? Bones::ArmL : Bones::ArmR;
    clip.Turn(arm, {{0, {0, 0, s * 6}},
                    {0.1f, {0, 0, s * 85}},
                    {AttackHit, {-20, 0, s * 90}},
                    {0.3f, {-20, 0, s * 90}},
                    {AttackLength, {0, 0, s * 6}}})
        .Turn(other, {{0, {0, 0, -s * 6}}, {AttackHit, {20, 0, -s * 20}}, {AttackLength, {0, 0, -s * 6}}})
        .Turn(Bones::Spine, {{0, {8, 0, 0}},
                             {0.1f, {5, s * 35, 0}},
                             {AttackHit, {10, -s * 55, 0}},
                             {0.3f, {10, -s * 60, 0}},
                             {AttackLength, {8, 0, 0}}});
    return clip.Done();
}

std::shared_ptr<AnimationClip> Push()
{
    // The body lies between these times with its hips held at 0.3. `PushAliveCheck`, at 0.6, has
    // to stay between them.
    const float down = 0.45f;
    const float up = 0.8f;
    // `Rest` is keyed again at `PushFall` so that the hips keep their height while the body starts
    // to tip. All curves are back to standing at `PushGetUp`, 0.15 seconds before the end. At 1
    // the left leg is forward and the right one back, a step to rise on.
    return ClipBuilder(PushLength, false)
        .Event(PushFall, "OnFallTriggered")
        .Event(PushAliveCheck, "IsPlayerAliveControl")
        .Event(PushGetUp, "OnGetUpTriggered")
        .Move(Bones::Hips, {{0, Rest}, {PushFall, Rest}, {down, HipsAt(0.3f)}, {up, HipsAt(0.3f)}, {PushGetUp, Rest}})
        .Turn(Bones::Hips, {{0, {0, 0, 0}},
                            {PushFall, {-15, 0, 0}},
                            {down, {-80, 0, 0}},
                            {up, {-80, 0, 0}},
                            {1, {-30, 0, 0}},
                            {PushGetUp, {0, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {0, 0, -6}}, {down, {-40, 0, -70}}, {up, {-30, 0, -60}}, {PushGetUp, {0, 0, -6}}})
        .Turn(Bones::ArmR, {{0, {0, 0, 6}}, {down, {-40, 0, 70}}, {up, {-30, 0, 60}}, {PushGetUp, {0, 0, 6}}})
        .Turn(Bones::LegL,
              {{0, {0, 0, 0}}, {down, {-45, 0, -8}}, {up, {-30, 0, -8}}, {1, {-70, 0, 0}}, {PushGetUp, {0, 0, 0}}})
        .Turn(Bones::LegR,
              {{0, {0, 0, 0}}, {down, {-55, 0, 8}}, {up, {-35, 0, 8}}, {1, {10, 0, 0}}, {PushGetUp, {0, 0, 0}}})
        .Turn(Bones::Head, {{0, {0, 0, 0}}, {down, {25, 0, 0}}, {up, {20, 0, 0}}, {PushGetUp, {0, 0, 0}}})
        .Done();
}

std::shared_ptr<AnimationClip> Fall()
{
    // Left and right run half a loop apart, which makes the limbs flail: one arm is at 150 while
    // the other is at 120.
    return ClipBuilder(0.6f, true)
        .Turn(Bones::ArmL, {{0, {0, 0, -150}}, {0.3f, {0, 0, -120}}, {0.6f, {0, 0, -150}}})
        .Turn(Bones::ArmR, {{0, {0, 0, 120}}, {0.3f, {0, 0, 150}}, {0.6f, {0, 0, 120}}})
        .Turn(Bones::LegL, {{0, {-40, 0, 0}}, {0.3f, {20, 0, 0}}, {0.6f, {-40, 0, 0}}})
        .Turn(Bones::LegR, {{0, {20, 0, 0}}, {0.3f, {-40, 0, 0}}, {0.6f, {20, 0, 0}}})
        .Turn(Bones::Head, {{0, {-20, 0, 0}}, {0.6f, {-20, 0, 0}}})
        .Done();
}

std::shared_ptr<AnimationClip> Cheer()
{
    // Unlike in `Fall`, the arms move together. The hips leave `Rest` and return in the first half
    // of the loop, then stay there for the second.
    return ClipBuilder(0.8f, true)
        .Move(Bones::Hips, {{0, Rest}, {0.2f, HipsAt(1.25f)}, {0.4f, Rest}, {0.8f, Rest}})
        .Turn(Bones::ArmL, {{0, {0, 0, -160}}, {0.4f, {0, 0, -140}}, {0.8f, {0, 0, -160}}})
        .Turn(Bones::ArmR, {{0, {0, 0, 160}}, {0.4f, {0, 0, 140}}, {0.8f, {0, 0, 160}}})
        .Turn(Bones::Head, {{0, {-10, 0, 0}}, {0.8f, {-10, 0, 0}}})
        .Done();
}

std::shared_ptr<AnimationClip> WingsIdle()
{
    return ClipBuilder(1.6f, true).Turn("", {{0, {0, 0, 0}}, {0.8f, {-10, 0, 0}}, {1.6f, {0, 0, 0}}}).Done();
}

std::shared_ptr<AnimationClip> WingsBeat(float strength)
{
    // Strength widens the sweep and leaves the 0.4 second cycle alone: 0 swings 10 degrees each
    // way, 2 swings 30.
    const float beat = 10 + 10 * strength;
    return ClipBuilder(0.4f, true).Turn("", {{0, {beat, 0, 0}}, {0.2f, {-beat, 0, 0}}, {0.4f, {beat, 0, 0}}}).Done();
}

std::shared_ptr<AnimationClip> EnemyIdle()
{
    return ClipBuilder(1.6f, true)
        .Turn(Bones::Spine, {{0, {0, 0, 0}}, {0.8f, {5, 0, 0}}, {1.6f, {0, 0, 0}}})
        .Turn(Bones::ArmR, {{0, {-30, 0, 10}}, {0.8f, {-35, 0, 12}}, {1.6f, {-30, 0, 10}}})
        .Turn(Bones::ArmL, {{0, {0, 0, -8}}, {1.6f, {0, 0, -8}}})
        .Done();
}

std::shared_ptr<AnimationClip> EnemyRun()
{
    // The right arm holds the pose that `EnemyIdle` starts from and `EnemyAttack` starts and ends
    // on, so changes between the three do not jerk it.
    return ClipBuilder(0.6f, true)
        .Turn(Bones::LegL, {{0, {-30, 0, 0}}, {0.3f, {30, 0, 0}}, {0.6f, {-30, 0, 0}}})
        .Turn(Bones::LegR, {{0, {30, 0, 0}}, {0.3f, {-30, 0, 0}}, {0.6f, {30, 0, 0}}})
        .Turn(Bones::ArmR, {{0, {-30, 0, 10}}, {0.6f, {-30, 0, 10}}})
        .Done();
}

std::shared_ptr<AnimationClip> EnemyAttack()
{
    // The enabling and disabling events have fixed times around the blow, so `EnemyHit` must stay
    // between 0.08 and 0.35.
    return ClipBuilder(EnemyAttackLength, false)
        .Event(0.08f, "OnEnableAttack")
        .Event(EnemyHit, "OnAnimationEventTriggered")
        .Event(0.35f, "OnDisableAttack")
        .Turn(Bones::ArmR, {{0, {-30, 0, 10}},
                            {0.08f, {30, 0, 15}},
                            {EnemyHit, {-100, 0, 0}},
                            {0.3f, {-100, 0, 0}},
                            {EnemyAttackLength, {-30, 0, 10}}})
        .Turn(Bones::Spine,
              {{0, {0, 0, 0}}, {0.08f, {-10, 10, 0}}, {EnemyHit, {20, -10, 0}}, {EnemyAttackLength, {0, 0, 0}}})
        .Done();
}

std::shared_ptr<AnimationClip> BossDead()
{
    // Each right limb mirrors its left one a quarter of a second later, half the loop: the left
    // arm's -60, -110 at 0 becomes the right arm's -60, 110 at 0.25.
    return ClipBuilder(0.5f, true)
        .Turn(Bones::Spine, {{0, {-25, 0, 0}}, {0.5f, {-25, 0, 0}}})
        .Turn(Bones::ArmL, {{0, {-60, 0, -110}}, {0.25f, {-20, 0, -140}}, {0.5f, {-60, 0, -110}}})
        .Turn(Bones::ArmR, {{0, {-20, 0, 140}}, {0.25f, {-60, 0, 110}}, {0.5f, {-20, 0, 140}}})
        .Turn(Bones::LegL, {{0, {40, 0, -10}}, {0.25f, {10, 0, -10}}, {0.5f, {40, 0, -10}}})
        .Turn(Bones::LegR, {{0, {10, 0, 10}}, {0.25f, {40, 0, 10}}, {0.5f, {10, 0, 10}}})
        .Done();
}

std::shared_ptr<AnimationClip> BossImpact()
{
    // The spine starts and ends at -25, the lean that `BossDead` holds, so the jolt joins that
    // clip at both ends.
    return ClipBuilder(0.3f, false)
        .Turn(Bones::Spine, {{0, {-25, 0, 0}}, {0.08f, {-50, 0, 10}}, {0.3f, {-25, 0, 0}}})
        .Turn(Bones::Head, {{0, {0, 0, 0}}, {0.08f, {-30, 0, 0}}, {0.3f, {0, 0, 0}}})
        .Done();
}

} // namespace Orvane::Content::BodyClips
