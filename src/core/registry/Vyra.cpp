/*
 * Holds the registry's one state in the engine's global storage and fills its settings on first
 * read, so later reads share one object.
 */
#include "core/registry/Vyra.h"

#include "core/registry/VyraSettings.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Global.h"

namespace Orvane {

Vyra::Registry& Vyra::State()
{
    return Engine::Global<Registry>();
}

std::shared_ptr<VyraSettings> Vyra::Settings()
{
    Registry& registry = State();
    if (!registry.settings)
        registry.settings = Engine::Resources::Load<VyraSettings>("VyraSettings");
    return registry.settings;
}

} // namespace Orvane
