#pragma once

/// Text files by paths written with "/", whatever the platform. Text is UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Utilities::FileIO {

std::string SlashesToPlatformSeparator(std::string_view path);

bool FolderExists(std::string_view path);
/// With any missing parents.
void CreateFolder(std::string_view path);
void EnsureFolderExists(std::string_view path);

bool FileExists(std::string_view path);

/// Creates or replaces the file whole; a failure throws, and leaves the old file as it was.
void WriteFile(std::string_view path, std::string_view body);
/// Each line followed by a line break.
void WriteAllLines(std::string_view path, const std::vector<std::string>& lines);

/// None for a missing file.
std::optional<std::string> ReadFile(std::string_view path);
/// Split at "\n", "\r\n" or "\r"; none for a missing file.
std::vector<std::string> ReadAllLines(std::string_view path);

/// Does nothing for a missing file.
void Deletefile(std::string_view path);

} // namespace Orvane::Utilities::FileIO
