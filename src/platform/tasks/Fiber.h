#pragma once

/// A started task: the chain of coroutines that runs from its root to the wait it is parked at. Private to the engine
/// layer.

#include "platform/tasks/Waits.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

class Component;

class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    Fiber(Handle owner, Task task);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    ~Fiber();

    /// Makes it a routine of the component: it then also ends when the component's object is deactivated.
    void BindTo(const Component& component);

    /// Runs from where it stopped to its next wait, or to its end.
    void Resume();
    /// Ends it where it is parked, without running any more of it.
    void End(TaskStatus status);

    bool ShouldEnd() const;
    void Park(Wait& wait, Task::Coroutine at, Wait::Timing timing);

    TaskStatus status = TaskStatus::Running;
    bool isStopRequested = false;
    bool isRunningNow = false;
    /// Cleared while a `Timeout` looks after its failure itself.
    bool logsFailure = true;
    Handle owner;
    Wait* wait = nullptr;

private:
    void Finish();

    Task::Coroutine _root;
    Task::Coroutine _resumeAt;
    const Component* _routineOf = nullptr;
    Handle _routineHandle;
    unsigned _routineEpoch = 0;
};

/// Every parked task, by the point of the frame at which its wait is checked.
class Scheduler {
public:
    static Scheduler& Get();

    void Park(std::shared_ptr<Fiber> fiber, Wait::Timing timing);
    /// Resumes those whose wait is over. Those that park again meanwhile are checked next time.
    void Check(Wait::Timing timing);
    /// Ends those whose owner is gone, before the owners' memory is.
    void Sweep();
    void EndAll();

    int running = 0;

private:
    std::array<std::vector<std::shared_ptr<Fiber>>, 3> _parked;
    std::vector<std::shared_ptr<Fiber>> _checking;
};

} // namespace Engine
