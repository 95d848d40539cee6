#pragma once

/// The base of interface controls that can be switched off: a control takes input only while it and every canvas
/// group above it are interactable.

#include "platform/scene/Component.h"

namespace Engine::Ui {

class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Its own flag, and what the groups above it allow.
    bool IsInteractable() const;

private:
    bool _interactable = true;
};

} // namespace Engine::Ui
