#pragma once

/// Told of every game start, for attribution events at chosen levels; this game sends none.

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework::Analytics {
class VyraAnalytics;
} // namespace Orvane::Framework::Analytics

namespace Orvane::Framework::ReachLevel {

class ReachLevelHandler {
public:
    /// The facade owns this handler, so the handler does not own the facade back.
    void Construct(Analytics::VyraAnalytics& analytics, VyraFrameworkSettings& settings)
    {
        _analytics = &analytics;
        _settings = &settings;
    }

    void OnGameStarted(int /*level*/) {}

private:
    Analytics::VyraAnalytics* _analytics = nullptr;
    VyraFrameworkSettings* _settings = nullptr;
};

} // namespace Orvane::Framework::ReachLevel

namespace Orvane::Framework::Analytics::ReachLevel {

/// Nothing binds or makes it.
class DayIndexTracker {};

} // namespace Orvane::Framework::Analytics::ReachLevel
