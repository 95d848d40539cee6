#pragma once

/// Private to the engine layer.

#include <cstddef>

namespace Engine {

/// The memory of objects that a frame walks in the order they were made: blocks cut into pieces of a few sizes, so
/// that objects made one after another lie one after another, whatever else is made between them. A piece given back
/// is handed out again to the next object of its size. Each kind of object has an arena of its own, which lives as
/// long as the program, since its objects may go after the engine that ran them. Main thread only.
class PieceArena {
public:
    /// The arenas of the engine's kinds.
    static PieceArena& Timelines();
    static PieceArena& Components();

    PieceArena();
    PieceArena(const PieceArena&) = delete;
    PieceArena& operator=(const PieceArena&) = delete;
    ~PieceArena();

    void* Allocate(std::size_t size);
    void Free(void* memory, std::size_t size);

private:
    struct Shelves;
    Shelves* _shelves;
};

} // namespace Engine
