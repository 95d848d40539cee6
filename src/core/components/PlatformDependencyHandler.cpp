/*
 * Decides once, at Awake, whether its object stays active; with neither platform ticked it is
 * switched off.
 */
#include "core/components/PlatformDependencyHandler.h"

#include "core/application/ApplicationService.h"
#include "platform/scene/GameObject.h"

namespace Orvane {

void PlatformDependencyHandler::Awake()
{
    using ApplicationSystem::ApplicationService;
    GetGameObject().SetActive((ApplicationService::iOS() && isIOS) || (ApplicationService::Android() && isAndroid));
}

} // namespace Orvane
