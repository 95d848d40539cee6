#pragma once

/// The settings assets, each read from its JSON file in data/settings/ when it is first loaded by name.

#include <memory>

namespace Orvane::LevelSystem {
class LevelSetup;
} // namespace Orvane::LevelSystem

namespace Orvane::Content {

/// "VyraSettings", "VyraFrameworkSettings" and the level setup "VyraLevelSetup".
void RegisterSettingsAssets();

/// The level setup: its pool is every level file, in name order.
std::shared_ptr<LevelSystem::LevelSetup> LoadLevelSetup();

} // namespace Orvane::Content
