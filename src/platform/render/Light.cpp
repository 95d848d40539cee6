/*
 * Keeps the enabled lights in a roster, joined and left as they are switched, which AllLights
 * returns.
 */
#include "platform/render/Light.h"

#include "platform/scene/Roster.h"

namespace Engine {

const std::vector<Light*>& Light::AllLights()
{
    return Roster<Light>::Members();
}

void Light::OnEnable()
{
    Roster<Light>::Join(*this);
}

void Light::OnDisable()
{
    Roster<Light>::Leave(*this);
}

} // namespace Engine
