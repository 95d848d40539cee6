#pragma once

/// The ad units of the game, per platform; a blank one means no ads of that kind.

#include "framework/common/abstract/VyraPlatformSpecific.h"
#include "framework/validation/ValidationAttributes.h"

namespace Orvane::Framework::Ads {

struct AdUnitDetails {
    Common::Abstract::VyraPlatformSpecificString BannerAdUnit;
    Common::Abstract::VyraPlatformSpecificString InterstitialAdUnit;
    Common::Abstract::VyraPlatformSpecificString RewardedVideoAdUnit;

    static constexpr auto Fields()
    {
        using Settings::Attributes::VyraRequiredStringAttribute;
        return std::tuple{
            Engine::Field("BannerAdUnit", &AdUnitDetails::BannerAdUnit, VyraRequiredStringAttribute{}),
            Engine::Field("InterstitialAdUnit", &AdUnitDetails::InterstitialAdUnit, VyraRequiredStringAttribute{}),
            Engine::Field("RewardedVideoAdUnit", &AdUnitDetails::RewardedVideoAdUnit, VyraRequiredStringAttribute{})};
    }
};

} // namespace Orvane::Framework::Ads
