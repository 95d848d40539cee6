/*
 * Tasks hand control to each other by returning coroutine handles, so a deep chain of awaits does
 * not deepen the stack.
 */
#include "platform/tasks/Task.h"

namespace Engine {

std::coroutine_handle<> Task::promise_type::Return::await_suspend(Coroutine finished) const noexcept
{
    if (const Coroutine caller = finished.promise().caller)
        return caller;
    // The root has no caller, so control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        if (_coroutine)
            _coroutine.destroy();
        _coroutine = std::exchange(other._coroutine, {});
    }
    return *this;
}

Task::~Task()
{
    if (_coroutine)
        _coroutine.destroy();
}

std::coroutine_handle<> Task::await_suspend(Coroutine caller) const
{
    // Sharing the fiber lets a wait at any depth park the whole chain.
    _coroutine.promise().fiber = caller.promise().fiber;
    _coroutine.promise().caller = caller;
    return _coroutine;
}

void Task::await_resume() const
{
    if (_coroutine && _coroutine.promise().error)
        std::rethrow_exception(_coroutine.promise().error);
}

} // namespace Engine
