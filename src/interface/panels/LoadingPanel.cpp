/*
 * Dresses the loading images from the settings on each enable, and moves the panel last among its
 * siblings and switches the camera object in the hooks around showing and hiding.
 */
#include "interface/panels/LoadingPanel.h"

#include "core/registry/Vyra.h"
#include "core/registry/VyraSettings.h"
#include "platform/ui/Image.h"

namespace Orvane::PanelSystem {

void LoadingPanel::OnEnable()
{
    const std::shared_ptr<VyraSettings> settings = Vyra::Settings();
    // Without settings, both images keep the sprite and color they already have.
    if (!settings)
        return;
    if (loadingImage)
        loadingImage->SetSprite(settings->LoadingSprite());
    if (coloredLoadingImage) {
        coloredLoadingImage->SetSprite(settings->LoadingSprite());
        coloredLoadingImage->SetColor(settings->LoadingColor());
    }
}

void LoadingPanel::PreAppear()
{
    GetTransform().SetAsLastSibling();
    if (tempCamera)
        tempCamera->SetActive(true);
}

void LoadingPanel::PostDisappear()
{
    GetTransform().SetAsLastSibling();
    if (tempCamera)
        tempCamera->SetActive(false);
}

} // namespace Orvane::PanelSystem
