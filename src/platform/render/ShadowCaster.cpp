/*
 * Keeps each caster in the roster while it is enabled; that roster is the list AllCasters hands
 * out.
 */
#include "platform/render/ShadowCaster.h"

#include "platform/scene/Roster.h"

namespace Engine {

const std::vector<ShadowCaster*>& ShadowCaster::AllCasters()
{
    return Roster<ShadowCaster>::Members();
}

void ShadowCaster::OnEnable()
{
    Roster<ShadowCaster>::Join(*this);
}

void ShadowCaster::OnDisable()
{
    Roster<ShadowCaster>::Leave(*this);
}

} // namespace Engine
