#pragma once

/// The framework settings' fields that carry a remote-config key, as the remote-configuration client sees them: their
/// current values as its defaults, the same as key and text pairs, and the client's values written back into them.
/// The keys are the `VyraConfigAttribute` marks of the settings' field table, so a mark alone makes a field remotely
/// configurable.

#include "framework/settings/ConfigDetails.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension {

/// A keyed field's value in its own type; a JSON field as its JSON text.
using SettingValue = std::variant<std::string, char, int, double, float, bool>;
using SettingValues = std::vector<std::pair<std::string, SettingValue>>;

/// Every key with its field's current value, in table order. Throws for a key that comes twice.
SettingValues GetConfigValues(const VyraFrameworkSettings& settings);

/// Every key with its field's value as text: booleans "True" or "False", whole numbers in decimal.
std::vector<ConfigDetails> GetDefaultConfigDetails(const VyraFrameworkSettings& settings);

/// Writes every keyed field in table order, from the settings' debug override of its key when there is one, else
/// from the client's current value. A value that does not convert throws and ends the walk there: the fields before
/// it keep their new values, it and the rest their old ones.
void SetConfigValues(VyraFrameworkSettings& settings);

/// The settings file, with a log line before and after.
void SaveFrameworkSettings(const VyraFrameworkSettings& settings);
bool LoadFrameworkSettings(VyraFrameworkSettings& settings);

/// The value when it is a `T`; none otherwise.
template <class T>
std::optional<T> As(const SettingValue& value)
{
    if (const T* held = std::get_if<T>(&value))
        return *held;
    return std::nullopt;
}

/// A value's text as a remote value would carry it: booleans "True" or "False", numbers in decimal and in the
/// general form.
template <class T>
std::string ToText(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, char>)
        return std::string(1, value);
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else
        return fmt::format("{}", value);
}

/// Calls `visit.template operator()<T>()` with the type that the value holds.
template <class Visit>
decltype(auto) VisitType(const SettingValue& value, Visit&& visit)
{
    return std::visit(
        [&](const auto& held) -> decltype(auto) { return visit.template operator()<std::decay_t<decltype(held)>>(); },
        value);
}

} // namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension
