#include "core/application/ApplicationService.h"

#include "platform/Application.h"
#include "platform/assets/Resources.h"

namespace Orvane::ApplicationSystem {

void ApplicationService::Initialize()
{
    BaseService::Initialize();
    SetFrameRate();
    // The tween runner needs no set-up: it is made on first use and grows as tweens start.
    Engine::Screen::SetNeverSleeps(true);
}

void ApplicationService::SetFrameRate()
{
    const bool isWeak = Engine::Application::Device().processorCount == 1 && Engine::Screen::Width() <= 600;
    Engine::Application::SetTargetFrameRate(isWeak ? 30 : 60);
}

bool ApplicationService::HasInternetReachability()
{
    return Engine::Application::Device().isNetworkReachable;
}

void ApplicationService::CollectGarbage()
{
    Engine::Resources::UnloadUnused();
}

} // namespace Orvane::ApplicationSystem
