/*
 * Passes events, properties and token listeners on to the app-analytics client. The enabled flag
 * is kept in global state for callers to ask about; the sending methods do not consult it. Both
 * the event forms and the one-argument `SetUserProperty` end in the client's `LogEvent`.
 */
#include "framework/analytics/wrappers/FirebaseWrapper.h"

#include "platform/runtime/Global.h"
#include "platform/services/AppAnalyticsClient.h"

namespace {

// Starts false, so `IsEnabled` answers no until `SetIsEnabled` has been called with true.
struct WrapperState {
    bool isEnabled = false;
};

} // namespace

bool FirebaseWrapper::IsEnabled()
{
    return Engine::Global<WrapperState>().isEnabled;
}

void FirebaseWrapper::SetIsEnabled(bool isEnabled)
{
    Engine::Global<WrapperState>().isEnabled = isEnabled;
}

void FirebaseWrapper::LogAppEvent(const std::string& key,
                                  const Orvane::Framework::Analytics::EventParameters& parameters)
{
    Engine::Services::AnalyticsParameters texts;
    texts.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        // Entries without a value are skipped before `ToText`, so two entries of which one is
        // empty send a single parameter. The reserve above is therefore an upper bound.
        if (!std::holds_alternative<std::monostate>(value))
            texts.emplace_back(name, Orvane::Framework::Analytics::ToText(value));
    }
    Engine::Services::AppAnalytics().LogEvent(key, texts);
}

void FirebaseWrapper::LogAppEvent(const std::string& key)
{
    Engine::Services::AppAnalytics().LogEvent(key, {});
}

void FirebaseWrapper::SetUserProperty(const std::string& name, const std::string& value)
{
    Engine::Services::AppAnalytics().SetUserProperty(name, value);
}

void FirebaseWrapper::SetUserProperty(const std::string& property)
{
    Engine::Services::AppAnalytics().LogEvent(property, {});
}

void FirebaseWrapper::ListenTokenReceived(const Engine::Object& owner, std::function<void(const std::string&)> action)
{
    Engine::Services::AppAnalytics().OnTokenReceived().Subscribe(owner, std::move(action));
}
