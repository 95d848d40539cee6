/*
 * Settles the address of the remote configuration and registers the clients of the outside
 * services as globals of the engine. The five clients that write reports share one ReportFolder,
 * while the remote configuration and the installation token get paths of their own under the same
 * data folder.
 */
#include "host/ServiceClients.h"

#include "host/services/InstallationTokens.h"
#include "host/services/RemoteConfigFile.h"
#include "host/services/ReportingClients.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/runtime/Global.h"

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace Host {

std::string RemoteConfigUrl(const std::string& setting)
{
    const char* environment = std::getenv("VYRA_REMOTE_CONFIG_URL");
    // A variable that is set but empty counts as unset, so `setting` still applies.
    std::string url = environment && *environment ? environment : setting;
    if (!url.empty() && !HttpGet::IsWebAddress(url)) {
        // The address itself may carry a key, so it stays out of the log.
        Log::Warning("The remote configuration address is not an http or https address: remote-config.json is read "
                     "instead");
        url.clear();
    }
    return url;
}

void ProvideServiceClients(const ServiceOptions& options)
{
    const std::filesystem::path data = Application::PersistentDataPath();
    auto reports = std::make_shared<ReportFolder>((data / "analytics").string());
    ProvideGlobal<Services::IRemoteConfigClient>(
        std::make_shared<RemoteConfigFile>(data.string(), RemoteConfigUrl(options.remoteConfigUrl)));
    ProvideGlobal<Services::IInstallationService>(
        std::make_shared<InstallationTokens>((data / "installation-token").string()));
    ProvideGlobal<Services::IAppAnalyticsClient>(std::make_shared<AppAnalyticsFile>(reports));
    ProvideGlobal<Services::IProductAnalyticsClient>(std::make_shared<ProductAnalyticsFile>(reports));
    ProvideGlobal<Services::IAttributionClient>(std::make_shared<AttributionFile>(reports));
    ProvideGlobal<Services::ISocialClient>(std::make_shared<SocialFile>(reports));
    ProvideGlobal<Services::ICrashReporter>(std::make_shared<CrashFile>(reports));
}

} // namespace Host
