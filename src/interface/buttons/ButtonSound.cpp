/*
 * Plays a shared sound for each of click, press and release, each behind its own authored flag, so
 * one tap can give up to three sounds.
 */
#include "interface/buttons/ButtonSound.h"

#include "interface/buttons/BaseButton.h"
#include "interface/sound/SoundType.h"

namespace Orvane::ButtonSystem {

namespace Names = SoundSystem::SoundType::Common;

void ButtonSound::OnPointerClick(Engine::Ui::PointerEventData& /*eventData*/)
{
    if (playTapSound)
        PlayButtonSound(Names::ButtonTap);
}

void ButtonSound::OnPointerDown(Engine::Ui::PointerEventData& /*eventData*/)
{
    if (playDownSound)
        PlayButtonSound(Names::ButtonDown);
}

void ButtonSound::OnPointerUp(Engine::Ui::PointerEventData& /*eventData*/)
{
    if (playUpSound)
        PlayButtonSound(Names::ButtonUp);
}

void ButtonSound::OnAttach()
{
    // Reuses a button that is already on the object and adds one only when there is none.
    GetGameObject().GetOrAddComponent<Engine::Ui::Button>();
}

} // namespace Orvane::ButtonSystem
