/*
 * Builds a small demonstration scene from generated meshes alone, with no level or game service.
 * Registration hands Build to the scene list under a path; Build then sets the shared look, places
 * the camera and the sun, and adds solids, a title and sparks. The solids share one lit material
 * and get their colours from their meshes. The floor's top is at height 0, and the other heights
 * are reckoned from it.
 */
#include "content/showcase/ShowcaseScene.h"

#include "content/showcase/Spinner.h"
#include "platform/Render.h"
#include "platform/Scene.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

// The mesh and the material are shared, not copied, so a later change to either shows on every
// object that uses it.
GameObject& Solid(Scene& scene, std::string name, std::shared_ptr<Mesh> mesh, Vector3 position,
                  const std::shared_ptr<Material>& material)
{
    GameObject& object = scene.CreateObject(std::move(name), position);
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    return object;
}

/// A shadow on the floor below an object whose origin is `height` above it.
void ShadowUnder(GameObject& object, float radius, float height)
{
    ShadowCaster& shadow = object.AddComponent<ShadowCaster>();
    shadow.radius = radius;
    shadow.groundOffset = -height;
}

/// A ball shaded from one colour at its foot to another at its top, through its vertex colours.
std::shared_ptr<Mesh> GradientBall(Color foot, Color top)
{
    auto mesh = Shapes::Sphere(0.8f, Color::White, 24);
    std::vector<Color> colors;
    // Maps the height to 0..1 over the ball's diameter of 1.6: -0.8 gives 0, the foot colour, 0
    // gives 0.5 and 0.8 gives 1, the top colour. Another radius needs another divisor. Colours are
    // pushed in the order of the positions, one for each.
    for (const Vector3& p : mesh->Positions())
        colors.push_back(LerpUnclamped(foot, top, p.y / 1.6f + 0.5f));
    mesh->SetColors(std::move(colors));
    return mesh;
}

void Build(Scene& scene)
{
    SceneLook& look = SceneLook::Current();
    // The look is shared state, so it is reset to its defaults first; otherwise settings of the
    // scene before would remain in this one.
    look = SceneLook{};
    look.fog = true;
    look.fogStart = 30;
    look.fogEnd = 90;

    GameObject& cameraObject = scene.CreateObject("Main Camera", {0, 5.5f, -9});
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().LookAt({0, 1, 5});
    cameraObject.AddComponent<Camera>().fieldOfView = 55;

    GameObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetRotation(Euler(50, -30, 0));
    sun.AddComponent<Light>().intensity = 0.9f;

    const auto lit = std::make_shared<Material>(MaterialKind::Lit);
    lit->name = "Lit";
    // 0.2 thick and centred at -0.1, so its top lies at 0. It runs from z -10 to 70, which puts
    // the camera at -9 just inside its near end.
    Solid(scene, "Floor", Shapes::Box({8, 0.2f, 80}, Color{0.55f, 0.58f, 0.62f, 1}), {0, -0.1f, 30}, lit);
    for (float x : {-4.2f, 4.2f})
        Solid(scene, "Kerb", Shapes::Box({0.4f, 0.5f, 80}, Color{0.95f, 0.75f, 0.2f, 1}), {x, 0.1f, 30}, lit);
    // One mesh and one material for every stripe, so they are drawn together.
    const auto stripe = Shapes::Box({0.25f, 0.02f, 1.6f}, Color::White);
    // The stripes are 0.02 thick and centred at 0.01: they rest on the floor with their tops just
    // above it, so the two surfaces don't flicker through each other.
    for (int i = 0; i < 20; ++i)
        Solid(scene, "Stripe", stripe, {0, 0.01f, float(i) * 4}, lit);

    // Each shape stands on the floor at half its height, here 0.7 for a side of 1.4, and the same
    // number goes to ShadowUnder to bring the shadow back down to 0.
    GameObject& box = Solid(scene, "Box", Shapes::Box(Vector3(1.4f), Color{0.9f, 0.25f, 0.3f, 1}), {-2, 0.7f, 4}, lit);
    box.AddComponent<Spinner>();
    ShadowUnder(box, 1.1f, 0.7f);
    GameObject& ball =
        Solid(scene, "Ball", GradientBall({0.1f, 0.3f, 0.9f, 1}, {0.3f, 0.95f, 0.6f, 1}), {0, 0.8f, 6}, lit);
    ShadowUnder(ball, 0.9f, 0.8f);
    GameObject& pillar =
        Solid(scene, "Pillar", Shapes::Cylinder(0.6f, 2.4f, Color{0.95f, 0.6f, 0.15f, 1}), {2.2f, 1.2f, 8}, lit);
    ShadowUnder(pillar, 0.9f, 1.2f);

    GameObject& title = scene.CreateObject("Title", {0, 3.2f, 8});
    title.GetTransform().SetRotation(Euler(20, 0, 0));
    TextMesh& text = title.AddComponent<TextMesh>();
    text.SetText("Vyra Runner");
    text.characterSize = 1.1f;
    text.SetColor({1, 0.95f, 0.8f, 1});

    GameObject& sparks = scene.CreateObject("Sparks", {0, 0.2f, 6});
    sparks.GetTransform().SetRotation(Euler(-90, 0, 0));
    ParticleSystem& particles = sparks.AddComponent<ParticleSystem>();
    particles.startLifetime = {1, 1.6f};
    particles.startSpeed = {2, 3.5f};
    particles.startSize = {0.15f, 0.3f};
    particles.startColor = {1, 0.8f, 0.3f, 1};
    particles.gravityModifier = 0.3f;
    // With lifetimes of 1 to 1.6 seconds, 30 a second keeps roughly 30 to 48 sparks alive.
    particles.rateOverTime = 30;
    particles.shapeRadius = 0.4f;
    particles.colorOverLifetimeEnabled = true;
    // White turns to orange-red while the alpha falls from 1 to 0, so a spark fades out before it
    // is removed.
    particles.colorOverLifetime.SetKeys({{{1, 1, 1, 1}, 0}, {{1, 0.3f, 0.1f, 1}, 1}}, {{1, 0}, {0, 1}});
}

} // namespace

void RegisterShowcaseScene()
{
    Scenes::Register("Scenes/Showcase.scene", Build);
}

} // namespace Orvane::Content
