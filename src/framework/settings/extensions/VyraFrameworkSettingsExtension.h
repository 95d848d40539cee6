#pragma once

/// A copy of the framework settings as a file in the player's data folder, named after the settings with the extension
/// ".pso": the stored fields as JSON, wrapped as one string in a binary object stream. An authoring tool.

#include <string>

namespace Orvane {
class VyraFrameworkSettings;
} // namespace Orvane

namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsExtension {

std::string SettingsFilePath(const VyraFrameworkSettings& settings);

/// Replaces the file whole, readable by its owner only: it holds keys.
void SaveFrameworkSettings(const VyraFrameworkSettings& settings);

/// False when there is no file. A file of any other form is refused with an error line and changes nothing;
/// otherwise the stored fields that it names are overwritten.
bool LoadFrameworkSettings(VyraFrameworkSettings& settings);

} // namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsExtension
