/*
 * Binds the consent service as a single instance, so those who get it from the container share one
 * pending answer.
 */
#include "framework/apptracking/AppTrackingInstaller.h"

#include "framework/apptracking/AppTrackingService.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/injection/Container.h"

namespace Orvane::Framework::AppTracking {

void AppTrackingInstaller::Install(Engine::Injection::Container& container)
{
    container.Bind<AppTrackingService>().AsSingle();
}

} // namespace Orvane::Framework::AppTracking
