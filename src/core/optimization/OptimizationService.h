#pragma once

/// Adaptive quality: steps the engine's quality level down while the frame rate stays at or below the framework's
/// threshold, raises it once at the start on a phone that runs fast, and saves it so that the next start begins
/// where this run ended. Once it has gone down, it never goes up again in this process.

#include "core/optimization/FPSCounter.h"
#include "core/registry/BaseService.h"
#include "platform/tasks/Task.h"

namespace Orvane {

class OptimizationService final : public BaseService<OptimizationService> {
public:
    static constexpr int ExecutionOrder = 0;

    std::string SaveKeyPrefix() const override { return "Vyra.OptimizationService"; }

    /// The saved level; the engine's current one when none is saved.
    int CurrentQualityLevel() const;
    void SetCurrentQualityLevel(int level);

    bool ShouldIgnoreOptimization() const;
    bool CanUpdateQuality() const;
    bool CanDecreaseQuality() const;
    bool CanIncreaseQuality() const;

    /// Adds the frame-rate counter that it reads.
    void OnAttach() override;
    /// Applies the saved level, clamped to the levels there are, and starts the start check; with optimisation off,
    /// stops the counter instead.
    void Initialize() override;
    void Update() override;

    void HandleOptimization();
    void DecreaseQualityLevel();
    void IncreaseQualityLevel();
    void IncreaseQualityAtStartIfPossible();
    void EnableMSAA();
    void DisableMSAA();

    /// Only meaningful inside an editor, which this game has none of.
    bool disableInEditor = true;

private:
    Engine::Task StartCheck();
    void SetMSAA(int samples);

    Engine::Ref<FPSCounter> _fpsCounter;
    std::int64_t _frameWhenQualityUpdated = 0;
};

} // namespace Orvane
