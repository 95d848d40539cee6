/*
 * Consults the groups above only while the control's own flag is set.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace Engine::Ui {

bool Selectable::IsInteractable() const
{
    return _interactable && GroupsAbove(GetGameObject()).interactable;
}

} // namespace Engine::Ui
