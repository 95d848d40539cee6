#pragma once

/// The framework's first-launch flag and session count, in the player preferences.

#include "platform/object/Event.h"

#include <string>

namespace Orvane::Framework::Data {

class VyraFrameworkData {
public:
    /// True until `Save` has run once.
    static bool IsNewUser();
    /// The starts that reached the framework's start-up.
    static int SessionCount();
    static void SetSessionCount(int sessionCount);

    /// Marks the player as returning, for good.
    static void Save();

    /// Named events for analytics.
    static Engine::Event<std::string>& OnTrackEvent();
};

} // namespace Orvane::Framework::Data
