/*
 * Holds the objects behind `Global<T>`, each in a slot numbered by its type, and records the order
 * in which they were stored so that they can be ended in reverse.
 */
#include "platform/runtime/Global.h"

#include <atomic>
#include <utility>
#include <vector>

namespace Engine::Detail {

namespace {

struct Store {
    std::vector<std::shared_ptr<void>> slots;
    std::vector<std::size_t> creationOrder;
};

Store& TheStore()
{
    static Store store;
    return store;
}

} // namespace

std::size_t NextGlobalIndex()
{
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* FindGlobal(std::size_t index)
{
    const Store& store = TheStore();
    return index < store.slots.size() ? store.slots[index].get() : nullptr;
}

void* StoreGlobal(std::size_t index, std::shared_ptr<void> value)
{
    Store& store = TheStore();
    if (index >= store.slots.size())
        store.slots.resize(index + 1);
    // The old value lives until the return, so its destructor already finds the new one in place.
    const std::shared_ptr<void> replaced = std::exchange(store.slots[index], std::move(value));
    store.creationOrder.push_back(index);
    return store.slots[index].get();
}

void ClearGlobals()
{
    // A global that goes may still use, or even make, another.
    Store& store = TheStore();
    // Read afresh each round, so a global made by a destructor is ended too. An index stored twice
    // finds its slot empty the second time.
    while (!store.creationOrder.empty()) {
        const std::size_t index = store.creationOrder.back();
        store.creationOrder.pop_back();
        // The slot is null before the destructor runs, at the end of this round.
        const std::shared_ptr<void> gone = std::move(store.slots[index]);
    }
}

} // namespace Engine::Detail
