#include "content/objects/ArrivalConfetti.h"
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/PlatformEntry.h"
#include "gameplay/objects/Wall.h"
#include "platform/Cameras.h"
#include "platform/Physics.h"
#include "platform/math/Rotation.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"

#include <array>

namespace Orvane::Content {

using namespace Engine;

namespace {

/// What makes the platform an arrival: a gold trim along its edges, a carpet down the middle, two tall posts at its
/// entry and poles with pennants along both sides. Each kind of piece is one mesh.
void Dress(Transform& root, float width, float length)
{
    const Color gold = Color::Rgb(0xF4C430);
    const Color carpet = Color::Rgb(0x7B2CBF);
    auto trim = std::make_shared<Mesh>();
    for (const float side : {-1.f, 1.f})
        trim->Append(*Shapes::Box({0.35f, 0.3f, length}, gold), Compose({side * (width / 2 - 0.1f), 0.1f, length / 2}));
    trim->Append(*Shapes::Box({width * 0.4f, 0.02f, length - 1}, carpet), Compose({0, 0.04f, length / 2 + 0.5f}));
    Parts::Solid(root, "Trim", trim, {0, 0, 0});

    const float half = width / 2 + 0.4f;
    auto arch = std::make_shared<Mesh>();
    for (const float side : {-1.f, 1.f}) {
        arch->Append(*Shapes::Cylinder(0.35f, 5.5f, gold, 10), Compose({side * half, 2.75f, 0}));
        arch->Append(*Shapes::Sphere(0.5f, Color::Rgb(0xFF4D6D), 10), Compose({side * half, 5.8f, 0}));
    }
    Parts::Solid(root, "Arch", arch, {0, 0, 0});

    static constexpr std::array<Color, 4> Pennants{Color::Rgb(0xFF4D6D), Color::Rgb(0xFFD166), Color::Rgb(0x06D6A0),
                                                   Color::Rgb(0x4CC9F0)};
    auto poles = std::make_shared<Mesh>();
    int n = 0;
    for (float z = 4; z < length - 1; z += 5, ++n) {
        for (const float side : {-1.f, 1.f}) {
            poles->Append(*Shapes::Cylinder(0.08f, 3.4f, Color::White, 6), Compose({side * half, 1.7f, z}));
            // A pennant hangs from the top of the pole toward the middle.
            const Color color = Pennants[std::size_t(n + (side > 0 ? 2 : 0)) % Pennants.size()];
            poles->Append(*Shapes::Box({0.9f, 0.6f, 0.04f}, color), Compose({side * (half - 0.5f), 3.0f, z}));
        }
    }
    Parts::Solid(root, "Poles", poles, {0, 0, 0});
}

} // namespace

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

            GameObject& deck =
                Parts::Solid(root.GetTransform(), "Deck", Shapes::Box({width, tuning.height, end + 2}, tuning.color),
                             {0, 0.03f - tuning.height / 2, end / 2 + 1});
            // Solid, so that what the fight throws about lands on the deck and rests there.
            deck.AddComponent<BoxCollider>().SetSize({width, tuning.height, end + 2});
            Dress(root.GetTransform(), width, end + 2);

            GameObject& entry = root.CreateChild("Entry", {0, 0, 0.5f});
            Parts::Trigger(entry, {width, 3, 1}, {0, 1.5f, 0});
            entry.AddComponent<PlatformEntry>().OnPlayerEntered().Subscribe(platform, &FinishPlatform::TriggerEnter);
            auto& confetti = entry.AddComponent<ArrivalConfetti>();
            confetti.waitsForWin = true;
            for (const float side : {-1.f, 1.f}) {
                ParticleSystem& shower = Parts::Confetti(entry.GetTransform(), "Confetti", 0.4f);
                shower.GetTransform().SetLocalPosition({side * (width / 2 - 0.2f), 1, 1.5f});
                // Up, back over the runner's head, and leaning in over the middle.
                shower.GetTransform().SetLocalRotation(AngleAxis(side * 28, Forward) * Euler(-112, 0, 0));
                confetti.showers.emplace_back(shower);
            }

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
            road.AddComponent<BoxCollider>().SetSize({width, tuning.height, beyond});
            platform.roadTrans = road.GetTransform();

            // High over the middle, just behind the runner: the posts and pennants stand along the sides, below and
            // beside the view, never between it and the flight, and the blend to it from the run camera rises between
            // the entry's posts rather than past one of them.
            GameObject& camera = root.CreateChild("Boss Follow Camera", {0, 12, tuning.bossDistance - 10});
            auto& follow = camera.AddComponent<VirtualCamera>();
            follow.lookAt = platform.endPoint;
            follow.fieldOfView = 55;
            follow.SetEnabled(false);
            platform.bossFollowCam = follow;
            return platform;
        }};
}

} // namespace Orvane::Content
