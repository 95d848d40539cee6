#pragma once

/// The app-analytics client as the framework calls it: events with their parameters as texts, and user properties.

#include "framework/analytics/EventParameters.h"
#include "platform/object/Object.h"

#include <functional>
#include <string>

class FirebaseWrapper {
public:
    /// Set once remote configuration finds the cloud client able to run.
    static bool IsEnabled();
    static void SetIsEnabled(bool isEnabled);

    /// One parameter per entry, in order, each as its value's text; an entry without a value is left out.
    static void LogAppEvent(const std::string& key, const Orvane::Framework::Analytics::EventParameters& parameters);
    static void LogAppEvent(const std::string& key);

    static void SetUserProperty(const std::string& name, const std::string& value);
    /// Logs a bare event of that name.
    static void SetUserProperty(const std::string& property);

    /// Hands each new push-messaging token to `action` for as long as `owner` lives.
    static void ListenTokenReceived(const Engine::Object& owner, std::function<void(const std::string&)> action);
};
