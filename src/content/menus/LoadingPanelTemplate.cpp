#include "content/menus/MenuParts.h"
#include "content/menus/MenuTemplates.h"
#include "interface/panels/extensions/MaskFadePanelExtension.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Orvane::Content {

using Engine::GameObject;
using PanelSystem::LoadingPanel;

Engine::Template<LoadingPanel> LoadingPanelTemplate()
{
    return {"LoadingPanel", [](GameObject& root) -> LoadingPanel& {
                Fill(root);
                auto& panel = root.AddComponent<LoadingPanel>();
                auto& canvas = *root.GetComponent<Engine::Ui::Canvas>();
                canvas.overrideSorting = true;
                canvas.sortingOrder = 1000;

                auto& mask = root.AddComponent<PanelSystem::MaskFadePanelExtension>();
                mask.backgroundImage = Shade(root, MenuColor("loadingBackground"));
                // Taps do not reach what loads behind it, but a finger held through the loading still steers.
                mask.backgroundImage->SetRaycastTarget(true);
                mask.backgroundImage->SetClaimsFinger(false);
                // Both take the sprite and the colour of the template's settings when they are enabled.
                panel.loadingImage = mask.loadingImage = Picture(root, "Loading", {0.5f, 0.5f}, {0, 0}, {300, 300});
                panel.coloredLoadingImage = mask.coloredLoadingImage =
                    Picture(root, "ColoredLoading", {0.5f, 0.5f}, {0, 0}, {300, 300});
                // The plain image only shapes the reveal: drawn, it would cover the screen in white as it grows to
                // forty times its size on the way out, so it stays clear and the coloured one carries the look.
                mask.loadingImage->SetColor(Engine::Color::Clear);
                return panel;
            }};
}

} // namespace Orvane::Content
