#pragma once

/// The body that the runner, the enemies and the boss share: seven bones, each a limb of the ragdoll with its own
/// body, collider and joint, kinematic while the animator moves them. The bones' names are the paths that the clips
/// animate; the looks skin their meshes to them.

#include "platform/math/Vector.h"
#include "platform/object/Ref.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Mesh;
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

/// Where the right hand grips: no limb of its own, but clips turn it to aim what it holds.
inline constexpr std::string_view HandR = "Hips/Spine/ArmR/HandR";

/// Every bone, parents before children; a mesh's bone index is its place here.
inline constexpr std::array<std::string_view, 7> All{Hips, Spine, Head, ArmL, ArmR, LegL, LegR};
enum Index { HipsBone, SpineBone, HeadBone, ArmLBone, ArmRBone, LegLBone, LegRBone };

/// Where the hips stand at rest, above the body's feet, at size 1.
inline constexpr float HipsHeight = 0.62f;

/// At size 1, in each bone's own space: the joints and the ends of the limbs, for the looks to dress.
inline constexpr Engine::Vector3 SpineJoint{0, 0.1f, 0};
inline constexpr Engine::Vector3 HeadJoint{0, 0.46f, 0};
inline constexpr Engine::Vector3 HeadCenter{0, 0.36f, 0};
inline constexpr float ShoulderX = 0.36f;
inline constexpr float ShoulderY = 0.38f;
inline constexpr float ArmLength = 0.5f;
inline constexpr float HipX = 0.13f;
inline constexpr float LegLength = 0.56f;

} // namespace Bones

struct Skeleton {
    /// In the order of `Bones::All`.
    std::vector<Engine::Ref<Engine::Transform>> bones;
    /// For each bone, the matrix from its space to the body's at rest.
    std::vector<Engine::Matrix4> boneToBody;
    /// Where the right hand grips, on the right arm.
    Engine::Ref<Engine::Transform> handR;

    Engine::Ref<Engine::Transform> Bone(Bones::Index index) const { return bones[std::size_t(index)]; }
};

/// Builds the bones under `body`, which carries the animator, `size` times as large as a runner two units tall, and
/// hands their bodies and head to `ragdoll`. `weight` is the mass of a limb of average weight at size 1: the blows
/// that throw a body are the same for every limb, so it sets how far they throw it.
Skeleton BuildSkeleton(Engine::GameObject& body, float size, float weight, RagdollDeath& ragdoll);

/// The renderer of `mesh`, skinned to the skeleton's bones.
Engine::SkinnedMeshRenderer& AddSkin(Engine::GameObject& body, const Skeleton& skeleton,
                                     std::shared_ptr<Engine::Mesh> mesh);

} // namespace Orvane::Content
