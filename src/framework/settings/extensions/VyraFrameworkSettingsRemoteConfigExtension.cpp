/*
 * Carries keyed settings to and from the remote-configuration client. ForEachKey is the shared
 * walk; the two getters and SetConfigValues each hand it a visitor that tests the mark's IsJson at
 * run time and the field's type at compile time. Defaults go out through GetConfigValues, and
 * SetConfigValues brings the client's values back into the settings. Saving and loading pass
 * straight to the settings file functions, between log lines.
 */
#include "framework/settings/extensions/VyraFrameworkSettingsRemoteConfigExtension.h"

#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/settings/extensions/VyraFrameworkSettingsExtension.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <set>
#include <stdexcept>

namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension {

namespace {

using Config::Attributes::VyraConfigAttribute;

/// Calls `visit(mark, value)` for every remote-config mark of the settings' fields, in table order.
template <class Settings, class Visit>
void ForEachKey(Settings& settings, Visit visit)
{
    // Marks of other kinds drop out at compile time, and a field with two config marks is visited
    // twice, once for each key. Settings may be deduced const, which then gives the visitor a
    // read-only value.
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

template <class V>
std::string JsonText(const V& value)
{
    Engine::Json json;
    json = value;
    return Engine::ToText(json);
}

} // namespace

Engine::Services::DefaultValues GetConfigValues(const VyraFrameworkSettings& settings)
{
    Engine::Services::DefaultValues values;
    std::set<std::string_view> keys;
    ForEachKey(settings, [&](const VyraConfigAttribute& mark, const auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        // insert reports false for a key already seen, so a clash throws before any list is
        // returned.
        if (!keys.insert(mark.Id).second)
            throw std::logic_error(fmt::format("The remote-config key {} comes twice", mark.Id));
        const std::string key(mark.Id);
        if (mark.IsJson) {
            values.emplace_back(key, JsonText(value));
        } else if constexpr (std::is_same_v<V, bool>) {
            // bool comes before the integral case because std::is_integral_v<bool> is true: tested
            // later, true would go out as the number 1.
            values.emplace_back(key, value);
        } else if constexpr (std::is_integral_v<V>) {
            values.emplace_back(key, std::int64_t(value));
        } else if constexpr (std::is_floating_point_v<V>) {
            values.emplace_back(key, double(value));
        } else if constexpr (std::is_convertible_v<V, std::string>) {
            values.emplace_back(key, std::string(value));
        } else {
            values.emplace_back(key, JsonText(value));
        }
    });
    return values;
}

std::vector<ConfigDetails> GetDefaultConfigDetails(const VyraFrameworkSettings& settings)
{
    std::vector<ConfigDetails> details;
    ForEachKey(settings, [&](const VyraConfigAttribute& mark, const auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        // bool is also an arithmetic type, so it needs its own case first; fmt would print it as
        // true, not True.
        std::string text;
        if (mark.IsJson)
            text = JsonText(value);
        else if constexpr (std::is_same_v<V, bool>)
            text = value ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<V>)
            text = fmt::format("{}", value);
        else if constexpr (std::is_convertible_v<V, std::string>)
            text = value;
        else
            text = JsonText(value);
        details.push_back({std::string(mark.Id), std::move(text)});
    });
    return details;
}

void SetConfigValues(VyraFrameworkSettings& settings)
{
    const Engine::Services::IRemoteConfigClient& client = Engine::Services::RemoteConfig();
    ForEachKey(settings, [&](const VyraConfigAttribute& mark, auto& field) {
        using V = std::remove_cvref_t<decltype(field)>;
        const Engine::Services::ConfigValue value = client.GetValue(std::string(mark.Id));
        if (mark.IsJson) {
            // The attribution keys come from the stored asset alone.
            if constexpr (!std::is_same_v<V, AdjustKeys>) {
                // Parsing into a fresh value means that a throw from the parser or the conversion
                // leaves the field untouched.
                V parsed{};
                Engine::ParseJson(value.StringValue()).get_to(parsed);
                field = std::move(parsed);
            }
        } else if constexpr (std::is_same_v<V, std::string>) {
            field = value.StringValue();
        } else if constexpr (std::is_same_v<V, char>) {
            // at throws for an empty text, so the field then keeps its old character.
            field = value.StringValue().at(0);
        } else if constexpr (std::is_same_v<V, int>) {
            // Keeps the low 32 bits and raises no range error: 4294967297 becomes 1.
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
    // The qualifier is needed: the bare name would find this function and call it again without
    // end.
    VyraFrameworkSettingsExtension::SaveFrameworkSettings(settings);
    Engine::Log::Info("WRITE FINISHED");
}

bool LoadFrameworkSettings(VyraFrameworkSettings& settings)
{
    Engine::Log::Info("READ STARTED");
    // A start line with no finish line after it means that the load did not succeed.
    if (!VyraFrameworkSettingsExtension::LoadFrameworkSettings(settings))
        return false;
    Engine::Log::Info("READ FINISHED");
    return true;
}

} // namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension
