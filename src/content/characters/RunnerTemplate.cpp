/*
 * Prepares the recipe from which player objects are made. Settings, movement states and the node
 * controller are created once when the recipe is, and the runners made from it share them, while
 * components and child objects are built anew for each one. The player is wired to its parts
 * before it is dressed.
 */
#include "content/characters/RunnerTemplate.h"

#include "content/characters/CharacterBodies.h"
#include "content/objects/StateAssets.h"
#include "gameplay/characters/CharacterSettings.h"
#include "gameplay/characters/PlayerAnimation.h"
#include "gameplay/columns/ColumnState.h"
#include "gameplay/deaths/PlayerDeath.h"
#include "gameplay/states/AutoRunWhileHorizontalMovementState.h"
#include "gameplay/states/FinishState.h"
#include "gameplay/states/IdleState.h"
#include "gameplay/states/TapAndHoldMovementState.h"
#include "gameplay/states/TapAndHoldWhileHorizontalMovementState.h"
#include "gameplay/track/CharacterNodeController.h"
#include "platform/Json.h"
#include "platform/Physics.h"
#include "platform/Spline.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

template <class State>
std::shared_ptr<CharacterStateBase> NamedState(const std::string& name)
{
    // Returned as the base type, so states of different classes fit in one list.
    auto state = std::make_shared<State>();
    state->name = name;
    return state;
}

std::shared_ptr<CharacterSettings> LoadSettings()
{
    auto settings = std::make_shared<CharacterSettings>();
    settings->name = "CharacterSettings";
    // Fills the settings object from the tuning file, read once per template rather than once per
    // runner.
    ReadFields(ReadDataFile("tuning/runner.json"), *settings);
    return settings;
}

} // namespace

Template<Player> RunnerTemplate(int startLevel)
{
    const std::shared_ptr<CharacterSettings> settings = LoadSettings();
    // Order matters: the first entry becomes the initial state.
    const std::vector<std::shared_ptr<CharacterStateBase>> states{
        NamedState<AutoRunWhileHorizontalMovementState>("AutoRunWhileHorizontalMovementState"),
        NamedState<IdleState>("IdleState"),
        NamedState<TapAndHoldMovementState>("TapAndHoldMovementState"),
        NamedState<TapAndHoldWhileHorizontalMovementState>("TapAndHoldWhileHorizontalMovementState"),
        NamedState<FinishState>("FinishState"),
        ColumnStateAsset(),
    };
    auto controller = std::make_shared<CharacterNodeController>();
    controller->name = "CharacterNodeController";

    // Captures by value, so the shared pointers keep the settings, states and controller alive
    // after this function returns.
    return Template<Player>("Player", [=](GameObject& root) -> Player& {
        root.AddComponent<SplineFollower>();
        root.AddComponent<PlayerDeath>();
        root.AddComponent<PlayerAnimation>();
        auto& body = root.AddComponent<RigidBody>();
        // Kinematic and without gravity: the body is moved by game code, not by forces.
        body.SetKinematic(true);
        body.SetUseGravity(false);

        GameObject& skin = root.CreateChild("Skin");
        auto& collider = skin.AddComponent<CapsuleCollider>();
        // Raised by 1, because the root sits at the feet.
        collider.SetCenter({0, 1, 0});
        GameObject& forcePoint = root.CreateChild("ForcePoint", {0, 1, 0.5f});

        Player& player = root.AddComponent<Player>();
        player.skinTrans = skin.GetTransform();
        player.forcePoint = forcePoint.GetTransform();
        player.characterStartLevel = startLevel;
        player.SetCharacterSettings(settings);
        player.states = states;
        // Putting another state ahead in the list changes how the runner starts.
        player.initialState = states.front();
        player.SetNodeController(controller);
        // Comes last, once the player has its skin, settings, states and controller.
        DressRunner(root, player);
        return player;
    });
}

} // namespace Orvane::Content
