#pragma once

/// The settings assets, each read from its JSON file in data/settings/ when it is first loaded by name.

#include <memory>
#include <string>

namespace Orvane::LevelSystem {
class LevelSetup;
} // namespace Orvane::LevelSystem

namespace Orvane::Content {

/// "VyraSettings", "VyraFrameworkSettings" and the level setup "VyraLevelSetup", whose only level is `onlyLevelFile`
/// when one is given.
void RegisterSettingsAssets(const std::string& onlyLevelFile = {});

/// The level setup: its pool is every level file, in name order.
std::shared_ptr<LevelSystem::LevelSetup> LoadLevelSetup();
/// A setup whose sets all hold the one level of this file, played again whatever the counter; none when the file is
/// refused.
std::shared_ptr<LevelSystem::LevelSetup> LoadSingleLevelSetup(const std::string& file);

} // namespace Orvane::Content
