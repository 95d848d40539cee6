#pragma once

#include <string>

namespace Host {

/// How the clients of the outside services are set up.
struct ServiceOptions {
    /// The address of the remote configuration; empty to read "remote-config.json" of the data folder.
    std::string remoteConfigUrl;
};

/// The remote-configuration address that the environment variable VYRA_REMOTE_CONFIG_URL gives, or else `setting`.
/// One that is not an http or https address is dropped with a warning, for the file.
std::string RemoteConfigUrl(const std::string& setting);

/// Provides the running engine with our own clients of the outside services, on its data folder: the remote
/// configuration, the installation service, and the analytics, attribution, social and crash-report clients, which
/// write their reports into "analytics/".
void ProvideServiceClients(const ServiceOptions& options);

} // namespace Host
