#pragma once

/// A control that raises its click event when it is tapped while interactable.

#include "platform/object/Event.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace Engine::Ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }

    /// Clicks it, as a tap would.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> _onClick;
};

} // namespace Engine::Ui
