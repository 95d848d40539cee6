#pragma once

/// The player's two flags in the save store: haptics on or off, and whether the player is still new.

#include "core/registry/BaseService.h"
#include "platform/object/Event.h"

namespace Orvane::DataSystem {

class DataService final : public BaseService<DataService> {
public:
    static constexpr int ExecutionOrder = -99;

    std::string SaveKeyPrefix() const override { return "Vyra.DataService"; }

    /// On until the player turns it off.
    bool IsHapticEnabled() const;
    /// Saves the flag, switches haptics, tells the listeners and, when off, stops what is vibrating.
    void SetIsHapticEnabled(bool value);

    /// True until the first game starts.
    bool IsNewUser() const;
    void SetIsNewUser(bool value);

    void Initialize() override;

    Engine::Event<bool> OnHapticStatusChanged;
};

} // namespace Orvane::DataSystem
