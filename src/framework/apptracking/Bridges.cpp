/*
 * Turns the texts with which the native prompts answer into consent events. `Create` puts a
 * component on a new scene object, and that component's callback parses the text, raises the event
 * and destroys the object. The events live in global state and not on the component, so a listener
 * can subscribe before any popup exists.
 */
#include "framework/apptracking/Bridges.h"

#include "platform/Log.h"
#include "platform/runtime/Global.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace Orvane::Framework::AppTracking::iOS {

namespace {

using Data::AppTrackingResult;

// Kept as two events because the same result type means a tracking answer in the first and a
// button press in the second.
struct BridgeEvents {
    Engine::Event<AppTrackingResult> onAppTrackingCompleted;
    Engine::Event<AppTrackingResult> onCompleted;
};

/// The text as a 16-bit whole number, or none.
std::optional<std::int16_t> Number(const std::string& text)
{
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "2" gives 2, while "2x", " 2", an empty text and "70000",
    // which overflows 16 bits, give none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

iOSAppTrackingPopup& iOSAppTrackingPopup::Create()
{
    return Engine::Scenes::Active().CreateObject(ObjectName).AddComponent<iOSAppTrackingPopup>();
}

Engine::Event<AppTrackingResult>& iOSAppTrackingPopup::OnAppTrackingCompleted()
{
    return Engine::Global<BridgeEvents>().onAppTrackingCompleted;
}

void iOSAppTrackingPopup::OnAppTrackingCallback(const std::string& result)
{
    // This starting value is what remains when the text cannot be parsed, and the consent service
    // does not store it.
    AppTrackingResult answer = AppTrackingResult::NotDetermined;
    if (const auto number = Number(result)) {
        switch (*number) {
        case 0: answer = AppTrackingResult::NotDetermined; break;
        case 1: answer = AppTrackingResult::Restricted; break;
        case 2: answer = AppTrackingResult::Denied; break;
        default: answer = AppTrackingResult::Authorized; break;
        }
    } else {
        // Consent is never read into an answer that does not say so.
        Engine::Log::Error("The tracking prompt answered \"{}\", which is not a number", result);
    }
    OnAppTrackingCompleted().Raise(answer);
    Engine::Destroy(GetGameObject());
}

iOSNativePopup& iOSNativePopup::Create(const std::string& title, const std::string& message, const std::string& granted,
                                       const std::string& denied)
{
    auto& popup = Engine::Scenes::Active().CreateObject(ObjectName).AddComponent<iOSNativePopup>();
    popup.title = title;
    popup.message = message;
    popup.granted = granted;
    popup.denied = denied;
    return popup;
}

Engine::Event<AppTrackingResult>& iOSNativePopup::OnCompletedEvent()
{
    return Engine::Global<BridgeEvents>().onCompleted;
}

void iOSNativePopup::OnNativePopupCallback(const std::string& buttonIndex)
{
    const auto number = Number(buttonIndex);
    if (!number)
        Engine::Log::Error("The dialog answered \"{}\", which is not a button's number", buttonIndex);
    // An empty optional never equals 0, so "0" gives `Authorized` while "1" and "abc" both give
    // `Denied`.
    OnCompletedEvent().Raise(number == 0 ? AppTrackingResult::Authorized : AppTrackingResult::Denied);
    // Listeners run inside `Raise`, so the next popup may already exist under the same name. The
    // object to destroy is therefore taken from this component and not looked up by name.
    Engine::Destroy(GetGameObject());
}

} // namespace Orvane::Framework::AppTracking::iOS
