/*
 * Builds a brick wall twice over: once as a single mesh that stands in the road, and once as loose
 * bricks with bodies, switched off in the same place. Both versions take their grid from the same
 * tuning and their tones from the same function, so one can replace the other without a visible
 * jump. The template's function puts the component and its trigger on the root, then adds the skin
 * with its emblem, the bricks, a force point, a text and dust, and stores references to these in
 * the component.
 */
#include "content/objects/ObjectLayers.h"
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/objects/Wall.h"
#include "platform/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextMesh.h"

#include <array>

namespace Orvane::Content {

using namespace Engine;

namespace {

/// Two tones of the wall's colour, so that its bricks read one by one.
Color BrickTone(std::size_t tone)
{
    const Color color = Tuning().wall.color;
    const float factor = tone ? 0.88f : 1.f;
    return {color.r * factor, color.g * factor, color.b * factor, 1};
}

// Depends on nothing but the brick's place, so the whole wall and its pieces agree. Two in any
// five neighbours along a row are dark: row 0 begins dark, light, dark, light, light, and row 1
// begins light, dark, light, dark, light.
std::size_t ToneOf(int row, int column)
{
    return std::size_t((row * 2 + column * 3) % 5 < 2 ? 1 : 0);
}

/// The whole wall: its bricks on the same grid as the pieces it breaks into, over darker mortar, with a cap on top.
std::shared_ptr<Mesh> WallMesh(float width)
{
    const WallTuning& tuning = Tuning().wall;
    // At least one brick each way, since the counts divide the wall's size below. BuildBricks
    // applies the same floor, and the two must stay alike or the grids part.
    const int across = std::max(tuning.bricksAcross, 1);
    const int up = std::max(tuning.bricksUp, 1);
    const Vector3 size{width / float(across), tuning.height / float(up), tuning.depth};
    const Color mortar{BrickTone(1).r * 0.7f, BrickTone(1).g * 0.7f, BrickTone(1).b * 0.7f, 1};
    auto mesh = std::make_shared<Mesh>();
    // Thinner than the bricks, so that they stand out from it in front and behind, and the mortar
    // shows in the gaps that their shrunken faces leave.
    mesh->Append(*Shapes::Box({width - 0.02f, tuning.height - 0.02f, tuning.depth * 0.9f}, mortar));
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            // Counted from the wall's middle, in x and in y. With a width of 6 and 6 bricks
            // across, the first centre is at -3 + 0.5 = -2.5.
            const Vector3 place{-width / 2 + size.x * (float(column) + 0.5f),
                                size.y * (float(row) + 0.5f) - tuning.height / 2, 0};
            mesh->Append(*Shapes::Box(size * Vector3{0.94f, 0.9f, 1}, BrickTone(ToneOf(row, column))), Compose(place));
        }
    }
    // Half of its 0.18 height above the top, so it rests on the bricks, and it overhangs them by
    // 0.1 at either end.
    mesh->Append(*Shapes::Box({width + 0.2f, 0.18f, tuning.depth + 0.15f}, BrickTone(1)),
                 Compose({0, tuning.height / 2 + 0.09f, 0}));
    return mesh;
}

// Makes the loose bricks and lists their bodies in the wall. Their heights count from the wall's
// foot, because their parent sits at the root, whereas the mesh counts from its middle and its
// skin is raised by half the height.
void BuildBricks(Wall& wall, GameObject& root, float width)
{
    const WallTuning& tuning = Tuning().wall;
    GameObject& broken = root.CreateChild("Broken Wall");
    const int across = std::max(tuning.bricksAcross, 1);
    const int up = std::max(tuning.bricksUp, 1);
    const Vector3 size{width / float(across), tuning.height / float(up), tuning.depth};
    // One mesh for each tone, shared by the bricks of that tone.
    const std::array<std::shared_ptr<Mesh>, 2> meshes{Shapes::Box(size * 0.96f, BrickTone(0)),
                                                      Shapes::Box(size * 0.96f, BrickTone(1))};
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            const Vector3 place{-width / 2 + size.x * (float(column) + 0.5f), size.y * (float(row) + 0.5f), 0};
            GameObject& brick = Parts::Solid(broken.GetTransform(), "Brick", meshes[ToneOf(row, column)], place);
            brick.SetLayer(ObjectLayers::Debris);
            // The same 0.96 as the mesh. It leaves a gap between neighbours, so the bodies do not
            // start out overlapping and push each other apart.
            brick.AddComponent<BoxCollider>().SetSize(size * 0.96f);
            auto& body = brick.AddComponent<RigidBody>();
            body.SetMass(0.5f);
            wall.bricksRb.emplace_back(body);
        }
    }
    // Off at first, because the whole wall fills the same space.
    broken.SetActive(false);
    wall.brokenWall = broken;
}

/// A disc with a brighter star across it, on the wall's face: two renderers, each placed from the wall's foot.
void BuildEmblem(Wall& wall, Transform& face, float depth)
{
    // The disc is 0.04 thick, so at 0.03 out its back clears the bricks by 0.01. The star, a
    // further 0.03 out and 0.02 thick, rests on the disc's front.
    const float front = -depth / 2 - 0.03f;
    GameObject& ring =
        Parts::Solid(face, "Ring", Shapes::Cylinder(0.6f, 0.04f, Color{0.55f, 0.55f, 0.55f, 1}, 24), {0, 1.4f, front});
    ring.GetTransform().SetLocalEulerAngles({90, 0, 0});

    // Each stroke joins a point of the star to the point after next.
    const auto star = std::make_shared<Mesh>();
    // Points lie 72 degrees apart on a circle of 0.5, beginning at the top. The remainder wraps
    // the count, so point 5 is point 0 again.
    const auto pointAt = [](int i) {
        const float angle = (90 + 72 * float(i % 5)) * DegreesToRadians;
        return Vector2(std::cos(angle), std::sin(angle)) * 0.5f;
    };
    for (int i = 0; i < 5; ++i) {
        const Vector2 from = pointAt(i);
        const Vector2 to = pointAt(i + 2);
        const Vector2 middle = (from + to) / 2.f;
        // A box lies along x, so it is turned to the stroke's slope. The first stroke runs from
        // (0, 0.5) to about (-0.29, -0.40): 0.95 long, turned by -108 degrees.
        const float degrees = std::atan2(to.y - from.y, to.x - from.x) * RadiansToDegrees;
        const auto stroke = Shapes::Box({Length(to - from), 0.07f, 0.02f}, Color::White);
        star->Append(*stroke, Compose({middle, 0}, Euler(0, 0, degrees)));
    }
    GameObject& strokes = Parts::Solid(face, "Star", star, {0, 1.4f, front - 0.03f});

    wall.pentagramMeshRenderers = {ring.GetComponent<MeshRenderer>(), strokes.GetComponent<MeshRenderer>()};
}

} // namespace

Template<Wall> WallTemplate(std::string text, bool isOnBonusPlatform)
{
    return {
        "Wall", [text = std::move(text), isOnBonusPlatform](GameObject& root) -> Wall& {
            const WallTuning& tuning = Tuning().wall;
            const float width = Tuning().roadWidth;
            Wall& wall = root.AddComponent<Wall>();
            // Copied and not moved, so the template keeps its text for the next wall made from it.
            wall.wallText = text;
            wall.isWallOnBonusPlatform = isOnBonusPlatform;
            wall.standardPentagramColor = tuning.standardPentagramColor;
            wall.bonusPentagramColor = tuning.bonusPentagramColor;
            // From `approach` ahead of the wall to a little behind it.
            const float back = tuning.depth / 2 + 0.3f;
            // With an approach of 2 and a depth of 0.4, `back` is 0.5: the box is 2.5 long,
            // centred at -0.75, and spans -2 to 0.5.
            Parts::Trigger(root, {width, tuning.height, tuning.approach + back},
                           {0, tuning.height / 2, (back - tuning.approach) / 2});

            GameObject& skin = Parts::Solid(root.GetTransform(), "Skin", WallMesh(width), {0, tuning.height / 2, 0});
            // The emblem's height counts from the wall's foot.
            GameObject& face = skin.CreateChild("Face", {0, -tuning.height / 2, 0});
            BuildEmblem(wall, face.GetTransform(), tuning.depth);
            wall.skin = skin;

            BuildBricks(wall, root, width);
            wall.forcePointTrans = root.CreateChild("Force Point", {0, tuning.height / 2, -1}).GetTransform();

            // Starts empty and switched off, 0.6 above the wall's top.
            TextMesh& bonus =
                Parts::Label(root.GetTransform(), "Bonus Text", "", tuning.textSize, {0, tuning.height + 0.6f, 0});
            bonus.GetGameObject().SetActive(false);
            wall.bonusText = bonus;

            ParticleSystem& dust = Parts::Burst(root.GetTransform(), "Dust", tuning.color, 40, 6, 0.45f);
            dust.GetTransform().SetLocalPosition({0, tuning.height / 2, 0});
            wall.collisionParticle = dust;
            return wall;
        }};
}

} // namespace Orvane::Content
