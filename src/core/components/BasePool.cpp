/*
 * Pairs the subclass's hooks with events, so listeners meet an object already set up and not yet
 * torn down.
 */
#include "core/components/BasePool.h"

namespace Orvane {

void BasePool::OnSpawn()
{
    OnSpawned();
    OnSpawnEvent.Raise();
}

void BasePool::OnDespawn()
{
    OnDespawnEvent.Raise();
    OnDespawned();
}

} // namespace Orvane
