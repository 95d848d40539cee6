/*
 * Folds the enabled groups from an object upwards into one state: alphas multiply, and a single
 * refusal clears a flag for good.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace Engine::Ui {

GroupState GroupsAbove(const GameObject& object)
{
    GroupState state;
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        bool stops = false;
        node->GetGameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            // The group that stops the walk still counts itself; those visited after it, even on
            // the same object, do not.
            if (!group.IsEnabled() || stops)
                return;
            state.alpha *= group.Alpha();
            state.interactable = state.interactable && group.Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
            stops = group.IgnoreParentGroups();
        });
        if (stops)
            break;
    }
    return state;
}

} // namespace Engine::Ui
