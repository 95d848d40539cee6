#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/states/StateChanger.h"
#include "platform/Animation.h"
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
    animation.ease = Ease::OutBack;
    animation.autoPlay = false;
    return animation;
}

} // namespace

Template<StateChanger> FinishTemplate()
{
    return {"Finish", [](GameObject& root) -> StateChanger& {
                const float width = Tuning().roadWidth;
                StateChanger& line = root.AddComponent<StateChanger>();
                Parts::Trigger(root, {width, 3, 1}, {0, 1.5f, 0});

                // A chequered strip across the road.
                const auto black = Shapes::Box({0.5f, 0.02f, 0.5f}, Color::Black);
                const auto white = Shapes::Box({0.5f, 0.02f, 0.5f}, Color::White);
                for (int row = 0; row < 2; ++row) {
                    for (int i = 0; i < int(width / 0.5f); ++i)
                        Parts::Solid(root.GetTransform(), "Square", (i + row) % 2 ? black : white,
                                     {-width / 2 + 0.25f + float(i) * 0.5f, 0.01f, float(row) * 0.5f - 0.25f});
                }

                const Color post{0.9f, 0.9f, 0.95f, 1};
                for (const float side : {-1.f, 1.f}) {
                    Parts::Solid(root.GetTransform(), "Post", Shapes::Box({0.3f, 4, 0.3f}, post),
                                 {side * (width / 2 + 0.3f), 2, 0});
                    GameObject& flag = Parts::Solid(root.GetTransform(), "Flag",
                                                    Shapes::Box({0.9f, 0.6f, 0.05f}, Color{0.95f, 0.3f, 0.3f, 1}),
                                                    {side * (width / 2 + 0.8f), 2.5f, 0});
                    FinishAnimation(flag, TweenAnimationType::LocalMove, {side * (width / 2 + 0.8f), 4.2f, 0}, 0);
                }
                GameObject& banner =
                    Parts::Solid(root.GetTransform(), "Banner",
                                 Shapes::Box({width + 0.9f, 0.8f, 0.1f}, Color{0.2f, 0.5f, 0.95f, 1}), {0, 4.2f, 0});
                banner.GetTransform().SetLocalScale({1, 0.01f, 1});
                FinishAnimation(banner, TweenAnimationType::Scale, One, 0.1f);
                Parts::Label(banner.GetTransform(), "Text", "FINISH", 0.6f, {0, 0, -0.1f});
                return line;
            }};
}

} // namespace Orvane::Content
