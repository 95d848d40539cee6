/*
 * Writes the start scale straight to the transform, and hands the base class a tween towards the
 * end scale of either direction.
 */
#include "interface/panels/extensions/ScalePanelExtension.h"

#include "platform/Tween.h"

namespace Orvane::PanelSystem {

void ScalePanelExtension::ApplyStartLook()
{
    GetTransform().SetLocalScale(isVisibleAtStart ? appearScale : disappearScale);
}

Engine::Tween ScalePanelExtension::Animate(bool isAppearing, float seconds)
{
    return Engine::Tweens::Scale(GetTransform(), isAppearing ? appearScale : disappearScale, seconds);
}

} // namespace Orvane::PanelSystem
