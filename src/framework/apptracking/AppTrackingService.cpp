/*
 * Runs the consent flow as a chain of prompts that ends in one answer. `Initialize` answers from
 * the preferences or picks the first prompt; `Show` subscribes to the matching bridge event and
 * creates the bridge. The handler unsubscribes, then either calls `Show` again or completes the
 * pending answer, which only the native handler does. `Construct` must have supplied the settings
 * before `Initialize` reads them.
 */
#include "framework/apptracking/AppTrackingService.h"

#include "framework/apptracking/Bridges.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <stdexcept>

namespace Orvane::Framework::AppTracking {

using Data::AppTrackingResult;
using Data::PopupType;

Engine::CompletionSource<AppTrackingResult> AppTrackingService::Initialize()
{
    _popupType = _vyraFrameworkSettings->IsAppTrackingStartsNative() ? PopupType::NativeAppTracking : PopupType::Mock;
    if (Engine::Preferences::GetInt(ActivationKey) == 1) {
        Engine::CompletionSource<AppTrackingResult> stored;
        stored.SetResult(trackingResult());
        return stored;
    }
    _config = Config::NativePopupConfig(_vyraFrameworkSettings->AppTrackingOkButton(),
                                        _vyraFrameworkSettings->AppTrackingTermsButton() + "        ");
    return Show();
}

Engine::CompletionSource<AppTrackingResult> AppTrackingService::Show()
{
    // An unfinished source is reused, so whoever called `Initialize` is still answered after
    // several pre-prompts and the system prompt. A new one is made only when there is none or the
    // last is done.
    if (!completionSource || completionSource->IsDone())
        completionSource.emplace();
    switch (_popupType) {
    case PopupType::NativeAppTracking:
        iOS::iOSAppTrackingPopup::OnAppTrackingCompleted().Subscribe(
            *this, &AppTrackingService::OnNativeAppTrackingPopupComplete);
        iOS::iOSAppTrackingPopup::Create();
        break;
    case PopupType::Mock:
        iOS::iOSNativePopup::OnCompletedEvent().Subscribe(*this, &AppTrackingService::OnMockPopupComplete);
        iOS::iOSNativePopup::Create(_config.MockPopup.title, _config.MockPopup.message, _config.MockPopup.grantedText,
                                    _config.MockPopup.deniedText);
        break;
    default: throw std::out_of_range("There is no such kind of tracking prompt");
    }
    return *completionSource;
}

void AppTrackingService::OnMockPopupComplete(AppTrackingResult result)
{
    // Leaving the event comes before `Show`, which may subscribe to it again; in the reverse order
    // this call would drop the new subscription.
    iOS::iOSNativePopup::OnCompletedEvent().Unsubscribe(*this);
    if (result == AppTrackingResult::Denied) {
        _popupType = PopupType::Mock;
        Engine::Application::OpenUrl(_vyraFrameworkSettings->TermsOfUseUrl);
        Show();
    } else {
        // Agreeing to the terms is not yet a tracking answer, so nothing is stored or completed
        // here and the flow moves on to the system prompt.
        _popupType = PopupType::NativeAppTracking;
        Show();
        Engine::Log::Info("Popup Result : {}", Data::ToString(result));
    }
}

void AppTrackingService::OnNativeAppTrackingPopupComplete(AppTrackingResult result)
{
    iOS::iOSAppTrackingPopup::OnAppTrackingCompleted().Unsubscribe(*this);
    // An undetermined answer reaches the waiting caller but is not stored, so the next
    // `Initialize` prompts again. `Denied` stores 1 and 2, and later calls return it without a
    // prompt.
    if (result != AppTrackingResult::NotDetermined) {
        Engine::Preferences::SetInt(ActivationKey, 1);
        Engine::Preferences::SetInt(ActivatedResult, int(result));
    }
    if (completionSource)
        completionSource->SetResult(result);
}

AppTrackingResult AppTrackingService::trackingResult() const
{
    return AppTrackingResult(Engine::Preferences::GetInt(ActivatedResult));
}

} // namespace Orvane::Framework::AppTracking
