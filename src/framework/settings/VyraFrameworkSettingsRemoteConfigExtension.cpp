/*
 * Links the marked settings fields with remote configuration in both directions, through one walk
 * over the field table. Reading out gives each field's value in its own type or as JSON text, and
 * the text pairs are built from that result, so both share their order and their check for
 * repeated keys. Writing back picks the source for each key and converts by the field's type at
 * compile time.
 */
#include "framework/settings/VyraFrameworkSettingsRemoteConfigExtension.h"

#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/settings/extensions/VyraFrameworkSettingsExtension.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/services/RemoteConfigClient.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension {

namespace {

using Config::Attributes::VyraConfigAttribute;

/// Calls `visit(mark, value)` for every remote-config mark of the settings' fields, in table order.
template <class Settings, class Visit>
void ForEachKey(Settings& settings, Visit visit)
{
    // A field without a remote-config mark is passed over, because the type test on each mark
    // discards the call to `visit`; a field with two such marks would be visited twice.
    Engine::ForEachField(settings, [&](const auto& field, auto& value) {
        std::apply(
            [&](const auto&... marks) {
                [[maybe_unused]] const auto each = [&](const auto& mark) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(mark)>, VyraConfigAttribute>)
                        visit(mark, value);
                };
                (each(marks), ...);
            },
            field.marks);
    });
}

// True when V is exactly one of the variant's types: `int` is one of `SettingValue`, while
// `AdjustKeys` is not and can only travel as JSON text.
template <class V, class Variant>
struct IsAlternative;
template <class V, class... Alternatives>
struct IsAlternative<V, std::variant<Alternatives...>> : std::bool_constant<(std::is_same_v<V, Alternatives> || ...)> {
};

template <class V>
std::string JsonText(const V& value)
{
    Engine::Json json;
    json = value;
    return Engine::ToText(json);
}

} // namespace

SettingValues GetConfigValues(const VyraFrameworkSettings& settings)
{
    SettingValues values;
    std::set<std::string_view> keys;
    ForEachKey(settings, [&](const VyraConfigAttribute& mark, const auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        // `insert` reports false for a key already seen, which stops the walk before a second
        // entry is added.
        if (!keys.insert(mark.Id).second)
            throw std::logic_error(fmt::format("The remote-config key {} comes twice", mark.Id));
        const std::string key(mark.Id);
        if constexpr (IsAlternative<V, SettingValue>::value) {
            if (!mark.IsJson) {
                // Naming the type builds exactly that alternative, with no implicit conversion
                // choosing another.
                values.emplace_back(key, SettingValue(std::in_place_type<V>, value));
                return;
            }
        }
        values.emplace_back(key, JsonText(value));
    });
    return values;
}

std::vector<ConfigDetails> GetDefaultConfigDetails(const VyraFrameworkSettings& settings)
{
    std::vector<ConfigDetails> details;
    // With the stock settings, the threshold 45 becomes "45" and the enabled flag becomes "True".
    for (const auto& [key, value] : GetConfigValues(settings))
        details.push_back({key, std::visit([](const auto& held) { return ToText(held); }, value)});
    return details;
}

void SetConfigValues(VyraFrameworkSettings& settings)
{
    const Engine::Services::IRemoteConfigClient& client = Engine::Services::RemoteConfig();
    // A copy, so nothing the walk writes into the settings can alter the list being searched.
    const std::vector<ConfigDetails> overrides = settings.DebugOverrideValues;
    ForEachKey(settings, [&](const VyraConfigAttribute& mark, auto& field) {
        using V = std::remove_cvref_t<decltype(field)>;
        // The first override with the key wins, and the client is not asked for that key.
        const auto overridden = std::ranges::find(overrides, mark.Id, &ConfigDetails::Key);
        const Engine::Services::ConfigValue value =
            overridden != overrides.end()
                ? Engine::Services::ConfigValue(overridden->Value, Engine::Services::ValueSource::Remote)
                : client.GetValue(std::string(mark.Id));
        if (mark.IsJson) {
            // The attribution keys come from the stored asset alone.
            if constexpr (!std::is_same_v<V, AdjustKeys>) {
                // Parsed into a fresh value and moved in only afterwards, so JSON that fails to
                // parse leaves the field untouched.
                V parsed{};
                Engine::ParseJson(value.StringValue()).get_to(parsed);
                field = std::move(parsed);
            }
            return;
        }
        if constexpr (std::is_same_v<V, std::string>) {
            field = value.StringValue();
        } else if constexpr (std::is_same_v<V, char>) {
            // Takes the first character only; `at` throws on empty text, where indexing would not.
            field = value.StringValue().at(0);
        } else if constexpr (std::is_same_v<V, int>) {
            // Keeps the low 32 bits instead of clamping: 300 stays 300, while 4294967297 becomes
            // 1.
            field = int(std::uint32_t(std::uint64_t(value.LongValue())));
        } else if constexpr (std::is_same_v<V, double>) {
            field = value.DoubleValue();
        } else if constexpr (std::is_same_v<V, float>) {
            field = float(value.DoubleValue());
        } else if constexpr (std::is_same_v<V, bool>) {
            field = value.BooleanValue();
        }
    });
}

void SaveFrameworkSettings(const VyraFrameworkSettings& settings)
{
    Engine::Log::Info("WRITE STARTED");
    VyraFrameworkSettingsExtension::SaveFrameworkSettings(settings);
    Engine::Log::Info("WRITE FINISHED");
}

bool LoadFrameworkSettings(VyraFrameworkSettings& settings)
{
    Engine::Log::Info("READ STARTED");
    // A failed load returns before the closing log line, so "READ FINISHED" appears only after
    // success.
    if (!VyraFrameworkSettingsExtension::LoadFrameworkSettings(settings))
        return false;
    Engine::Log::Info("READ FINISHED");
    return true;
}

} // namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension
