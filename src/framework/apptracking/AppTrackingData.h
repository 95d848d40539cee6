#pragma once

/// The answers of the tracking-consent prompts, which prompt the flow opens, and the texts of the pre-prompt.

#include <string>
#include <string_view>

namespace Orvane::Framework::AppTracking::Data {

enum class AppTrackingResult { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// The app's own terms pre-prompt, or the system's tracking prompt.
enum class PopupType { Mock = 0, NativeAppTracking = 1 };

struct PopupData {
    std::string title;
    std::string message;
    std::string grantedText;
    std::string deniedText;
};

std::string_view ToString(AppTrackingResult result);

} // namespace Orvane::Framework::AppTracking::Data

namespace Orvane::Framework::AppTracking::Config {

/// The texts of the pre-prompt.
class NativePopupConfig {
public:
    /// "To play "<product name>" you must agree to the Terms and Use from the developer of this app.", with
    /// "Agree" and "Terms & Use" on its buttons.
    NativePopupConfig();
    NativePopupConfig(const std::string& mockOkButton, const std::string& mockDenyButton);

    Data::PopupData MockPopup;
};

} // namespace Orvane::Framework::AppTracking::Config
