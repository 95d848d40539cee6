#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/PlatformEntry.h"
#include "gameplay/objects/Wall.h"
#include "platform/Cameras.h"
#include "platform/render/Shapes.h"

namespace Orvane::Content {

using namespace Engine;

float BossDistance()
{
    return Tuning().platform.bossDistance;
}

Template<FinishPlatform> BossPlatformTemplate(int walls)
{
    return {
        "Boss Platform", [walls](GameObject& root) -> FinishPlatform& {
            const PlatformTuning& tuning = Tuning().platform;
            const float width = Tuning().roadWidth + 1;
            const float end = tuning.bossDistance + tuning.wallSpacing * float(walls) + tuning.endLength;
            FinishPlatform& platform = root.AddComponent<FinishPlatform>();

            Parts::Solid(root.GetTransform(), "Deck", Shapes::Box({width, tuning.height, end + 2}, tuning.color),
                         {0, 0.03f - tuning.height / 2, end / 2 + 1});

            GameObject& entry = root.CreateChild("Entry", {0, 0, 0.5f});
            Parts::Trigger(entry, {width, 3, 1}, {0, 1.5f, 0});
            entry.AddComponent<PlatformEntry>().OnPlayerEntered().Subscribe(platform, &FinishPlatform::TriggerEnter);

            // The flight breaks these on its way to the end.
            for (int i = 0; i < walls; ++i) {
                Wall& wall = WallTemplate("x" + std::to_string(i + 2), true).Instantiate(root.GetTransform());
                wall.GetTransform().SetLocalPosition({0, 0, tuning.bossDistance + tuning.wallSpacing * float(i + 1)});
            }
            platform.endPoint = root.CreateChild("End Point", {0, 1, end}).GetTransform();

            // Beyond the end the road comes up out of the ground as the runner arrives.
            const float beyond = 20;
            GameObject& road = Parts::Solid(root.GetTransform(), "Road Beyond",
                                            Shapes::Box({width, tuning.height, beyond}, tuning.color),
                                            {0, -12 - tuning.height / 2, end + 2 + beyond / 2});
            platform.roadTrans = road.GetTransform();

            GameObject& camera = root.CreateChild("Boss Follow Camera", {7, 6, tuning.bossDistance - 7});
            auto& follow = camera.AddComponent<VirtualCamera>();
            follow.lookAt = platform.endPoint;
            follow.fieldOfView = 55;
            follow.SetEnabled(false);
            platform.bossFollowCam = follow;
            return platform;
        }};
}

} // namespace Orvane::Content
