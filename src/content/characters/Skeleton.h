#pragma once

/// The body that the runner, the enemies and the boss share: seven bones, each a limb of the ragdoll with its own
/// body, collider and joint, kinematic while the animator moves them, and one mesh skinned to all of them. The bones'
/// names are the paths that the clips animate.

#include "platform/math/Color.h"
#include "platform/object/Ref.h"

#include <array>
#include <string_view>

namespace Engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

namespace Orvane {
class RagdollDeath;
}

namespace Orvane::Content {

namespace Bones {

inline constexpr std::string_view Hips = "Hips";
inline constexpr std::string_view Spine = "Hips/Spine";
inline constexpr std::string_view Head = "Hips/Spine/Head";
inline constexpr std::string_view ArmL = "Hips/Spine/ArmL";
inline constexpr std::string_view ArmR = "Hips/Spine/ArmR";
inline constexpr std::string_view LegL = "Hips/LegL";
inline constexpr std::string_view LegR = "Hips/LegR";

/// Every bone, parents before children.
inline constexpr std::array<std::string_view, 7> All{Hips, Spine, Head, ArmL, ArmR, LegL, LegR};

/// Where the hips stand at rest, above the body's feet, at size 1.
inline constexpr float HipsHeight = 1;

} // namespace Bones

struct Skeleton {
    Engine::Ref<Engine::Transform> hips;
    Engine::Ref<Engine::Transform> spine;
    Engine::Ref<Engine::Transform> head;
    Engine::Ref<Engine::SkinnedMeshRenderer> mesh;
};

/// Builds the bones under `body`, which carries the animator, `size` times as large as a runner two units tall, and
/// hands their bodies and head to `ragdoll`.
Skeleton BuildSkeleton(Engine::GameObject& body, float size, Engine::Color color, RagdollDeath& ragdoll);

} // namespace Orvane::Content
