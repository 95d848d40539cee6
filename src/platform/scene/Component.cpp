#include "platform/scene/Component.h"

#include "platform/object/PieceArena.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Engine {

void* Component::operator new(std::size_t size)
{
    return PieceArena::Components().Allocate(size);
}

void Component::operator delete(void* memory, std::size_t size)
{
    PieceArena::Components().Free(memory, size);
}

void Component::SetEnabled(bool isEnabled)
{
    if (_isEnabled == isEnabled)
        return;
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
