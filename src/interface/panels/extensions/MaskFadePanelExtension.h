#pragma once

/// The loading screen's fixed animation: the loading images grow in over a fading background, and leave by growing
/// far past the screen's edges while the background fades away. Its timing is its own, whatever a panel passes.

#include "interface/panels/extensions/BasePanelExtension.h"
#include "platform/Fields.h"

#include <tuple>

namespace Engine::Ui {
class Image;
} // namespace Engine::Ui

namespace Orvane::PanelSystem {

class MaskFadePanelExtension final : public BasePanelExtension {
public:
    /// Authored.
    Engine::Ref<Engine::Ui::Image> loadingImage;
    Engine::Ref<Engine::Ui::Image> coloredLoadingImage;
    Engine::Ref<Engine::Ui::Image> backgroundImage;
    /// Reported to the panel, but the animations keep to their own fixed timing.
    float appearDelay = 0;
    float disappearDelay = 0.3f;
    float appearDuration = 0.75f;
    float disappearDuration = 1;

    float AppearDuration() const override { return appearDuration; }
    float DisappearDuration() const override { return disappearDuration; }
    float AppearDelay() const override { return appearDelay; }
    float DisappearDelay() const override { return disappearDelay; }

    /// 0.55 s.
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    /// 0.8 s.
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;

    static constexpr auto Fields()
    {
        using Engine::Field;
        return std::tuple{
            Field("loadingImage", &MaskFadePanelExtension::loadingImage),
            Field("coloredLoadingImage", &MaskFadePanelExtension::coloredLoadingImage),
            Field("backgroundImage", &MaskFadePanelExtension::backgroundImage),
            Field("appearDelay", &MaskFadePanelExtension::appearDelay),
            Field("disappearDelay", &MaskFadePanelExtension::disappearDelay),
            Field("appearDuration", &MaskFadePanelExtension::appearDuration),
            Field("disappearDuration", &MaskFadePanelExtension::disappearDuration),
        };
    }

protected:
    void ApplyStartLook() override;
};

} // namespace Orvane::PanelSystem
