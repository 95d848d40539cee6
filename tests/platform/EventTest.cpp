#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// Holds an event that others subscribe to, as a service would.
class Announcer final : public Component {
public:
    Event<int> onNews;
};

class Listener final : public Component {
public:
    std::function<void(Listener&, int)> react;

    void Hear(int news)
    {
        heard.push_back(news);
        if (react)
            react(*this, news);
    }

    std::vector<int> heard;
};

class Events : public EngineTest {
protected:
    Listener& NewListener(Announcer& announcer)
    {
        Listener& listener = NewObject("listener").AddComponent<Listener>();
        announcer.onNews.Subscribe(listener, &Listener::Hear);
        return listener;
    }
};

TEST_F(Events, ListenersHearInOrderAndMayComeAndGoDuringARaise)
{
    Announcer& announcer = NewObject().AddComponent<Announcer>();
    Listener& first = NewListener(announcer);
    Listener& second = NewListener(announcer);
    Listener* late = nullptr;
    first.react = [&](Listener& self, int) {
        announcer.onNews.Unsubscribe(second);
        if (!late)
            late = &NewListener(announcer);
        self.react = nullptr;
    };

    announcer.onNews.Raise(1);
    announcer.onNews.Raise(2);
    EXPECT_THAT(first.heard, ElementsAre(1, 2));
    EXPECT_TRUE(second.heard.empty());
    EXPECT_THAT(late->heard, ElementsAre(2));
}

TEST_F(Events, AListenerMayDestroyItselfTheEventsOwnerOrTheRestInsideTheRaise)
{
    const Ref<Announcer> announcer = NewObject("announcer").AddComponent<Announcer>();
    Listener& first = NewListener(*announcer);
    const Ref<Listener> second = NewListener(*announcer);
    first.react = [&](Listener& self, int) {
        DestroyImmediate(self.GetGameObject());
        DestroyImmediate(second->GetGameObject());
        DestroyImmediate(announcer->GetGameObject());
    };

    announcer->onNews.Raise(7);
    Frames(2);
    EXPECT_FALSE(announcer);
    EXPECT_FALSE(second);
}

TEST_F(Events, AThrowingListenerCostsOneErrorLineAndTheOthersStillHear)
{
    Announcer& announcer = NewObject().AddComponent<Announcer>();
    Listener& thrower = NewListener(announcer);
    thrower.react = [](Listener&, int) { throw std::runtime_error("listener failed"); };
    Listener& calm = NewListener(announcer);

    announcer.onNews.Raise(3);
    EXPECT_THAT(calm.heard, ElementsAre(3));
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("listener failed"));
}

TEST_F(Events, ASubscriptionEndsWithItsOwner)
{
    Announcer& announcer = NewObject().AddComponent<Announcer>();
    Listener& listener = NewListener(announcer);
    Destroy(listener.GetGameObject());
    Frames();
    EXPECT_FALSE(announcer.onNews.HasListeners());
    announcer.onNews.Raise(1);
}

} // namespace
} // namespace Testing
