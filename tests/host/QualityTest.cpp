/*
 * Draws one scene at quality levels 0, 1 and 2 and compares what the renderer and the particle
 * systems report. SetUp builds the scene; At switches the level, draws a frame and gathers the
 * figures. The level is engine-wide state, so each test sets the one it needs before drawing.
 */
#include "RenderFixture.h"

namespace Testing {
namespace {

/// A scene with what each quality level pays for differently: shadows, particles, far objects and smooth edges.
class Quality : public RenderTest {
protected:
    struct Cost {
        FrameStats frame;
        int samples;
        int particles;
    };

    void SetUp() override
    {
        RenderTest::SetUp();
        MakeCamera({0, 3, -10}, {0, 0, 20});
        auto lit = std::make_shared<Material>(MaterialKind::Lit);
        for (int i = 0; i < 5; ++i)
            MakeMesh(Shapes::Box(One), {float(i) - 2, 0.5f, 0}, lit).AddComponent<ShadowCaster>();
        // The camera stands at z -10, so this box is 95 units away along z, beyond what the low
        // level draws.
        MakeMesh(Shapes::Box(Vector3(4)), {0, 0, 85}, lit);
        for (int i = 0; i < 3; ++i) {
            ParticleSystem& sparks = NewObject("Sparks").AddComponent<ParticleSystem>();
            // With no steady rate, the particles come from the bursts alone: three systems ask for
            // 200 each, 600 together.
            sparks.rateOverTime = 0;
            sparks.bursts = {{0, 200}};
        }
    }

    Cost At(int level)
    {
        Engine::Quality::SetLevel(level);
        // Restarting the systems lets the burst at time 0 fire again under the new level, and
        // clears particles that would otherwise be counted from the level before.
        for (const Ref<ParticleSystem>& system : FindComponents<ParticleSystem>()) {
            system->Clear();
            system->Stop();
            system->Play();
        }
        Draw();
        int particles = 0;
        for (const Ref<ParticleSystem>& system : FindComponents<ParticleSystem>())
            particles += system->ParticleCount();
        return {renderer->Stats(), renderer->Samples(), particles};
    }
};

TEST_F(Quality, EachLevelUpCostsMore)
{
    ASSERT_EQ(Engine::Quality::Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    const Cost low = At(0);
    const Cost medium = At(1);
    const Cost high = At(2);

    // Low draws no shadows and stops sight short of the far box.
    EXPECT_LT(low.frame.drawCalls, medium.frame.drawCalls);
    EXPECT_GT(low.frame.culled, medium.frame.culled);
    EXPECT_LT(low.particles, medium.particles);
    EXPECT_LT(medium.particles, high.particles);
    EXPECT_EQ(low.particles, Engine::Quality::Get(0).particleBudget);
    EXPECT_EQ(medium.samples, 1);
    EXPECT_EQ(high.samples, 4);
}

TEST_F(Quality, TheMultiSampleSwitchTakesEffectOnTheNextFrame)
{
    Engine::Quality::SetLevel(1);
    Draw();
    EXPECT_EQ(renderer->Samples(), 1);

    Engine::Quality::RenderPipeline()->msaaSampleCount = 4;
    Engine::Quality::SetRenderPipeline(Engine::Quality::RenderPipeline());
    Draw();
    EXPECT_EQ(renderer->Samples(), 4);
    EXPECT_EQ(Engine::Quality::Level(), 1);
}

} // namespace
} // namespace Testing
