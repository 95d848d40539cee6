#pragma once

/// A toggle that shows and flips one of the player's saved switches, kept by a service. It reads the switch on every
/// use, so a click writes the switch first and the click's sound, event and look then follow the new value.

#include "core/registry/Vyra.h"
#include "interface/buttons/BaseToggleButton.h"

namespace Orvane::ButtonSystem {

template <class Service, bool (Service::*Read)() const, void (Service::*Write)(bool)>
class SwitchToggleButton : public BaseToggleButton {
public:
    bool ToggleState() const override
    {
        const Engine::Ref<Service> service = Vyra::GetService<Service>();
        return service && ((*service).*Read)();
    }

    void Start() override { Initialize(ToggleState()); }

    /// The switch flips even when the button is not interactable.
    void OnPointerClick(Engine::Ui::PointerEventData& eventData) override
    {
        if (const Engine::Ref<Service> service = Vyra::GetService<Service>())
            ((*service).*Write)(!((*service).*Read)());
        BaseToggleButton::OnPointerClick(eventData);
    }
};

} // namespace Orvane::ButtonSystem
