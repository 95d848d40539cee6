#pragma once

/// Turns the application's pause and quit into two events that outlive every scene.

#include "core/utilities/SingletonMonobehavior.h"
#include "platform/object/Event.h"

namespace Orvane::ApplicationSystem {

class ApplicationTracker final : public Utilities::SingletonMonobehavior<ApplicationTracker> {
public:
    static constexpr int ExecutionOrder = -24100;

    /// The application went to the background.
    static Engine::Event<>& OnPause();
    /// The application quits. Raised once: its listeners are let go after it.
    static Engine::Event<>& OnQuit();

    static bool IsQuitting();
    static void SetIsQuitting(bool isQuitting);
    static bool IsPlaying();

    /// Makes the tracker, kept across scene loads: a start step of the application.
    static void Initialize();

    static void RaiseOnQuit();

    void Init() override;
    void DeInit() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;

private:
    struct Statics {
        Engine::Event<> onPause;
        Engine::Event<> onQuit;
        bool isQuitting = false;
    };

    static Statics& State();
};

} // namespace Orvane::ApplicationSystem
