/*
 * Holds one target alpha for each direction and the choice of which one applies before the first
 * start. The delays, durations and eases come from the base class, and the field list joins them
 * with the members declared here.
 */
#pragma once

/// Fades the canvas group of its object in and out.

#include "interface/panels/extensions/TweenPanelExtension.h"
#include "platform/Fields.h"

#include <tuple>

namespace Orvane::PanelSystem {

class FadePanelExtension final : public TweenPanelExtension {
public:
    float appearFade = 1;
    float disappearFade = 0;
    // With the default targets, false starts the group at alpha 0 and true at 1. The panel's own
    // visible state is not touched.
    bool isVisibleAtStart = false;

    static constexpr auto Fields()
    {
        using Engine::Field;
        // Pairs a name with its member; a new authored member needs an entry here too.
        return std::tuple{
            Field("appearDelay", &FadePanelExtension::appearDelay),
            Field("disappearDelay", &FadePanelExtension::disappearDelay),
            Field("appearDuration", &FadePanelExtension::appearDuration),
            Field("disappearDuration", &FadePanelExtension::disappearDuration),
            Field("appearEase", &FadePanelExtension::appearEase),
            Field("disappearEase", &FadePanelExtension::disappearEase),
            Field("appearFade", &FadePanelExtension::appearFade),
            Field("disappearFade", &FadePanelExtension::disappearFade),
            Field("isVisibleAtStart", &FadePanelExtension::isVisibleAtStart),
        };
    }

protected:
    void ApplyStartLook() override;
    Engine::Tween Animate(bool isAppearing, float seconds) override;
};

} // namespace Orvane::PanelSystem
