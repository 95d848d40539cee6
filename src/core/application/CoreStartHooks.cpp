/*
 * Registers two static functions with the runtime; the save store's must stay ahead of the
 * tracker's.
 */
#include "core/application/CoreStartHooks.h"

#include "core/application/ApplicationTracker.h"
#include "core/save/SaveService.h"
#include "platform/Runtime.h"

namespace Orvane {

void AddCoreStartHooks(Engine::Runtime& runtime)
{
    runtime.AddStartHook(&SaveSystem::SaveService::Initialize);
    runtime.AddStartHook(&ApplicationSystem::ApplicationTracker::Initialize);
}

} // namespace Orvane
