/*
 * Keeps the enabled event systems in the order they were enabled, so that disabling the current
 * one hands its role back to the one before.
 */
#include "platform/ui/EventSystem.h"

#include "platform/runtime/Global.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <vector>

namespace Engine::Ui {

namespace {

struct EnabledSystems {
    std::vector<EventSystem*> systems;
};

} // namespace

EventSystem* EventSystem::Current()
{
    const auto& systems = Global<EnabledSystems>().systems;
    return systems.empty() ? nullptr : systems.back();
}

int EventSystem::DragThreshold()
{
    const EventSystem* current = Current();
    // A negative threshold counts as 0; with no system enabled the answer is 10.
    return current ? std::max(current->pixelDragThreshold, 0) : DefaultDragThreshold;
}

void EventSystem::OnEnable()
{
    UiSystem::Get();
    Global<EnabledSystems>().systems.push_back(this);
}

void EventSystem::OnDisable()
{
    std::erase(Global<EnabledSystems>().systems, this);
}

} // namespace Engine::Ui
