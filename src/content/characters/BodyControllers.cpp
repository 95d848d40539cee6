/*
 * Wires the clips of `BodyClips` into state machines that are driven only through their
 * parameters: the bools `Run` and `Idle`, a trigger for each action, and a float where a state
 * blends clips. The runner, the enemy and the boss start from the same idle and run pair and add
 * their actions to it. Each public function goes through `Resources::Cached` under its own name,
 * so two controllers must not share one.
 */
#include "content/characters/BodyControllers.h"

#include "content/characters/BodyClips.h"
#include "platform/Assets.h"
#include "platform/animation/AnimatorController.h"

namespace Orvane::Content::BodyControllers {

using namespace Engine;

namespace {

// Used for changes between standing and running and for returns to them; an action cuts in faster,
// over 0.05.
constexpr float Blend = 0.15f;

/// Idle and running, each left for the other by its bool.
AnimatorController Moving(std::shared_ptr<const AnimationClip> idle, std::shared_ptr<const AnimationClip> run)
{
    // The two bools are independent, so whoever sets them must keep them opposite: with both on,
    // the states would keep giving way to each other, and with both off, neither is left.
    AnimatorController controller;
    controller.AddParameter("Run", ParameterType::Bool);
    controller.AddParameter("Idle", ParameterType::Bool, 1);
    controller.AddState("Idle", std::move(idle));
    controller.AddState("Run", std::move(run));
    controller.AddTransition("Idle", "Run", {{"Run"}}).duration = Blend;
    controller.AddTransition("Run", "Idle", {{"Idle"}}).duration = Blend;
    return controller;
}

/// A state that any state gives way to on its trigger, at once.
void Triggered(AnimatorController& controller, const std::string& state, const std::string& trigger)
{
    controller.AddParameter(trigger, ParameterType::Trigger);
    Transition& enter = controller.AddTransition("", state, {{trigger}});
    enter.duration = 0.05f;
    // Lets a trigger that comes during its own state start it over, as for a second attack before
    // the first has ended.
    enter.canTransitionToSelf = true;
}

/// At the end of `state`, back to running or standing, whichever the bools ask for.
void BackToMoving(AnimatorController& controller, const std::string& state)
{
    // If neither bool is on when the clip ends, no way back is open and the body stays in `state`.
    for (const char* next : {"Run", "Idle"}) {
        Transition& back = controller.AddTransition(state, next, {{next}});
        back.hasExitTime = true;
        back.exitTime = 1;
        back.duration = Blend;
    }
}

} // namespace

std::shared_ptr<const AnimatorController> Runner()
{
    return Resources::Cached("Runner Body", [] {
        AnimatorController controller = Moving(BodyClips::Idle(), BodyClips::Run());
        controller.name = "Runner Body";
        // Takes the values of `BodyClips::Attack`'s `side`, and should be set before the trigger
        // so that the right clip is picked.
        controller.AddParameter("AttackType", ParameterType::Float);
        // The attack's side picks its clip: a swing to either side, or a punch ahead.
        controller.AddBlendState("Attack", "AttackType",
                                 {{BodyClips::Attack(-1), -1}, {BodyClips::Attack(0), 0}, {BodyClips::Attack(1), 1}});
        Triggered(controller, "Attack", "Attack");
        BackToMoving(controller, "Attack");

        controller.AddState("Push", BodyClips::Push());
        Triggered(controller, "Push", "Push");
        BackToMoving(controller, "Push");

        // Neither `Fall` nor `Won` gets a way back: their clips loop until another trigger takes
        // over.
        controller.AddState("Fall", BodyClips::Fall());
        Triggered(controller, "Fall", "Fall");
        controller.AddState("Won", BodyClips::Cheer());
        Triggered(controller, "Won", "Won");
        return controller;
    });
}

std::shared_ptr<const AnimatorController> Wings()
{
    return Resources::Cached("Runner Wings", [] {
        AnimatorController controller;
        controller.name = "Runner Wings";
        controller.AddParameter("Run", ParameterType::Bool);
        controller.AddParameter("Idle", ParameterType::Bool, 1);
        // 0 sweeps the wings 10 degrees each way and 3 sweeps them 30; 1.5 lies halfway, at about
        // 20. Both clips beat in step, so mixing them does not cancel the motion.
        controller.AddParameter("UpgradeType", ParameterType::Float);
        controller.AddState("Idle", BodyClips::WingsIdle());
        // Wings of a higher stage beat harder.
        controller.AddBlendState("Run", "UpgradeType", {{BodyClips::WingsBeat(0), 0}, {BodyClips::WingsBeat(2), 3}});
        controller.AddTransition("Idle", "Run", {{"Run"}}).duration = Blend;
        controller.AddTransition("Run", "Idle", {{"Idle"}}).duration = Blend;
        return controller;
    });
}

namespace {

// Returned by value, so the boss can add states to its own copy without giving them to the enemy.
AnimatorController EnemyBody()
{
    AnimatorController controller = Moving(BodyClips::EnemyIdle(), BodyClips::EnemyRun());
    controller.AddState("Attack", BodyClips::EnemyAttack());
    Triggered(controller, "Attack", "Attack");
    BackToMoving(controller, "Attack");
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> Enemy()
{
    return Resources::Cached("Enemy Body", [] {
        AnimatorController controller = EnemyBody();
        controller.name = "Enemy Body";
        return controller;
    });
}

std::shared_ptr<const AnimatorController> Boss()
{
    return Resources::Cached("Boss Body", [] {
        AnimatorController controller = EnemyBody();
        controller.name = "Boss Body";
        controller.AddState("Dead", BodyClips::BossDead());
        Triggered(controller, "Dead", "Dead");
        controller.AddState("Impact", BodyClips::BossImpact());
        Triggered(controller, "Impact", "Impact");
        // Needs no condition: once the 0.3 second jolt has played, `Impact` always leads to
        // `Dead`, even if it was triggered from another state.
        Transition& back = controller.AddTransition("Impact", "Dead");
        back.hasExitTime = true;
        back.exitTime = 1;
        back.duration = 0.1f;
        return controller;
    });
}

} // namespace Orvane::Content::BodyControllers
