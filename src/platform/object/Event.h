#pragma once

#include "platform/Log.h"
#include "platform/object/Object.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Calls its listeners in the order they subscribed. A subscription ends with its owner. Listeners may come and go
/// during a raise (newcomers hear the next one), and one that throws is logged and does not keep the rest from hearing.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners belong to the event they subscribed to: a copy starts with none.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(const Object& owner, std::function<void(Args...)> callback)
    {
        if (!_list)
            _list = std::make_shared<List>();
        if (_list->raises == 0)
            std::erase_if(_list->listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        _list->listeners.push_back(std::make_unique<Listener>(Listener{owner.GetHandle(), std::move(callback)}));
    }

    /// Subscribes one of the owner's own methods.
    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method)
    {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Object& owner)
    {
        ForEachListener([&](Listener& listener) {
            if (listener.owner == owner.GetHandle())
                listener.owner = {};
        });
    }

    void Clear()
    {
        ForEachListener([](Listener& listener) { listener.owner = {}; });
    }

    bool HasListeners() const
    {
        bool found = false;
        ForEachListener([&](const Listener&) { found = true; });
        return found;
    }

    void Raise(Args... args) const
    {
        ForEachListener([&](const Listener& listener) { Log::Guard([&] { listener.callback(args...); }); });
    }

private:
    struct Listener {
        Handle owner;
        std::function<void(Args...)> callback;
    };

    struct List {
        std::vector<std::unique_ptr<Listener>> listeners;
        int raises = 0;
    };

    template <class Visit>
    void ForEachListener(Visit visit) const
    {
        // A listener may destroy the event itself, so the walk holds on to the list.
        const std::shared_ptr<List> list = _list;
        if (!list)
            return;

        ++list->raises;
        for (std::size_t i = 0, count = list->listeners.size(); i < count; ++i) {
            if (list->listeners[i]->owner.IsAlive())
                visit(*list->listeners[i]);
        }
        --list->raises;
    }

    std::shared_ptr<List> _list;
};

} // namespace Engine
