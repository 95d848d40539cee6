/*
 * Finds the scene's interface camera by tag and hangs particle systems under it, one for each
 * colour on each side. The systems are set up but not started: they are returned so that the
 * caller can play them. Place, angles, counts and ranges come from the menu tuning, while the
 * single burst and the cone shape are fixed here.
 */
#include "content/menus/Confetti.h"

#include "content/menus/MenuParts.h"
#include "platform/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <bit>

namespace Orvane::Content {

using namespace Engine;

namespace {

Ref<GameObject> InterfaceCamera(const Scene& scene)
{
    Ref<GameObject> found;
    scene.Search([&](const GameObject& object) {
        // The search hands out const objects, but the caller has to add children to the camera.
        if (object.Tag() == "UICamera")
            found = const_cast<GameObject*>(&object);
        return bool(found);
    });
    return found;
}

Vector3 VectorOf(const Json& json)
{
    return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

} // namespace

std::vector<Ref<ParticleSystem>> AddConfetti(GameObject& menu)
{
    std::vector<Ref<ParticleSystem>> systems;
    const Ref<GameObject> camera = InterfaceCamera(menu.GetScene());
    if (!camera)
        return systems;
    // On the first layer that the camera draws, which the world's camera leaves out.
    const LayerMask mask = camera->GetComponent<Camera>()->cullingMask;
    // A mask of 32 has its lowest set bit at 5, so the layer is 5. An empty mask would count the
    // full bit width, which is no layer, so it falls back to 0.
    const int layer = mask ? std::countr_zero(mask) : 0;
    const Json& look = MenuTuning()->at("confetti");
    const auto material = std::make_shared<Material>(MaterialKind::Transparent);
    for (const float side : {-1.f, 1.f}) {
        Vector3 place = VectorOf(look.at("place"));
        // The tuning gives the right side's place; an x of 4 becomes -4 on the left.
        place.x *= side;
        // Each colour has its own burst of "count" flakes, so three colours with a count of 20
        // make 120 flakes over both sides.
        for (const Json& color : look.at("colors")) {
            GameObject& object = camera->CreateChild("Confetti", place);
            object.SetLayer(layer);
            // Up and in, towards the middle of the screen.
            object.GetTransform().SetLocalEulerAngles(
                {-look.at("pitch").get<float>(), side * -look.at("yaw").get<float>(), 0});
            auto& flakes = object.AddComponent<ParticleSystem>();
            flakes.SetSharedMaterial(material);
            flakes.playOnAwake = false;
            flakes.looping = false;
            flakes.duration = 1;
            // Nothing is emitted over time; the flakes all come from the one burst at time 0.
            flakes.rateOverTime = 0;
            flakes.bursts = {{0, look.at("count").get<int>()}};
            flakes.shape = EmitShape::Cone;
            flakes.shapeAngle = look.at("spread").get<float>();
            flakes.shapeRadius = 0.2f;
            flakes.startLifetime = {look.at("lifetime").at(0).get<float>(), look.at("lifetime").at(1).get<float>()};
            flakes.startSpeed = {look.at("speed").at(0).get<float>(), look.at("speed").at(1).get<float>()};
            flakes.startSize = {look.at("size").at(0).get<float>(), look.at("size").at(1).get<float>()};
            flakes.startColor = color.get<Color>();
            flakes.gravityModifier = look.at("gravity").get<float>();
            flakes.simulationSpace = SimulationSpace::Local;
            systems.emplace_back(&flakes);
        }
    }
    return systems;
}

} // namespace Orvane::Content
