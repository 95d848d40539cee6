/*
 * Gathers several signs of the application's end into one quit event. The engine's quitting event,
 * the tracker's own removal and a check in Update all lead to RaiseOnQuit. The events and the flag
 * live in one global state, not in the component, so listeners can subscribe before a tracker
 * exists.
 */
#include "core/application/ApplicationTracker.h"

#include "platform/Application.h"

namespace Orvane::ApplicationSystem {

ApplicationTracker::Statics& ApplicationTracker::State()
{
    return Engine::Global<Statics>();
}

Engine::Event<>& ApplicationTracker::OnPause()
{
    return State().onPause;
}

Engine::Event<>& ApplicationTracker::OnQuit()
{
    return State().onQuit;
}

bool ApplicationTracker::IsQuitting()
{
    return State().isQuitting;
}

void ApplicationTracker::SetIsQuitting(bool isQuitting)
{
    State().isQuitting = isQuitting;
}

bool ApplicationTracker::IsPlaying()
{
    return Engine::Application::IsPlaying();
}

void ApplicationTracker::Initialize()
{
    Instantiate(true);
}

void ApplicationTracker::RaiseOnQuit()
{
    Statics& statics = State();
    // Set before the event, so that a listener asking IsQuitting already gets true.
    statics.isQuitting = true;
    if (statics.onQuit.HasListeners())
        statics.onQuit.Raise();
    // Dropping the listeners makes a repeated call harmless: DeInit may follow the quitting event,
    // and then finds nobody to tell.
    statics.onQuit.Clear();
}

void ApplicationTracker::Init()
{
    SingletonMonobehavior::Init();
    Engine::Application::OnQuitting().Subscribe(*this, [] { RaiseOnQuit(); });
}

void ApplicationTracker::DeInit()
{
    SingletonMonobehavior::DeInit();
    RaiseOnQuit();
    Engine::Application::OnQuitting().Unsubscribe(*this);
}

void ApplicationTracker::Update()
{
    // The flag stops this from raising again on every later frame.
    if (!IsPlaying() && !IsQuitting())
        RaiseOnQuit();
}

void ApplicationTracker::OnApplicationPause(bool isPaused)
{
    // Only going to the background is reported; coming back raises nothing.
    if (isPaused && State().onPause.HasListeners())
        State().onPause.Raise();
}

} // namespace Orvane::ApplicationSystem
