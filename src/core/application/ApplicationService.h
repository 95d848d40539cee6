#pragma once

/// Keeps the application running the way the game wants, and answers platform and network questions.

#include "core/registry/BaseService.h"

namespace Orvane::ApplicationSystem {

class ApplicationService final : public BaseService<ApplicationService> {
public:
    static constexpr int ExecutionOrder = -99;

    /// Sets the frame rate, makes room for 250 tweens and 100 sequences, and keeps the screen awake.
    void Initialize() override;

    /// 60 frames a second, but 30 on a device with one core and a screen at most 600 pixels wide.
    void SetFrameRate();

    /// The platform that this build is made for.
    static constexpr bool Android() { return true; }
    static constexpr bool iOS() { return false; }

    static bool HasInternetReachability();

    /// Frees the shared resources that nothing holds any more.
    void CollectGarbage();
};

} // namespace Orvane::ApplicationSystem
