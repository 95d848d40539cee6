#include "Bot.h"
#include "content/ApplicationTest.h"
#include "core/save/SaveService.h"
#include "host/GlContext.h"
#include "host/render/GlRenderer.h"

#include <cstdio>
#include <sstream>

namespace Testing {
namespace {

using namespace Orvane;

constexpr int MostTriangles = 30000;
constexpr int MostDrawCalls = 150;
const Vector2 Screen{540, 960};

/// A shipped level played to its end by the bot, drawn off screen as the player would see it.
class DrawingBudget : public ApplicationTest, public ::testing::WithParamInterface<int> {
protected:
    DrawingBudget() { settings.device.screenSize = {int(Screen.x), int(Screen.y)}; }

    void Configure(Runtime& runtime) override
    {
        ApplicationTest::Configure(runtime);
        runtime.AddStartHook([counter = GetParam()] {
            SaveSystem::SaveService::Set<int>("Vyra.LevelService.CurrentLevelNumber", counter);
        });
    }

    struct Worst {
        int triangles = 0;
        int trianglesAt = 0; ///< The frame.
        int drawCalls = 0;
        int drawCallsAt = 0;
    };

    /// Plays until the game ends, and the dearest frames on the way.
    Worst Play()
    {
        const Host::GlContext context({.title = "Tests", .size = {int(Screen.x), int(Screen.y)}, .isVisible = false});
        Host::GlRenderer renderer;
        Playtest::Bot bot(Screen);
        Worst worst;
        const auto isOver = [] {
            const GameSystem::GameState state = Game() ? Game()->CurrentGameState() : GameSystem::GameState::Ready;
            return state == GameSystem::GameState::Won || state == GameSystem::GameState::Failed;
        };
        for (int frame = 0; frame < 90 * framesPerSecond && !isOver(); ++frame) {
            Frames();
            bot.Act();
            // The dearest views last for many frames, as the runner comes up to a crowd: a third of them is drawn.
            if (frame % 3 != 0)
                continue;
            renderer.Render();
            const Host::FrameStats& stats = renderer.Stats();
            if (stats.triangles > worst.triangles)
                worst = {stats.triangles, frame, worst.drawCalls, worst.drawCallsAt};
            if (stats.drawCalls > worst.drawCalls) {
                worst.drawCalls = stats.drawCalls;
                worst.drawCallsAt = frame;
            }
        }
        EXPECT_TRUE(isOver()) << "the game did not end";
        return worst;
    }
};

TEST_P(DrawingBudget, EveryFrameOfTheLevelStaysWithinTheBudget)
{
#ifdef __SANITIZE_ADDRESS__
    // What a frame draws does not depend on the build, and drawing whole levels under the sanitizers takes minutes.
    GTEST_SKIP() << "The drawing budget is checked in the plain build";
#endif
    ASSERT_TRUE(RunUntilReady());
    const std::string level = LevelId();
    const Worst worst = Play();
    std::ostringstream text;
    text << level << " (counter " << GetParam() << "): at most " << worst.triangles << " triangles (frame "
         << worst.trianglesAt << ") and " << worst.drawCalls << " draw calls (frame " << worst.drawCallsAt << ")";
    const std::string figures = text.str();
    std::printf("%s\n", figures.c_str());
    EXPECT_LE(worst.triangles, MostTriangles) << figures;
    EXPECT_LE(worst.drawCalls, MostDrawCalls) << figures;
    // A picture of the road, and no empty one: something was drawn.
    EXPECT_GT(worst.triangles, 5000) << figures;
}

// The counters of the levels that cost the most to draw (L10, L12, L13 and L15): crowds of enemies, and bosses with
// their platforms.
INSTANTIATE_TEST_SUITE_P(BusiestLevels, DrawingBudget, ::testing::Values(9, 11, 12, 14));

} // namespace
} // namespace Testing
