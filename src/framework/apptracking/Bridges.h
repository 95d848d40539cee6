#pragma once

/// The two components through which the operating system's consent prompts answer: each lives on an object of its
/// own name, gets the answer as a text addressed to that object, raises its event and destroys its object. Nothing
/// here asks the operating system for a prompt: this build runs where there is none.

#include "framework/apptracking/AppTrackingData.h"
#include "platform/object/Event.h"
#include "platform/scene/Component.h"

#include <string>

namespace Orvane::Framework::AppTracking::iOS {

/// The system's tracking prompt.
class iOSAppTrackingPopup final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "iOSAppTrackingPopup";

    static iOSAppTrackingPopup& Create();
    static Engine::Event<Data::AppTrackingResult>& OnAppTrackingCompleted();

    /// Where the request for the prompt would go.
    void Initialize() {}

    /// The system's answer as a number: 0 not determined, 1 restricted, 2 denied, anything else authorized. A text
    /// that is no such number is an error, and counts as not determined.
    void OnAppTrackingCallback(const std::string& result);
};

/// A native two-button dialog, used as the pre-prompt.
class iOSNativePopup final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "iOSNativePopup";

    static iOSNativePopup& Create(const std::string& title, const std::string& message, const std::string& granted,
                                  const std::string& denied);
    static Engine::Event<Data::AppTrackingResult>& OnCompletedEvent();

    void Initialize() {}

    /// The index of the button pressed: 0, the first, agrees; any other is the terms. A text that is no such number
    /// is an error, and counts as the terms button.
    void OnNativePopupCallback(const std::string& buttonIndex);

    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    const std::string& Granted() const { return granted; }
    const std::string& Denied() const { return denied; }

private:
    std::string title;
    std::string message;
    std::string granted;
    std::string denied;
};

} // namespace Orvane::Framework::AppTracking::iOS

namespace Orvane::Framework::AppTracking {

/// Makes the system prompt's bridge.
class AppTrackingPopupFactory {
public:
    void Initialize() { iOS::iOSAppTrackingPopup::Create(); }
};

} // namespace Orvane::Framework::AppTracking

namespace Factory {

/// Makes the pre-prompt's bridge with the texts it was given.
class NativePopupFactory {
public:
    NativePopupFactory(std::string title, std::string message, std::string granted, std::string denied)
        : _title(std::move(title)),
          _message(std::move(message)),
          _granted(std::move(granted)),
          _denied(std::move(denied))
    {}

    void Initialize() const
    {
        Orvane::Framework::AppTracking::iOS::iOSNativePopup::Create(_title, _message, _granted, _denied);
    }

private:
    std::string _title;
    std::string _message;
    std::string _granted;
    std::string _denied;
};

} // namespace Factory
