#include "framework/VyraFrameworkHandler.h"

#include "framework/VyraFramework.h"
#include "framework/common/VyraLog.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"

namespace Orvane::Framework {

void VyraFrameworkHandler::Construct(std::shared_ptr<VyraFrameworkSettings> frameworkSettings,
                                     std::shared_ptr<Analytics::VyraAnalytics> analyticsService)
{
    _frameworkSettings = std::move(frameworkSettings);
    _analyticsService = std::move(analyticsService);
}

void VyraFrameworkHandler::Awake()
{
    Engine::Scenes::KeepAcrossLoads(GetTransform().Root().GetGameObject());
    if (_frameworkSettings)
        Common::VyraLog::SetLogLevel(_frameworkSettings->LogLevel);
    VyraFramework::SetFrameworkHandler(*this);
    VyraFramework::Init();
}

void VyraFrameworkHandler::OnApplicationPause(bool isPaused)
{
    onApplicationPaused.Raise(isPaused);
}

} // namespace Orvane::Framework
