/*
 * Assembles the runner's level and gives tests the means to play it. Services and assets come
 * first, in the set-up; a test then lays at least one track and may swap states, and only after
 * that builds the level, which reads both. Starting the game runs frames until the player has a
 * state, and from there drags and distances work on the live player.
 */
#include "RunnerLevel.h"

#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/states/AutoRunWhileHorizontalMovementState.h"
#include "gameplay/states/FinishState.h"
#include "gameplay/states/IdleState.h"
#include "gameplay/track/CharacterNodeController.h"
#include "platform/Animation.h"
#include "platform/Physics.h"
#include "support/LevelFlow.h"

namespace Testing {

using namespace Orvane;

void RunnerLevel::SetUp()
{
    EngineTest::SetUp();
    const LevelFlow flow = LevelFlow::Make(0.5f);
    gameService = flow.gameService;
    levelService = flow.levelService;
    brain = flow.brain;

    characterSettings = std::make_shared<CharacterSettings>();
    characterSettings->name = "CharacterSettings";
    // A drag moves the runner by its share of the screen's width times this speed: a quarter gives
    // 1.5 and a half gives 3, the limit. Tests count on these products.
    characterSettings->horizontalSpeed = 6;
    characterSettings->verticalSpeed = 10;
    characterSettings->accelerationTime = 0.2f;
    // A linear ramp keeps distances easy to work out: 0.2 s up to speed 10 covers 1 unit.
    characterSettings->accelerationEase = Ease::Linear;
    characterSettings->limitedMotionPositionX = {-3, 3};
    characterSettings->limitedMotionRotationY = {-30, 30};
    characterSettings->rotateActive = true;

    const auto named = [](std::shared_ptr<CharacterStateBase> state, std::string name) {
        state->name = std::move(name);
        return state;
    };
    // The order matters: the player starts in the entry at index 1, and tests replace that entry
    // or compare clones by index.
    states = {named(std::make_shared<IdleState>(), "IdleState"),
              named(std::make_shared<AutoRunWhileHorizontalMovementState>(), "AutoRunWhileHorizontalMovementState"),
              named(std::make_shared<FinishState>(), "FinishState")};
}

std::shared_ptr<AnimatorController> RunnerLevel::BodyController()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Run", ParameterType::Bool);
    controller->AddParameter("Idle", ParameterType::Bool, 1);
    controller->AddParameter("Won", ParameterType::Trigger);
    controller->AddState("Idle");
    return controller;
}

void RunnerLevel::DressPlayer(GameObject& /*root*/, Player& player)
{
    // Needs `skinTrans` already set, which is why the template calls this after it has made the
    // skin.
    player.skinTrans->GetGameObject().CreateChild("Body").AddComponent<Animator>().SetController(BodyController());
}

SplineTrack& RunnerLevel::AddTrack(std::string name, std::vector<Vector2> points)
{
    std::vector<Vector3> placed;
    for (const Vector2 point : points)
        placed.emplace_back(point.x, 0.f, point.y);
    SplineTrack& track = NewObject(std::move(name)).AddComponent<SplineTrack>();
    track.SetPoints(std::move(placed));
    // The first track laid becomes the one the level starts on; later ones, such as branches,
    // leave it alone.
    if (!mainTrack)
        mainTrack = track;
    return track;
}

GameManager& RunnerLevel::BuildLevel(const std::function<void(GameManager&)>& adjust)
{
    // The player's template is kept by the game manager and outlives this call, so it captures
    // these copies by value. Replacing the fixture's settings or states after this point does not
    // reach the player.
    const std::shared_ptr<CharacterSettings> settingsAsset = characterSettings;
    const std::vector<std::shared_ptr<CharacterStateBase>> stateAssets = states;
    const Template<Player> playerTemplate("Player", [this, settingsAsset, stateAssets](GameObject& root) -> Player& {
        root.AddComponent<SplineFollower>();
        root.AddComponent<PlayerDeath>();
        root.AddComponent<PlayerAnimation>();
        GameObject& skin = root.CreateChild("Skin");
        skin.AddComponent<BoxCollider>().SetSize({1, 2, 1});
        Player& player = root.AddComponent<Player>();
        player.skinTrans = skin.GetTransform();
        player.SetCharacterSettings(settingsAsset);
        player.states = stateAssets;
        player.initialState = stateAssets[1];
        auto controller = std::make_shared<CharacterNodeController>();
        controller->name = "CharacterNodeController";
        player.SetNodeController(controller);
        DressPlayer(root, player);
        return player;
    });

    const Ref<SplineTrack> track = mainTrack;
    manager = Build([&](GameObject& level) -> GameManager& {
        GameObject& rigObject = level.CreateChild("CameraRig");
        auto& projector = rigObject.AddComponent<SplineProjector>();
        auto& cameraRig = rigObject.AddComponent<CameraFollower>();
        cameraRig.SplineProjector = projector;
        // Half of the runner's sideways offset: at 3 the rig stands at 1.5.
        cameraRig.followOffset = {0.5f, 0};
        // The rig addresses cameras by their place in this list, so the order has to agree with
        // the indices in `CameraFollower`.
        for (const char* name : {"Run", "Finish", "Start", "Death"}) {
            auto& camera = rigObject.CreateChild(name).AddComponent<VirtualCamera>();
            camera.SetEnabled(false);
            camera.follow = rigObject.GetTransform();
            camera.followOffset = {0, 6, -9};
            cameraRig.virtualCameras.emplace_back(camera);
        }
        rig = cameraRig;

        auto& clamp = level.CreateChild("ClampChanger").AddComponent<MotionClampChanger>();
        auto& gameManager = level.AddComponent<GameManager>();
        gameManager.MotionClampChanger = clamp;
        gameManager.CameraFollower = cameraRig;
        gameManager.mainWay = track;
        gameManager.playerPrefab = playerTemplate;
        // Puts the start 10 units along whatever the track's length: on a track of 200 this is
        // 0.05.
        gameManager.startPercentValue = float(10 / track->Length());
        // Runs last, so a test can override anything set above.
        if (adjust)
            adjust(gameManager);
        return gameManager;
    });
    return *manager;
}

void RunnerLevel::StartGame()
{
    gameService->StartGame();
    // A failed assertion returns from this function only; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return GetPlayer().CurrentState() != nullptr; }, 5));
}

void RunnerLevel::Drag(float widthShare, int frames)
{
    const float width = float(Screen::Width());
    Vector2 at{width / 2, 200};
    Input::PressFinger(0, at);
    Frames();
    for (int i = 0; i < frames; ++i) {
        // Starting from the middle, a share of 0.25 over 10 frames moves 2.5% of the width each
        // frame, and a negative share goes left. Each move gets its own frame.
        at.x += widthShare * width / float(frames);
        Input::MoveFinger(0, at);
        Frames();
    }
    Input::ReleaseFinger(0, at);
    Frames();
}

double RunnerLevel::Distance() const
{
    // Measured on the track being followed now, so after a junction it counts from the start of
    // the branch.
    return Follower().Track()->DistanceAt(Follower().Percent());
}

} // namespace Testing
