/*
 * Takes component memory from the arena for components and passes enabling, disabling and
 * destruction on to the world.
 */
#include "platform/scene/Component.h"

#include "platform/object/PieceArena.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Engine {

namespace {

struct WithAField final : Component {
    int field = 0;
};

} // namespace

static_assert(sizeof(WithAField) <= 48, "A component with a field of its own outgrows a piece of 48 bytes");

void* Component::operator new(std::size_t size)
{
    return PieceArena::Components().Allocate(size);
}

// The destructor is virtual, so deleting through a base pointer still passes the full class's
// size, the same one that was asked for in `operator new`.
void Component::operator delete(void* memory, std::size_t size)
{
    PieceArena::Components().Free(memory, size);
}

void Component::SetEnabled(bool isEnabled)
{
    if (_isEnabled == isEnabled)
        return;
    // Set before the world is called, so that code reached from there already reads the new state.
    _isEnabled = isEnabled;
    if (isEnabled)
        World::Get().Wake(*this);
    else
        World::Get().Disable(*this, false);
}

void Destroy(Component& component)
{
    World::Get().DestroyLater(component);
}

void DestroyImmediate(Component& component)
{
    World::Get().DestroyNow(component);
}

} // namespace Engine
