/*
 * Lowers the engine's quality level when the average frame rate is too low, and raises it by at
 * most one level in each start check. Initialize puts the saved level into the engine and starts
 * StartCheck, which waits out the first frames before it decides. Update leaves the quality alone
 * until a check has set its process-wide flag; after that, a low average takes off one level at a
 * time, with an interval between changes. Each step sets the engine's level and saves it, since
 * steps start from the engine's level while the limits are tested against the saved one.
 */
#include "core/optimization/OptimizationService.h"

#include "core/save/SaveService.h"
#include "framework/VyraFramework.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Log.h"
#include "platform/Render.h"
#include "platform/Tasks.h"
#include "platform/Time.h"
#include "platform/runtime/Global.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace Orvane {

namespace {

/// Kept for the whole process, whatever becomes of the service.
struct ProcessFlags {
    // Set by a decrease; from then on the start check of a later service in the same process no
    // longer raises the level.
    bool qualityIncreaseIsLocked = false;
    // Set when a start check ends, whether or not it raised the level; HandleOptimization holds
    // back until then.
    bool isQualitySetAtStart = false;
};

ProcessFlags& Flags()
{
    return Engine::Global<ProcessFlags>();
}

/// Read afresh at each use, since remote configuration may change them while the game runs.
std::shared_ptr<const VyraFrameworkSettings> FrameworkSettings()
{
    if (auto settings = Framework::VyraFramework::Settings())
        return settings;
    // Stands in while the framework has no settings, so that callers need no null check.
    static const auto defaults = std::make_shared<const VyraFrameworkSettings>();
    return defaults;
}

void LogCurrentLevel()
{
    Engine::Log::Info("Current Quality Level: {}", Engine::Quality::Current().name);
}

} // namespace

int OptimizationService::CurrentQualityLevel() const
{
    return SaveSystem::SaveService::Get(SaveKeyPrefix() + ".CurrentQualityLevel", Engine::Quality::Level());
}

void OptimizationService::SetCurrentQualityLevel(int level)
{
    SaveSystem::SaveService::Set(SaveKeyPrefix() + ".CurrentQualityLevel", level);
}

bool OptimizationService::ShouldIgnoreOptimization() const
{
    // The limit itself is still ignored: with 100 frames to ignore, frame 101 is the first that
    // counts.
    return Engine::Time::FrameCount() <= FrameworkSettings()->LowFPSFramesToIgnoreAtStart();
}

bool OptimizationService::CanUpdateQuality() const
{
    // With an interval of 300, a change at frame 1000 holds off the next decrease until frame
    // 1300.
    return Engine::Time::FrameCount() - _frameWhenQualityUpdated >= FrameworkSettings()->QualityUpdateInterval();
}

bool OptimizationService::CanDecreaseQuality() const
{
    return CurrentQualityLevel() > 0;
}

bool OptimizationService::CanIncreaseQuality() const
{
    // Levels count from 0, so with three of them level 1 can rise but level 2 cannot.
    return CurrentQualityLevel() < Engine::Quality::Count() - 1;
}

void OptimizationService::OnAttach()
{
    if (!GetComponent<FPSCounter>())
        AddComponent<FPSCounter>();
}

void OptimizationService::Initialize()
{
    BaseService::Initialize();
    _fpsCounter = GetComponent<FPSCounter>();
    if (!FrameworkSettings()->IsOptimizationEnabled()) {
        if (_fpsCounter)
            _fpsCounter->SetEnabled(false);
        return;
    }
    // A saved level that the levels no longer reach is read as the nearest that they do.
    const int saved = std::clamp(CurrentQualityLevel(), 0, Engine::Quality::Count() - 1);
    // CanDecreaseQuality and CanIncreaseQuality read the saved level, so the clamped one is stored
    // too: with three levels, a saved 5 becomes 2.
    SetCurrentQualityLevel(saved);
    Engine::Quality::SetLevel(saved, true);
    Engine::Log::Info("Quality Level set at start...");
    LogCurrentLevel();
    Engine::Log::Info("Frames Since Start: {}", Engine::Time::FrameCount());
    IncreaseQualityAtStartIfPossible();
}

void OptimizationService::Update()
{
    if (FrameworkSettings()->IsOptimizationEnabled())
        HandleOptimization();
}

void OptimizationService::HandleOptimization()
{
    if (!_fpsCounter || !Flags().isQualitySetAtStart || ShouldIgnoreOptimization() || !CanUpdateQuality())
        return;
    if (_fpsCounter->AverageFPS() <= FrameworkSettings()->LowFPSThreshold() && CanDecreaseQuality()) {
        DecreaseQualityLevel();
        _frameWhenQualityUpdated = Engine::Time::FrameCount();
        Flags().qualityIncreaseIsLocked = true;
    }
}

void OptimizationService::DecreaseQualityLevel()
{
    Engine::Quality::SetLevel(Engine::Quality::Level() - 1, true);
    // Read back from the engine, so that the level saved is the one in force.
    SetCurrentQualityLevel(Engine::Quality::Level());
    Engine::Log::Info("Quality Level decreased...");
    LogCurrentLevel();
}

void OptimizationService::IncreaseQualityLevel()
{
    Engine::Quality::SetLevel(Engine::Quality::Level() + 1, true);
    SetCurrentQualityLevel(Engine::Quality::Level());
    Engine::Log::Info("Quality Level increased...");
    LogCurrentLevel();
}

void OptimizationService::IncreaseQualityAtStartIfPossible()
{
    StartRoutine(StartCheck());
}

void OptimizationService::EnableMSAA()
{
    SetMSAA(4);
}

void OptimizationService::DisableMSAA()
{
    SetMSAA(1);
}

Engine::Task OptimizationService::StartCheck()
{
    co_await Engine::While([this] { return !_fpsCounter; });
    co_await Engine::While([this] { return ShouldIgnoreOptimization(); });
    // A rate equal to the threshold counts as low: it gives no increase here, and
    // HandleOptimization may lower the level for it.
    if (_fpsCounter->AverageFPS() > FrameworkSettings()->LowFPSThreshold() && CanIncreaseQuality() &&
        !Flags().qualityIncreaseIsLocked) {
        IncreaseQualityLevel();
        // Starts the interval, so a level just raised is not lowered at once.
        _frameWhenQualityUpdated = Engine::Time::FrameCount();
    }
    Flags().isQualitySetAtStart = true;
}

void OptimizationService::SetMSAA(int samples)
{
    const std::shared_ptr<Engine::RenderPipelineAsset>& pipeline = Engine::Quality::RenderPipeline();
    if (!pipeline)
        throw std::logic_error("The quality level has no render pipeline to set anti-aliasing on");
    pipeline->msaaSampleCount = samples;
    Engine::Quality::SetRenderPipeline(pipeline);
    Engine::Quality::SetLevel(CurrentQualityLevel(), true);
    Engine::Log::Info("QualityLevel:{} PipelineAsset:{} MSAA:{}", CurrentQualityLevel(), pipeline->name,
                      pipeline->msaaSampleCount);
}

} // namespace Orvane
