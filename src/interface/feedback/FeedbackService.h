#pragma once

/// Makes feedback labels from their templates: a new label for every show, which destroys itself after its
/// animation. It finds them in the panel registry and keeps no list of its own.

#include "interface/feedback/BaseFeedback.h"
#include "interface/panels/TemplatePanelService.h"

#include <string_view>

namespace Orvane::FeedbackSystem {

class FeedbackService final : public PanelSystem::TemplatePanelService<FeedbackService, IFeedback> {
public:
    static constexpr int ExecutionOrder = -99;
    static constexpr std::string_view MissingPrefab = "Feedback prefab is missing!";

    /// Authored.
    std::vector<Engine::Template<BaseFeedback>> feedbackPrefabs;
    Engine::Ref<Engine::Ui::Canvas> canvas;

    /// The authored canvas, else the service's own.
    Engine::Ref<Engine::Ui::Canvas> GetCanvas();
    void SetCanvas(Engine::Ref<Engine::Ui::Canvas> value) { canvas = value; }
    const std::vector<Engine::Template<BaseFeedback>>& FeedbackPrefabs() const { return feedbackPrefabs; }
    std::vector<Engine::Ref<IFeedback>> Feedbacks() const { return Items(); }

    void Initialize() override;

    const std::vector<Engine::Template<BaseFeedback>>& Prefabs() const { return feedbackPrefabs; }
    /// The service's canvas, else the panel registry's.
    Engine::Ref<Engine::Ui::Canvas> CreateCanvas();
};

} // namespace Orvane::FeedbackSystem
