/*
 * Sends a runner down a track through groups of gates and checks the level it ends with, its
 * sideways offset and the look of the gates. The pass tests place a group ahead of the runner, run
 * past it, wait, then read the results. The group fade and the shuffle are tested by calling the
 * group directly and need no runner.
 */
#include "gameplay/gates/Gate.h"

#include "TrackTest.h"
#include "content/objects/TrackObjects.h"
#include "gameplay/gates/DegreeOfDifficultForGate.h"
#include "gameplay/gates/GateSetValue.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

namespace Testing {
namespace {

using namespace Orvane;

// Gate values run from left to right, and the level after is reckoned from the start level of 3
// that the test gives.
struct PassCase {
    std::vector<int> values;
    float offset;
    int levelAfter;
    float offsetAfter;
};

class GatePass : public TrackTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(GatePass, CountsOneGateOfTheGroup)
{
    const auto [values, offset, levelAfter, offsetAfter] = GetParam();
    AddRunner(10, offset, 3);
    GateSetValue& group = Place(Content::GatesTemplate(values, false), 30);
    RunPast(40);
    // The extra second leaves time for a sideways shove to end before the offset is compared to
    // within 0.0001.
    Advance(1);

    EXPECT_EQ(Level(), levelAfter);
    EXPECT_NEAR(runner->SplineFollower().MotionOffset().x, offsetAfter, 1e-4f);
    // One pass spends the whole group, so a runner shoved over to the neighbour cannot count that
    // value as well.
    for (const Ref<Gate>& gate : group.GetComponentsInChildren<Gate>())
        EXPECT_FALSE(gate->collidable);
}

// From level 3, the 10 gives 13, while the -5 gives 0 because the level stops there instead of
// falling to -2. The gate that counts and the side of the shove are separate: at 1.4 with 4, 7 and
// -1 the 7 counts (3 + 7 = 10), yet the runner ends at 8/3, over the last gate.
INSTANTIATE_TEST_SUITE_P(Gates, GatePass,
                         ::testing::Values(PassCase{{10, -5}, -2, 13, -2}, PassCase{{10, -5}, 2, 0, 2},
                                           // On the divider, touching both: the first gate counts, and the divider
                                           // shoves the runner into it.
                                           PassCase{{10, -5}, 0, 13, -2}, PassCase{{4, 7, -1}, 0, 10, 0},
                                           PassCase{{4, 7, -1}, 1.4f, 10, 8.f / 3}, PassCase{{0}, 1, 3, 1}));

TEST_F(GatePass, CountTheSameAtEveryFrameRate)
{
    // Each rate starts a new run from level 3: the 10 of the first group makes 13, and the 9 of
    // the second makes 22.
    for (const int fps : {10, 30, 60, 144}) {
        RestartAt(fps);
        AddRunner(10, 0.2f, 3);
        Place(Content::GatesTemplate({10, -5}, false), 30);
        Place(Content::GatesTemplate({-2, 6, 9}, false), 45);
        RunPast(55);
        Advance(1);
        EXPECT_EQ(Level(), 3 + 10 + 9) << fps << " frames a second";
        // Shoved right by the first divider, then by the second to the middle of the last gate.
        EXPECT_NEAR(runner->SplineFollower().MotionOffset().x, 8.f / 3, 1e-4f) << fps << " frames a second";
    }
}

TEST_F(GatePass, ShowsSignedValuesAndFadesThePassedDoor)
{
    AddRunner(10, -2.5f);
    GateSetValue& group = Place(Content::GatesTemplate({10, 0, -5}, false), 30);
    Frames(2);
    const std::vector<Ref<Gate>> gates = group.GetComponentsInChildren<Gate>();
    ASSERT_EQ(gates.size(), 3u);
    EXPECT_EQ(gates[0]->title->Text(), "+10");
    EXPECT_EQ(gates[1]->title->Text(), "+0");
    EXPECT_EQ(gates[2]->title->Text(), "-5");
    for (const Ref<Gate>& gate : gates)
        EXPECT_EQ(gate->gates.size(), 3u);

    RunPast(40);
    Advance(0.5);
    EXPECT_NEAR(gates[0]->title->GetColor().a, 0.1f, 1e-4f);
    EXPECT_NEAR(gates[0]->gateMesh->GetMaterial().GetColor().a, 0.1f, 1e-4f);
    EXPECT_NEAR(gates[0]->gateParticles[0]->colorOverLifetime.Evaluate(0.5f).a, 0, 1e-4f);
    EXPECT_EQ(gates[1]->title->GetColor().a, 1);
}

TEST_F(GatePass, TwoGroupsInARowEachCount)
{
    // Offset 2 lies in the right-hand gate of both groups. The runner starts at level 1 when none
    // is given, so it ends at 28.
    AddRunner(10, 2);
    Place(Content::GatesTemplate({10, 20}, false), 30);
    Place(Content::GatesTemplate({-5, 7}, false), 50);
    RunPast(60);
    Advance(1);
    EXPECT_EQ(Level(), 1 + 20 + 7);
}

TEST_F(GatePass, TheGroupEventFadesAllButTheTextsOnceAfterATenthOfASecond)
{
    GateSetValue& group = Place(Content::GatesTemplate({10, -5}, false), 30);
    const auto transparent = std::make_shared<Material>(MaterialKind::Transparent, Color{1, 1, 1, 1});
    group.transparentMaterial = transparent;
    Frames();
    std::vector<std::pair<Ref<Renderer>, Color>> meshes;
    std::vector<std::pair<Ref<Renderer>, std::shared_ptr<Material>>> texts;
    // For texts the shared material itself is kept, to be compared by identity. For meshes the
    // colour is enough, since their material is due to be replaced.
    for (const Ref<Renderer>& renderer : group.GetComponentsInChildren<Renderer>()) {
        if (renderer->GetComponent<TextMesh>())
            texts.emplace_back(renderer, renderer->SharedMaterial());
        else
            meshes.emplace_back(renderer, renderer->GetMaterial().GetColor());
    }
    ASSERT_FALSE(meshes.empty());
    ASSERT_FALSE(texts.empty());

    group.Collision();
    Advance(0.05);
    // Called again before the first call's delay has run out; the outcome below must be that of a
    // single call.
    group.Collision();
    for (const auto& [renderer, color] : meshes)
        EXPECT_NE(renderer->SharedMaterial(), transparent) << "waits a tenth of a second";
    Advance(0.6);
    for (const auto& [renderer, color] : meshes) {
        // Each takes a copy of the see-through material in its own colour, which fades to 0.2.
        const Color now = renderer->GetMaterial().GetColor();
        EXPECT_EQ(renderer->GetMaterial().Kind(), MaterialKind::Transparent);
        EXPECT_FLOAT_EQ(now.r, color.r);
        EXPECT_FLOAT_EQ(now.g, color.g);
        EXPECT_NEAR(now.a, 0.2f, 1e-4f);
    }
    for (const auto& [renderer, material] : texts)
        EXPECT_EQ(renderer->SharedMaterial(), material);
    // The fade works on the copies, so the material handed to the group keeps its full alpha.
    EXPECT_EQ(transparent->GetColor().a, 1);
}

class GateSetUp : public TrackTest {
protected:
    // World x of the gates in the order the group lists them, so a shuffle shows as the same
    // numbers in another order.
    std::vector<float> Xs(const GateSetValue& group) const
    {
        std::vector<float> xs;
        for (const Ref<Gate>& gate : group.GetComponentsInChildren<Gate>())
            xs.push_back(gate->GetTransform().Position().x);
        return xs;
    }

    std::vector<float> Arrange(bool shuffle, int calls, std::uint64_t seed)
    {
        GameManager& manager = AddGameManager();
        manager.SetCurrentDegreeOfDifficultForGate(Content::GateDifficultyAsset());
        GateSetValue& group = Place(Content::GatesTemplate({1, 2, 3, 4}, shuffle), 30);
        // Seeded after the group is placed, so that random draws made while placing it cannot
        // shift what Init gets.
        const ScopedSeed seeded{std::int64_t(seed)};
        for (int i = 0; i < calls; ++i)
            group.Init(manager, 0);
        EXPECT_EQ(group.degreeOfDifficult, manager.CurrentDegreeOfDifficultForGate());
        return Xs(group);
    }
};

TEST_F(GateSetUp, FirstCallMovesNothingAndASecondShufflesTheSameWayEachTime)
{
    const std::vector<float> original{-3, -1, 1, 3};
    EXPECT_EQ(Arrange(true, 1, 7), original);
    EXPECT_EQ(Arrange(false, 2, 7), original);

    const std::vector<float> shuffled = Arrange(true, 2, 7);
    // A shuffle can return the order it was given, so this inequality depends on the seed; the
    // permutation check below does not.
    EXPECT_NE(shuffled, original);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));
    EXPECT_EQ(Arrange(true, 2, 7), shuffled);
}

TEST(GateDifficulty, TheShippedTablesShuffleTheEasyList)
{
    const auto asset = Content::GateDifficultyAsset();
    EXPECT_TRUE(asset->easyListShuffle);
    EXPECT_FALSE(asset->evaluations.easyList.empty());
    EXPECT_EQ(asset->evaluations.difficultList[0].mathOperations, MathOperations::Multiply);
}

} // namespace
} // namespace Testing
