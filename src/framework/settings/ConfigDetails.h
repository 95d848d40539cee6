#pragma once

/// A remote-config key with a value as text.

#include "framework/common/abstract/VyraPlatformSpecific.h"

#include <string>
#include <tuple>

namespace Orvane::Framework {

struct ConfigDetails {
    std::string Key;
    std::string Value;

    bool operator==(const ConfigDetails&) const = default;

    static constexpr auto Fields()
    {
        return std::tuple{Engine::Field("Key", &ConfigDetails::Key), Engine::Field("Value", &ConfigDetails::Value)};
    }
};

/// The same with a value per platform.
struct AdConfigDetails {
    std::string Key;
    Common::Abstract::VyraPlatformSpecificString Value;

    static constexpr auto Fields()
    {
        return std::tuple{Engine::Field("Key", &AdConfigDetails::Key), Engine::Field("Value", &AdConfigDetails::Value)};
    }
};

} // namespace Orvane::Framework
