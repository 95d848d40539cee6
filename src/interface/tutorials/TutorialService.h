#pragma once

/// Makes hand and text tutorials from their templates, on demand: each is shown by its caller and destroys itself once
/// it has disappeared. It finds them in the panel registry and keeps no list of its own.

#include "interface/panels/TemplatePanelService.h"
#include "interface/tutorials/BaseHandTutorial.h"

#include <string_view>

namespace Orvane::TutorialSystem {

class TutorialService final : public PanelSystem::TemplatePanelService<TutorialService, IHandTutorial> {
public:
    static constexpr int ExecutionOrder = -99;
    static constexpr std::string_view MissingPrefab = "Hand tutorial prefab can not be found on handTutorialPrefabs "
                                                      "List. Please add prefab to list on TutorialService!";

    /// Authored.
    std::vector<Engine::Template<BaseHandTutorial>> handTutorialPrefabs;
    Engine::Ref<Engine::Ui::Canvas> canvas;

    /// The authored canvas, else the service's own.
    Engine::Ref<Engine::Ui::Canvas> GetCanvas();
    void SetCanvas(Engine::Ref<Engine::Ui::Canvas> value) { canvas = value; }
    const std::vector<Engine::Template<BaseHandTutorial>>& HandTutorialPrefabs() const { return handTutorialPrefabs; }
    std::vector<Engine::Ref<IHandTutorial>> HandTutorials() const { return Items(); }

    void Initialize() override;

    const std::vector<Engine::Template<BaseHandTutorial>>& Prefabs() const { return handTutorialPrefabs; }
    /// The service's canvas, else the panel registry's.
    Engine::Ref<Engine::Ui::Canvas> CreateCanvas();
};

} // namespace Orvane::TutorialSystem
