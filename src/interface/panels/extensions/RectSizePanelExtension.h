/*
 * Holds the two end sizes of a panel's size animation, while the base class owns delay, duration
 * and ease and asks Animate for the tween to play. The start look and both directions go through
 * Resize, so width and height are written as one equal pair.
 */
#pragma once

/// Grows and shrinks the rectangle of its object, both sides to the same size.

#include "interface/panels/extensions/TweenPanelExtension.h"
#include "platform/Fields.h"

#include <tuple>

namespace Orvane::PanelSystem {

class RectSizePanelExtension final : public TweenPanelExtension {
public:
    float appearSize = 512;
    float disappearSize = 0;
    // Picks the start size: with the defaults, false begins at 0 by 0 and true at 512 by 512.
    bool isActiveAtStart = false;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("appearDelay", &RectSizePanelExtension::appearDelay),
            Field("disappearDelay", &RectSizePanelExtension::disappearDelay),
            Field("appearDuration", &RectSizePanelExtension::appearDuration),
            Field("disappearDuration", &RectSizePanelExtension::disappearDuration),
            Field("appearEase", &RectSizePanelExtension::appearEase),
            Field("disappearEase", &RectSizePanelExtension::disappearEase),
            Field("appearSize", &RectSizePanelExtension::appearSize),
            Field("disappearSize", &RectSizePanelExtension::disappearSize),
            Field("isActiveAtStart", &RectSizePanelExtension::isActiveAtStart),
        };
    }

protected:
    void ApplyStartLook() override;
    Engine::Tween Animate(bool isAppearing, float seconds) override;

private:
    // Gives an empty tween when there is no rectangle.
    Engine::Tween Resize(float size, float seconds) const;
};

} // namespace Orvane::PanelSystem
