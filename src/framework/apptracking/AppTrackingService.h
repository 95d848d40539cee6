#pragma once

/// Asks the user once per install for permission to track, through the system's prompt, optionally after a terms
/// pre-prompt of the app's own, and keeps the answer in the player preferences. The terms button opens the terms of
/// use and asks again, until the user agrees; only then comes the system prompt.

#include "framework/apptracking/AppTrackingData.h"
#include "platform/object/Object.h"
#include "platform/tasks/CompletionSource.h"

#include <memory>
#include <optional>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework::AppTracking {

class AppTrackingService final : public Engine::Object {
public:
    static constexpr const char* ActivationKey = "didShownAppTracking";
    static constexpr const char* ActivatedResult = "Orvane.Framework.AppTrackingResult";

    void Construct(std::shared_ptr<VyraFrameworkSettings> settings) { _vyraFrameworkSettings = std::move(settings); }

    /// The stored answer when one was stored; otherwise the answer of the prompts, once it comes.
    Engine::CompletionSource<Data::AppTrackingResult> Initialize();
    /// Opens the prompt of the current kind; the pending answer carries over from a pre-prompt to the prompt after it.
    Engine::CompletionSource<Data::AppTrackingResult> Show();

    void OnMockPopupComplete(Data::AppTrackingResult result);
    void OnNativeAppTrackingPopupComplete(Data::AppTrackingResult result);

    /// The stored answer; not determined when none is.
    Data::AppTrackingResult trackingResult() const;

private:
    Data::PopupType _popupType = Data::PopupType::NativeAppTracking;
    Config::NativePopupConfig _config;
    std::optional<Engine::CompletionSource<Data::AppTrackingResult>> completionSource;
    std::shared_ptr<VyraFrameworkSettings> _vyraFrameworkSettings;
};

} // namespace Orvane::Framework::AppTracking
