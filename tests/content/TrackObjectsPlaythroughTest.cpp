/*
 * Plays small levels written as JSON from start to result and checks what the objects on the track
 * did to the runner's level. The suite runs each test at four frame rates, from 10 to 144 frames
 * per second, because contacts must count the same however far the runner moves in a frame.
 */
#include "Playthrough.h"
#include "gameplay/bars/ProgressBarBase.h"
#include "gameplay/columns/Column.h"
#include "gameplay/gates/Gate.h"
#include "gameplay/gates/GateSetValue.h"
#include "gameplay/objects/BibleCollectable.h"

#include <fmt/format.h>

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
    // Without a startLevel the run begins at 1, and the two left gates add 10 and 4, which makes
    // 15. A group that counted twice, or a neighbouring gate that counted too, would give another
    // sum.
    EXPECT_EQ(Level(), 1 + 10 + 4) << GetParam();
    // The gates that were not taken are switched off along with the one that was.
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
    // A pickup without a value is worth 5, so 3 + 5 + 7 = 15.
    EXPECT_EQ(Level(), 3 + 5 + 7) << GetParam();
    for (const Ref<BibleCollectable>& pickup : FindComponents<BibleCollectable>())
        EXPECT_FALSE(pickup->IsCollideable());
    // Only a contact that stays would drain it, and none is handed to a column.
    EXPECT_EQ(FindComponent<Column>()->remainingValue, 30);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TrackObjects, ::testing::Values(10, 30, 60, 144));

} // namespace
