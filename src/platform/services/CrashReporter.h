#pragma once

#include <string>

namespace Engine::Services {

/// The crash reporter: what it knows of the moment a crash comes, and the errors it is told of.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Log(const std::string& message) = 0;
    /// A non-fatal error.
    virtual void LogException(const std::string& type, const std::string& message) = 0;
};

/// The host's reporter; without one, a reporter that drops everything.
ICrashReporter& CrashReporter();

} // namespace Engine::Services
