/*
 * Plays short runs on the built level and checks steering, states, finishing, gate set-up and
 * junctions against figures worked out from the level's settings. A test lays its tracks and
 * changes assets first, then builds the level, and starts the game only if it needs a running
 * player. Time moves only as the tests advance frames, so they can stop within a blend, a ramp or
 * a pending finish. Results are read from the follower and the rig for motion, and from the
 * services for the outcome of the level.
 */
#include "RunnerLevel.h"
#include "core/extensions/IEnumerableExtensions.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/gates/DegreeOfDifficultForGate.h"
#include "gameplay/gates/Gate.h"
#include "gameplay/gates/GateSetValue.h"
#include "gameplay/states/AutoRunWhileHorizontalMovementState.h"
#include "gameplay/states/IdleState.h"
#include "gameplay/states/StateChanger.h"
#include "gameplay/states/TapAndHoldMovementState.h"
#include "gameplay/states/TapAndHoldWhileHorizontalMovementState.h"
#include "gameplay/track/JunctionSwitch.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

using namespace Testing;
using namespace Orvane;
using GameSystem::GameState;

class Runner : public RunnerLevel {
protected:
    void SetUp() override
    {
        RunnerLevel::SetUp();
        // A straight road 200 units long. The junction fixtures do not derive from this class,
        // because the first track laid is the main one and they need their own.
        AddTrack("Main", {{0, 0}, {0, 100}, {0, 200}});
    }
};

TEST_F(Runner, WaitsForTheStartCameraThenAutoRunsAtTenUnitsASecond)
{
    BuildLevel();
    EXPECT_EQ(rig->ActiveCameraIndex(), CameraFollower::StartCamera);
    EXPECT_NEAR(Distance(), 10, 1e-3);
    // The player is a root of the scene, where the gate dividers look for it.
    EXPECT_EQ(GetPlayer().GetTransform().Parent(), nullptr);

    const double started = Time::Now();
    gameService->StartGame();
    Frames(2);
    // The blend to the start camera is still under way: the runner waits for it.
    EXPECT_TRUE(brain->IsBlending());
    // No state yet means nothing drives the follower, so the distance is still that of the start.
    EXPECT_EQ(GetPlayer().CurrentState(), nullptr);
    EXPECT_NEAR(Distance(), 10, 1e-3);
    ASSERT_TRUE(RunUntil([&] { return GetPlayer().CurrentState() != nullptr; }, 2));
    EXPECT_NEAR(Time::Now() - started, 0.5, 0.05);
    EXPECT_EQ(rig->ActiveCameraIndex(), CameraFollower::RunCamera);

    const double start = Distance();
    // The ramp covers 1 unit in its 0.2 s and the remaining 2.8 s cover 28, which makes 29.
    Advance(3);
    // 0.2 s of acceleration to 10 units a second, then 10 a second.
    EXPECT_NEAR(Distance() - start, 29, 0.3);
    EXPECT_TRUE(GetPlayer().playerAnimation()->characterAnimator->GetBool("Run"));
}

TEST_F(Runner, DragOverHalfTheScreenTakesTheRunnerFromTheCentreToALimit)
{
    BuildLevel();
    StartGame();
    // A quarter of the width times the horizontal speed of 6 is 1.5. The value is kept between
    // drags, so the second one reaches 3, and the third asks for 3 more and is clamped.
    Drag(0.25f);
    EXPECT_NEAR(GetPlayer().CurrentHorizontalValue(), 1.5f, 1e-4);
    Drag(0.25f);
    EXPECT_NEAR(GetPlayer().CurrentHorizontalValue(), 3, 1e-4);
    Drag(0.5f);
    EXPECT_FLOAT_EQ(GetPlayer().CurrentHorizontalValue(), 3);
    Advance(1);
    EXPECT_NEAR(Follower().MotionOffset().x, 3, 1e-3);
    // The rig follows at half the runner's offset, and the skin swings back once the finger stops.
    EXPECT_NEAR(rig->SplineProjector->MotionOffset().x, 1.5f, 1e-3);
    EXPECT_NEAR(GetPlayer().skinTrans->LocalEulerAngles().y, 0, 0.1);

    // A full width to the left is worth 6 units, exactly the way from 3 to -3.
    Drag(-1);
    Advance(1);
    EXPECT_NEAR(Follower().MotionOffset().x, -3, 1e-3);
}

TEST_F(Runner, TurningTouchOnTwiceSubscribesOnce)
{
    BuildLevel();
    StartGame();
    // Touch is already bound once the game runs. A second subscription would count each finger
    // move twice and give 3 instead of 1.5.
    GetPlayer().ToggleTouchEvents(true);
    Drag(0.25f);
    EXPECT_NEAR(GetPlayer().CurrentHorizontalValue(), 1.5f, 1e-4);
}

TEST_F(Runner, TurningTouchOffForgetsTheDrag)
{
    BuildLevel();
    StartGame();
    const float width = float(Screen::Width());
    Input::PressFinger(0, {width / 2, 100});
    Frames();
    // A small move keeps the runner well short of its limit, where the clamp would hide any
    // further steering. On a screen 1000 pixels wide it is worth 20 / 1000 * 6 = 0.12.
    Input::MoveFinger(0, {width / 2 + 20, 100});
    Frames();
    const float steered = GetPlayer().CurrentHorizontalValue();
    EXPECT_GT(steered, 0);

    // The finger stays down and still: without the mend the last delta would keep steering.
    GetPlayer().ToggleTouchEvents(false);
    Advance(1);
    EXPECT_FLOAT_EQ(GetPlayer().CurrentHorizontalValue(), steered);
    // The finger is still down when touch comes back, so a delta kept from before the switch would
    // start to steer again here.
    GetPlayer().ToggleTouchEvents(true);
    Advance(1);
    EXPECT_FLOAT_EQ(GetPlayer().CurrentHorizontalValue(), steered);
    Input::ReleaseFinger(0, {width / 2 + 20, 100});
    Frames();
}

TEST_F(Runner, TapAndHoldRunsOnlyWhileAFingerIsDown)
{
    // The template copies the list when the level is built, so the starting state has to be
    // swapped before that.
    states[1] = std::make_shared<TapAndHoldMovementState>();
    BuildLevel();
    StartGame();
    Advance(0.5);
    // The state is entered, yet without a finger the runner has not left its start.
    EXPECT_NEAR(Distance(), 10, 1e-3);
    EXPECT_EQ(rig->ActiveCameraIndex(), CameraFollower::RunCamera);

    const float width = float(Screen::Width());
    Input::PressFinger(0, {width / 2, 100});
    Advance(1);
    // One second from rest: 1 unit during the ramp of 0.2 s and 8 in the 0.8 s after it.
    EXPECT_NEAR(Distance(), 10 + 9, 0.3);
    EXPECT_TRUE(GetPlayer().playerAnimation()->characterAnimator->GetBool("Run"));
    // Held still or moved, the finger only decides whether the runner runs.
    Input::MoveFinger(0, {width, 100});
    Advance(0.2);
    EXPECT_FLOAT_EQ(Follower().MotionOffset().x, 0);

    Input::ReleaseFinger(0, {width, 100});
    // Slowing down takes the same 0.2 s as speeding up, so the runner stands still by now.
    Advance(0.3);
    EXPECT_EQ(Follower().FollowSpeed(), 0);
    EXPECT_FALSE(GetPlayer().playerAnimation()->characterAnimator->GetBool("Run"));
}

TEST_F(Runner, TapAndHoldDragSteersAndTurnsItsPathEvenOffTheGround)
{
    states[1] = std::make_shared<TapAndHoldWhileHorizontalMovementState>();
    BuildLevel();
    StartGame();
    const float width = float(Screen::Width());
    Vector2 at{width / 2, 100};
    Input::PressFinger(0, at);
    Frames();
    // The drag is spelled out because `Drag` lifts the finger at its end, while the turn and the
    // speed must be read with the finger down. Ten steps of a fortieth make a quarter of the
    // width, hence 1.5.
    for (int i = 0; i < 10; ++i) {
        at.x += width / 40;
        Input::MoveFinger(0, at);
        Frames();
    }
    EXPECT_NEAR(GetPlayer().CurrentHorizontalValue(), 1.5f, 1e-4);
    EXPECT_GT(Follower().RotationOffset().y, 10);
    EXPECT_GT(Follower().FollowSpeed(), 0);
    Input::ReleaseFinger(0, at);
    Advance(1);
    EXPECT_EQ(Follower().FollowSpeed(), 0);
    EXPECT_NEAR(Follower().RotationOffset().y, 0, 0.1);

    // Unlike the auto-run state, this one steers a runner that lies after a push.
    GetPlayer().playerDeath()->isPlayerOnGround = false;
    Drag(0.25f);
    // The 1.5 from the first drag is still there, and this one adds as much again.
    EXPECT_NEAR(GetPlayer().CurrentHorizontalValue(), 3, 1e-4);
}

TEST_F(Runner, ChangesStateByTypeOrNameAndNeverReentersTheCurrentOne)
{
    // A second state of a type already in the list: a change by type finds the first one, so this
    // one can be reached only by its name.
    states.push_back(std::make_shared<IdleState>());
    states.back()->name = "SecondIdle";
    BuildLevel();
    Player& player = GetPlayer();
    ASSERT_EQ(player.StateBases().size(), 4u);

    // The temporary serves only to name the type; what becomes current is the player's own clone.
    player.ChangeState(IdleState());
    EXPECT_EQ(player.CurrentState(), player.StateBases()[0]);
    player.ChangeState("SecondIdle");
    EXPECT_EQ(player.CurrentState(), player.StateBases()[3]);
    // An unknown name leaves the current state in place.
    player.ChangeState("NoSuchState");
    EXPECT_EQ(player.CurrentState(), player.StateBases()[3]);

    // The clones are the character's own: the assets are never entered.
    EXPECT_NE(player.StateBases()[0], states[0]);
    EXPECT_EQ(player.StateBases()[0]->name, "IdleState");
}

TEST_F(Runner, ForcedStopIsAtOnceAndASecondChangeStartsFromTheSpeedReached)
{
    BuildLevel();
    StartGame();
    Advance(1);
    EXPECT_FLOAT_EQ(Follower().FollowSpeed(), 10);
    GetPlayer().SetSplineFollowSpeed(0);
    // Halfway through the ramp of 0.2 s the speed has dropped from 10 to about 5. It changes by 50
    // units a second each second, so the tolerance of 0.6 allows for 12 ms of frame timing.
    Advance(0.1);
    const float halfway = Follower().FollowSpeed();
    EXPECT_NEAR(halfway, 5, 0.6);
    GetPlayer().SetSplineFollowSpeed(10);
    Frames();
    // A ramp that began again from 0 would fall below the speed already reached.
    EXPECT_GE(Follower().FollowSpeed(), halfway);
    // No frame runs before the check, so the forced stop has to take effect within the call
    // itself.
    GetPlayer().SetSplineFollowSpeed(0, true, 0);
    EXPECT_EQ(Follower().FollowSpeed(), 0);
}

TEST_F(Runner, FinishLineWinsTheGameAfterTheTurnAndTheStop)
{
    BuildLevel();
    StartGame();
    Advance(0.5);
    GameObject& line = NewObject("Finish");
    // Calling the trigger directly fixes the moment of entry, from which the wait for the win is
    // timed. The camera and the animator have to change within this same call.
    line.AddComponent<StateChanger>().TriggerEnter(GetPlayer());
    const double entered = Time::Now();
    EXPECT_EQ(rig->ActiveCameraIndex(), CameraFollower::FinishCamera);
    EXPECT_TRUE(GetPlayer().playerAnimation()->characterAnimator->GetBool("Won"));

    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Won; }, 3));
    EXPECT_NEAR(Time::Now() - entered, 0.85, 0.05);
    EXPECT_NEAR(Follower().RotationOffset().y, 180, 1e-3);
    EXPECT_EQ(Follower().FollowSpeed(), 0);
    EXPECT_FALSE(GetPlayer().IsTouchBound());
    // A win moves the level number on from 0; a failed or abandoned level leaves it there.
    EXPECT_EQ(levelService->CurrentLevelNumber(), 1);
}

TEST_F(Runner, AResumeHandsBackTheStateTheRunnerIsIn)
{
    BuildLevel();
    StartGame();
    const auto running = GetPlayer().CurrentState();
    gameService->PauseGame();
    // Touch is turned off during the pause so that the resume itself has to bind it again.
    GetPlayer().ToggleTouchEvents(false);
    gameService->ResumeGame();
    // Longer than the ramp, so the runner is at full speed even if the resume accelerates it from
    // rest.
    Advance(1);
    EXPECT_EQ(GetPlayer().CurrentState(), running);
    EXPECT_TRUE(GetPlayer().IsTouchBound());
    EXPECT_EQ(Follower().FollowSpeed(), 10);

    // Past the finish line the runner stays stopped and the finish camera stays on, through the win and after it.
    NewObject("Finish").AddComponent<StateChanger>().TriggerEnter(GetPlayer());
    // The win comes about 0.85 s after the line. Pausing at 0.4 s and checking 0.3 s after the
    // resume both fall inside that wait.
    Advance(0.4);
    gameService->PauseGame();
    Frames();
    gameService->ResumeGame();
    Advance(0.3);
    EXPECT_EQ(rig->ActiveCameraIndex(), CameraFollower::FinishCamera);
    EXPECT_EQ(Follower().FollowSpeed(), 0);
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Won; }, 3));
    // Time after the win, in which a late resume of the run would show.
    Advance(1);
    EXPECT_EQ(Follower().FollowSpeed(), 0);
    EXPECT_FALSE(GetPlayer().IsTouchBound());
}

TEST_F(Runner, TheFirstResultOfALevelStands)
{
    BuildLevel();
    StartGame();
    // Neither finish has taken effect when the failure arrives 0.2 s later. The second of waiting
    // after it gives them time to come through, and they must neither replace the failure nor
    // count the level.
    manager->FinishGameAsync(false);
    manager->FinishGameAsync(true);
    Advance(0.2);
    // A death ends the level while the finish waits.
    gameService->FailGame();
    Advance(1);
    EXPECT_EQ(State(), GameState::Failed);
    EXPECT_EQ(levelService->CurrentLevelNumber(), 0);
}

TEST_F(Runner, APendingResultEndsWithItsLevel)
{
    BuildLevel();
    StartGame();
    manager->FinishGameAsync(false);
    Advance(0.2);
    // The level goes, as a reload takes it, before the finish's wait is over.
    Destroy(manager->GetGameObject());
    // Runs past the moment when the finish would have landed. The services outlive the destroyed
    // manager, so the checks read the state and the level number from them.
    Advance(1);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(levelService->CurrentLevelNumber(), 0);
}

TEST_F(Runner, SeedsEachLevelByItsNumberAndLeavesTheGeneratorAsItWas)
{
    levelService->SetCurrentLevelNumber(4);
    // Puts the shared generator in a known state, so that a draw left over from the level's set-up
    // shows in the comparison below.
    Random() = RandomGenerator(77);
    const RandomGenerator before = Random();
    std::vector<int> drawn;
    GameObject& gates = NewObject("Gates");
    for (int i = 0; i < 3; ++i) {
        GameObject& group = gates.CreateChild("Group");
        group.AddComponent<GateSetValue>();
        group.CreateChild("Gate").AddComponent<Gate>();
    }
    auto degree = std::make_shared<DegreeOfDifficultForGate>();
    for (int value = 1; value <= 5; ++value)
        degree->evaluations.easyList.push_back({{.impactValue = value}});
    const auto values = [](const DegreeOfDifficultForGate& table) {
        std::vector<int> found;
        for (const Easy& entry : table.evaluations.easyList)
            found.push_back(entry.impactValue);
        return found;
    };
    degree->easyListShuffle = true;
    // The manager needs the gates and the table before it wakes, since it shuffles and sets up the
    // gates while the level is being built.
    BuildLevel([&](GameManager& gameManager) {
        gameManager.gatesParent = gates.GetTransform();
        gameManager.degreeOfDifficultForGate = degree;
    });
    EXPECT_EQ(Random(), before);

    // Gates are set up once after the easy list's shuffle and once again, each time taking their gates' places; the
    // asset itself never changes.
    for (const Ref<GateSetValue>& group : manager->AllGates())
        EXPECT_EQ(group->allGateListForRandomPos.size(), 2u);
    EXPECT_EQ(values(*degree), (std::vector<int>{1, 2, 3, 4, 5}));

    std::vector<int> expected = values(*degree);
    {
        // Level 4 gives the seed 1973. Shuffling the same starting order with it gives the
        // expected list only if the level's shuffle is the first to draw after seeding. The block
        // ends the seed's scope right after the shuffle.
        const ScopedSeed seed(4 + 1969);
        IEnumerableExtensions::Shuffle(expected);
    }
    EXPECT_EQ(values(*manager->CurrentDegreeOfDifficultForGate()), expected);
}

TEST_F(Runner, ClampChangerReadsTwoDecimals)
{
    BuildLevel();
    Player& player = GetPlayer();
    MotionClampChanger& clamp = *manager->MotionClampChanger;
    clamp.ChangeClampValue("-1.5,1.5");
    EXPECT_EQ(player.LimitedMotionPositionX(), Vector2(-1.5f, 1.5f));
    // Empty text changes nothing and logs nothing: an error here would raise the count for the
    // first bad text to 2.
    clamp.ChangeClampValue("");
    EXPECT_EQ(player.LimitedMotionPositionX(), Vector2(-1.5f, 1.5f));
    // One number, a word for a number, a missing second number and one number too many. Each logs
    // a single error and leaves both limits as they were, so half a pair is never applied.
    for (const char* bad : {"1.5", "a,1", "1,", "1,2,3"}) {
        clamp.ChangeClampValue(bad);
        EXPECT_EQ(player.LimitedMotionPositionX(), Vector2(-1.5f, 1.5f)) << bad;
        EXPECT_EQ(log.TakeErrors().size(), 1u) << bad;
    }
    // The next step clamps the offset.
    player.SetCurrentHorizontalValue(3);
    // The earlier limit of 3 would have let this value through.
    EXPECT_EQ(player.CurrentHorizontalValue(), 1.5f);
}

TEST_F(Runner, CameraIndexOutsideTheRigIsAnError)
{
    BuildLevel();
    // The rig has four cameras, so 4 is the first index past the end. The camera in use must stay.
    rig->ChangeCamera(4);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(rig->ActiveCameraIndex(), CameraFollower::StartCamera);
}

TEST_F(Runner, AFingerBeforeAnyStateIsAnError)
{
    BuildLevel();
    // The game has not been started, so the player has no current state to pass the finger to.
    GetPlayer().OnFingerUpdate(Finger{});
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

// The parameter is the sideways offset at which the runner meets the node.
class Junction : public RunnerLevel, public ::testing::WithParamInterface<float> {};

TEST_P(Junction, TakesTheBranchOfTheOffsetAndTheCameraFollows)
{
    const float offset = GetParam();
    SplineTrack& main = AddTrack("Main", {{0, 0}, {0, 40}, {0, 200}});
    SplineTrack& left = AddTrack("Left", {{0, 40}, {-6, 100}, {-6, 200}});
    GameObject& nodeObject = NewObject("Node");
    auto& node = nodeObject.AddComponent<SplineNode>();
    // The node ties the second point of the main track to the first point of the branch; both lie
    // at z = 40.
    node.Connect(main, 1);
    node.Connect(left, 0);
    auto& junction = nodeObject.AddComponent<JunctionSwitch>();
    // The two ranges meet at 0, and a runner exactly in the middle is expected to stay on the main
    // track.
    junction.bridgeRangeValues = {{{-3, 0}, left}, {{0, 3}, main}};
    BuildLevel();
    StartGame();

    // Steering value and follower offset are set together, so the runner is already at the offset
    // and does not slide there on its way to the node.
    GetPlayer().SetCurrentHorizontalValue(offset);
    Follower().SetMotionOffset({offset, 0});
    // From 10, four seconds bring the runner to about 10 + 1 + 38 = 49, some 9 units past the
    // node. On the branch the distance counts from the node, so it reads about 9.
    Advance(4);
    const Ref<SplineTrack> expected = offset < 0 ? &left : &main;
    EXPECT_EQ(Follower().Track(), expected);
    EXPECT_EQ(rig->SplineProjector->Track(), expected);
    // It runs on past the node as far as it had gone: no jump back to the branch's start.
    EXPECT_GT(Distance(), 5);
}

INSTANTIATE_TEST_SUITE_P(Offsets, Junction, ::testing::Values(-2.f, 0.f, 2.f));

// The parameter tells whether the junction has a branch at all: without one its list is empty, and
// with one the branch's track is not connected to the node.
class BrokenJunction : public RunnerLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(BrokenJunction, IsAnErrorAndTheRunnerStaysOnItsTrack)
{
    const bool hasBranches = GetParam();
    SplineTrack& main = AddTrack("Main", {{0, 0}, {0, 40}, {0, 200}});
    // A branch that is not joined to the node.
    SplineTrack& left = AddTrack("Left", {{0, 40}, {-6, 100}, {-6, 200}});
    GameObject& nodeObject = NewObject("Node");
    nodeObject.AddComponent<SplineNode>().Connect(main, 1);
    auto& junction = nodeObject.AddComponent<JunctionSwitch>();
    if (hasBranches)
        junction.bridgeRangeValues = {{{-3, 3}, left}};
    BuildLevel();
    StartGame();
    Advance(4);
    EXPECT_EQ(Follower().Track(), Ref<SplineTrack>(&main));
    // More than 40 shows that the runner passed the node and was not stopped by the error.
    EXPECT_GT(Distance(), 40);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Lists, BrokenJunction, ::testing::Values(false, true));

} // namespace
