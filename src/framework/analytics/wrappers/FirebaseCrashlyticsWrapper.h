#pragma once

/// The crash reporter as the framework calls it: the level being played, log lines and non-fatal errors.

#include <exception>
#include <string>

namespace Orvane::Framework {

class FirebaseCrashlyticsWrapper {
public:
    static void SetLevelKey(const std::string& levelNumber);
    static void SetLevelIdKey(const std::string& levelId);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void Log(const std::string& message);
    static void LogException(const std::exception_ptr& exception);
    /// With consent, the device's advertising identifier becomes the reporter's user id once it arrives.
    static void InitKeys(bool hasConsent);

private:
    /// True from the start, and nothing changes it.
    static bool IsEnabled() { return true; }
};

} // namespace Orvane::Framework
