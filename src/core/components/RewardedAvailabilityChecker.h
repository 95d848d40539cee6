#pragma once

/// The objects to show while a rewarded ad can be watched, and those to show while it cannot. It does nothing by
/// itself: the game shows no ads.

#include "platform/scene/Component.h"

#include <vector>

namespace Orvane {

class RewardedAvailabilityChecker final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> onRewardedObjects;
    std::vector<Engine::Ref<Engine::GameObject>> offRewardedObjects;
};

} // namespace Orvane
