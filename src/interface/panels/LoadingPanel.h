#pragma once

/// The loading screen that the scene service shows and hides around scene loads. It takes its look from the
/// template's settings and draws above everything else; its animation is the mask fade's.

#include "interface/panels/BasePanel.h"

namespace Engine::Ui {
class Image;
} // namespace Engine::Ui

namespace Orvane::PanelSystem {

class LoadingPanel final : public BasePanel {
public:
    /// Authored.
    Engine::Ref<Engine::Ui::Image> loadingImage;
    Engine::Ref<Engine::Ui::Image> coloredLoadingImage;
    /// A camera object to show the screen through while it is up; may be unset.
    Engine::Ref<Engine::GameObject> tempCamera;

    void OnEnable() override;

protected:
    void PreAppear() override;
    void PostDisappear() override;
};

} // namespace Orvane::PanelSystem
