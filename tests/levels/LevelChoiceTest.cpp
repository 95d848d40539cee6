/*
 * Checks which level the level service picks for a given counter: the set in order on the first
 * pass, then shuffled blocks of its repeatable levels, the same on every start. LevelAt writes the
 * counter to the save store, builds a fresh service, reads its level and destroys it again, so no
 * service carries its choice over to the next call.
 */
#include "LevelsTest.h"
#include "levels/level/LevelService.h"
#include "platform/Random.h"

#include <climits>

namespace Testing {
namespace {

using Orvane::LevelSystem::LevelService;
using Orvane::LevelSystem::LevelSetup;

class LevelChoice : public LevelsTest {
protected:
    /// The id of the level that a fresh game scene would play at this counter.
    std::string LevelAt(int counter)
    {
        SetCounter(counter);
        auto setup = std::make_shared<LevelSetup>();
        setup->poolSet = pool;
        auto& service = Build([&](GameObject& root) -> LevelService& {
            auto& made = root.AddComponent<LevelService>();
            made.levelSetup = setup;
            return made;
        });
        const std::string id = service.CurrentLevel() ? service.CurrentLevel()->ID() : "none";
        DestroyImmediate(service.GetGameObject());
        return id;
    }

    void SetUp() override
    {
        LevelsTest::SetUp();
        levelOrder.clear();
    }

    std::shared_ptr<Orvane::LevelSystem::LevelSet> pool =
        Set("Pool", {"L0", "L1*", "L2", "L3", "L4*", "L5", "L6*", "L7", "L8", "L9*"});
};

TEST_F(LevelChoice, PlaysTheSetInOrderAndRepeatsItWithoutRepeatableLevels)
{
    EXPECT_EQ(LevelAt(3), "L3");
    EXPECT_EQ(LevelAt(-5), "L0");
    pool = Set("Pool", {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"});
    // Ten levels without a repeatable one simply go round: 23 leaves 3 after two full passes.
    EXPECT_EQ(LevelAt(23), "L3");
    log.TakeErrors();
}

TEST_F(LevelChoice, ShufflesTheRepeatableLevelsInBlocksOnceTheSetIsDone)
{
    // Ten levels fill counters 0 to 9, and the four repeatable ones make blocks at 10 to 13 and 14
    // to 17. Keeping the halves apart stops quick repeats: at worst "L1" comes at 11 and again at
    // 14, with two other levels in between.
    for (const int cycleStart : {10, 14}) {
        std::vector<std::string> block;
        for (int counter = cycleStart; counter < cycleStart + 4; ++counter)
            block.push_back(LevelAt(counter));
        // Each block holds every repeatable level once, the first half of them before the second.
        EXPECT_THAT(std::vector(block.begin(), block.begin() + 2), ::testing::UnorderedElementsAre("L1", "L4"));
        EXPECT_THAT(std::vector(block.begin() + 2, block.end()), ::testing::UnorderedElementsAre("L6", "L9"));
    }
    pool = Set("Pool", {"L0", "L1", "L2*"});
    for (const int counter : {3, 4, 50, INT_MAX})
        EXPECT_EQ(LevelAt(counter), "L2") << counter;
}

TEST_F(LevelChoice, GivesTheSameLevelOnEveryStartAndLeavesTheGeneratorAsItWas)
{
    std::vector<std::string> first;
    for (int counter = 10; counter < 30; ++counter) {
        // A copy taken before the choice shows whether the shuffle has disturbed the shared
        // generator.
        const RandomGenerator before = Random();
        first.push_back(LevelAt(counter));
        EXPECT_EQ(Random(), before) << counter;
    }
    // Another seed and a restarted engine must not matter; the counter alone decides.
    Random() = RandomGenerator(99);
    Restart();
    levelOrder.clear();
    for (int counter = 10; counter < 30; ++counter)
        EXPECT_EQ(LevelAt(counter), first[std::size_t(counter - 10)]) << counter;
    // Guards against a choice that is stable only because it never varies.
    EXPECT_NE(std::set(first.begin(), first.begin() + 8), std::set<std::string>{first[0]});
    EXPECT_LE(std::set(first.begin(), first.end()).size(), 4u);
}

} // namespace
} // namespace Testing
