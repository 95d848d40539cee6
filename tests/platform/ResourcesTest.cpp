/*
 * Checks a registry that makes a resource on its first load, shares it afterwards and can let go
 * of what nobody holds. Makers count their runs in the fixture, which shows whether a load made
 * something new or returned what was there. Restarting the engine clears the registrations too.
 */
#include "platform/assets/Resources.h"

#include "support/EngineTest.h"

namespace {

using namespace Testing;

struct Sprite {
    std::string name;
    std::shared_ptr<Sprite> atlas;
};

class ResourcesTest : public EngineTest {
protected:
    std::function<std::shared_ptr<Sprite>()> Maker(const std::string& name)
    {
        // The name is captured by value, because the maker is kept and called long after the
        // argument is gone.
        return [this, name] {
            ++made;
            return std::make_shared<Sprite>(Sprite{name, nullptr});
        };
    }

    int made = 0;
};

TEST_F(ResourcesTest, AreMadeOnFirstLoadAndSharedAfter)
{
    EXPECT_EQ(Resources::Load<Sprite>("Hand"), nullptr);
    Resources::Register<Sprite>("Hand", Maker("hand"));
    EXPECT_EQ(made, 0);

    const auto first = Resources::Load<Sprite>("Hand");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "hand");
    EXPECT_EQ(Resources::Load<Sprite>("Hand"), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Resources::Load<int>("Hand"), nullptr) << "types keep apart";
}

TEST_F(ResourcesTest, ARegistrationReplacesTheEarlierOneAndWhatItMade)
{
    Resources::Register<Sprite>("Hand", Maker("old"));
    const auto old = Resources::Load<Sprite>("Hand");
    // Registering again drops the cached sprite, but a pointer taken earlier keeps the old one
    // alive.
    Resources::Register<Sprite>("Hand", Maker("new"));

    EXPECT_EQ(Resources::Load<Sprite>("Hand")->name, "new");
    EXPECT_EQ(old->name, "old");
}

TEST_F(ResourcesTest, CachedMakesItsValueOnce)
{
    int calls = 0;
    const auto make = [&] {
        ++calls;
        return std::string("table");
    };
    const std::shared_ptr<std::string> first = Resources::Cached("Table", make);
    EXPECT_EQ(Resources::Cached("Table", make), first);
    EXPECT_EQ(*first, "table");
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourcesTest, UnloadUnusedFreesWhatNothingHoldsAndRemakesItOnDemand)
{
    Resources::Register<Sprite>("Atlas", Maker("atlas"));
    Resources::Register<Sprite>("Hand", [this] {
        ++made;
        // Loading the hand loads the atlas in turn, so one call can raise the count by two.
        return std::make_shared<Sprite>(Sprite{"hand", Resources::Load<Sprite>("Atlas")});
    });
    Resources::Register<Sprite>("Held", Maker("held"));

    // The sprite is held only for this statement, and the weak pointer watches the atlas without
    // keeping it alive.
    std::weak_ptr<Sprite> atlas = Resources::Load<Sprite>("Hand")->atlas;
    const auto held = Resources::Load<Sprite>("Held");
    EXPECT_EQ(made, 3);
    Resources::UnloadUnused();

    // The atlas becomes unused only when the hand is freed, so a single look at each resource in
    // the wrong order would leave it behind.
    EXPECT_TRUE(atlas.expired()) << "freed once the sprite that held it went";
    EXPECT_EQ(Resources::Load<Sprite>("Held"), held);
    Resources::Load<Sprite>("Hand");
    // The hand and its atlas were made again, 3 + 2 = 5, while the held sprite was not.
    EXPECT_EQ(made, 5);
}

TEST_F(ResourcesTest, StartEmptyAfterARestart)
{
    Resources::Register<Sprite>("Hand", Maker("hand"));
    Restart();
    EXPECT_EQ(Resources::Load<Sprite>("Hand"), nullptr);
}

} // namespace
