/*
 * Checks the list helpers: random picks, shuffles, neighbours, duplicates and averages. The random
 * cases work on the one generator behind Random(), which the helpers draw from: ArrangeDraws
 * reseeds it so that the next draws have chosen values, and After predicts its state after a
 * number of draws. Comparing states shows how many draws a helper took, which matters because an
 * extra draw would shift every later random result of the same seed.
 */
#include "core/extensions/IEnumerableExtensions.h"

#include "core/extensions/FloatExtensions.h"
#include "support/EngineTest.h"

#include <string>

namespace Testing {
namespace {

using namespace Orvane::IEnumerableExtensions;
using testing::ElementsAre;

// The bound is exclusive, so the value has to lie from 0 to bound - 1; with any other value the
// search for a seed would never end.
struct Draw {
    int bound;
    int value;
};

class RandomHelpers : public EngineTest {
protected:
    /// Seeds the game's generator so that its next integer draws, with these upper bounds, give these values.
    static void ArrangeDraws(const std::vector<Draw>& draws)
    {
        for (std::uint64_t seed = 0;; ++seed) {
            RandomGenerator trial(seed);
            // The trial generator moves on with each draw and the check stops at the first
            // mismatch, so the draws are matched in order. The trial is used up by then, which is
            // why the shared generator gets a fresh one of the same seed.
            if (std::all_of(draws.begin(), draws.end(), [&](Draw d) { return trial.Range(0, d.bound) == d.value; })) {
                Random() = RandomGenerator(seed);
                return;
            }
        }
    }

    /// The game's generator moved on by `count` draws.
    static RandomGenerator After(int count)
    {
        // Works on a copy, so the shared generator stays where it is. The bounds used here stand
        // for any others, which relies on a draw moving the state equally whatever its bounds.
        RandomGenerator moved = Random();
        for (int i = 0; i < count; ++i)
            moved.Range(0, 1);
        return moved;
    }
};

TEST_F(RandomHelpers, ShuffleSwapsFromTheEndWithOneDrawPerPosition)
{
    ArrangeDraws({{3, 0}, {2, 0}});
    std::vector<std::string> list{"a", "b", "c"};
    Shuffle(list);
    // The draw 0 of 3 swaps the last element with the first, giving c, b, a; then 0 of 2 swaps the
    // middle one with the first, giving b, c, a.
    EXPECT_THAT(list, ElementsAre("b", "c", "a"));

    // A position may draw itself, here 1 of 2, and then stays in place.
    ArrangeDraws({{2, 1}});
    std::vector<std::string> pair{"a", "b"};
    Shuffle(pair);
    EXPECT_THAT(pair, ElementsAre("a", "b"));

    ArrangeDraws({{2, 0}});
    Shuffle(pair);
    EXPECT_THAT(pair, ElementsAre("b", "a"));
}

TEST_F(RandomHelpers, ShuffleOfCountElementsTakesCountLessOneDraws)
{
    std::vector<Vector3> positions(7, Vector3{});
    // The expected state has to be taken before the shuffle moves the generator.
    const RandomGenerator expected = After(6);
    Shuffle(positions);
    EXPECT_EQ(Random(), expected);

    std::vector<int> single{4};
    std::vector<int> none;
    const RandomGenerator untouched = Random();
    Shuffle(single);
    Shuffle(none);
    EXPECT_EQ(Random(), untouched);
    EXPECT_THAT(single, ElementsAre(4));
}

TEST_F(RandomHelpers, GetRandomPicksAmongThePassingWithOneDraw)
{
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    ArrangeDraws({{3, 2}});
    // The draw is an index among the passing elements 2, 4 and 6, not into the whole list, so 2
    // picks 6.
    EXPECT_EQ(GetRandom(list, [](int x) { return x % 2 == 0; }), 6);

    const RandomGenerator before = Random();
    // With nothing to pick from, the type's default value comes back and no draw is taken. A
    // caller cannot tell this 0 from a 0 in the list.
    EXPECT_EQ(GetRandom(list, [](int x) { return x > 6; }), 0);
    EXPECT_EQ(GetRandom(std::vector<Vector2>{}), Vector2(0, 0));
    EXPECT_EQ(Random(), before);

    ArrangeDraws({{6, 4}});
    EXPECT_EQ(GetRandom(list), 5);
    // Equal elements share the first one's index: both 7s pass, and the answer expected is 0.
    EXPECT_EQ(GetRandomIndex(std::vector<int>{7, 8, 7}, [](int x) { return x == 7; }), 0);
}

TEST_F(RandomHelpers, WeightedPicksGiveTheFirstTheDrawOfZeroBesidesItsWeight)
{
    // The weights add up to 5 and the draw runs from 0 to 5 inclusive, hence the bound 6. An
    // element of weight 0 in first place is thus still picked once in six draws.
    ArrangeDraws({{6, 0}});
    EXPECT_EQ(GetPriorityRandomIndex(std::vector<int>{0, 5}), 0);
    for (int value = 1; value <= 5; ++value) {
        ArrangeDraws({{6, value}});
        EXPECT_EQ(GetPriorityRandomIndex(std::vector<int>{0, 5}), 1) << value;
    }
    EXPECT_EQ(GetPriorityRandomIndex(std::vector<int>{0, 0}), 0);
    EXPECT_EQ(GetPriorityRandomIndex(std::vector<int>{}), -1);

    const std::vector<std::string> names{"first", "second"};
    EXPECT_EQ(GetRandomPriority(names, [](const std::string&) { return 0; }), "first");
    EXPECT_EQ(GetRandomPriority(
                  names, [](const std::string& name) { return name != "first"; }, [](const std::string&) { return 3; }),
              "second");
}

TEST_F(RandomHelpers, GetRandomDistinctGivesUpAfterItsTrials)
{
    const std::vector<int> list{1, 2};
    const RandomGenerator expected = After(50);
    // Every element is excluded, so all 50 trials fail, and an excluded element is returned all
    // the same instead of the default.
    EXPECT_NE(GetRandomDistinct(list, list), 0);
    EXPECT_EQ(Random(), expected);
    EXPECT_EQ(GetRandomDistinct(std::vector<int>{}, list), 0);
}

TEST_F(RandomHelpers, SequencesAndChancesDrawInOrder)
{
    EXPECT_THAT(RandomIntIEnumerable(3, 0, 1), ElementsAre(0, 0, 0));
    for (const float x : RandomFloatIEnumerable(20, -1, 1)) {
        EXPECT_GE(x, -1);
        EXPECT_LE(x, 1);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(Orvane::FloatExtensions::RandomChance(100));
        EXPECT_TRUE(Orvane::FloatExtensions::RandomChance(5, 5));
    }
}

TEST(Neighbours, WrapOnlyWhenLooping)
{
    const std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(GetNext(list, "a"), "b");
    EXPECT_EQ(GetNext(list, "c", true), "a");
    EXPECT_EQ(GetNext(list, "c"), "");
    EXPECT_EQ(GetNext(list, "x"), "");
    EXPECT_EQ(GetPrevious(list, "b"), "a");
    EXPECT_EQ(GetPrevious(list, "a", true), "c");
    EXPECT_EQ(GetPrevious(list, "a"), "");
    // An unknown value is treated differently by the two: GetNext gives the default and
    // GetPrevious the last element.
    EXPECT_EQ(GetPrevious(list, "x"), "c");
    EXPECT_EQ(GetNext(std::vector<std::string>{}, "a", true), "");
}

TEST(Sequences, TakeDeduplicateAndAverage)
{
    const std::vector<int> list{3, 1, 3, 2, 1};
    // The first of equal elements stays, and the order is kept.
    EXPECT_THAT(RemoveDuplicates(list), ElementsAre(3, 1, 2));
    EXPECT_THAT(TakeLast(list, 2), ElementsAre(2, 1));
    EXPECT_EQ(TakeLast(list, 9).size(), 5u);
    EXPECT_TRUE(TakeLast(list, 0).empty());
    EXPECT_TRUE(TakeLast(list, -1).empty());
    EXPECT_FLOAT_EQ(Average(list), 2);
    EXPECT_FLOAT_EQ(Average(std::vector<float>{0.5f, 1}), 0.75f);
    // An empty list averages to 0 instead of dividing 0 by 0.
    EXPECT_EQ(Average(std::vector<int>{}), 0);
}

} // namespace
} // namespace Testing
