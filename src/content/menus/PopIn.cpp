/*
 * Polls the panel on its own object every frame and, when that begins to appear, scales the
 * targets from nothing to full size in turn.
 */
#include "content/menus/PopIn.h"

#include "interface/panels/BasePanel.h"
#include "platform/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Orvane::Content {

using namespace Engine;

void PopIn::Update()
{
    const Ref<PanelSystem::BasePanel> panel = GetGameObject().GetComponent<PanelSystem::BasePanel>();
    const bool isAppearing = panel && panel->IsAppearing();
    // Reacts to the change only; testing the state alone would restart the tweens every frame.
    if (isAppearing && !_wasAppearing) {
        float delay = 0;
        for (const Ref<Transform>& target : targets) {
            if (!target)
                continue;
            // Hidden at once, since a later target would otherwise show at full size during its
            // delay.
            target->SetLocalScale(Zero);
            Tweens::Scale(*target, One, duration).SetDelay(delay).SetEase(Ease::OutBack);
            // Empty targets are skipped before this, so they leave no pause. Three targets start
            // at 0, 0.15 and 0.3 seconds by default.
            delay += stagger;
        }
    }
    _wasAppearing = isAppearing;
}

} // namespace Orvane::Content
