/*
 * Gives the object a RectTransform on attaching, unless it has one.
 */
#include "platform/ui/RectMask.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

void RectMask::OnAttach()
{
    GetGameObject().GetOrAddComponent<RectTransform>();
}

} // namespace Engine::Ui
