/*
 * Builds the finish line on a root object: a trigger across the road with the StateChanger, a
 * chequered strip, an arch with flags and a banner, and confetti on both sides. Flags and banner
 * are created in their starting pose, and each gets a waiting tween that leads to its final pose.
 * The confetti systems are handed to ArrivalConfetti in the same pass. The StateChanger is what
 * the template returns to its caller.
 */
#include "content/objects/ArrivalConfetti.h"
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/states/StateChanger.h"
#include "platform/Animation.h"
#include "platform/math/Rotation.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Scenery that waits until the finish state plays the animations with the id "Finish".
TweenAnimation& FinishAnimation(GameObject& object, TweenAnimationType type, Vector3 endValue, float delay)
{
    auto& animation = object.AddComponent<TweenAnimation>();
    animation.id = "Finish";
    animation.type = type;
    animation.endValue = endValue;
    animation.duration = 0.6f;
    animation.delay = delay;
    // OutBack runs a little past the end value and then settles on it.
    animation.ease = Ease::OutBack;
    animation.autoPlay = false;
    return animation;
}

} // namespace

Template<StateChanger> FinishTemplate()
{
    return {
        "Finish", [](GameObject& root) -> StateChanger& {
            const float width = Tuning().roadWidth;
            StateChanger& line = root.AddComponent<StateChanger>();
            Parts::Trigger(root, {width, 3, 1}, {0, 1.5f, 0});

            // A chequered strip across the road, in one mesh.
            auto chequer = std::make_shared<Mesh>();
            for (int row = 0; row < 2; ++row) {
                // A width of 8 gives 16 tiles a row, with centres from -3.75 to 3.75. The count is
                // cut to a whole number, so only a multiple of 0.5 fills the road exactly.
                for (int i = 0; i < int(width / 0.5f); ++i)
                    chequer->Append(*Shapes::Box({0.5f, 0.02f, 0.5f}, (i + row) % 2 ? Color::Black : Color::White),
                                    Compose({-width / 2 + 0.25f + float(i) * 0.5f, 0.01f, float(row) * 0.5f - 0.25f}));
            }
            Parts::Solid(root.GetTransform(), "Chequer", chequer, {0, 0, 0});

            // An arch over the line: two pillars in stripes and a beam, with flags that rise as the runner
            // crosses and a banner that unrolls.
            const Color white{0.96f, 0.96f, 0.98f, 1};
            const Color red = Color::Rgb(0xF0544F);
            // Pillar centres stand 0.5 outside the road: 4.5 for a width of 8, which puts their
            // inner faces at 4.225.
            const float half = width / 2 + 0.5f;
            auto pillar = std::make_shared<Mesh>();
            // Eight blocks of 0.8 stack up to 6.4, white at the bottom and red at the top.
            for (int i = 0; i < 8; ++i)
                pillar->Append(*Shapes::Box({0.55f, 0.8f, 0.55f}, i % 2 ? red : white),
                               Compose({0, 0.4f + float(i) * 0.8f, 0}));
            pillar->Append(*Shapes::Sphere(0.42f, Color::Rgb(0xFFD166), 10), Compose({0, 6.7f, 0}));
            for (const float side : {-1.f, 1.f}) {
                // Both pillars share one mesh, so a later change to it would show on both.
                Parts::Solid(root.GetTransform(), "Pillar", pillar, {side * half, 0, 0});
                GameObject& flag =
                    Parts::Solid(root.GetTransform(), "Flag", Shapes::Box({1.1f, 0.7f, 0.05f}, Color::Rgb(0xFFD166)),
                                 {side * (half + 0.8f), 2.5f, 0});
                // The end value is a whole local position, so x is repeated to keep the flag from
                // sliding sideways as it rises from 2.5 to 5.6.
                FinishAnimation(flag, TweenAnimationType::LocalMove, {side * (half + 0.8f), 5.6f, 0}, 0);
            }
            Parts::Solid(root.GetTransform(), "Beam", Shapes::Box({half * 2 + 0.5f, 0.5f, 0.5f}, red), {0, 6.3f, 0});
            GameObject& banner =
                Parts::Solid(root.GetTransform(), "Banner",
                             Shapes::Box({width + 0.4f, 1.0f, 0.1f}, Color::Rgb(0x3A86FF)), {0, 5.5f, -0.2f});
            // Flattened about its centre, the banner opens both up and down. The label added below
            // is its child and unrolls with it.
            banner.GetTransform().SetLocalScale({1, 0.01f, 1});
            FinishAnimation(banner, TweenAnimationType::Scale, One, 0.1f);

            auto& confetti = root.AddComponent<ArrivalConfetti>();
            for (const float side : {-1.f, 1.f}) {
                ParticleSystem& shower = Parts::Confetti(root.GetTransform(), "Confetti", 0.4f);
                // From low on the pillars: up, back over the runner's head, and leaning in over the middle, where the
                // finish camera looks.
                shower.GetTransform().SetLocalPosition({side * (half - 0.4f), 1.2f, 1});
                // This replaces the upright pose that Confetti gave the system. The pitch applies
                // first and the sideways lean second, so swapping the factors would aim the shower
                // elsewhere.
                shower.GetTransform().SetLocalRotation(AngleAxis(side * 28, Forward) * Euler(-112, 0, 0));
                // One entry a side is enough to reach all colours, because the others are children
                // of this system.
                confetti.showers.emplace_back(shower);
            }
            Parts::Label(banner.GetTransform(), "Text", "FINISH", 0.75f, {0, 0, -0.1f});
            return line;
        }};
}

} // namespace Orvane::Content
