/*
 * Gives static access to the framework through one global state that holds the current handler.
 * Settings, analytics and the popup are looked up through that handler on each call, so callers
 * need no reference of their own. The handler must be registered with SetFrameworkHandler before
 * Init, which passes its pause event on to the facade's event. Reports made before that are
 * dropped, not queued.
 */
#include "framework/VyraFramework.h"

#include "framework/VyraFrameworkHandler.h"
#include "framework/analytics/VyraAnalytics.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Global.h"

namespace Orvane::Framework {

namespace {

// Shared by all the static methods. Listeners subscribe to the event here, so they can do so
// before there is a handler and need not know which object raises it.
struct FacadeState {
    Engine::Ref<VyraFrameworkHandler> handler;
    Engine::Event<bool> onApplicationPaused;
    /// Owns the relay's subscription to the handler's event.
    Engine::Object relay;
};

FacadeState& State()
{
    return Engine::Global<FacadeState>();
}

} // namespace

Engine::Ref<VyraFrameworkHandler> VyraFramework::FrameworkHandler()
{
    return State().handler;
}

void VyraFramework::SetFrameworkHandler(VyraFrameworkHandler& handler)
{
    State().handler = handler;
}

Engine::Event<bool>& VyraFramework::OnApplicationPaused()
{
    return State().onApplicationPaused;
}

std::shared_ptr<VyraFrameworkSettings> VyraFramework::Settings()
{
    // A handler whose settings have not been handed over yet counts like no handler, and the
    // stored asset is used. Callers may therefore get a different object later on and should ask
    // again instead of keeping the first answer.
    if (const auto handler = State().handler; handler && handler->FrameworkSettings())
        return handler->FrameworkSettings();
    return Engine::Resources::Load<VyraFrameworkSettings>("VyraFrameworkSettings");
}

void VyraFramework::Init()
{
    FacadeState& state = State();
    // Without a handler there is no event to subscribe to, and this call leaves nothing behind
    // that would subscribe later.
    if (!state.handler)
        return;
    // The relay object is the subscription's owner, so it sits in the global state and not in a
    // local. The lambda captures nothing and looks the state up at each raise.
    state.handler->onApplicationPaused.Subscribe(state.relay, [](bool isPaused) {
        if (State().onApplicationPaused.HasListeners())
            State().onApplicationPaused.Raise(isPaused);
    });
}

Analytics::VyraAnalytics* VyraFramework::Analytics()
{
    const auto handler = State().handler;
    // The pointer is borrowed: the handler's shared pointer keeps the ownership. It is null both
    // without a handler and with a handler that was given no analytics, so the callers' single
    // test covers both.
    return handler ? handler->AnalyticsService().get() : nullptr;
}

void VyraFramework::OnGameStarted(int levelIndex, const std::string& levelId, const std::string& status)
{
    if (auto* analytics = Analytics())
        analytics->OnGameStarted(levelIndex, levelId, status);
}

void VyraFramework::OnGamePlayed(int levelIndex, const std::string& levelId, bool isSuccessful,
                                 const std::string& status, bool /*canShowAd*/)
{
    if (auto* analytics = Analytics())
        analytics->OnGamePlayed(levelIndex, levelId, isSuccessful, status);
}

void VyraFramework::TrackProgression(Analytics::ProgressionStatus progressionStatus, const std::string& statusValue,
                                     const std::string& progression01, int progression01IntValue,
                                     const std::string& progression01StringValue)
{
    // The loose values are packed into one record and sent through the other overload, so both
    // forms pass the same analytics check.
    Analytics::ProgressionData data;
    data.progressionStatus = progressionStatus;
    data.statusValue = statusValue;
    data.progression01 = progression01;
    data.progression01IntValue = progression01IntValue;
    data.progression01StringValue = progression01StringValue;
    TrackProgression(data);
}

void VyraFramework::TrackProgression(const Analytics::ProgressionData& progressionData)
{
    if (auto* analytics = Analytics())
        analytics->TrackProgression(progressionData);
}

void VyraFramework::TrackEvent(const std::string& eventName)
{
    if (auto* analytics = Analytics())
        analytics->TrackEvent(eventName);
}

void VyraFramework::TrackEvent(const std::string& eventName, const Analytics::EventParameters& parameters)
{
    if (auto* analytics = Analytics())
        analytics->TrackEvent(eventName, parameters);
}

void VyraFramework::ShowInstanceIdPopup()
{
    // Before a handler exists the request is dropped without a message; the handler itself logs
    // when it lacks a popup handler.
    if (const auto handler = State().handler)
        handler->ShowInstanceIdPopup();
}

} // namespace Orvane::Framework
