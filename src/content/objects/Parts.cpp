#include "content/objects/Parts.h"

#include "content/objects/ObjectLayers.h"
#include "platform/Assets.h"
#include "platform/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

namespace Orvane::Content::Parts {

using namespace Engine;

std::shared_ptr<Material> Lit()
{
    return Resources::Cached("Track Objects", [] {
        Material lit(MaterialKind::Lit);
        lit.name = "Track Objects";
        return lit;
    });
}

std::shared_ptr<Material> Transparent(Color color)
{
    auto material = std::make_shared<Material>(MaterialKind::Transparent, color);
    material->name = "Track Objects Transparent";
    return material;
}

GameObject& Solid(Transform& parent, std::string name, std::shared_ptr<Mesh> mesh, Vector3 localPosition,
                  std::shared_ptr<Material> material)
{
    GameObject& object = parent.GetGameObject().CreateChild(std::move(name), localPosition);
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return object;
}

BoxCollider& Trigger(GameObject& object, Vector3 size, Vector3 center)
{
    object.SetLayer(ObjectLayers::TrackObjects);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetTrigger(true);
    return box;
}

TextMesh& Label(Transform& parent, std::string name, std::string text, float size, Vector3 localPosition, Color color)
{
    GameObject& object = parent.GetGameObject().CreateChild(std::move(name), localPosition);
    auto& label = object.AddComponent<TextMesh>();
    label.SetText(std::move(text));
    label.SetColor(color);
    label.characterSize = size;
    return label;
}

ParticleSystem& Burst(Transform& parent, std::string name, Color color, int count, float speed, float size)
{
    auto& particles = parent.GetGameObject().CreateChild(std::move(name)).AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    particles.looping = false;
    particles.duration = 1;
    particles.rateOverTime = 0;
    particles.bursts = {{0, count}};
    particles.shape = EmitShape::Sphere;
    particles.shapeRadius = 0.3f;
    particles.startLifetime = {0.5f, 0.9f};
    particles.startSpeed = {speed * 0.5f, speed};
    particles.startSize = {size * 0.6f, size};
    particles.startColor = color;
    particles.gravityModifier = 0.6f;
    particles.simulationSpace = SimulationSpace::World;
    particles.sizeOverLifetimeEnabled = true;
    return particles;
}

ParticleSystem& Glow(Transform& parent, std::string name, Color color, float rate, float speed, float size)
{
    auto& particles = parent.GetGameObject().CreateChild(std::move(name)).AddComponent<ParticleSystem>();
    particles.playOnAwake = true;
    particles.looping = true;
    particles.duration = 1;
    particles.rateOverTime = rate;
    particles.shape = EmitShape::Sphere;
    particles.shapeRadius = 0.4f;
    particles.startLifetime = {0.6f, 1.2f};
    particles.startSpeed = {speed * 0.5f, speed};
    particles.startSize = {size * 0.6f, size};
    particles.startColor = color;
    particles.sizeOverLifetimeEnabled = true;
    return particles;
}

} // namespace Orvane::Content::Parts
