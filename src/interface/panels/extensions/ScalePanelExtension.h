/*
 * Holds the two end scales of a panel's scale animation and leaves delay, duration and ease to the
 * base class, which asks Animate for a tween each time it plays a direction. The start look uses
 * one of the same two scales.
 */
#pragma once

/// Scales its object up into view and down out of it.

#include "interface/panels/extensions/TweenPanelExtension.h"
#include "platform/Fields.h"
#include "platform/math/Vector.h"

#include <tuple>

namespace Orvane::PanelSystem {

class ScalePanelExtension final : public TweenPanelExtension {
public:
    Engine::Vector3 appearScale{1, 1, 1};
    Engine::Vector3 disappearScale{0, 0, 0};
    // False starts the object at disappearScale, which by default is zero on all three axes and
    // leaves nothing to see.
    bool isVisibleAtStart = false;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("appearDelay", &ScalePanelExtension::appearDelay),
            Field("disappearDelay", &ScalePanelExtension::disappearDelay),
            Field("appearDuration", &ScalePanelExtension::appearDuration),
            Field("disappearDuration", &ScalePanelExtension::disappearDuration),
            Field("appearEase", &ScalePanelExtension::appearEase),
            Field("disappearEase", &ScalePanelExtension::disappearEase),
            Field("appearScale", &ScalePanelExtension::appearScale),
            Field("disappearScale", &ScalePanelExtension::disappearScale),
            Field("isVisibleAtStart", &ScalePanelExtension::isVisibleAtStart),
        };
    }

protected:
    void ApplyStartLook() override;
    Engine::Tween Animate(bool isAppearing, float seconds) override;
};

} // namespace Orvane::PanelSystem
