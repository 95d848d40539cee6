/*
 * Hands the service clients the remote configuration address from the framework settings, or an
 * empty one when those settings do not load.
 */
#include "app/OutsideServices.h"

#include "framework/settings/VyraFrameworkSettings.h"
#include "host/ServiceClients.h"
#include "platform/assets/Resources.h"

namespace Orvane::App {

void ProvideOutsideServices()
{
    const auto settings = Engine::Resources::Load<VyraFrameworkSettings>("VyraFrameworkSettings");
    Host::ProvideServiceClients({settings ? settings->RemoteConfigUrl : ""});
}

} // namespace Orvane::App
