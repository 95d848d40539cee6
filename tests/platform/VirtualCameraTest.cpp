#include "platform/Cameras.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class Lens final : public Component, public CameraLens {
public:
    float FieldOfView() const override { return fov; }
    void SetFieldOfView(float degrees) override { fov = degrees; }

    float fov = 40;
};

/// Moves its object in the late update, after everything that follows it might have looked.
class LateMover final : public Component {
public:
    void LateUpdate() override { GetTransform().SetPosition(GetTransform().Position() + step); }

    Vector3 step{};
};

/// Nudges its object up by each of its steps in turn, one a frame, as a shake of its transform does.
class Nudger final : public Component {
public:
    void Update() override
    {
        if (next < steps.size())
            GetTransform().SetPosition(GetTransform().Position() + Vector3{0, steps[next++], 0});
    }

    std::vector<float> steps;
    std::size_t next = 0;
};

class VirtualCameras : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject& main = NewObject("Main");
        lens = &main.AddComponent<Lens>();
        brain = &main.AddComponent<CameraBrain>();
        brain->defaultBlend = {Ease::Linear, 0};
    }

    VirtualCamera& Camera(std::string name, Vector3 position, float fov = 60)
    {
        GameObject& object = NewObject(std::move(name));
        object.GetTransform().SetPosition(position);
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        camera.fieldOfView = fov;
        return camera;
    }

    Vector3 Seen() const { return brain->GetTransform().Position(); }

    CameraBrain* brain = nullptr;
    Lens* lens = nullptr;
};

TEST_F(VirtualCameras, TheLiveCameraIsTheOneEnabledLast)
{
    std::vector<std::string> activations;
    brain->OnCameraActivated().Subscribe(*brain, [&](Ref<VirtualCamera> to, Ref<VirtualCamera> from) {
        activations.push_back((from ? from->Name() : "-") + ">" + to->Name());
    });
    VirtualCamera& a = Camera("A", {1, 0, 0});
    VirtualCamera& b = Camera("B", {2, 0, 0});
    VirtualCamera& c = Camera("C", {3, 0, 0});
    Frames();
    EXPECT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(c));
    EXPECT_TRUE(c.IsLive());
    EXPECT_EQ(Seen().x, 3);

    // The one before takes over again when the live one goes.
    c.SetEnabled(false);
    Frames();
    EXPECT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(b));
    EXPECT_EQ(Seen().x, 2);

    a.GetGameObject().SetActive(false);
    a.GetGameObject().SetActive(true);
    Frames();
    EXPECT_EQ(Seen().x, 1);

    // Switched off and on again within a frame, the live camera stays live with nothing to blend.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Frames();
    EXPECT_THAT(activations, ElementsAre("->C", "C>B", "B>A"));

    a.SetEnabled(false);
    b.SetEnabled(false);
    Frames();
    EXPECT_FALSE(brain->ActiveVirtualCamera());
    EXPECT_EQ(Seen().x, 1); // stays where it was
}

TEST_F(VirtualCameras, ABlendTakesItsTimeAndReportsIsBlending)
{
    brain->defaultBlend = {Ease::Linear, 1};
    brain->customBlends = {{"A", "B", {Ease::Linear, 0.5f}}};
    brain->GetTransform().SetPosition({0, 0, 0});
    EXPECT_FALSE(brain->IsBlending());

    // The first camera is blended to from the main camera's own pose.
    VirtualCamera& a = Camera("A", {10, 0, 0}, 60);
    Frames(30);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(Seen().x, 5, 1e-3f);
    EXPECT_NEAR(lens->fov, 50, 1e-3f);
    const std::optional<ActiveBlend> blend = brain->GetActiveBlend();
    ASSERT_TRUE(blend);
    EXPECT_FALSE(blend->from);
    EXPECT_EQ(blend->to, Ref<VirtualCamera>(a));
    EXPECT_NEAR(blend->Weight(), 0.5f, 1e-3f);
    Frames(29);
    EXPECT_TRUE(brain->IsBlending());
    Frames();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Seen().x, 10);
    EXPECT_EQ(lens->fov, 60);

    // A rule for the pair wins over the default.
    VirtualCamera& b = Camera("B", {10, 0, 20}, 60);
    Frames(15);
    EXPECT_NEAR(Seen().z, 10, 1e-3f);
    EXPECT_EQ(brain->GetActiveBlend()->from, Ref<VirtualCamera>(a));

    // Cut short, a blend goes on from where it had come, without a jump.
    const Vector3 before = Seen();
    b.SetEnabled(false);
    Frames();
    EXPECT_LT(Distance(Seen(), before), 0.5f);
    EXPECT_TRUE(brain->IsBlending());
    Advance(1.1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(Distance(Seen(), Vector3{10, 0, 0}), 0, 1e-4f);
}

TEST_F(VirtualCameras, AVirtualCameraFollowsAndLooksAtItsTargetsAfterTheyHaveMoved)
{
    GameObject& runner = NewObject("Runner");
    runner.GetTransform().SetLocalEulerAngles({0, 90, 0});
    LateMover& mover = runner.AddComponent<LateMover>();
    VirtualCamera& camera = Camera("Chase", Zero);
    camera.follow = runner.GetTransform();
    camera.followOffset = {0, 2, -5};
    camera.lookAt = runner.GetTransform();
    Frames();
    // Behind the runner, which faces +x.
    EXPECT_NEAR(Distance(Seen(), Vector3{-5, 2, 0}), 0, 1e-4f);
    EXPECT_NEAR(Dot(brain->GetTransform().Forward(), Normalized(Vector3{5, -2, 0})), 1, 1e-5f);

    // A move in the late update of this frame is already seen.
    mover.step = {1, 0, 0};
    Frames();
    EXPECT_NEAR(Seen().x, -4, 1e-4f);

    // Damping closes all but a hundredth of the gap in its time.
    mover.step = Zero;
    camera.followDamping = {1, 1, 1};
    runner.GetTransform().SetPosition({11, 0, 0});
    Advance(0.5);
    EXPECT_NEAR(Seen().x, 6 - 10 * 0.1f, 0.02f);
    Advance(0.5);
    EXPECT_NEAR(Seen().x, 6 - 10 * 0.01f, 0.01f);

    // A shake of the camera's own transform is kept on top of the following, and ends where it began.
    camera.followDamping = Zero;
    camera.GetGameObject().AddComponent<Nudger>().steps = {1, 0.5f, -1.5f};
    Frames();
    EXPECT_NEAR(Seen().y, 3, 1e-4f);
    runner.GetTransform().SetPosition({12, 0, 0});
    Frames();
    EXPECT_NEAR(Distance(Seen(), Vector3{7, 3.5f, 0}), 0, 1e-4f);
    Frames(3);
    EXPECT_NEAR(Distance(Seen(), Vector3{7, 2, 0}), 0, 1e-4f);
}

TEST_F(VirtualCameras, NoiseShakesTheCameraAboutWhereItWasAndNeverDrawsFromTheGamesGenerator)
{
    auto profile = std::make_shared<NoiseProfile>();
    profile->position = {{{1.3f, 2.1f, 0.7f}, {0.5f, 0.5f, 0.5f}}, {{7.f, 5.f, 11.f}, {0.2f, 0.2f, 0.2f}}};
    profile->rotation = {{{2.f, 3.f, 1.f}, {3, 3, 3}}};
    VirtualCamera& camera = Camera("Shaky", {0, 3, 0});
    CameraNoise& noise = camera.GetGameObject().AddComponent<CameraNoise>();
    noise.profile = profile;
    const RandomGenerator game = Random();
    const RandomGenerator effects = EffectRandom();

    Vector3 sum{};
    float farthest = 0;
    const int frames = 60 * 20;
    for (int i = 0; i < frames; ++i) {
        Frames();
        sum += Seen();
        farthest = std::max(farthest, Distance(Seen(), Vector3{0, 3, 0}));
    }
    EXPECT_GT(farthest, 0.4f);
    EXPECT_NEAR(Distance(sum / float(frames), Vector3{0, 3, 0}), 0, 0.03f);
    EXPECT_EQ(Random(), game);
    EXPECT_NE(EffectRandom(), effects);
    EXPECT_EQ(camera.GetTransform().Position(), (Vector3{0, 3, 0}));

    // The gains scale it, and none leaves it still.
    noise.amplitudeGain = 0;
    Frames();
    EXPECT_EQ(Seen(), (Vector3{0, 3, 0}));
    noise.amplitudeGain = 1;
    noise.profile = nullptr;
    Frames();
    EXPECT_EQ(Seen(), (Vector3{0, 3, 0}));
}

} // namespace
} // namespace Testing
