#include "platform/tasks/Waits.h"

#include "platform/Time.h"
#include "platform/tasks/Fiber.h"

namespace Engine {

namespace {

/// Clock readings are sums of frame times, so an end that is met to within this is met.
constexpr double Tolerance = 1e-6;

} // namespace

void Wait::await_suspend(Task::Coroutine coroutine)
{
    coroutine.promise().fiber->Park(*this, coroutine, _timing);
}

Seconds::Seconds(double seconds) : _end(Time::Now() + seconds)
{}

bool Seconds::IsOver() const
{
    return Time::Now() + Tolerance >= _end;
}

UnscaledSeconds::UnscaledSeconds(double seconds) : _end(Time::UnscaledNow() + seconds)
{}

bool UnscaledSeconds::IsOver() const
{
    return Time::UnscaledNow() + Tolerance >= _end;
}

Timeout::~Timeout()
{
    // The task goes on by itself, and from now on nobody else hears of its failure.
    if (_fiber)
        _fiber->logsFailure = true;
}

bool Timeout::await_suspend(Task::Coroutine coroutine)
{
    Fiber& waiting = *coroutine.promise().fiber;
    _fiber = std::make_shared<Fiber>(waiting.owner, std::move(_task));
    _fiber->logsFailure = false;
    if (_fiber->status == TaskStatus::Running)
        _fiber->Resume();
    if (_fiber->status != TaskStatus::Running)
        return false;
    Wait::await_suspend(coroutine);
    return true;
}

bool Timeout::IsOver() const
{
    return _fiber->status != TaskStatus::Running || Seconds::IsOver();
}

TaskStatus Timeout::await_resume() const
{
    return _fiber->status;
}

} // namespace Engine
