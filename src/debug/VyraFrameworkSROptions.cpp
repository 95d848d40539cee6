#include "debug/VyraFrameworkSROptions.h"

#include "framework/VyraFramework.h"

std::vector<Engine::Option> VyraFrameworkSROptions::Options()
{
    return Engine::OptionTable<VyraFrameworkSROptions>(*this)
        .Button("Show InstanceId", "ShowInstanceIdPopup", &VyraFrameworkSROptions::ShowInstanceIdPopup)
        .Build();
}

void VyraFrameworkSROptions::ShowInstanceIdPopup()
{
    Orvane::Framework::VyraFramework::ShowInstanceIdPopup();
}
