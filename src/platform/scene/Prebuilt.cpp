/*
 * Answers for a staged build through a shared handle; an empty handle counts as built, but has no
 * root and wakes to null.
 */
#include "platform/scene/Prebuilt.h"

#include "platform/scene/World.h"

namespace Engine {

Prebuilt::operator bool() const
{
    return _build && _build->root && !_build->isWoken;
}

bool Prebuilt::IsBuilt() const
{
    return !_build || _build->IsBuilt();
}

GameObject* Prebuilt::Root() const
{
    return _build ? _build->root.Get() : nullptr;
}

GameObject* Prebuilt::Wake()
{
    if (!_build)
        return nullptr;
    World::Get().WakeStaged(*_build);
    return _build->root.Get();
}

} // namespace Engine
