#include "platform/tasks/TaskHandle.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Fiber.h"

namespace Engine {

TaskStatus TaskHandle::Status() const
{
    return _fiber ? _fiber->status : TaskStatus::Stopped;
}

void TaskHandle::Stop() const
{
    if (!_fiber || _fiber->status != TaskStatus::Running)
        return;
    _fiber->isStopRequested = true;
    // One that is parked ends now; one that stops itself runs on to its next wait.
    if (!_fiber->isRunningNow)
        _fiber->End(TaskStatus::Stopped);
}

namespace {

TaskHandle Launch(const std::shared_ptr<Fiber>& fiber)
{
    if (fiber->status == TaskStatus::Running) {
        if (fiber->owner.IsAlive())
            fiber->Resume();
        else
            fiber->End(TaskStatus::Stopped);
    }
    return TaskHandle(fiber);
}

} // namespace

TaskHandle StartTask(const Object& owner, Task task)
{
    return Launch(std::make_shared<Fiber>(owner.GetHandle(), std::move(task)));
}

TaskHandle Component::StartRoutine(Task routine)
{
    auto fiber = std::make_shared<Fiber>(GetHandle(), std::move(routine));
    // From the component's creation step on, as long as its object is active: a disabled component's routines run.
    if (_isDying || !GetGameObject().IsActiveInHierarchy()) {
        fiber->End(TaskStatus::Stopped);
        return TaskHandle(fiber);
    }
    fiber->BindTo(*this);
    return Launch(fiber);
}

int RunningTaskCount()
{
    return Scheduler::Get().running;
}

} // namespace Engine
