#include "platform/object/Handle.h"

#include <vector>

namespace Engine {

namespace {

struct Slots {
    // Slot 0 stands for the default handle: its generation is never 0, so such a handle is always dead.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

Slots& TheSlots()
{
    static Slots slots;
    return slots;
}

} // namespace

const std::uint32_t* Handle::_generations = TheSlots().generations.data();

Handle Handle::Acquire()
{
    Slots& slots = TheSlots();
    Handle handle;
    if (slots.free.empty()) {
        handle._slot = std::uint32_t(slots.generations.size());
        slots.generations.push_back(1);
        _generations = slots.generations.data();
    } else {
        handle._slot = slots.free.back();
        slots.free.pop_back();
    }
    handle._generation = slots.generations[handle._slot];
    return handle;
}

void Handle::Release() const
{
    Slots& slots = TheSlots();
    if (_slot == 0 || slots.generations[_slot] != _generation)
        return;
    // A generation that wraps round skips 0, which only the default handle may hold.
    if (++slots.generations[_slot] == 0)
        slots.generations[_slot] = 1;
    slots.free.push_back(_slot);
}

} // namespace Engine
