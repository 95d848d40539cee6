#pragma once

// Private: the trigger pairs that touch, and the reports of those that begin and stop touching.

#include "platform/physics/Collider.h"

#include <map>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps the pairs by their colliders' order of creation, so that reports come in the same order on every run.
class TriggerContacts {
public:
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    using Key = std::pair<int, int>;

    /// The pairs that touch in one fixed step.
    class Found {
    public:
        void Add(Collider& a, Collider& b);

    private:
        friend class TriggerContacts;
        std::map<Key, Pair> _pairs;
    };

    /// Reports the pairs that have begun and stopped touching since the last step.
    void Update(Found found);

    /// Reports the end of every pair of a collider that goes, at once.
    void Drop(const Collider& collider);

private:
    /// They hold plain pointers, so that a collider that is destroyed meanwhile still reports its exit: its memory
    /// lasts until the frame ends.
    struct Event {
        Collider* a;
        Collider* b;
        bool isEnter;
    };

    void Deliver();
    static void Notify(Collider& self, Collider& other, bool isEnter);

    std::map<Key, Pair> _touching;
    std::vector<Event> _events;
    bool _isDelivering = false;
};

} // namespace Engine
