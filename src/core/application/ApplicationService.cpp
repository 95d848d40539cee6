/*
 * Applies the game's settings to the engine once, in Initialize, and otherwise passes questions
 * and requests straight on to it.
 */
#include "core/application/ApplicationService.h"

#include "platform/Application.h"
#include "platform/assets/Resources.h"
#include "platform/tween/Tweens.h"

namespace Orvane::ApplicationSystem {

void ApplicationService::Initialize()
{
    BaseService::Initialize();
    SetFrameRate();
    Engine::Tweens::Reserve(250, 100);
    Engine::Screen::SetNeverSleeps(true);
}

void ApplicationService::SetFrameRate()
{
    // Both conditions must hold: one core with a 480 pixel wide screen gets 30, one core with 720
    // pixels still gets 60.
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
