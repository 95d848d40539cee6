#pragma once

/// The base of a component that the object pool spawns and takes back, with events for both.

#include "platform/Pool.h"
#include "platform/object/Event.h"
#include "platform/scene/Component.h"

namespace Orvane {

class BasePool : public Engine::Component, public Engine::IPoolable {
public:
    /// `OnSpawned`, then the event.
    void OnSpawn() override;
    /// The event, then `OnDespawned`.
    void OnDespawn() override;

    Engine::Event<> OnSpawnEvent;
    Engine::Event<> OnDespawnEvent;

protected:
    virtual void OnDespawned() = 0;
    virtual void OnSpawned() = 0;
};

} // namespace Orvane
