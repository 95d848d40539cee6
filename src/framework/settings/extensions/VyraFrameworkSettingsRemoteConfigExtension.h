#pragma once

/// The framework settings' fields that carry a remote-config key, as the remote-configuration client sees them: their
/// current values as its defaults, the same as key and text pairs, and the client's values written back into them.
/// The keys are the `VyraConfigAttribute` marks of the settings' field table, so a mark alone makes a field remotely
/// configurable.

#include "framework/settings/ConfigDetails.h"
#include "platform/services/RemoteConfigClient.h"

#include <vector>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension {

/// Every key with its field's value in its own type, or, for a JSON key, the field as JSON text. Throws for a key that
/// comes twice.
Engine::Services::DefaultValues GetConfigValues(const VyraFrameworkSettings& settings);

/// Every key with its field's value as text: booleans "True" or "False", whole numbers in decimal.
std::vector<ConfigDetails> GetDefaultConfigDetails(const VyraFrameworkSettings& settings);

/// Writes every keyed field from the client's current values, in table order. A value that does not convert throws
/// and ends the walk there: the fields before it keep their new values, it and the rest their old ones.
void SetConfigValues(VyraFrameworkSettings& settings);

/// The settings file, with a log line before and after.
void SaveFrameworkSettings(const VyraFrameworkSettings& settings);
bool LoadFrameworkSettings(VyraFrameworkSettings& settings);

} // namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsRemoteConfigExtension
