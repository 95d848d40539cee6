#pragma once

/// The remote-config override page that the template's "RemoteConfig" buttons add and remove: one row per
/// remote-config key of the framework settings, whose writes are recorded as debug overrides and applied at once.

#include "platform/Console.h"

#include <memory>
#include <string>

namespace Orvane::Debug::RemoteConfigOptions {

inline constexpr const char* Category = "RemoteConfigOptions";

/// The page: an empty one until the first add, none after a removal.
std::shared_ptr<Engine::DynamicOptionContainer>& RemoteConfigContainer();

void AddRemoteConfigSettings();
void RemoveRemoteConfigSettings();

/// One entry per key: the first entry of the key takes the value, or a new one is appended.
void AddOverrideToVyraFrameworkSettings(const std::string& overrideKey, const std::string& overrideValue);
/// Every entry of the key.
void RemoveOverrideFromVyraFrameworkSettings(const std::string& overrideKey);

} // namespace Orvane::Debug::RemoteConfigOptions
