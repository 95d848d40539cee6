/*
 * Runs coroutine tasks in turns. A fiber owns its task's root coroutine; Park notes the wait and
 * the place to go on from and lists the fiber in the scheduler, and Check resumes it once that
 * wait is over. A fiber finishes through Finish when the coroutine is done, or through End when it
 * is cut short, and each lowers `running` only while the status is still Running, so a task is
 * counted out once.
 */
#include "platform/tasks/Fiber.h"

#include "platform/Log.h"
#include "platform/runtime/Global.h"
#include "platform/scene/Component.h"
#include "platform/tasks/CompletionSource.h"

namespace Engine {

// Takes the coroutine out of the task, so that a single owner destroys it. Nothing of it runs
// until the first Resume.
Fiber::Fiber(Handle ownerHandle, Task task) : owner(ownerHandle), _root(std::exchange(task._coroutine, {}))
{
    if (_root) {
        _root.promise().fiber = this;
        _resumeAt = _root;
        ++Scheduler::Get().running;
    } else {
        status = TaskStatus::Completed;
    }
}

Fiber::~Fiber()
{
    if (_root)
        _root.destroy();
}

void Fiber::BindTo(const Component& component)
{
    _routineOf = &component;
    _routineHandle = component.GetHandle();
    _routineEpoch = component._routineEpoch;
}

bool Fiber::ShouldEnd() const
{
    // The handle is asked before `_routineOf` is followed, since that pointer may dangle once the
    // component is gone.
    return isStopRequested || !owner.IsAlive() ||
           (_routineOf && (!_routineHandle.IsAlive() || _routineOf->_routineEpoch != _routineEpoch));
}

void Fiber::Park(Wait& parkedAt, Task::Coroutine at, Wait::Timing timing)
{
    wait = &parkedAt;
    _resumeAt = at;
    Scheduler::Get().Park(shared_from_this(), timing);
}

void Fiber::Resume()
{
    // Keeps itself alive should the task stop itself and drop the last handle.
    const std::shared_ptr<Fiber> self = shared_from_this();
    // Both are cleared before resuming, because the task may park again while it runs and set
    // `wait` and `_resumeAt` anew.
    wait = nullptr;
    const Task::Coroutine at = std::exchange(_resumeAt, {});
    isRunningNow = true;
    at.resume();
    isRunningNow = false;
    if (_root.done())
        Finish();
}

void Fiber::Finish()
{
    // The error lives in the promise, so it is copied out before the frame is destroyed.
    const std::exception_ptr error = _root.promise().error;
    _root.destroy();
    _root = {};
    if (status != TaskStatus::Running)
        return;
    --Scheduler::Get().running;
    if (!error) {
        status = TaskStatus::Completed;
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        status = TaskStatus::Stopped;
        return;
    } catch (...) {
    }
    status = TaskStatus::Failed;
    if (logsFailure)
        Log::Exception(error);
}

void Fiber::End(TaskStatus endStatus)
{
    // Settled before the frame is destroyed, so destructors that run there find the task already
    // ended.
    if (status == TaskStatus::Running) {
        --Scheduler::Get().running;
        status = endStatus;
    }
    wait = nullptr;
    if (_root) {
        _root.destroy();
        _root = {};
    }
}

Scheduler& Scheduler::Get()
{
    return Global<Scheduler>();
}

void Scheduler::Park(std::shared_ptr<Fiber> fiber, Wait::Timing timing)
{
    _parked[std::size_t(timing)].push_back(std::move(fiber));
}

void Scheduler::Check(Wait::Timing timing)
{
    std::vector<std::shared_ptr<Fiber>>& parked = _parked[std::size_t(timing)];
    if (parked.empty())
        return;
    // Leaves `parked` empty for fibers that park during the walk; those are first asked at the
    // next check.
    _checking.swap(parked);
    // Fibers still waiting are packed to the front, and `kept` never passes `i`, so no unvisited
    // slot is overwritten. If A and C wait on while B is resumed and parks again at this timing,
    // the list ends as A, C, B.
    std::size_t kept = 0;
    // By index: a resumed fiber runs any code, and the walk must not rest on the list's iterators.
    for (std::size_t i = 0; i < _checking.size(); ++i) { // NOLINT(modernize-loop-convert)
        std::shared_ptr<Fiber> fiber = std::move(_checking[i]);
        if (fiber->ShouldEnd()) {
            fiber->End(TaskStatus::Stopped);
            continue;
        }
        bool isOver = false;
        try {
            isOver = fiber->wait->IsOver();
        } catch (...) {
            Log::Exception(std::current_exception());
            fiber->End(TaskStatus::Failed);
            continue;
        }
        if (isOver)
            fiber->Resume();
        else
            _checking[kept++] = std::move(fiber);
    }
    // Those that waited on keep their turn ahead of those that parked during the check.
    _checking.resize(kept);
    _checking.insert(_checking.end(), std::make_move_iterator(parked.begin()), std::make_move_iterator(parked.end()));
    parked.clear();
    parked.swap(_checking);
}

// Ends the fibers that are due for it at every timing, without asking whether their waits are
// over.
void Scheduler::Sweep()
{
    for (auto& parked : _parked) {
        std::erase_if(parked, [](const std::shared_ptr<Fiber>& fiber) {
            if (!fiber->ShouldEnd())
                return false;
            fiber->End(TaskStatus::Stopped);
            return true;
        });
    }
}

void Scheduler::EndAll()
{
    // Ending a task may destroy a wait that starts or parks another, so this goes until nothing is left.
    for (bool isEmpty = false; !isEmpty;) {
        isEmpty = true;
        for (auto& parked : _parked) {
            // Moved out first, since ending a fiber may add to this very list while it is being
            // walked.
            std::vector<std::shared_ptr<Fiber>> ending = std::move(parked);
            parked.clear();
            for (const auto& fiber : ending) {
                isEmpty = false;
                fiber->End(TaskStatus::Stopped);
            }
        }
    }
}

} // namespace Engine
