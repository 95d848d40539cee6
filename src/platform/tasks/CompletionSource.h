#pragma once

#include "platform/tasks/Waits.h"

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace Engine {

/// What awaiting a cancelled `CompletionSource` throws. A task that lets it through ends as `Stopped`, silently.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("The operation was cancelled") {}
};

/// A result that comes later. Copies share it. Any thread may settle it, the first to do so wins, and a task that
/// awaits it goes on in the frame loop: this is how a worker thread hands over to the main thread.
template <class T = std::monostate>
class CompletionSource {
public:
    void SetResult(T value = {}) const { Settle(std::move(value), nullptr); }
    void SetError(const std::exception_ptr& error) const { Settle(std::nullopt, error); }
    void Cancel() const { SetError(std::make_exception_ptr(Cancelled())); }

    bool IsDone() const { return _state->isDone.load(std::memory_order_acquire); }

    /// The value, or the error thrown. Only once it is done.
    T Result() const
    {
        if (!IsDone())
            throw std::logic_error("The result has not arrived yet");
        if (_state->error)
            std::rethrow_exception(_state->error);
        return *_state->value;
    }

    class Awaiter;
    Awaiter operator co_await() const { return Awaiter(*this); }

    bool operator==(const CompletionSource&) const = default;

private:
    struct State {
        std::atomic<bool> isClaimed = false;
        std::atomic<bool> isDone = false;
        std::optional<T> value;
        std::exception_ptr error;
    };

    void Settle(std::optional<T> value, const std::exception_ptr& error) const
    {
        if (_state->isClaimed.exchange(true))
            return;
        _state->value = std::move(value);
        _state->error = error;
        _state->isDone.store(true, std::memory_order_release);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class T>
class CompletionSource<T>::Awaiter final : public Wait {
public:
    explicit Awaiter(CompletionSource source) : _source(std::move(source)) {}

    bool await_ready() const { return IsOver(); }
    T await_resume() const { return _source.Result(); }
    bool IsOver() const override { return _source.IsDone(); }

private:
    CompletionSource _source;
};

} // namespace Engine
