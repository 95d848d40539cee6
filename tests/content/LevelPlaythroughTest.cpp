#include "Playthrough.h"
#include "gameplay/cameras/CameraFollower.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing;
using namespace Orvane;
using GameSystem::GameState;

constexpr const char* Straight = R"({
  "id": "Straight", "tracks": { "main": [[0, 0], [0, 60], [3, 120]] },
  "objects": [{ "kind": "limits", "at": 30, "min": -1, "max": 1 }, { "kind": "finish", "at": 100 }]
})";

constexpr const char* Fork = R"({
  "id": "Fork", "tracks": { "main": [[0, 0], [0, 40], [0, 140]], "left": [[0, 40], [-6, 90], [-6, 140]] },
  "objects": [
    { "kind": "junction", "at": 40, "branches": [{ "min": -3, "max": -0.5, "track": "left" },
                                                  { "min": -0.5, "max": 3, "track": "main" }] },
    { "kind": "finish", "at": 120 },
    { "kind": "finish", "at": 90, "track": "left" }
  ]
})";

class FinishLine : public Playthrough, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        framesPerSecond = GetParam();
        Playthrough::SetUp();
    }
};

TEST_P(FinishLine, WinsTheSameWayAtEveryFrameRate)
{
    Load(Straight);
    SteerTo(3);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
    EXPECT_EQ(levelService->CurrentLevelNumber(), 1);
    // The blend to the start camera, 0.4 s to speed up, about 89 units at 10 a second to the line's front, the turn
    // about and the stop: the same, to within a frame at 10 a second, whatever the frame rate.
    EXPECT_NEAR(endedAt - startedAt, 10.6, 0.1) << GetParam();
    // The limits from 30 on hold the runner within one unit of the middle.
    EXPECT_NEAR(Follower().MotionOffset().x, 1, 1e-3);
    EXPECT_EQ(manager->CameraFollower->ActiveCameraIndex(), CameraFollower::FinishCamera);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FinishLine, ::testing::Values(10, 30, 60, 144));

class ForkedLevel : public Playthrough, public ::testing::WithParamInterface<float> {};

TEST_P(ForkedLevel, EachBranchLeadsToItsFinishWithTheCameraFollowing)
{
    const float offset = GetParam();
    Load(Fork);
    SteerTo(offset);
    // Past the junction at 40, and short of either finish.
    Advance(5);
    const std::string expected = offset < 0 ? "left" : "main";
    EXPECT_EQ(TrackName(), expected);
    EXPECT_EQ(manager->CameraFollower->SplineProjector->Track()->GetGameObject().Name(), expected);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(State(), GameState::Won);
}

INSTANTIATE_TEST_SUITE_P(Branches, ForkedLevel, ::testing::Values(-2.f, 2.f));

TEST(ShippedLevels, AreAllPlayable)
{
    const std::vector<std::string> files = Engine::Files::List(Engine::Files::Shipped("data/levels"), ".json");
    ASSERT_GE(files.size(), 3u);
    for (const std::string& file : files)
        EXPECT_NO_THROW(LevelFiles::ReadLevelFile(file)) << file;
}

} // namespace
