/*
 * Forwards the debug action to `VyraFramework`, through one global instance shared by all callers.
 */
#include "framework/popup/VyraFrameworkSROptions.h"

#include "framework/VyraFramework.h"
#include "platform/runtime/Global.h"

VyraFrameworkSROptions& VyraFrameworkSROptions::Instance()
{
    return Engine::Global<VyraFrameworkSROptions>();
}

void VyraFrameworkSROptions::ShowInstanceIdPopup()
{
    Orvane::Framework::VyraFramework::ShowInstanceIdPopup();
}
