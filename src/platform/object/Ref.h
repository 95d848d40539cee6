#pragma once

#include "platform/object/Object.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Engine {

/// Thrown by the use of a `Ref` that is empty or whose target was destroyed.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;

    [[noreturn]] static void Throw(bool wasDestroyed);
};

/// A reference that owns nothing and never dangles: it turns false when its target is destroyed, and using it then
/// throws. `T` is an `Object`, or an interface that an `Object` implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _handle(HandleOf(target)) {}

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target)
    {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _handle(other.GetHandle())
    {}

    explicit operator bool() const { return _handle.IsAlive(); }

    /// Null when the target is gone. The pointer is good until the frame ends.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }

    T& operator*() const
    {
        if (!_handle.IsAlive())
            MissingReference::Throw(_target != nullptr);
        return *_target;
    }

    T* operator->() const { return &**this; }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return _handle; }

    /// All dead and empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static Handle HandleOf(const U* target)
    {
        if (!target)
            return {};
        if constexpr (std::derived_from<U, Object>)
            return target->GetHandle();
        else
            return dynamic_cast<const Object&>(*target).GetHandle();
    }

    T* _target = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
