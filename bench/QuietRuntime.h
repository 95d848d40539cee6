#pragma once

/// A running engine with one empty scene and no log, for a benchmark to step frame by frame.

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <optional>

class QuietRuntime {
public:
    QuietRuntime()
    {
        Engine::Log::SetSink(nullptr);
        _runtime.emplace(Engine::RuntimeSettings{});
        Engine::Scenes::Register("Scenes/Bench.scene", [](Engine::Scene&) {});
        _runtime->Start();
    }

    void Frame() { _runtime->Frame(1.0 / 60); }

private:
    std::optional<Engine::Runtime> _runtime;
};
