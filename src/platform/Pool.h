#pragma once

/// Reuses objects that come and go often. An idle object waits, inactive, in the scene it was last in, and goes with
/// it.

#include "platform/scene/Template.h"

namespace Engine {

/// For components on the root of a pooled object.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

namespace Pool {

namespace Detail {

Ref<Object> Spawn(const TemplateBase& source, Transform& parent, const std::function<Object&()>& instantiate);

} // namespace Detail

/// An idle instance of the template, or else a new one, as the last child of `parent`. An empty template gives nothing.
template <class T>
Ref<T> Spawn(const Template<T>& source, Transform& parent)
{
    return Detail::Spawn(source, parent, [&]() -> Object& { return source.Instantiate(parent); }).template As<T>();
}

/// Takes the object back. One that did not come from the pool is destroyed.
void Despawn(GameObject& object);
void DespawnAll();

} // namespace Pool

} // namespace Engine
