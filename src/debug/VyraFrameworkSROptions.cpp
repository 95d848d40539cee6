/*
 * Supplies a console page with one button, which forwards to the framework facade. The page object
 * and the list of scenes sit together in one global state, reached through the two static
 * accessors.
 */
#include "debug/VyraFrameworkSROptions.h"

#include "framework/VyraFramework.h"
#include "platform/runtime/Global.h"

namespace {

struct State {
    std::shared_ptr<VyraFrameworkSROptions> instance;
    std::vector<std::string> previousScenes;
};

} // namespace

const std::shared_ptr<VyraFrameworkSROptions>& VyraFrameworkSROptions::Instance()
{
    // This is a reference to the stored pointer, so the assignment below fills the global one;
    // with a copy, each call would make another page.
    std::shared_ptr<VyraFrameworkSROptions>& instance = Engine::Global<State>().instance;
    if (!instance)
        instance = std::make_shared<VyraFrameworkSROptions>();
    return instance;
}

std::vector<std::string>& VyraFrameworkSROptions::_previousScenes()
{
    return Engine::Global<State>().previousScenes;
}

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
