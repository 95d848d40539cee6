#include "content/characters/Skeleton.h"

#include "gameplay/Layers.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "platform/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <vector>

namespace Orvane::Content {

using namespace Engine;

namespace {

enum class Solid { Box, Sphere, Capsule };

/// One limb at size 1: where its joint sits on its parent, and the solid that hangs from the joint.
struct Limb {
    std::string_view path;
    Vector3 joint;
    Solid solid;
    Vector3 center; ///< Of the solid, from the joint.
    Vector3 size;   ///< A box's sides; a sphere's radius in x; a capsule's radius in x and length in y.
    float mass;
    LimitedJoint::Limits limits;
};

// Left-handed: +x to the right, +z ahead. A short round body under a big head; nothing but the joined pairs touches
// at rest, so that a ragdoll starts without a shove. The masses, shares of the body's weight per limb, are close to
// one another, so that a push given to every limb carries the body off whole instead of tearing the light limbs away.
const std::array<Limb, 7> Limbs{{
    {Bones::Hips, {0, Bones::HipsHeight, 0}, Solid::Box, {0, 0.02f, 0}, {0.46f, 0.3f, 0.34f}, 1.2f, {}},
    {Bones::Spine,
     Bones::SpineJoint,
     Solid::Box,
     {0, 0.24f, 0},
     {0.5f, 0.48f, 0.36f},
     6,
     LimitedJoint::Limits::Cone(25, 20, 15)},
    {Bones::Head,
     Bones::HeadJoint,
     Solid::Sphere,
     Bones::HeadCenter,
     {0.38f, 0, 0},
     5,
     LimitedJoint::Limits::Cone(35, 30, 25)},
    {Bones::ArmL,
     {-Bones::ShoulderX, Bones::ShoulderY, 0},
     Solid::Capsule,
     {0, -Bones::ArmLength / 2, 0},
     {0.085f, Bones::ArmLength, 0},
     3,
     LimitedJoint::Limits::Cone(80, 70, 30)},
    {Bones::ArmR,
     {Bones::ShoulderX, Bones::ShoulderY, 0},
     Solid::Capsule,
     {0, -Bones::ArmLength / 2, 0},
     {0.085f, Bones::ArmLength, 0},
     3,
     LimitedJoint::Limits::Cone(80, 70, 30)},
    {Bones::LegL,
     {-Bones::HipX, -0.06f, 0},
     Solid::Capsule,
     {0, -Bones::LegLength / 2, 0},
     {0.11f, Bones::LegLength, 0},
     4,
     LimitedJoint::Limits::Cone(60, 25, 15)},
    {Bones::LegR,
     {Bones::HipX, -0.06f, 0},
     Solid::Capsule,
     {0, -Bones::LegLength / 2, 0},
     {0.11f, Bones::LegLength, 0},
     4,
     LimitedJoint::Limits::Cone(60, 25, 15)},
}};

std::string_view ParentOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view NameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void AddCollider(GameObject& bone, const Limb& limb, float size)
{
    switch (limb.solid) {
    case Solid::Box: {
        auto& box = bone.AddComponent<BoxCollider>();
        box.SetSize(limb.size * size);
        box.SetCenter(limb.center * size);
        break;
    }
    case Solid::Sphere: {
        auto& sphere = bone.AddComponent<SphereCollider>();
        sphere.SetRadius(limb.size.x * size);
        sphere.SetCenter(limb.center * size);
        break;
    }
    case Solid::Capsule: {
        auto& capsule = bone.AddComponent<CapsuleCollider>();
        capsule.SetRadius(limb.size.x * size);
        capsule.SetHeight(limb.size.y * size);
        capsule.SetCenter(limb.center * size);
        break;
    }
    }
}

} // namespace

Skeleton BuildSkeleton(GameObject& body, float size, float weight, RagdollDeath& ragdoll)
{
    std::vector<Ref<Transform>> bones;
    std::vector<Ref<RigidBody>> bodies;
    const auto find = [&](std::string_view path) -> std::size_t {
        for (std::size_t i = 0; i < Limbs.size(); ++i) {
            if (Limbs[i].path == path)
                return i;
        }
        return Limbs.size();
    };

    for (const Limb& limb : Limbs) {
        const std::size_t parentIndex = find(ParentOf(limb.path));
        Transform& parent = parentIndex < Limbs.size() ? *bones[parentIndex] : body.GetTransform();
        GameObject& bone = parent.GetGameObject().CreateChild(std::string(NameOf(limb.path)), limb.joint * size);
        bone.SetLayer(Layers::Ragdoll);
        AddCollider(bone, limb, size);
        auto& rigid = bone.AddComponent<RigidBody>();
        // Heavier with size, but less than by volume, so that the boss still rolls over when it lands.
        rigid.SetMass(limb.mass * weight * size);
        rigid.SetKinematic(true);
        // Enough drag that a thrown body tumbles a few times and settles, rather than spinning like a top.
        rigid.SetDrag(0.2f);
        rigid.SetAngularDrag(2);
        if (parentIndex < Limbs.size()) {
            auto& joint = bone.AddComponent<LimitedJoint>();
            joint.SetAxis(Up);
            joint.SetSwingAxis(Right);
            joint.SetLimits(limb.limits);
            joint.SetConnectedBody(bodies[parentIndex].Get());
        }
        bones.emplace_back(bone.GetTransform());
        bodies.emplace_back(rigid);
    }

    Skeleton skeleton;
    const Matrix4 bodyToWorld = Inverse(body.GetTransform().LocalToWorld());
    for (const Ref<Transform>& bone : bones)
        skeleton.boneToBody.push_back(bodyToWorld * bone->LocalToWorld());
    skeleton.bones = bones;
    GameObject& hand =
        bones[find(Bones::ArmR)]->GetGameObject().CreateChild("HandR", Vector3{0, -Bones::ArmLength, 0} * size);
    skeleton.handR = hand.GetTransform();
    ragdoll.headRb = bodies[find(Bones::Head)];
    return skeleton;
}

SkinnedMeshRenderer& AddSkin(GameObject& body, const Skeleton& skeleton, std::shared_ptr<Mesh> mesh)
{
    auto& renderer = body.CreateChild("Mesh").AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::make_shared<Material>(MaterialKind::Lit));
    renderer.bones = skeleton.bones;
    return renderer;
}

} // namespace Orvane::Content
