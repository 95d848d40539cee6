/*
 * Checks how particle systems emit, move, fade, stop and share a budget by running engine frames
 * and reading back the live particles. Every test starts from MakeSystem, whose quiet defaults
 * leave emission to what the test then sets or calls. The expected counts and positions are worked
 * out from rates, bursts, lifetimes and speeds, with tolerances where the frame step blurs the
 * exact moment.
 */
#include "platform/Render.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class Particles : public EngineTest {
protected:
    ParticleSystem& MakeSystem()
    {
        // With a lifetime of exactly one second, a particle's age is also the share of its life
        // that has passed.
        ParticleSystem& system = NewObject("Particles").AddComponent<ParticleSystem>();
        system.rateOverTime = 0;
        system.startSpeed = {0, 0};
        system.startLifetime = {1, 1};
        return system;
    }
};

TEST_F(Particles, BurstsAndTheRateLetParticlesGoAndTheirLifetimeEndsThem)
{
    ParticleSystem& burst = MakeSystem();
    burst.bursts = {{0, 10}, {0.5f, 5}};
    ParticleSystem& stream = MakeSystem();
    stream.rateOverTime = 30;
    stream.startLifetime = {5, 5};

    Frames();
    EXPECT_EQ(burst.ParticleCount(), 10);
    Advance(0.5);
    EXPECT_EQ(burst.ParticleCount(), 15);
    // Time is now a little past 1.05 s. The five born at 0.5 s are still alive, and the stream has
    // let go about 30 * 1.05 = 31, none of which dies before 5 s.
    Advance(0.55);
    EXPECT_EQ(burst.ParticleCount(), 5); // The first ten have lived their second.
    EXPECT_NEAR(stream.ParticleCount(), 31, 1);
    EXPECT_TRUE(burst.IsPlaying());
}

TEST_F(Particles, GravitySpeedAndTheShapeMoveThem)
{
    ParticleSystem& falling = MakeSystem();
    falling.gravityModifier = 1;
    falling.shape = EmitShape::Point;
    falling.simulationSpace = SimulationSpace::World;
    falling.Emit(1);
    Advance(0.5);
    EXPECT_NEAR(falling.Particles()[0].position.y, -0.5f * 9.81f * 0.25f, 0.1f);

    ParticleSystem& cone = MakeSystem();
    cone.GetTransform().SetRotation(Euler(-90, 0, 0)); // Pointing up.
    cone.startSpeed = {2, 2};
    cone.shapeAngle = 10;
    cone.Emit(50);
    Advance(0.5);
    for (const Particle& particle : cone.Particles()) {
        const Vector3 world = cone.WorldPosition(particle);
        // One unit of travel, at most 10 degrees off the axis, rises at least cos 10° = 0.985 and
        // drifts at most sin 10° = 0.17.
        EXPECT_NEAR(world.y, 1, 0.05f);
        EXPECT_LT(Length(Vector2(world.x, world.z)), 1 + 0.2f);
    }
}

TEST_F(Particles, ColourAndSizeFollowTheirCurvesOverEachLife)
{
    ParticleSystem& system = MakeSystem();
    system.startSize = {2, 2};
    system.startColor = {1, 0.5f, 0, 1};
    system.colorOverLifetimeEnabled = true;
    system.colorOverLifetime.SetKeys({{Color::White, 0}, {Color::Black, 1}}, {{1, 0}, {0, 1}});
    system.sizeOverLifetimeEnabled = true;
    system.sizeOverLifetime = {1, 0};
    system.Emit(1);
    Advance(0.5);
    const Particle& particle = system.Particles()[0];
    // The age is read back, not taken as 0.5, because time moves in whole frames. At age 0.5 green
    // would be 0.5 * 0.5 = 0.25 and the size 2 * 0.5 = 1.
    const float age = particle.age;
    const Color color = system.ColorOf(particle);
    EXPECT_NEAR(color.r, 1 - age, 1e-4f);
    EXPECT_NEAR(color.g, 0.5f * (1 - age), 1e-4f);
    EXPECT_NEAR(color.a, 1 - age, 1e-4f);
    EXPECT_NEAR(system.SizeOf(particle), 2 * (1 - age), 1e-4f);
}

TEST_F(Particles, StoppingLetsTheLivingLiveOutAndACycleThatDoesNotLoopEnds)
{
    ParticleSystem& system = MakeSystem();
    system.rateOverTime = 20;
    Advance(0.5);
    system.Stop();
    // About ten are alive, the oldest about 0.5 s old, so none dies in the next 0.2 s and a
    // further second ends them.
    const int alive = system.ParticleCount();
    EXPECT_GT(alive, 5);
    EXPECT_FALSE(system.IsPlaying());
    Advance(0.2);
    EXPECT_EQ(system.ParticleCount(), alive);
    Advance(1);
    EXPECT_FALSE(system.IsAlive());

    ParticleSystem& once = MakeSystem();
    once.looping = false;
    once.duration = 1;
    once.bursts = {{0.5f, 3}};
    Advance(2.5);
    EXPECT_FALSE(once.IsPlaying());
    // Play starts the cycle over, so the burst at 0.5 s goes off again within the next 0.6 s.
    once.Play();
    Advance(0.6);
    EXPECT_EQ(once.ParticleCount(), 3);
    once.Stop(true, true);
    EXPECT_EQ(once.ParticleCount(), 0);
}

TEST_F(Particles, PlayReachesTheSystemsBelowAndNothingPlaysUnasked)
{
    ParticleSystem& parent = MakeSystem();
    parent.playOnAwake = false;
    GameObject& child = parent.GetGameObject().CreateChild("Child");
    // The component must not wake before playOnAwake is off, so the child stays inactive while it
    // is added and set.
    child.SetActive(false);
    ParticleSystem& inner = child.AddComponent<ParticleSystem>();
    inner.playOnAwake = false;
    child.SetActive(true);
    Frames();
    EXPECT_FALSE(inner.IsPlaying());
    parent.Play();
    EXPECT_TRUE(inner.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(inner.IsPlaying());
}

TEST_F(Particles, AllSystemsTogetherKeepToTheQualityLevelsBudget)
{
    Engine::Quality::SetLevel(0);
    const int budget = Engine::Quality::Current().particleBudget;
    ParticleSystem& a = MakeSystem();
    ParticleSystem& b = MakeSystem();
    a.bursts = b.bursts = {{0, budget}};
    Frames();
    EXPECT_EQ(a.ParticleCount() + b.ParticleCount(), budget);
}

TEST_F(Particles, TheSameSeedLetsThemGoTheSameWay)
{
    const auto run = [&] {
        ParticleSystem& system = MakeSystem();
        system.startSpeed = {1, 3};
        system.shape = EmitShape::Sphere;
        system.Emit(20);
        Advance(0.3);
        std::vector<Vector3> positions;
        for (const Particle& particle : system.Particles())
            positions.push_back(particle.position);
        return positions;
    };
    const auto first = run();
    // The restart puts the random state back; a second run without it would go on from where the
    // first left off.
    Restart();
    EXPECT_EQ(run(), first);
}

} // namespace
} // namespace Testing
