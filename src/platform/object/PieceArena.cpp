#include "platform/object/PieceArena.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#define POISON(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define UNPOISON(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#else
#define POISON(memory, size) ((void)(memory), (void)(size))
#define UNPOISON(memory, size) ((void)(memory), (void)(size))
#endif

namespace Engine {

namespace {

constexpr std::size_t Grain = 16;
constexpr std::size_t LargestPiece = 512;
constexpr std::size_t BlockSize = 16 * 1024;

struct FreePiece {
    FreePiece* next;
};

/// Pieces of one size.
struct Shelf {
    FreePiece* free = nullptr;
    std::byte* next = nullptr; ///< The rest of the newest block.
    std::byte* end = nullptr;
};

/// On a cache line, so that pieces of a size that is a multiple of one line lie on lines of their own.
struct alignas(64) Block {
    std::byte bytes[BlockSize];
};

std::size_t ShelfOf(std::size_t size)
{
    return (size + Grain - 1) / Grain - 1;
}

} // namespace

struct PieceArena::Shelves {
    std::array<Shelf, LargestPiece / Grain> shelves;
    std::vector<std::unique_ptr<Block>> blocks;
};

PieceArena& PieceArena::Timelines()
{
    static PieceArena* const arena = new PieceArena;
    return *arena;
}

PieceArena& PieceArena::Components()
{
    static PieceArena* const arena = new PieceArena;
    return *arena;
}

PieceArena::PieceArena() : _shelves(new Shelves)
{}

PieceArena::~PieceArena()
{
    delete _shelves;
}

void* PieceArena::Allocate(std::size_t size)
{
    if (size == 0 || size > LargestPiece)
        return ::operator new(size);
    const std::size_t piece = (ShelfOf(size) + 1) * Grain;
    Shelves& arena = *_shelves;
    Shelf& shelf = arena.shelves[ShelfOf(size)];
    if (FreePiece* reused = shelf.free) {
        UNPOISON(reused, piece);
        shelf.free = reused->next;
        return reused;
    }
    if (shelf.next == nullptr || shelf.end - shelf.next < std::ptrdiff_t(piece)) {
        std::byte* block = arena.blocks.emplace_back(std::make_unique<Block>())->bytes;
        shelf.next = block;
        shelf.end = block + BlockSize;
    }
    void* memory = shelf.next;
    shelf.next += piece;
    return memory;
}

void PieceArena::Free(void* memory, std::size_t size)
{
    if (!memory)
        return;
    if (size == 0 || size > LargestPiece) {
        ::operator delete(memory);
        return;
    }
    Shelf& shelf = _shelves->shelves[ShelfOf(size)];
    auto* freed = static_cast<FreePiece*>(memory);
    freed->next = shelf.free;
    shelf.free = freed;
    // What stays of it past the link is out of bounds until it is handed out again.
    POISON(reinterpret_cast<std::byte*>(memory) + sizeof(FreePiece), (ShelfOf(size) + 1) * Grain - sizeof(FreePiece));
}

} // namespace Engine
