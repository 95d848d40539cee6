/*
 * Drives a level from its text to its result. SetUp makes the services that Load needs, and Load
 * fills in the manager that steering and the state checks read, so the calls must come in that
 * order. Load and RunToResult stamp the clock at either end, which lets a test measure the run.
 */
#include "Playthrough.h"

#include "content/characters/RunnerTemplate.h"
#include "content/levels/LevelBuilder.h"
#include "gameplay/characters/CharacterSettings.h"
#include "platform/Time.h"
#include "support/LevelFlow.h"

#include <cmath>

namespace Testing {

using namespace Orvane;

void Playthrough::SetUp()
{
    EngineTest::SetUp();
    const LevelFlow flow = LevelFlow::Make(0.8f);
    gameService = flow.gameService;
    levelService = flow.levelService;
    brain = flow.brain;
    brain->GetGameObject().GetTransform().SetPosition({0, 20, -20});
}

void Playthrough::Load(std::string_view levelText)
{
    level = LevelFiles::ParseLevelFile(levelText, "test.json");
    manager = LevelFiles::LevelTemplate(level, Content::RunnerTemplate(level.startLevel)).Instantiate(Scenes::Active());
    Advance(0.1);
    startedAt = Time::Now();
    gameService->StartGame();
    // Touch comes on once the blend to the start camera has ended.
    ASSERT_TRUE(RunUntil([&] { return GetPlayer().IsTouchBound(); }, 5));
}

bool Playthrough::RunToResult(double seconds)
{
    const bool ended = RunUntil(
        [&] { return State() == GameSystem::GameState::Won || State() == GameSystem::GameState::Failed; }, seconds);
    // Stamped even when the time runs out, so it marks a result only if this returns true.
    endedAt = Time::Now();
    return ended;
}

void Playthrough::SteerTo(float offset)
{
    const float width = float(Screen::Width());
    const float speed = GetPlayer().GetCharacterSettings()->HorizontalSpeed();
    Vector2 at{width / 2, 300};
    Input::PressFinger(0, at);
    Frames();
    const float pixels = (offset - GetPlayer().CurrentHorizontalValue()) / speed * width;
    // Keeps each move within 40 pixels: 270 pixels take 7 steps of about 38.6. The minimum of one
    // avoids dividing by zero when the runner is already at the offset.
    const int steps = std::max(1, int(std::ceil(std::abs(pixels) / 40)));
    for (int i = 0; i < steps; ++i) {
        at.x += pixels / float(steps);
        Input::MoveFinger(0, at);
        Frames();
    }
    Input::ReleaseFinger(0, at);
    Frames();
}

} // namespace Testing
