#pragma once

/// The shipped levels: one JSON file each in data/levels/, played in name order. A file that cannot be used is refused
/// with one error line that names the file and the member, and the others are played.

#include <memory>
#include <string>
#include <vector>

namespace Orvane::LevelSystem {
class LevelBase;
} // namespace Orvane::LevelSystem

namespace Orvane::Content {

/// Every usable file of the folder, in name order, each a level template with its handler and its stage.
std::vector<std::shared_ptr<LevelSystem::LevelBase>> LoadLevelFiles(const std::string& folder);
/// Those of the shipped folder.
std::vector<std::shared_ptr<LevelSystem::LevelBase>> LoadLevelFiles();

/// One level from one file, or none with an error line.
std::shared_ptr<LevelSystem::LevelBase> LoadLevelFile(const std::string& path);

} // namespace Orvane::Content
