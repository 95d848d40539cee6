#include "platform/Injection.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine::Injection;

struct Settings final : public Cloneable<Settings> {
    int value = 1;
};

struct Clock : public ITickable {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

struct Missing {};

struct Service {
    void Construct(Settings& settings, Missing* missing)
    {
        seen = &settings;
        wasMissing = missing == nullptr;
    }

    Settings* seen = nullptr;
    bool wasMissing = false;
};

class Injection : public EngineTest {
protected:
    void Configure(Runtime& runtime) override
    {
        EngineTest::Configure(runtime);
        Resources::Register<Settings>("Settings", [] {
            auto settings = std::make_shared<Settings>();
            settings->name = "Settings";
            settings->value = 7;
            return settings;
        });
    }
};

TEST_F(Injection, BindingsMakeOnceOrEveryTimeAndGiveConstructWhatItAsksFor)
{
    Container container;
    container.Bind<Settings>().FromResourceCopy("Settings").AsSingle();
    container.Bind<Service>();
    container.Bind<Clock, ITickable>().AsSingle();

    Settings& settings = container.Resolve<Settings>();
    EXPECT_EQ(settings.value, 7);
    EXPECT_EQ(settings.name, "Settings(Clone)");
    EXPECT_NE(&settings, Resources::Load<Settings>("Settings").get());
    EXPECT_EQ(&container.Resolve<Settings>(), &settings);

    Service& first = container.Resolve<Service>();
    EXPECT_EQ(first.seen, &settings);
    EXPECT_TRUE(first.wasMissing);
    EXPECT_NE(&container.Resolve<Service>(), &first);

    EXPECT_EQ(&container.Resolve<ITickable>(), static_cast<ITickable*>(&container.Resolve<Clock>()));
    container.Tick();
    EXPECT_EQ(container.Resolve<Clock>().ticks, 1);

    EXPECT_FALSE(container.HasBinding<Missing>());
    EXPECT_EQ(container.TryResolve<Missing>(), nullptr);
    EXPECT_THROW(container.Resolve<Missing>(), MissingBinding);
}

struct Partner;

/// Two services that each ask for the other, as an analytics facade and its helpers do.
struct Owner {
    void Construct(std::shared_ptr<Settings> given, Partner& partner)
    {
        settings = std::move(given);
        other = &partner;
    }

    std::shared_ptr<Settings> settings;
    Partner* other = nullptr;
};

struct Partner {
    void Construct(Owner& owner) { other = &owner; }

    Owner* other = nullptr;
};

TEST_F(Injection, SharedBindingsMayAskForEachOtherAndShareOwnership)
{
    auto container = std::make_unique<Container>();
    container->Bind<Settings>().FromResourceCopy("Settings").AsSingle();
    container->Bind<Owner>().AsSingle();
    container->Bind<Partner>().AsSingle();

    Owner& owner = container->Resolve<Owner>();
    EXPECT_EQ(owner.other, &container->Resolve<Partner>());
    EXPECT_EQ(owner.other->other, &owner);
    EXPECT_EQ(owner.settings.get(), &container->Resolve<Settings>());

    const std::shared_ptr<Owner> kept = container->ResolveShared<Owner>();
    container.reset();
    EXPECT_EQ(kept->settings->value, 7) << "what is shared outlives the container";
}

class Consumer final : public Component, public Injected<Consumer> {
public:
    void Construct(Settings& given) { settings = &given; }
    void Awake() override { wasInjectedBeforeAwake = settings != nullptr; }

    Settings* settings = nullptr;
    bool wasInjectedBeforeAwake = false;
};

TEST_F(Injection, AFactoryInjectsEveryComponentBeforeAnyWakes)
{
    Container container;
    Settings settings;
    container.Bind<Settings>().FromInstance(settings);
    const Template<Consumer> made("Consumer", [](GameObject& root) -> Consumer& {
        root.CreateChild("inner").AddComponent<Consumer>();
        return root.AddComponent<Consumer>();
    });

    Consumer& consumer = container.Instantiate(made, Scenes::Active());
    EXPECT_TRUE(consumer.wasInjectedBeforeAwake);
    EXPECT_TRUE(consumer.GetGameObject().FindDescendant("inner")->GetComponent<Consumer>()->wasInjectedBeforeAwake);
}

class SettingsInstaller final : public MonoInstaller {
public:
    void InstallBindings(Container& container) override
    {
        container.Bind<Settings>().FromResourceCopy("Settings").AsSingle();
        container.Bind<SignalBus>().AsSingle();
        container.Signals().DeclareSignal<int>();
    }
};

TEST_F(Injection, ASceneContextRunsItsInstallersThenInjectsTheScene)
{
    SceneContext* context = nullptr;
    Build([&](GameObject& root) -> GameObject& {
        context = &root.AddComponent<SceneContext>();
        context->installers.emplace_back(&root.AddComponent<SettingsInstaller>());
        root.CreateChild("consumer").AddComponent<Consumer>();
        return root;
    });
    ASSERT_TRUE(context->HasRun());
    const Ref<Consumer> consumer = FindComponent<Consumer>();
    EXPECT_EQ(consumer->settings, &context->GetContainer()->Resolve<Settings>());
}

TEST_F(Injection, AContextWhoseAutomaticRunIsOffWaitsToBeRun)
{
    SceneContext& context = Build([](GameObject& root) -> SceneContext& {
        SceneContext& made = root.AddComponent<SceneContext>();
        made.autoRun = false;
        return made;
    });
    EXPECT_FALSE(context.HasRun());
    context.Run();
    EXPECT_TRUE(context.HasRun());
}

TEST_F(Injection, SignalsMustBeDeclaredAndEndWithTheirSubscribers)
{
    SignalBus bus;
    EXPECT_THROW(bus.Fire(1), std::logic_error);
    bus.DeclareSignal<int>();
    GameObject& listener = NewObject();
    int sum = 0;
    bus.Subscribe<int>(listener, [&](const int& value) { sum += value; });
    bus.Fire(2);
    bus.Unsubscribe<int>(listener);
    bus.Fire(3);
    EXPECT_EQ(sum, 2);
}

} // namespace
} // namespace Testing
