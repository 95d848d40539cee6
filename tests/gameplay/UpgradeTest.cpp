/*
 * Tests how a character's look follows a number: its stage, body and bar scale, wings, accessories
 * and meshes. The fixture builds one character with three stages and registers a listener that
 * records the stage numbers it hears. Tests feed values through CheckUpgrade or the progress bar,
 * let time pass where a change is animated, and read the result from the scene objects. The last
 * two tests build their own character for two simpler managers, which differ in what they do with
 * a value outside their bands.
 */
#include "gameplay/bars/PlayerProgressBar.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "gameplay/upgrades/CharacterUpgradeManagerWithMeshReplacement.h"
#include "gameplay/upgrades/CharacterUpgradeManagerWithShowHide.h"
#include "gameplay/upgrades/IUpgradable.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shapes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane;

class Owner final : public Component, public IUpgradable {
public:
    // Keeps the stages in the order they were announced, so a test can catch a repeated or missing
    // call as well as a wrong number.
    void OnUpgrade(int iUpgrade) override { heard.push_back(iUpgrade); }

    std::vector<int> heard;
};

/// A character with three stages: [0, 10) at 1 and 1, [10, 30) at 1.2 and 1.1, [30, 1000) at 1.5 and 1.2. Each stage
/// has a wing and an accessory, and gives the body its own mesh.
class Upgrades : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        upgrade = Build([&](GameObject& root) -> CharacterUpgrade& {
            owner = root.AddComponent<Owner>();
            auto& character = root.AddComponent<CharacterUpgrade>();
            auto& bar = root.CreateChild("Bar").AddComponent<PlayerProgressBar>();
            bar.maxProgressBarValue = 9999;
            bar.progressBarParent = bar.GetGameObject().CreateChild("Root").GetTransform();
            // The body starts without a mesh, so the mesh a test finds on it was put there by a
            // stage.
            character.characterMeshRenderers = {root.CreateChild("Body").AddComponent<SkinnedMeshRenderer>()};
            const float bands[][4] = {{0, 10, 1.0f, 1.0f}, {10, 30, 1.2f, 1.1f}, {30, 1000, 1.5f, 1.2f}};
            for (const auto& band : bands) {
                CharacterUpgradeProp stage;
                stage.range = {band[0], band[1]};
                stage.skinScale = band[2];
                stage.progressBarScale = band[3];
                stage.meshes = {Shapes::Box()};
                // The wing gets a box of its own with a single blend shape, at index 0, which is
                // the index Wing() reads. The shape needs one delta for each vertex, hence the
                // vector sized by VertexCount().
                auto& wing = root.CreateChild("Wing").AddComponent<SkinnedMeshRenderer>();
                auto wingMesh = Shapes::Box();
                wingMesh->AddBlendShape({"Open", std::vector<Vector3>(std::size_t(wingMesh->VertexCount())), {}});
                wing.SetSharedMesh(wingMesh);
                stage.skinnedMeshRenderers = {wing};
                stage.accessories = {root.CreateChild("Accessory")};
                character.characterUpgradeProps.push_back(stage);
            }
            return character;
        });
        // Names the owner as the listener. This must come before the first CheckUpgrade, or the
        // owner would miss it. Init itself announces nothing: the scale cases expect exactly one
        // entry after one check.
        upgrade->Init(*owner);
    }

    float BodyScale() const { return upgrade->GetTransform().LocalScale().x; }
    float BarScale() { return upgrade->progressBarBase()->progressBarParent->LocalScale().x; }
    // The weight of a stage's wing shape, from 0 for folded to 100 for open.
    float Wing(int stage) const
    {
        return upgrade->characterUpgradeProps[std::size_t(stage)].skinnedMeshRenderers[0]->GetBlendShapeWeight(0);
    }
    bool Accessory(int stage) const
    {
        return upgrade->characterUpgradeProps[std::size_t(stage)].accessories[0]->IsActiveSelf();
    }

    Ref<CharacterUpgrade> upgrade;
    Ref<Owner> owner;
};

// A value to check and what must follow from it: the stage, the body's scale and the bar's scale.
struct ScaleCase {
    int value;
    int stage;
    float body;
    float bar;
};

class UpgradeScale : public Upgrades, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(UpgradeScale, GrowsAcrossItsBandTowardTheNextStage)
{
    const auto [value, stage, body, bar] = GetParam();
    // With both times at zero the change is complete when the call returns, so the scales are read
    // without advancing the clock, and the overshooting ease cannot show.
    upgrade->CheckUpgrade(value, 0, 0, Ease::InOutBack);
    EXPECT_EQ(upgrade->CurrentUpgrade(), stage);
    EXPECT_FLOAT_EQ(BodyScale(), body);
    EXPECT_FLOAT_EQ(BarScale(), bar);
    EXPECT_EQ(upgrade->characterMeshRenderers[0]->SharedMesh(),
              upgrade->characterUpgradeProps[std::size_t(stage)].meshes[0]);
    // One check gives one announcement, even for stage 0.
    EXPECT_EQ(owner->heard, std::vector<int>{stage});
    // Accessories are exclusive: taking a stage shows its own and hides those of the other two.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Accessory(i), i == stage);
}

// Inside a band the scale runs in a straight line to the next stage's scale. For 20, halfway
// through [10, 30), the body is 1.2 + 0.5 * (1.5 - 1.2) = 1.35 and the bar 1.1 + 0.5 * (1.2 - 1.1)
// = 1.15. The last stage has no next one to grow toward, so 30 and 999 give the same scales.
INSTANTIATE_TEST_SUITE_P(Stages, UpgradeScale,
                         ::testing::Values(ScaleCase{0, 0, 1, 1}, ScaleCase{5, 0, 1.1f, 1.05f},
                                           ScaleCase{10, 1, 1.2f, 1.1f}, ScaleCase{20, 1, 1.35f, 1.15f},
                                           ScaleCase{30, 2, 1.5f, 1.2f}, ScaleCase{999, 2, 1.5f, 1.2f},
                                           // Outside every band: the nearest stage, at the scale of its nearer end.
                                           ScaleCase{1000, 2, 1.5f, 1.2f}, ScaleCase{5000, 2, 1.5f, 1.2f},
                                           ScaleCase{-5, 0, 1, 1}));

TEST_F(Upgrades, AValueInAGapBetweenBandsTakesTheNearerStage)
{
    // The bands are now [0, 10) and [12, 30), which leaves 10 and 11 in neither, since a band's
    // end is exclusive. The plain lookup answers -1 for such a value, while CheckUpgrade still
    // settles on a stage.
    upgrade->characterUpgradeProps[1].range = {12, 30};
    EXPECT_EQ(upgrade->GetCalculatedUpgradeIndex(11), -1);
    upgrade->CheckUpgrade(11, 0, 0, Ease::OutQuad);
    EXPECT_EQ(upgrade->CurrentUpgrade(), 1);
    EXPECT_FLOAT_EQ(BodyScale(), 1.2f);
    // Stage 0 is taken at its upper end, where its scale has already grown to the next stage's
    // 1.2. The body therefore has the same size on both sides of the gap, though the stage
    // differs.
    upgrade->CheckUpgrade(10, 0, 0, Ease::OutQuad);
    EXPECT_EQ(upgrade->CurrentUpgrade(), 0);
    EXPECT_FLOAT_EQ(BodyScale(), 1.2f);
}

TEST_F(Upgrades, ANewStageOpensItsWingsWhileTheScaleRunsItsOwnTime)
{
    upgrade->CheckUpgrade(5, 0, 0, Ease::InOutBack);
    EXPECT_FLOAT_EQ(Wing(0), 100);
    // The two times are separate. At 0.15 s the scale, given 0.1 s, has arrived, while the wing is
    // still on its way; by 0.45 s the wing is open too.
    upgrade->CheckUpgrade(20, 0.25f, 0.1f, Ease::OutQuad);
    Advance(0.15);
    EXPECT_FLOAT_EQ(BodyScale(), 1.35f);
    EXPECT_GT(Wing(1), 0);
    EXPECT_LT(Wing(1), 100);
    Advance(0.3);
    EXPECT_FLOAT_EQ(Wing(1), 100);

    // A reset goes back to stage 0 and tells the owner, which is the last 0 in the list below. The
    // wings again need time to move.
    upgrade->ResetUpgrade();
    EXPECT_EQ(upgrade->CurrentUpgrade(), 0);
    Advance(0.3);
    EXPECT_FLOAT_EQ(Wing(1), 0);
    EXPECT_FLOAT_EQ(Wing(0), 100);
    EXPECT_EQ(owner->heard, (std::vector<int>{0, 1, 0}));
}

TEST_F(Upgrades, AFoldLaterThanAnOpeningStillFoldsTheWing)
{
    upgrade->CheckUpgrade(20, 0.25f, 0.1f, Ease::OutQuad);
    Advance(0.05);
    // The fold starts 0.05 s into the opening, while that is still running. The wait afterwards
    // outlasts both, so an opening that carried on and won would leave the weight at 100 instead
    // of 0.
    upgrade->ResetWingBlends();
    Advance(0.6);
    EXPECT_FLOAT_EQ(Wing(1), 0);
}

TEST_F(Upgrades, ABarChangeScalesOverLongerOnlyForMoreThanFifty)
{
    ProgressBarBase& bar = *upgrade->progressBarBase();
    // Fifty in either direction is still a quick change; the limit has to be passed. The four
    // cases end at 51, 61, 1 and 11, where the body's scale is 1.5, 1.5, 1.02 and 1.215, so none
    // of them ends at the first stage's plain 1.
    for (const auto& [start, change, isSlow] :
         {std::tuple{1, 50, false}, {1, 60, true}, {61, -60, true}, {61, -50, false}}) {
        bar.Init(*upgrade, start);
        // Puts the body at the scale of the starting value at once, so that what is measured next
        // comes from the bar's change alone.
        upgrade->CheckUpgrade(start, 0, 0, Ease::InOutBack);
        bar.SetProgressBar(change, 0.5f);
        Advance(0.15);
        // A quick change has finished by now, so this scale equals the final one exactly. A slow
        // one is still moving and differs.
        const float early = BodyScale();
        Advance(0.6);
        EXPECT_NE(BodyScale(), upgrade->characterUpgradeProps[0].skinScale);
        EXPECT_EQ(early == BodyScale(), !isSlow) << start << " by " << change;
    }
}

TEST_F(Upgrades, TheShowHideManagerChangesNothingOutsideItsBands)
{
    GameObject& character = NewObject("Character");
    auto& manager = character.AddComponent<CharacterUpgradeManagerWithShowHide>();
    GameObject& hat = character.CreateChild("Hat");
    GameObject& cape = character.CreateChild("Cape");
    // Both ends of these ranges count as inside: 9 selects the first set below. A value such as
    // 9.5 lies between the two.
    manager.characterItems = {{"Small", {0, 9}, CharacterChangeType::Turn, {{"Hat", hat}}},
                              {"Big", {10, 20}, CharacterChangeType::Jump, {{"Cape", cape}}}};
    manager.Init();
    manager.SetCharacterItems(15);
    EXPECT_FALSE(hat.IsActiveSelf());
    EXPECT_TRUE(cape.IsActiveSelf());
    EXPECT_EQ(manager.CharacterItemIndex(), 1);
    // In the gap the manager keeps the set it has, both the objects shown and the index.
    manager.SetCharacterItems(9.5f);
    EXPECT_TRUE(cape.IsActiveSelf());
    EXPECT_EQ(manager.CharacterItemIndex(), 1);
    manager.SetCharacterItems(9);
    EXPECT_TRUE(hat.IsActiveSelf());
    EXPECT_FALSE(cape.IsActiveSelf());
}

TEST_F(Upgrades, TheMeshManagerDressesInTheLastSetOutsideItsBands)
{
    GameObject& character = NewObject("Character");
    auto& manager = character.AddComponent<CharacterUpgradeManagerWithMeshReplacement>();
    auto& body = character.CreateChild("Body").AddComponent<SkinnedMeshRenderer>();
    const auto small = Shapes::Box();
    const auto big = Shapes::Sphere();
    // Both sets dress the same renderer, so choosing one replaces the other's mesh.
    manager.characterItems = {{"Small", {0, 9}, CharacterChangeType::Turn, 1, {{"", body, small, {}}}},
                              {"Big", {10, 20}, CharacterChangeType::Turn, 1.5f, {{"", body, big, {}}}}};
    manager.Init();
    manager.SetCharacterItems(3);
    EXPECT_EQ(body.SharedMesh(), small);
    // Far above both ranges the last set is used, with its skin scale of 1.5, where the show and
    // hide manager would have changed nothing.
    manager.SetCharacterItems(50);
    EXPECT_EQ(body.SharedMesh(), big);
    EXPECT_FLOAT_EQ(manager.CurrentSkinScaleValue(), 1.5f);
    // Afterwards the piece carries the name of the object its renderer sits on.
    manager.SetSkinNameForEditor();
    EXPECT_EQ(manager.characterItems[0].pieces[0].skinName, "Body");
}

} // namespace
} // namespace Testing
