#include "content/characters/Skeleton.h"

#include "gameplay/Layers.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "platform/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shapes.h"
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
    float shade; ///< Darkens the colour, so that the limbs stand apart.
};

// Left-handed: +x to the right, +z ahead. Nothing but the joined pairs touches at rest.
const std::array<Limb, 7> Limbs{{
    {Bones::Hips, {0, Bones::HipsHeight, 0}, Solid::Box, {0, 0, 0}, {0.45f, 0.25f, 0.28f}, 8, {}, 0.8f},
    {Bones::Spine,
     {0, 0.1f, 0},
     Solid::Box,
     {0, 0.3f, 0},
     {0.5f, 0.6f, 0.3f},
     10,
     LimitedJoint::Limits::Cone(20, 20, 15),
     1},
    {Bones::Head,
     {0, 0.62f, 0},
     Solid::Sphere,
     {0, 0.2f, 0},
     {0.22f, 0, 0},
     4,
     LimitedJoint::Limits::Cone(30, 30, 20),
     1.1f},
    {Bones::ArmL,
     {-0.36f, 0.55f, 0},
     Solid::Capsule,
     {0, -0.32f, 0},
     {0.08f, 0.65f, 0},
     2.5f,
     LimitedJoint::Limits::Cone(80, 60, 30),
     0.9f},
    {Bones::ArmR,
     {0.36f, 0.55f, 0},
     Solid::Capsule,
     {0, -0.32f, 0},
     {0.08f, 0.65f, 0},
     2.5f,
     LimitedJoint::Limits::Cone(80, 60, 30),
     0.9f},
    {Bones::LegL,
     {-0.13f, -0.05f, 0},
     Solid::Capsule,
     {0, -0.45f, 0},
     {0.1f, 0.9f, 0},
     5,
     LimitedJoint::Limits::Cone(60, 25, 15),
     0.7f},
    {Bones::LegR,
     {0.13f, -0.05f, 0},
     Solid::Capsule,
     {0, -0.45f, 0},
     {0.1f, 0.9f, 0},
     5,
     LimitedJoint::Limits::Cone(60, 25, 15),
     0.7f},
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

std::shared_ptr<Mesh> PartMesh(const Limb& limb, float size, Color color)
{
    const Color shaded{color.r * limb.shade, color.g * limb.shade, color.b * limb.shade, color.a};
    switch (limb.solid) {
    case Solid::Box: return Shapes::Box(limb.size * size, shaded);
    case Solid::Sphere: return Shapes::Sphere(limb.size.x * size, shaded, 12);
    case Solid::Capsule: return Shapes::Cylinder(limb.size.x * size, limb.size.y * size, shaded, 10);
    }
    return nullptr;
}

} // namespace

Skeleton BuildSkeleton(GameObject& body, float size, Color color, RagdollDeath& ragdoll)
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
        rigid.SetMass(limb.mass * size * size * size);
        rigid.SetKinematic(true);
        rigid.SetAngularDrag(0.5f);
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

    // One mesh for the whole body, each part moving with its bone alone.
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Body";
    std::vector<BoneWeight> weights;
    std::vector<Matrix4> bindPoses;
    const Matrix4 meshToWorld = body.GetTransform().LocalToWorld();
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        const Matrix4 boneToWorld = bones[i]->LocalToWorld();
        const std::shared_ptr<Mesh> part = PartMesh(Limbs[i], size, color);
        mesh->Append(*part, Inverse(meshToWorld) * boneToWorld * Compose(Limbs[i].center * size));
        weights.resize(std::size_t(mesh->VertexCount()), BoneWeight{{std::uint8_t(i)}, {1}});
        bindPoses.push_back(Inverse(boneToWorld) * meshToWorld);
    }
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindPoses(std::move(bindPoses));

    auto& renderer = body.CreateChild("Mesh").AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(mesh);
    renderer.SetSharedMaterial(std::make_shared<Material>(MaterialKind::Lit));
    renderer.bones = bones;

    ragdoll.headRb = bodies[find(Bones::Head)];
    return {bones[find(Bones::Hips)], bones[find(Bones::Spine)], bones[find(Bones::Head)], renderer};
}

} // namespace Orvane::Content
