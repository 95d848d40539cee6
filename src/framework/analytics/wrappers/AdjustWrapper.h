#pragma once

/// The attribution client as the framework calls it. It takes its app token from the stored settings asset, which
/// remote configuration never changes.

#include <memory>
#include <string>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework::Analytics {

class AdjustWrapper {
public:
    /// The stored "VyraFrameworkSettings", loaded on first use; none when there is no such resource.
    static std::shared_ptr<VyraFrameworkSettings> Settings();

    /// Starts the client in production, its log suppressed and preinstalls tracked.
    static void Init();

    static void TrackMopubAdRevenue(const std::string& payload);
    static void TrackMaxAdRevenue(double revenue, const std::string& networkName, const std::string& adUnit,
                                  const std::string& placement);
    static void TrackIronsourceAdRevenue(double revenue, const std::string& networkName, const std::string& adUnit,
                                         const std::string& placement);
    static void TrackEvent(const std::string& eventId);

    /// Empty while the client has none.
    static std::string GetAdjustDeviceId();
};

} // namespace Orvane::Framework::Analytics
