/*
 * Walks the active objects from the root down and has each enabled fitter set its width before its
 * height, within the call.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform& root)
{
    root.GetGameObject().Search(Inactive::Skip, [](const GameObject& object) {
        object.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& fitter) {
            if (fitter.IsEnabled()) {
                fitter.SetLayoutHorizontal();
                fitter.SetLayoutVertical();
            }
        });
        // False keeps the search going past the first object.
        return false;
    });
}

} // namespace LayoutRebuilder

} // namespace Engine::Ui
