/*
 * Provides the building blocks that the object templates share: drawn meshes, triggers, labels,
 * materials and particle systems. Most functions create a child under the given parent, set up one
 * component on it and return a reference, so that the caller can adjust it further. Trigger
 * instead works on the object it is given, and Cone only returns a mesh. Burst is the base for
 * Confetti, which overrides part of its settings.
 */
#include "content/objects/Parts.h"

#include "content/objects/ObjectLayers.h"
#include "platform/Assets.h"
#include "platform/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

#include <array>
#include <cmath>

namespace Orvane::Content::Parts {

using namespace Engine;

// Every caller gets the same cached material, so changing its colour would recolour everything
// that uses it.
std::shared_ptr<Material> Lit()
{
    return Resources::Cached("Track Objects", [] {
        Material lit(MaterialKind::Lit);
        lit.name = "Track Objects";
        return lit;
    });
}

// A new material on each call, so a caller may change its own without touching others.
std::shared_ptr<Material> Transparent(Color color)
{
    auto material = std::make_shared<Material>(MaterialKind::Transparent, color);
    material->name = "Track Objects Transparent";
    return material;
}

// Adds a mesh and its renderer but no collider. An object that must react to touch needs Trigger
// as well.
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
    // The layer is set on the object itself, replacing any layer it had before.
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

// One puff of particles that waits to be played, since it neither starts by itself nor loops.
ParticleSystem& Burst(Transform& parent, std::string name, Color color, int count, float speed, float size)
{
    auto& particles = parent.GetGameObject().CreateChild(std::move(name)).AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    particles.looping = false;
    particles.duration = 1;
    // With no steady rate, the burst at time 0 is the sole source of particles.
    particles.rateOverTime = 0;
    particles.bursts = {{0, count}};
    particles.shape = EmitShape::Sphere;
    particles.shapeRadius = 0.3f;
    particles.startLifetime = {0.5f, 0.9f};
    particles.startSpeed = {speed * 0.5f, speed};
    particles.startSize = {size * 0.6f, size};
    particles.startColor = color;
    particles.gravityModifier = 0.6f;
    // In world space, particles already in flight stay on their path when the emitter moves.
    particles.simulationSpace = SimulationSpace::World;
    particles.sizeOverLifetimeEnabled = true;
    return particles;
}

// Builds the side of a cone with its base at y = 0 and its tip at height. There is no bottom face,
// so it is open from below.
std::shared_ptr<Mesh> Cone(float radius, float height, Color color, int segments)
{
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    const Vector3 apex{0, height, 0};
    for (int i = 0; i < segments; ++i) {
        const float a0 = 6.2831853f * float(i) / float(segments);
        // For the last segment this angle is a full turn, which closes the ring.
        const float a1 = 6.2831853f * float(i + 1) / float(segments);
        const Vector3 p0{radius * std::sin(a0), 0, radius * std::cos(a0)};
        const Vector3 p1{radius * std::sin(a1), 0, radius * std::cos(a1)};
        // Clockwise seen from outside: the apex, then round to the right.
        for (const Vector3& p : {apex, p1, p0}) {
            // Corners aren't shared between triangles, so each side gets its own flat normal. Nine
            // segments make 27 vertices and 27 indices.
            indices.push_back(std::uint32_t(positions.size()));
            positions.push_back(p);
            colors.push_back(color);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

// Makes one burst of 18 papers for each colour, 90 in all, and returns the first system. The other
// four are its children, so placing or turning the returned one carries them along.
ParticleSystem& Confetti(Transform& parent, const std::string& name, float spread)
{
    static constexpr std::array<Color, 5> Colors{Color::Rgb(0xFF4D6D), Color::Rgb(0xFFD166), Color::Rgb(0x06D6A0),
                                                 Color::Rgb(0x4CC9F0), Color::Rgb(0xB388EB)};
    // Initialised on the first call and kept for the rest of the run, so all confetti shares one
    // material.
    static const auto paperMaterial = Resources::Cached("Confetti", [] {
        Material paper(MaterialKind::Transparent);
        paper.name = "Confetti";
        return paper;
    });
    ParticleSystem* first = nullptr;
    Transform* holder = &parent;
    for (const Color color : Colors) {
        // The speed passed here has no effect, because startSpeed is set again below. The size of
        // 0.3 stays and gives papers from 0.18 to 0.3.
        ParticleSystem& paper = Burst(*holder, first ? "Paper" : name, color, 18, 6, 0.3f);
        // Blended, not added to what lies behind: paper keeps its colour against a bright sky.
        paper.SetSharedMaterial(paperMaterial);
        paper.shape = EmitShape::Cone;
        paper.shapeAngle = 30;
        paper.shapeRadius = spread;
        paper.startSpeed = {2.5f, 4.5f};
        paper.startLifetime = {3, 4.2f};
        paper.gravityModifier = 0.3f;
        paper.sizeOverLifetime = {1, 0.6f};
        // Only the first system is turned to point its cone upwards. The children inherit that
        // turn, and a second one would tip them over.
        paper.GetTransform().SetLocalEulerAngles({first ? 0.f : -90.f, 0, 0});
        if (!first) {
            first = &paper;
            holder = &paper.GetTransform();
        }
    }
    return *first;
}

// A steady stream that starts by itself and loops. Particles live 0.9 seconds on average, so a
// rate of 12 keeps about 11 in the air.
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
