#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/BibleCollectable.h"
#include "platform/Animation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextMesh.h"

namespace Orvane::Content {

using namespace Engine;

Template<BibleCollectable> PickupTemplate(int value)
{
    return {"Pickup", [value](GameObject& root) -> BibleCollectable& {
                const PickupTuning& tuning = Tuning().pickup;
                BibleCollectable& pickup = root.AddComponent<BibleCollectable>();
                pickup.impactValue = value;
                Parts::Trigger(root, tuning.triggerSize, {0, tuning.triggerSize.y / 2, 0});

                GameObject& skin = root.CreateChild("Skin", {0, 1, 0});
                Parts::Solid(skin.GetTransform(), "Book", Shapes::Box(tuning.size, tuning.color), {0, 0, 0});
                Parts::Solid(skin.GetTransform(), "Cross", Shapes::Box({0.12f, 0.5f, 0.02f}, tuning.glowColor),
                             {0, 0.05f, -tuning.size.z / 2 - 0.01f});
                Parts::Label(skin.GetTransform(), "Value", (value >= 0 ? "+" : "") + std::to_string(value), 0.5f,
                             {0, tuning.size.y / 2 + 0.45f, 0}, tuning.glowColor);
                auto& turn = skin.AddComponent<TweenAnimation>();
                turn.type = TweenAnimationType::LocalRotate;
                turn.endValue = {0, 360, 0};
                turn.isRelative = true;
                turn.duration = 2.5f;
                turn.ease = Ease::Linear;
                turn.loops = Tween::Endless;
                pickup.skin = skin;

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
