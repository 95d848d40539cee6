#pragma once

#include "platform/runtime/Global.h"

#include <cstdint>

namespace Engine {

/// The frame clock's state, which only the frame loop changes.
struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    double startUnixSeconds = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
    bool isInFixedStep = false;

    static Clock& Get() { return Global<Clock>(); }
};

} // namespace Engine
