#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class Fiber;

/// A coroutine that has not begun. Awaiting it runs it to its end and passes on what it throws.
class [[nodiscard]] Task {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        /// Hands control back to the awaiting coroutine.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Fiber* fiber = nullptr;
        Coroutine caller;
        std::exception_ptr error;
    };

    Task() = default;
    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool await_ready() const { return !_coroutine; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class Fiber;

    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

} // namespace Engine
