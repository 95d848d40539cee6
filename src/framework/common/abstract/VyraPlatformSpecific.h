#pragma once

/// A value that differs between iOS and Android, as settings and popups keep one.

#include "platform/Application.h"
#include "platform/Fields.h"

#include <string>
#include <tuple>

namespace Orvane::Framework::Common::Abstract {

template <class T>
class VyraPlatformSpecific {
public:
    /// The Android value on Android, the iOS value everywhere else.
    const T& Value() const
    {
        return Engine::Application::Device().platform == Engine::Platform::Android ? android : iOS;
    }

    /// Only an iPhone writes the iOS value.
    void SetValue(T value, Engine::Platform platform)
    {
        (platform == Engine::Platform::IPhone ? iOS : android) = std::move(value);
    }

    bool operator==(const VyraPlatformSpecific&) const = default;

    static constexpr auto Fields()
    {
        return std::tuple{Engine::Field("iOS", &VyraPlatformSpecific::iOS),
                          Engine::Field("android", &VyraPlatformSpecific::android)};
    }

    T iOS{};
    T android{};
};

class VyraPlatformSpecificString final : public VyraPlatformSpecific<std::string> {};
class VyraPlatformSpecificInt final : public VyraPlatformSpecific<int> {};

} // namespace Orvane::Framework::Common::Abstract
