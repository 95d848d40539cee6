/*
 * Checks the engine's two shared generators, one for the game and one for effects, and the scoped
 * seed that replaces the game's state for a while. Comparing generators compares their states, so
 * a test can tell that no draw has happened.
 */
#include "platform/Random.h"

#include "support/EngineTest.h"

namespace {

using namespace Testing;

class RandomTest : public EngineTest {
protected:
    // Set in the constructor, before the engine starts and takes its seed from the settings.
    RandomTest() { settings.seed = 1234; }

    static std::vector<int> Draw(RandomGenerator& generator)
    {
        std::vector<int> drawn;
        drawn.reserve(20);
        for (int i = 0; i < 20; ++i)
            drawn.push_back(generator.Range(0, 1000));
        return drawn;
    }
};

TEST_F(RandomTest, TheGameGeneratorStartsFromTheRuntimeSeedAgainAtEveryStart)
{
    EXPECT_EQ(Random(), RandomGenerator(1234));
    const std::vector<int> first = Draw(Random());
    Restart();
    EXPECT_EQ(Draw(Random()), first);

    settings.seed = 99;
    Restart();
    EXPECT_EQ(Random(), RandomGenerator(99));
}

TEST_F(RandomTest, EffectsDrawFromAGeneratorOfTheirOwn)
{
    const RandomGenerator game = Random();
    EXPECT_NE(Draw(EffectRandom()), Draw(Random()));

    // The comparison above advanced the game's generator, so its state is put back first.
    Random() = game;
    Draw(EffectRandom());
    EXPECT_EQ(Random(), game) << "drawing effects leaves the game's generator alone";
    Restart();
    EXPECT_NE(EffectRandom(), Random());
}

TEST_F(RandomTest, AScopedSeedPutsTheGeneratorBackAsItWas)
{
    // One draw moves the state off its start, so merely reseeding would not pass for restoring it.
    Random().Unit();
    const RandomGenerator before = Random();
    std::vector<int> seeded;
    {
        const ScopedSeed seed(77);
        EXPECT_EQ(Random(), RandomGenerator(77));
        seeded = Draw(Random());
    }
    EXPECT_EQ(Random(), before);
    {
        const ScopedSeed seed(77);
        EXPECT_EQ(Draw(Random()), seeded);
    }
}

} // namespace
