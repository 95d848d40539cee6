#pragma once

/// The persistent framework object: it outlives every scene, holds the run-time copy of the framework settings and the
/// analytics facade, and publishes itself to `VyraFramework` when it is created.

#include "platform/object/Event.h"
#include "platform/scene/Component.h"

#include <climits>
#include <memory>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework {

namespace Analytics {
class VyraAnalytics;
} // namespace Analytics

class VyraFrameworkHandler : public Engine::Component {
public:
    /// Its start comes after that of every other component that starts in the same frame.
    static constexpr int ExecutionOrder = INT_MAX;

    /// Hands over what the framework's container binds; before its creation step.
    void Construct(std::shared_ptr<VyraFrameworkSettings> frameworkSettings,
                   std::shared_ptr<Analytics::VyraAnalytics> analyticsService);

    const std::shared_ptr<VyraFrameworkSettings>& FrameworkSettings() const { return _frameworkSettings; }
    const std::shared_ptr<Analytics::VyraAnalytics>& AnalyticsService() const { return _analyticsService; }

    /// Keeps its object across scene loads, applies the settings' log level and publishes itself to the facade.
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;

    /// Raised when the application goes to the background (true) or comes back (false).
    Engine::Event<bool> onApplicationPaused;

private:
    std::shared_ptr<VyraFrameworkSettings> _frameworkSettings;
    std::shared_ptr<Analytics::VyraAnalytics> _analyticsService;
};

} // namespace Orvane::Framework
