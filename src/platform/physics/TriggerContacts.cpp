/*
 * Turns the set of collider pairs found touching in a step into enter and exit reports. Update
 * compares that set with the one kept from before and queues the differences, exits first; Drop
 * queues exits for one collider without waiting for a step. Both end in Deliver, which empties the
 * queue through Notify, so the queue and the delivering flag are shared by nested calls.
 */
#include "platform/physics/TriggerContacts.h"

#include "platform/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace Engine {

void TriggerContacts::Found::Add(Collider& a, Collider& b)
{
    Collider* first = &a;
    Collider* second = &b;
    // The lower id goes first, so (7, 3) and (3, 7) give the same key and a pair found twice is
    // kept once.
    if (second->InstanceID() < first->InstanceID())
        std::swap(first, second);
    _pairs.try_emplace({first->InstanceID(), second->InstanceID()}, Pair{first, second});
}

void TriggerContacts::Update(Found found)
{
    for (const auto& [key, pair] : _touching) {
        if (!found._pairs.contains(key))
            _events.push_back({pair.a.Get(), pair.b.Get(), false});
    }
    for (const auto& [key, pair] : found._pairs) {
        if (!_touching.contains(key))
            _events.push_back({pair.a.Get(), pair.b.Get(), true});
    }
    // Replaced before delivery, so that a listener's call to Drop already works on the new pairs
    // and no loop over them is running.
    _touching = std::move(found._pairs);
    Deliver();
}

void TriggerContacts::Drop(const Collider& collider)
{
    for (auto pair = _touching.begin(); pair != _touching.end();) {
        if (pair->second.a.Get() == &collider || pair->second.b.Get() == &collider) {
            _events.push_back({pair->second.a.Get(), pair->second.b.Get(), false});
            pair = _touching.erase(pair);
        } else {
            ++pair;
        }
    }
    Deliver();
}

void TriggerContacts::Notify(Collider& self, Collider& other, bool isEnter)
{
    const auto deliver = [&](const GameObject& object) {
        object.ForEachComponent([&](Component& component) {
            Log::Guard([&] { isEnter ? component.OnTriggerEnter(other) : component.OnTriggerExit(other); });
        });
    };
    GameObject& object = self.GetGameObject();
    deliver(object);
    // A body on a parent object hears of its colliders' contacts too; the comparison keeps a body
    // on the collider's own object from hearing twice.
    if (const Ref<RigidBody> body = self.AttachedRigidBody(); body && &body->GetGameObject() != &object)
        deliver(body->GetGameObject());
}

void TriggerContacts::Deliver()
{
    // A nested call only leaves its events in the queue: the outer walk below reaches them.
    if (_isDelivering)
        return;
    _isDelivering = true;
    // A listener may disable a collider, which adds its exits to the end of the queue, so the walk goes by index.
    // The components of a destroyed collider's object hear nothing.
    for (std::size_t i = 0; i < _events.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A copy, since a listener may add events and so move the vector's storage.
        const Event event = _events[i];
        if (!event.a || !event.b)
            continue;
        Notify(*event.a, *event.b, event.isEnter);
        Notify(*event.b, *event.a, event.isEnter);
    }
    _events.clear();
    _isDelivering = false;
}

} // namespace Engine
