/*
 * Checks the built world rather than the rules of play: where loose bodies end up, that scenery
 * keeps off the road, how the sun meets the road, and which palette a level gets. The first three
 * tests load a level from JSON and then inspect the components and meshes it produced. The palette
 * test needs no running game and asks the content functions directly.
 */
#include "Playthrough.h"
#include "content/levels/WorldLook.h"
#include "gameplay/deaths/RagdollDeath.h"
#include "gameplay/objects/Wall.h"
#include "platform/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

using namespace Testing;
using namespace Orvane;
using GameSystem::GameState;

using World = Playthrough;

/// Below this a body has gone through the ground.
constexpr float Floor = -1;

TEST_F(World, ARagdollAndTheBricksOfAWallComeToRestOnTheRoad)
{
    // One run has to give both subjects: the wall at 30 must be broken and the run must still end
    // as failed, with the saw standing behind the wall at 50.
    Load(R"({ "id": "Fall", "tracks": { "main": [[0, 0], [0, 60], [10, 150]] }, "startLevel": 5,
              "objects": [{ "kind": "wall", "at": 30 }, { "kind": "saw", "at": 50, "x": 0 },
                          { "kind": "finish", "at": 140 }] })");
    ASSERT_TRUE(RunToResult());
    ASSERT_EQ(State(), GameState::Failed);
    // The result comes while bodies are still moving, so the simulation goes on for four seconds
    // to let them fall and settle.
    Advance(4);

    const Ref<RagdollDeath> ragdoll = GetPlayer().GetComponent<RagdollDeath>();
    ASSERT_TRUE(ragdoll);
    ASSERT_FALSE(ragdoll->RagdollRigidbodies().empty());
    for (const Ref<RigidBody>& limb : ragdoll->RagdollRigidbodies()) {
        EXPECT_GT(limb->GetTransform().Position().y, Floor) << limb->GetGameObject().Name();
        EXPECT_LT(Length(limb->Velocity()), 0.5f) << limb->GetGameObject().Name();
    }
    const Ref<Wall> wall = FindComponent<Wall>();
    ASSERT_TRUE(wall->IsBroken());
    ASSERT_FALSE(wall->bricksRb.empty());
    for (const Ref<RigidBody>& brick : wall->bricksRb)
        EXPECT_GT(brick->GetTransform().Position().y, Floor);
}

TEST_F(World, LeavesTheRoadClearOnEveryTrackOfAForkingLevel)
{
    Load(R"({ "id": "L7", "tracks": { "main": [[0, 0], [0, 60], [20, 160], [20, 260]],
                                    "left": [[0, 60], [-20, 160], [-20, 260]] },
              "objects": [{ "kind": "junction", "at": 60,
                            "branches": [{ "min": -3, "max": 0, "track": "left" }, { "min": 0, "max": 3, "track": "main" }] },
                          { "kind": "finish", "at": 240 }, { "kind": "finish", "at": 180, "track": "left" }] })");
    std::vector<Vector3> centre;
    for (const Ref<SplineTrack>& track : FindComponents<SplineTrack>()) {
        // Samples lie half a metre apart, so a point beside the line is at most 0.25 from one
        // along the track. At a distance of 5.35 that over-reads by less than 0.01.
        for (double d = 0; d <= track->Length(); d += 0.5)
            centre.push_back(track->Evaluate(track->PercentAt(d)).position);
    }
    // The road's half width and its kerb, and a metre more.
    constexpr float Clear = 4 + 0.35f + 1;
    int checked = 0;
    for (const Ref<MeshFilter>& filter : FindComponents<MeshFilter>()) {
        const std::string& name = filter->GetGameObject().Name();
        if (name != "Scenery")
            continue;
        // Mesh positions are compared with world positions as they are, so the check relies on
        // scenery meshes being built in world coordinates. Height is left out: only x and z count.
        for (const Vector3& vertex : filter->SharedMesh()->Positions()) {
            float nearest = std::numeric_limits<float>::max();
            for (const Vector3& point : centre)
                nearest = std::min(nearest, Length(Vector2(vertex.x - point.x, vertex.z - point.z)));
            ASSERT_GE(nearest, Clear) << "at " << vertex.x << ", " << vertex.z;
            ++checked;
        }
    }
    // Without this the test would pass if no object were named Scenery.
    EXPECT_GT(checked, 1000);
}

TEST_F(World, LightsTheRoadFromAbove)
{
    Load(R"({ "id": "L2", "tracks": { "main": [[0, 0], [0, 80], [10, 160]] },
              "objects": [{ "kind": "finish", "at": 150 }] })");
    // The strongest directional light counts as the sun, since a level may hold weaker ones to
    // fill the shadows.
    const Light* sun = nullptr;
    for (const Light* light : Light::AllLights()) {
        if (light->type == LightType::Directional && (!sun || light->intensity > sun->intensity))
            sun = light;
    }
    ASSERT_NE(sun, nullptr);
    EXPECT_GT(sun->intensity, 0.3f);
    // A light shines along its forward axis, so the way to the sun is the reverse.
    const Vector3 towardSun = -Normalized(sun->GetTransform().Forward());

    // The road's surface, where it faces up, takes the sun at a good angle, and more than the ambient light alone.
    const Ref<MeshFilter> road = FindComponent<SplineTrack>()->GetComponentInChildren<MeshFilter>();
    ASSERT_TRUE(road);
    const Mesh& mesh = *road->SharedMesh();
    int upward = 0;
    for (const Vector3& normal : mesh.Normals()) {
        if (normal.y > 0.99f) {
            ++upward;
            // A dot product above 0.5 means that the sun stands within 60 degrees of the surface's
            // normal.
            EXPECT_GT(Dot(normal, towardSun), 0.5f);
        }
    }
    // Keeps the loop from passing on a mesh with few or no upward normals.
    EXPECT_GT(upward, mesh.VertexCount() / 3);
}

TEST(WorldLook, NeighbouringLevelsPlayInDifferentPalettes)
{
    std::set<std::string> names;
    for (const char* id : {"L1", "L2", "L3", "L4"})
        names.insert(Content::PaletteFor(id).name);
    // With fewer than four palettes some must repeat: three palettes allow three names among the
    // four levels.
    EXPECT_EQ(names.size(), std::min<std::size_t>(4, Content::World().palettes.size()));
    // The choice depends on the id alone, so asking again gives the same palette.
    EXPECT_EQ(Content::PaletteFor("L1").name, Content::PaletteFor("L1").name);
}

} // namespace
