/*
 * Hands out the one look kept in the engine's Global store.
 */
#include "platform/render/SceneLook.h"

#include "platform/runtime/Global.h"

namespace Engine {

SceneLook& SceneLook::Current()
{
    return Global<SceneLook>();
}

} // namespace Engine
