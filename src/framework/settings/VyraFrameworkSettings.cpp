/*
 * Fills the analytics keys from the attached table and reports whether the settings pass
 * validation. Parsing runs each listed parser method over the same rows, so another group of keys
 * needs only another method in that list.
 */
#include "framework/settings/VyraFrameworkSettings.h"

#include "framework/settings/utilities/parser/VyraCsvParser.h"
#include "framework/validation/SettingsValidator.h"
#include "platform/Log.h"

namespace Orvane {

namespace {

using Framework::GameKeysData;

/// The value of the first row that `matches` for the platform; none when there is no such row.
std::string FirstValue(const std::vector<GameKeysData>& rows, Engine::Platform platform, std::string_view data)
{
    // The platform must be equal, but the type and the key name need only contain the text, case
    // included: a row whose data reads "My Game Key" matches "Game Key".
    for (const GameKeysData& row : rows) {
        if (row.Platform == platform && row.Type.find("GameAnalytics") != std::string::npos &&
            row.Data.find(data) != std::string::npos)
            return row.Value;
    }
    return {};
}

} // namespace

void VyraFrameworkSettings::ParseFromCsv()
{
    // Without rows the present keys stay as they are.
    const auto rows = Framework::Settings::Utilities::Parser::VyraCsvParser().Parse(csvFile);
    if (!rows)
        return;
    for (const ParserMethod method : ParserMethods)
        (this->*method)(*rows);
}

bool VyraFrameworkSettings::Validate() const
{
    const auto result = Utilities::SettingsValidator().Validate(*this);
    if (result.IsValid()) {
        Engine::Log::Info("{} is valid for use.", name);
        return true;
    }
    std::string report = name + " is invalid! Please check\n";
    for (const auto& [group, messages] : result.Errors) {
        report += "--" + group + "\n";
        for (const std::string& message : messages)
            report += "----" + message + "\n";
    }
    // Drops the last line break; the report is never empty here, as it starts with the heading.
    report.pop_back();
    Engine::Log::Error(report);
    return false;
}

void VyraFrameworkSettings::ParseAnalytics(const std::vector<GameKeysData>& rows)
{
    using Engine::Platform;
    // A key with no matching row becomes empty, replacing whatever it held before.
    GameAnalyticsKeys.GameKey.iOS = FirstValue(rows, Platform::IPhone, "Game Key");
    GameAnalyticsKeys.GameKey.android = FirstValue(rows, Platform::Android, "Game Key");
    GameAnalyticsKeys.SecretKey.iOS = FirstValue(rows, Platform::IPhone, "Secret Key");
    GameAnalyticsKeys.SecretKey.android = FirstValue(rows, Platform::Android, "Secret Key");
}

} // namespace Orvane
