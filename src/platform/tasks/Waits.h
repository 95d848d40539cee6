#pragma once

/// What a task can `co_await`.

#include "platform/tasks/TaskHandle.h"

#include <cstdint>
#include <type_traits>

namespace Engine {

/// The base of all waits: parks the task, which goes on at the first check that finds the wait over.
class [[nodiscard]] Wait {
public:
    /// The point of the frame at which a wait is checked.
    enum class Timing { Update, PhysicsStep, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Task::Coroutine coroutine);
    void await_resume() const {}

    Timing GetTiming() const { return _timing; }
    virtual bool IsOver() const { return true; }

    virtual ~Wait() = default;

protected:
    explicit Wait(Timing timing = Timing::Update) : _timing(timing) {}

private:
    Timing _timing;
};

/// Until just after the next frame's `Update`.
class NextFrame final : public Wait {};

/// Until this frame has been drawn.
class EndOfFrame final : public Wait {
public:
    EndOfFrame() : Wait(Timing::EndOfFrame) {}
};

/// Until the end of the next fixed step.
class PhysicsStep final : public Wait {
public:
    PhysicsStep() : Wait(Timing::PhysicsStep) {}
};

/// For a stretch of game time, and at least until the next frame.
class Seconds : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() const override;

private:
    double _end;
};

/// The same, whatever the time scale.
class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(double seconds);
    bool IsOver() const override;

private:
    double _end;
};

/// Until the condition has the wanted value: tested at once, then once per frame.
template <class Condition, bool Wanted>
class ConditionWait final : public Wait {
    // GCC 12 destroys a lambda made inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the task's locals outlive it");

public:
    explicit ConditionWait(Condition condition) : _condition(condition) {}

    bool await_ready() const { return IsOver(); }
    bool IsOver() const override { return bool(_condition()) == Wanted; }

private:
    Condition _condition;
};

template <class Condition>
ConditionWait<Condition, true> Until(Condition condition)
{
    return ConditionWait<Condition, true>(condition);
}

template <class Condition>
ConditionWait<Condition, false> While(Condition condition)
{
    return ConditionWait<Condition, false>(condition);
}

/// Starts `task` beside the waiting one and waits for it, for `seconds` of game time at most. Gives the task's status:
/// `Running` means that the time ran out, and the task goes on. A failure is logged only if it comes after that.
class Timeout final : public Seconds {
public:
    Timeout(Task task, double seconds) : Seconds(seconds), _task(std::move(task)) {}
    ~Timeout() override;

    bool await_suspend(Task::Coroutine coroutine);
    TaskStatus await_resume() const;
    bool IsOver() const override;

private:
    Task _task;
    std::shared_ptr<Fiber> _fiber;
};

} // namespace Engine
