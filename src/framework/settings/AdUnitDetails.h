#pragma once

/// The ad units of the game, per platform; a blank one means no ads of that kind.

#include "framework/common/abstract/VyraPlatformSpecific.h"
#include "framework/config/Attributes.h"

namespace Orvane::Framework::Ads {

struct AdUnitDetails {
    Common::Abstract::VyraPlatformSpecificString BannerAdUnit;
    Common::Abstract::VyraPlatformSpecificString InterstitialAdUnit;
    Common::Abstract::VyraPlatformSpecificString RewardedVideoAdUnit;

    static constexpr auto Fields()
    {
        using Config::Attributes::Required;
        return std::tuple{Engine::Field("BannerAdUnit", &AdUnitDetails::BannerAdUnit, Required{}),
                          Engine::Field("InterstitialAdUnit", &AdUnitDetails::InterstitialAdUnit, Required{}),
                          Engine::Field("RewardedVideoAdUnit", &AdUnitDetails::RewardedVideoAdUnit, Required{})};
    }
};

} // namespace Orvane::Framework::Ads
