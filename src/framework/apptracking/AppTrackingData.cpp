/*
 * Gives consent answers their printable names and fills in the texts of the pre-prompt, whose
 * title carries the running application's product name.
 */
#include "framework/apptracking/AppTrackingData.h"

#include "platform/Application.h"

namespace Orvane::Framework::AppTracking::Data {

std::string_view ToString(AppTrackingResult result)
{
    switch (result) {
    case AppTrackingResult::NotDetermined: return "NotDetermined";
    case AppTrackingResult::Restricted: return "Restricted";
    case AppTrackingResult::Denied: return "Denied";
    case AppTrackingResult::Authorized: return "Authorized";
    }
    // Reached only by a value outside the enumerators, which a cast from a stored integer can
    // produce.
    return "NotDetermined";
}

} // namespace Orvane::Framework::AppTracking::Data

namespace Orvane::Framework::AppTracking::Config {

NativePopupConfig::NativePopupConfig()
{
    MockPopup.title = "To play \"" + Engine::Application::Info().productName +
                      "\" you must agree to the Terms and Use from the developer of this app.";
    MockPopup.message = "I agree to the Terms & Use";
    MockPopup.grantedText = "Agree";
    MockPopup.deniedText = "Terms & Use";
}

// The default constructor runs first and sets all four texts; the body then replaces only the
// buttons, so the title and message stay the standard ones.
NativePopupConfig::NativePopupConfig(const std::string& mockOkButton, const std::string& mockDenyButton)
    : NativePopupConfig()
{
    MockPopup.grantedText = mockOkButton;
    MockPopup.deniedText = mockDenyButton;
}

} // namespace Orvane::Framework::AppTracking::Config
