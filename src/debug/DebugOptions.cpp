/*
 * Adds three option pages to the current debug console, in a fixed order, and returns early when
 * the console is disabled.
 */
#include "debug/DebugOptions.h"

#include "debug/SROptionsFingerController.h"
#include "debug/SROptionsStandardSetup.h"
#include "debug/VyraFrameworkSROptions.h"

namespace Orvane::Debug {

void RegisterOptionContainers()
{
    Engine::DebugConsole& console = Engine::DebugConsole::Current();
    if (!console.IsEnabled())
        return;
    console.AddOptionContainer(std::make_shared<SROptionsStandardSetup>());
    console.AddOptionContainer(std::make_shared<SROptionsFingerController>());
    // Shared instance, unlike the two pages above, which are made anew on each call.
    console.AddOptionContainer(VyraFrameworkSROptions::Instance());
}

} // namespace Orvane::Debug
