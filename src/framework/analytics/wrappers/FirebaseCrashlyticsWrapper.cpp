/*
 * Forwards keys, log lines and exceptions to the crash reporter behind one shared gate. The level
 * setters go through `SetCustomKey` and so inherit its check. `InitKeys` finishes later, when the
 * identifier request calls back.
 */
#include "framework/analytics/wrappers/FirebaseCrashlyticsWrapper.h"

#include "platform/object/TypeName.h"
#include "platform/services/AdvertisingIdentifier.h"
#include "platform/services/CrashReporter.h"

#include <stdexcept>

namespace Orvane::Framework {

void FirebaseCrashlyticsWrapper::SetLevelKey(const std::string& levelNumber)
{
    SetCustomKey("levelNumber", levelNumber);
}

void FirebaseCrashlyticsWrapper::SetLevelIdKey(const std::string& levelId)
{
    SetCustomKey("levelId", levelId);
}

void FirebaseCrashlyticsWrapper::SetCustomKey(const std::string& key, const std::string& value)
{
    if (IsEnabled())
        Engine::Services::CrashReporter().SetCustomKey(key, value);
}

void FirebaseCrashlyticsWrapper::Log(const std::string& message)
{
    if (IsEnabled())
        Engine::Services::CrashReporter().Log(message);
}

void FirebaseCrashlyticsWrapper::LogException(const std::exception_ptr& exception)
{
    if (!IsEnabled() || !exception)
        return;
    try {
        // Rethrowing is how the object behind an `exception_ptr` is reached. Null was turned away
        // above because rethrowing it is undefined.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // `typeid` on a polymorphic reference gives the dynamic type, so a `std::runtime_error` is
        // reported as itself and not as `std::exception`.
        Engine::Services::CrashReporter().LogException(Engine::FullTypeName(typeid(error)), error.what());
    } catch (...) {
        // Thrown values outside `std::exception`, such as an `int`, have no `what()` to report.
        Engine::Services::CrashReporter().LogException("unknown", "");
    }
}

void FirebaseCrashlyticsWrapper::InitKeys(bool hasConsent)
{
    if (!IsEnabled() || !hasConsent)
        return;
    Engine::Services::AdvertisingIdentifier().Request(
        [](const std::string& identifier, bool /*isTrackingEnabled*/, const std::string& /*error*/) {
            Engine::Services::CrashReporter().SetUserId(identifier);
        });
}

} // namespace Orvane::Framework
