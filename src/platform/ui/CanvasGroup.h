#pragma once

/// Fades, disables or lets the pointer through a whole subtree of the interface at once.

#include "platform/math/Scalar.h"
#include "platform/scene/Component.h"

namespace Engine::Ui {

class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// Buttons under a group that is not interactable take no clicks.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// A group that does not block raycasts lets the pointer through everything under it.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// The walk up the hierarchy stops at a group that ignores its parents.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

/// What the groups above an object allow, multiplied and combined up to the first that ignores its parents.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

GroupState GroupsAbove(const GameObject& object);

} // namespace Engine::Ui
