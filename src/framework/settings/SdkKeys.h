#pragma once

/// The keys of the outside clients, per platform, and one row of the table they are imported from.

#include "framework/common/abstract/VyraPlatformSpecific.h"
#include "framework/validation/ValidationAttributes.h"

#include <string>

namespace Orvane::Framework {

using Common::Abstract::VyraPlatformSpecificString;

/// The product-analytics client's keys.
struct GameAnalyticsKeys {
    VyraPlatformSpecificString GameKey;
    VyraPlatformSpecificString SecretKey;

    static constexpr auto Fields()
    {
        using Settings::Attributes::VyraRequiredStringAttribute;
        return std::tuple{Engine::Field("GameKey", &GameAnalyticsKeys::GameKey, VyraRequiredStringAttribute{}),
                          Engine::Field("SecretKey", &GameAnalyticsKeys::SecretKey, VyraRequiredStringAttribute{})};
    }
};

/// The attribution client's app token.
struct AdjustKeys {
    VyraPlatformSpecificString AppToken;

    static constexpr auto Fields()
    {
        return std::tuple{
            Engine::Field("AppToken", &AdjustKeys::AppToken, Settings::Attributes::VyraRequiredStringAttribute{})};
    }
};

/// One row of the SDK key table: which client, which key, for which platform, and the key itself.
struct GameKeysData {
    std::string Type;
    std::string Data;
    Engine::Platform Platform = Engine::Platform::IPhone;
    std::string Value;
};

} // namespace Orvane::Framework
