/*
 * Prepares the store links and the message in `Init`, so that `UpdateApp` only has to open the
 * link for the current platform. `Init` reads the framework's settings, which have to exist by
 * then.
 */
#include "framework/popup/UpdatePopup.h"

#include "framework/VyraFramework.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Application.h"
#include "platform/Text.h"
#include "platform/ui/Text.h"

namespace Orvane::Framework::Main::Scripts::Popup {

namespace {

/// Puts each value in place of its "{n}", wherever it stands; anything else stays as written.
std::string Fill(std::string_view form, const std::array<std::string, 3>& values)
{
    std::string filled;
    for (std::size_t at = 0; at < form.size();) {
        // With three values only "{0}" to "{2}" match, so "{3}" or a cut-off "{1" is copied
        // character by character. Inserted values are not scanned again, so a product name
        // containing "{1}" stays as it is.
        if (form[at] == '{' && at + 2 < form.size() && form[at + 2] == '}' && form[at + 1] >= '0' &&
            form[at + 1] < char('0' + values.size())) {
            filled += values[std::size_t(form[at + 1] - '0')];
            at += 3;
        } else {
            filled += form[at++];
        }
    }
    return filled;
}

} // namespace

void UpdatePopup::Init()
{
    const auto settings = VyraFramework::Settings();
    const Engine::AppInfo& app = Engine::Application::Info();
    storeUrl.iOS =
        "https://" + settings->AppleStoreHost + "/us/app/id" + Engine::Text::EscapeUrl(settings->AppleStoreId);
    storeUrl.android =
        "https://" + settings->GooglePlayHost + "/store/apps/details?id=" + Engine::Text::EscapeUrl(app.identifier);
    // The result replaces the template in the label, so a second call would find no placeholders
    // left to fill.
    if (content)
        content->SetText(Fill(content->GetText(), {app.productName, settings->LatestAppVersion(), storeText.Value()}));
}

void UpdatePopup::UpdateApp()
{
    Engine::Application::OpenUrl(storeUrl.Value());
}

} // namespace Orvane::Framework::Main::Scripts::Popup
