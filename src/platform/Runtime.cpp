/*
 * Owns the engine's lifetime and fixes the order of work within a frame. A frame moves the clocks,
 * applies input and scene changes, runs as many fixed steps as game time owes, and then runs the
 * remaining phases once each. In a phase the components go first and the listeners of its event
 * after them. Once the runtime has quit, frames and pauses do nothing.
 */
#include "platform/Runtime.h"

#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/World.h"
#include "platform/tasks/Fiber.h"

#include <stdexcept>

namespace Engine {

namespace {

Runtime* current = nullptr;

/// The fixed clock may fall behind the frame clock by this much without a step being owed.
constexpr double StepTolerance = 1e-7;

} // namespace

Runtime::Runtime(RuntimeSettings settings) : _settings(std::move(settings))
{
    // A throw here leaves the first runtime in place, since no destructor runs for an object whose
    // constructor failed.
    if (current)
        throw std::logic_error("Only one runtime may exist at a time");
    current = this;
    Clock::Get().startUnixSeconds = std::chrono::duration<double>(_settings.startTime.time_since_epoch()).count();
    World::Get();
}

Runtime::~Runtime()
{
    // Quitting still needs the world, the scheduler and the preferences, so the globals are
    // cleared after it. The pointer goes last, so that Current still answers during both.
    Quit();
    Detail::ClearGlobals();
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw std::logic_error("No runtime is running");
    return *current;
}

bool Runtime::Exists()
{
    return current != nullptr;
}

void Runtime::AddStartHook(std::function<void()> hook)
{
    _startHooks.push_back(std::move(hook));
}

void Runtime::Start()
{
    for (const auto& hook : _startHooks)
        Log::Guard(hook);
    World& world = World::Get();
    if (!world.registered.empty())
        world.LoadNow(world.registered.front());
}

void Runtime::Run(Phase phase)
{
    World::Get().Run(phase);
    _phases[std::size_t(phase)].Raise();
}

void Runtime::Frame(double realSeconds)
{
    if (_hasQuit)
        return;
    World& world = World::Get();
    Scheduler& scheduler = Scheduler::Get();
    Clock& clock = Clock::Get();

    ++clock.frameCount;
    // A negative or NaN duration counts as 0.
    clock.unscaledDelta = realSeconds > 0 ? float(realSeconds) : 0.f;
    clock.unscaledNow += clock.unscaledDelta;
    // The cap comes before the scale and touches game time only: a frame of 0.5 s at scale 0.5
    // moves game time by 0.05 s and unscaled time by 0.5 s.
    clock.delta = std::min(clock.unscaledDelta, Time::MaxDelta) * clock.scale;
    clock.now += clock.delta;

    Detail::ApplyInput();
    world.RunSceneOperations();
    world.RunStaged();
    world.StartPending();

    // What is left over waits for later frames: from 0, a delta of 0.05 runs the steps to 0.02 and
    // 0.04, and the next 0.05 runs those to 0.06, 0.08 and 0.10.
    while (clock.fixedNow + Time::FixedDelta <= clock.now + StepTolerance) {
        clock.fixedNow += Time::FixedDelta;
        clock.isInFixedStep = true;
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
        scheduler.Check(Wait::Timing::PhysicsStep);
        clock.isInFixedStep = false;
    }

    Run(Phase::Input);
    Detail::RaiseFingers();
    // Spelled out instead of calling Run, because the waiting tasks are checked between the
    // components and the listeners.
    world.Run(Phase::Update);
    scheduler.Check(Wait::Timing::Update);
    _phases[std::size_t(Phase::Update)].Raise();
    for (Phase phase : {Phase::Tweens, Phase::Followers, Phase::Animation, Phase::LateUpdate, Phase::Projectors,
                        Phase::Constraints, Phase::CameraBrain, Phase::Particles, Phase::Layout, Phase::Output})
        Run(phase);

    scheduler.Check(Wait::Timing::EndOfFrame);
    world.DestroyDue();
    scheduler.Sweep();
    world.FreeDestroyed();
}

void Runtime::SetPaused(bool isPaused)
{
    if (_hasQuit)
        return;
    // Components hear of the pause before the save, so preferences that they set in response reach
    // the file.
    World::Get().ForEachAwake([&](Component& component) { component.OnApplicationPause(isPaused); });
    if (isPaused)
        Log::Guard([] { Preferences::Save(); });
}

void Runtime::Quit()
{
    if (_hasQuit)
        return;
    // Set before any callback, so a Quit called from one of them returns at once.
    _hasQuit = true;
    World& world = World::Get();
    world.ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
    Application::OnQuitting().Raise();
    world.UnloadAll();
    Scheduler::Get().EndAll();
    world.FreeDestroyed();
    // Saved last, to include what the callbacks above have set.
    Log::Guard([] { Preferences::Save(); });
}

} // namespace Engine
