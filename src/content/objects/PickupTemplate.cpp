/*
 * Builds the pickup that a runner collects: the root holds the gameplay component and its trigger
 * box, one child holds what is seen, and two particle systems hang beside that child. The returned
 * template carries a function that assembles these on the root it is given and hands the component
 * its references to the skin and the particles. The book moves by two endless tweens, so nothing
 * here has to update it frame by frame. The particles are children of the root and not of the
 * skin, so hiding the skin does not take them with it.
 */
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/BibleCollectable.h"
#include "platform/Animation.h"
#include "platform/math/Rotation.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShadowCaster.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextMesh.h"

namespace Orvane::Content {

using namespace Engine;

Template<BibleCollectable> PickupTemplate(int value)
{
    // The function can run after PickupTemplate has returned, so it holds the value by copy.
    return {"Pickup", [value](GameObject& root) -> BibleCollectable& {
                const PickupTuning& tuning = Tuning().pickup;
                BibleCollectable& pickup = root.AddComponent<BibleCollectable>();
                pickup.impactValue = value;
                // Raised by half its height, so that the box stands on the track and is not half
                // sunk in it.
                Parts::Trigger(root, tuning.triggerSize, {0, tuning.triggerSize.y / 2, 0});

                // A book: hard covers and a spine round cream pages, with a gold cross on the front. It floats,
                // turns and bobs.
                GameObject& skin = root.CreateChild("Skin", {0, 1.1f, 0});
                const Vector3 size = tuning.size;
                const Color gold = tuning.glowColor;
                auto book = std::make_shared<Mesh>();
                const float cover = 0.06f;
                // Each cover is centred half its thickness inside the edge, so the closed book is
                // exactly `size.z` deep.
                for (const float side : {-1.f, 1.f})
                    book->Append(*Shapes::Box({size.x, size.y, cover}, tuning.color),
                                 Compose({0, 0, side * (size.z - cover) / 2}));
                book->Append(*Shapes::Box({0.08f, size.y, size.z}, tuning.color), Compose({-size.x / 2 + 0.04f, 0, 0}));
                // The pages fill the gap between the covers. Narrowed by 0.1 and shifted by 0.03,
                // they begin where the 0.08 spine ends and stop 0.02 short of the open edge.
                book->Append(*Shapes::Box({size.x - 0.1f, size.y - 0.1f, size.z - cover * 2}, Color::Rgb(0xFFF4DC)),
                             Compose({0.03f, 0, 0}));
                // The front is the -z side, which the coming runner sees. The gold is sunk 0.005
                // into the cover and stands 0.015 out of it, so the two surfaces do not flicker
                // against each other.
                book->Append(*Shapes::Box({0.1f, 0.5f, 0.02f}, gold), Compose({0.03f, 0.05f, -size.z / 2 - 0.005f}));
                book->Append(*Shapes::Box({0.34f, 0.1f, 0.02f}, gold), Compose({0.03f, 0.14f, -size.z / 2 - 0.005f}));
                // The number stays still, to be read; only the book beneath it turns.
                GameObject& spin = Parts::Solid(skin.GetTransform(), "Book", book, {0, 0, 0});
                // A negative number brings its own sign: 5 reads "+5", 0 reads "+0" and -3 reads
                // "-3".
                Parts::Label(skin.GetTransform(), "Value", (value >= 0 ? "+" : "") + std::to_string(value), 0.6f,
                             {0, size.y / 2 + 0.6f, 0}, gold);
                auto& bob = spin.AddComponent<TweenAnimation>();
                bob.type = TweenAnimationType::LocalMove;
                bob.endValue = {0, 0.25f, 0};
                bob.isRelative = true;
                bob.duration = 0.8f;
                bob.ease = Ease::InOutSine;
                bob.loops = Tween::Endless;
                bob.loopType = LoopType::Yoyo;
                auto& turn = spin.AddComponent<TweenAnimation>();
                turn.type = TweenAnimationType::LocalRotate;
                // A whole turn at an even pace ends as it began, so the loop shows no seam: 360
                // degrees in 2.5 seconds is 144 a second.
                turn.endValue = {0, 360, 0};
                turn.isRelative = true;
                turn.duration = 2.5f;
                turn.ease = Ease::Linear;
                turn.loops = Tween::Endless;
                pickup.skin = skin;
                // On the skin, which stays still while the book turns and bobs, so that it goes when the book is taken.
                auto& shadow = skin.AddComponent<ShadowCaster>();
                shadow.radius = 0.45f;
                shadow.strength = 0.3f;
                // Cancels the skin's height of 1.1, which puts the shadow back at track level.
                shadow.groundOffset = -1.1f;

                ParticleSystem& glow = Parts::Glow(root.GetTransform(), "Glow", tuning.glowColor, 10, 0.4f, 0.15f);
                glow.GetTransform().SetLocalPosition({0, 1, 0});
                pickup.bibleCollectableParticle = glow;
                ParticleSystem& burst = Parts::Burst(root.GetTransform(), "Burst", tuning.glowColor, 24, 4, 0.25f);
                burst.GetTransform().SetLocalPosition({0, 1, 0});
                pickup.collisionParticle = burst;
                return pickup;
            }};
}

} // namespace Orvane::Content
