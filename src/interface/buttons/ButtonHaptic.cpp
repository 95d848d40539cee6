/*
 * Plays the authored pulse on press and again on release, so one full tap gives two; attaching
 * makes sure a button is there.
 */
#include "interface/buttons/ButtonHaptic.h"

namespace Orvane::ButtonSystem {

void ButtonHaptic::OnPointerDown(Engine::Ui::PointerEventData& /*eventData*/)
{
    Engine::Haptics::Pulse(hapticType);
}

void ButtonHaptic::OnPointerUp(Engine::Ui::PointerEventData& /*eventData*/)
{
    Engine::Haptics::Pulse(hapticType);
}

void ButtonHaptic::OnAttach()
{
    GetGameObject().GetOrAddComponent<Engine::Ui::Button>();
}

} // namespace Orvane::ButtonSystem
