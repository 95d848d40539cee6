#pragma once

/// The social platform's app-events client as the framework calls it. Events sent before the client has finished
/// starting are dropped.

#include "framework/analytics/EventParameters.h"

#include <optional>
#include <string>

namespace Orvane::Framework::Analytics {

class FacebookWrapper {
public:
    static void Init();
    /// The client's answer to `Init`.
    static void InitCallback();

    /// Only while the client is started: the parameters in their own types; an entry without a value is left out.
    static void LogAppEvent(const std::string& key, const EventParameters& parameters);
    static void LogAppEvent(const std::string& key, std::optional<float> valueToSum, const EventParameters& parameters);
};

} // namespace Orvane::Framework::Analytics
