/*
 * Keeps one event for each declared signal type. Declaring creates the event; subscribing,
 * unsubscribing and firing then reach it through one private lookup, which throws for an
 * undeclared type. The events hold the listeners, so order of calls and the end of a subscription
 * with its owner follow the rules of `Event`.
 */
#pragma once

#include "platform/object/Event.h"
#include "platform/object/TypeName.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Engine::Injection {

/// Signals by payload type, which must be declared before anyone subscribes to or fires them.
class SignalBus : public Object {
public:
    template <class Signal>
    void DeclareSignal()
    {
        // A repeated declaration keeps the existing event and its listeners.
        if (!_signals.contains(typeid(Signal)))
            _signals.emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    template <class Signal>
    bool IsDeclared() const
    {
        return _signals.contains(typeid(Signal));
    }

    template <class Signal>
    void Subscribe(const Object& owner, std::function<void(const Signal&)> callback)
    {
        EventOf<Signal>().Subscribe(owner, std::move(callback));
    }

    /// Ends every subscription of this owner to the signal.
    template <class Signal>
    void Unsubscribe(const Object& owner)
    {
        EventOf<Signal>().Unsubscribe(owner);
    }

    template <class Signal>
    void Fire(const Signal& signal)
    {
        EventOf<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf()
    {
        const auto found = _signals.find(typeid(Signal));
        if (found == _signals.end())
            throw std::logic_error(fmt::format("The signal {} has not been declared", FullTypeName(typeid(Signal))));
        // The cast restores the erased type: `DeclareSignal` stores under this key only an event
        // of this payload.
        return *std::static_pointer_cast<Event<const Signal&>>(found->second);
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _signals;
};

} // namespace Engine::Injection
