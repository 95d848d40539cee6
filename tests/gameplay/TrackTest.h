#pragma once

#include "content/objects/LevelBars.h"
#include "content/objects/StateAssets.h"
#include "content/objects/UpgradeStages.h"
#include "gameplay/GameManager.h"
#include "gameplay/animation/AnimationEventBase.h"
#include "gameplay/bars/PlayerProgressBar.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/characters/Player.h"
#include "gameplay/columns/ColumnState.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/states/CharacterStateBase.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Spline.h"
#include "support/EngineTest.h"

namespace Testing {

/// The state a runner runs in before and after a column.
class RunningState final : public Cloneable<RunningState, Orvane::CharacterStateBase> {
public:
    void OnEnter() override { characterBase->SetSplineFollowSpeed(10); }
    void StateUpdate() override {}
    void StateLateUpdate() override {}
};

/// A straight road along +z, a camera behind it and a runner on it, for the track objects to meet.
class TrackTest : public EngineTest {
public:
    static constexpr float RoadLength = 400;

protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        BuildRoad();
    }

    /// Starts the engine again at another frame rate, on a new road.
    void RestartAt(int fps)
    {
        framesPerSecond = fps;
        Restart();
        BuildRoad();
    }

    void BuildRoad()
    {
        GameObject& camera = NewObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 6, -8});
        track = NewObject("Road").AddComponent<SplineTrack>();
        track->SetPoints({{0, 0, 0}, {0, 0, RoadLength}});
        level = NewObject("Level").GetTransform();
    }

    /// A runner `distance` along the road and `offset` to its right, at `startLevel`, running at `speed`.
    Orvane::Player& AddRunner(float distance, float offset, int startLevel = 1, float speed = 10)
    {
        Orvane::Player& player = Build([&](GameObject& root) -> Orvane::Player& {
            auto& follower = root.AddComponent<SplineFollower>();
            follower.SetTrack(track);
            follower.SetPercent(distance / RoadLength);
            follower.SetMotionOffset({offset, 0});
            follower.SetFollowSpeed(speed);
            auto& runner = root.AddComponent<Orvane::Player>();
            runner.SetLimitedMotionPositionX({-3, 3});
            runner.SetCurrentHorizontalValue(offset);
            auto running = std::make_shared<RunningState>();
            running->name = "RunningState";
            runner.states = {running, Orvane::Content::ColumnStateAsset()};
            runner.SetCharacterSettings(std::make_shared<Orvane::CharacterSettings>());
            root.AddComponent<Orvane::PlayerDeath>();
            root.AddComponent<Orvane::AnimationEventBase>();
            root.AddComponent<RigidBody>().SetKinematic(true);
            auto& body = root.AddComponent<BoxCollider>();
            body.SetSize({1, 2, 1});
            body.SetCenter({0, 1, 0});
            Orvane::Content::AddPlayerLevelBar(root, 2.6f);
            Orvane::Content::AddUpgradeStages(root, {});
            return runner;
        });
        Orvane::CharacterUpgrade& upgrade = *player.characterUpgrade();
        upgrade.Init(player);
        player.progressBarBase()->Init(upgrade, startLevel);
        upgrade.CheckUpgrade(startLevel, 0, 0, Ease::InOutBack);
        runner = player;
        return player;
    }

    /// A level's game manager, with a player of its own that stays where it is made.
    Orvane::GameManager& AddGameManager()
    {
        return Build([](GameObject& root) -> Orvane::GameManager& {
            root.SetName("Game Manager");
            auto& manager = root.AddComponent<Orvane::GameManager>();
            manager.playerPrefab = Template<Orvane::Player>("Player", [](GameObject& player) -> Orvane::Player& {
                player.AddComponent<SplineFollower>();
                return player.AddComponent<Orvane::Player>();
            });
            return manager;
        });
    }

public:
    /// Builds the object on the road, `at` along it and `x` to its right.
    template <class T>
    T& Place(const Template<T>& object, float at, float x = 0)
    {
        return object.Instantiate(*level, [&](GameObject& root) { root.GetTransform().SetLocalPosition({x, 0, at}); });
    }

    int Level() const { return runner->progressBarBase()->currentProgressBarValue(); }
    Orvane::PlayerDeath& Death() const { return *runner->playerDeath(); }
    float Distance() const { return float(runner->SplineFollower().Percent()) * RoadLength; }
    /// Runs until the runner has passed `distance`.
    void RunPast(float distance)
    {
        ASSERT_TRUE(RunUntil([&] { return Distance() > distance; }, 60));
    }

    Ref<SplineTrack> track;
    Ref<Transform> level;
    Ref<Orvane::Player> runner;
};

} // namespace Testing
