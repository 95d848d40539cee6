#pragma once

/// Private to the engine layer.

#include <cstddef>

namespace Engine {

/// The memory of timelines: blocks cut into pieces of a few sizes, so that timelines made one after another lie one
/// after another, whatever else is made between them. A piece given back is handed out again to the next timeline of
/// its size. Main thread only.
class TimelineArena {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* memory, std::size_t size);
};

} // namespace Engine
