#pragma once

#include "platform/object/Object.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Engine {

enum class TaskStatus { Running, Completed, Failed, Stopped };

/// Watches or stops a started task or routine. Dropping the handle leaves it running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

    /// An empty handle reads as `Stopped`.
    TaskStatus Status() const;
    bool IsRunning() const { return Status() == TaskStatus::Running; }

    /// A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::shared_ptr<Fiber> _fiber;
};

/// Runs `task` now, up to its first wait. It ends silently with its owner; what it throws is logged.
TaskHandle StartTask(const Object& owner, Task task);

/// How many tasks and routines are running.
int RunningTaskCount();

} // namespace Engine
