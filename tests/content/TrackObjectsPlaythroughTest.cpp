#include "Playthrough.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/columns/Column.h"
#include "gameplay/gates/Gate.h"
#include "gameplay/gates/GateSetValue.h"
#include "gameplay/objects/BibleCollectable.h"
#include "gameplay/states/CharacterStateBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using namespace Testing;
using namespace Orvane;
using GameSystem::GameState;

class TrackObjects : public Playthrough, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        framesPerSecond = GetParam();
        Playthrough::SetUp();
    }

    int Level() const { return GetPlayer().progressBarBase()->currentProgressBarValue(); }
};

TEST_P(TrackObjects, EachGateGroupCountsOnce)
{
    // Steered to -2: through the left gate of two, then the left gate of three, whose dividers stand at -4/3 and 4/3,
    // clear of the runner.
    Load(R"({ "id": "Gates", "tracks": { "main": [[0, 0], [0, 150]] },
              "objects": [{ "kind": "gates", "at": 40, "values": [10, -5] },
                          { "kind": "gates", "at": 70, "values": [4, 20, -3] },
                          { "kind": "finish", "at": 120 }] })");
    SteerTo(-2);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
    EXPECT_EQ(Level(), 1 + 10 + 4) << GetParam();
    for (const Ref<Gate>& gate : FindComponents<Gate>())
        EXPECT_FALSE(gate->collidable);
}

TEST_P(TrackObjects, APickupRaisesTheLevelAndAColumnLetsTheRunnerThrough)
{
    Load(R"({ "id": "Pickups", "tracks": { "main": [[0, 0], [0, 150]] }, "startLevel": 3,
              "objects": [{ "kind": "pickup", "at": 40 }, { "kind": "pickup", "at": 55, "value": 7 },
                          { "kind": "columns", "at": 80, "values": [30] },
                          { "kind": "finish", "at": 120 }] })");
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
    EXPECT_EQ(Level(), 3 + 5 + 7) << GetParam();
    for (const Ref<BibleCollectable>& pickup : FindComponents<BibleCollectable>())
        EXPECT_FALSE(pickup->IsCollideable());
    // Only a contact that stays would drain it, and none is handed to a column.
    EXPECT_EQ(FindComponent<Column>()->remainingValue, 30);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TrackObjects, ::testing::Values(10, 30, 60, 144));

/// A contact that stays, handed to a column at every physics step, as the game never does.
class StayingContact final : public Component {
public:
    void FixedUpdate() override
    {
        if (column && runner)
            column->TriggerStay(*runner);
    }

    Ref<Column> column;
    Ref<CharacterBase> runner;
};

using DrivenColumn = Playthrough;

TEST_F(DrivenColumn, StopsTheRunnerDrainsBreaksAndLetsItRunOnToTheFinish)
{
    Load(R"({ "id": "Column", "tracks": { "main": [[0, 0], [0, 150]] }, "startLevel": 25,
              "objects": [{ "kind": "columns", "at": 60, "values": [20] }, { "kind": "finish", "at": 120 }] })");
    Column& column = *FindComponent<Column>();
    ASSERT_TRUE(RunUntil([&] { return GetPlayer().GetTransform().Position().z > 59; }, 20));
    auto& contact = NewObject("Contact").AddComponent<StayingContact>();
    contact.column = column;
    contact.runner = GetPlayer();

    Advance(0.3);
    EXPECT_EQ(GetPlayer().CurrentState()->name, "ColumnState");
    const float stoppedAt = GetPlayer().GetTransform().Position().z;
    Advance(0.5);
    EXPECT_EQ(GetPlayer().GetTransform().Position().z, stoppedAt);
    ASSERT_TRUE(RunUntil([&] { return column.remainingValue == 0; }, 2));
    Destroy(contact.GetGameObject());
    EXPECT_EQ(GetPlayer().CurrentState()->name, "AutoRunWhileHorizontalMovementState");

    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
    EXPECT_FALSE(column.liquidParent->GetGameObject().IsActiveSelf());
}

class GateSetUp : public Playthrough {
protected:
    /// The values of the group's gates from left to right, once the level is set up at this level number.
    std::vector<int> ValuesLeftToRight(bool shuffle, int levelNumber)
    {
        Restart();
        Playthrough::SetUp();
        levelService->SetCurrentLevelNumber(levelNumber);
        Load(fmt::format(R"({{ "id": "Shuffled", "tracks": {{ "main": [[0, 0], [0, 150]] }},
                              "objects": [{{ "kind": "gates", "at": 60, "values": [1, 2, 3, 4], "shuffle": {} }},
                                          {{ "kind": "finish", "at": 120 }}] }})",
                         shuffle));
        std::vector<Ref<Gate>> gates = FindComponents<Gate>();
        std::ranges::sort(gates, {}, [](const Ref<Gate>& gate) { return gate->GetTransform().Position().x; });
        std::vector<int> values;
        for (const Ref<Gate>& gate : gates)
            values.push_back(gate->impactValue);
        return values;
    }
};

TEST_F(GateSetUp, RearrangesAShuffledGroupTheSameWayEachTimeALevelIsPlayed)
{
    const std::vector<int> inOrder{1, 2, 3, 4};
    EXPECT_EQ(ValuesLeftToRight(false, 0), inOrder);
    const std::vector<int> shuffled = ValuesLeftToRight(true, 0);
    EXPECT_NE(shuffled, inOrder);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, inOrder));
    EXPECT_EQ(ValuesLeftToRight(true, 0), shuffled);
    // Another level number seeds another arrangement.
    EXPECT_NE(ValuesLeftToRight(true, 3), shuffled);
}

} // namespace
