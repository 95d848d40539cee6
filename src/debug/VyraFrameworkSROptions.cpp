#include "debug/VyraFrameworkSROptions.h"

#if __has_include("framework/VyraFramework.h")
#include "framework/VyraFramework.h"
#define VYRA_DEBUG_HAS_FRAMEWORK 1
#else
#define VYRA_DEBUG_HAS_FRAMEWORK 0
#endif

std::vector<Engine::Option> VyraFrameworkSROptions::Options()
{
    return Engine::OptionTable<VyraFrameworkSROptions>(*this)
        .Button("Show InstanceId", "ShowInstanceIdPopup", &VyraFrameworkSROptions::ShowInstanceIdPopup)
        .Build();
}

namespace {

/// The facade's popup, once the facade offers it.
template <class Facade>
void ShowPopup()
{
    if constexpr (requires { Facade::ShowInstanceIdPopup(); })
        Facade::ShowInstanceIdPopup();
}

} // namespace

void VyraFrameworkSROptions::ShowInstanceIdPopup()
{
#if VYRA_DEBUG_HAS_FRAMEWORK
    ShowPopup<Orvane::Framework::VyraFramework>();
#endif
}
