#pragma once

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Phase.h"

#include <array>
#include <chrono>
#include <filesystem>

namespace Engine {

/// What a host tells the engine at its start.
struct RuntimeSettings {
    AppInfo app;
    DeviceInfo device;
    std::filesystem::path persistentDataPath;
    std::uint64_t seed = 1;
    std::chrono::system_clock::time_point startTime = std::chrono::system_clock::now();
};

/// The running engine. A host makes one, registers scenes and resources, calls `Start` and then `Frame` until it is
/// time to quit. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Quits first, if the host has not.
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// Adds a step of the start-up. Hooks run in the order added, before the first scene.
    void AddStartHook(std::function<void()> hook);

    /// Runs the start hooks and loads the first registered scene, if there is one.
    void Start();

    /// Runs one frame that took `realSeconds`.
    void Frame(double realSeconds);

    /// The application went to the background, or came back.
    void SetPaused(bool isPaused);

    /// Tells every component, raises `Application::OnQuitting`, destroys the scenes and saves the preferences.
    void Quit();

    /// Raised in every frame after the components of that phase: where an engine system or a host does its work.
    Event<>& On(Phase phase) { return _phases[std::size_t(phase)]; }

    const RuntimeSettings& Settings() const { return _settings; }
    /// For the host to keep up to date.
    DeviceInfo& Device() { return _settings.device; }
    bool IsPlaying() const { return !_hasQuit; }

private:
    void Run(Phase phase);

    RuntimeSettings _settings;
    std::array<Event<>, PhaseCount> _phases;
    std::vector<std::function<void()>> _startHooks;
    bool _hasQuit = false;
};

} // namespace Engine
