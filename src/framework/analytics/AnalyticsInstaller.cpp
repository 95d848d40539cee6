/*
 * Registers the two helpers and the facade that holds both, each as a single, so the counts and
 * timers they keep are shared.
 */
#include "framework/analytics/AnalyticsInstaller.h"

#include "framework/analytics/ConversionValueHandler.h"
#include "framework/analytics/VyraAnalytics.h"
#include "framework/reachlevel/ReachLevelHandler.h"
#include "framework/settings/VyraFrameworkSettings.h"

namespace Orvane::Framework::Analytics {

void AnalyticsInstaller::Install(Engine::Injection::Container& container)
{
    container.Bind<ConversionValueHandler>().AsSingle();
    container.Bind<Framework::ReachLevel::ReachLevelHandler>().AsSingle();
    // Listing ITickable here lets the container call Tick; without it the play timers would stay
    // at 0.
    container.Bind<VyraAnalytics, Engine::Injection::ITickable>().AsSingle();
}

} // namespace Orvane::Framework::Analytics
