#pragma once

/// Whole files, read and written safely. Failures throw `std::system_error` with the path in the message.

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Files {

enum class Access { Shared, OwnerOnly };

bool Exists(const std::string& path);

/// Refuses what is not a regular file, and one of over 64 MB.
std::string Read(const std::string& path);

/// Writes a temporary file, flushes it to disk and renames it over the old one, so that a crash or a full disk
/// leaves either the old contents or the new. Missing folders are made.
void WriteAtomically(const std::string& path, std::string_view contents, Access access = Access::Shared);

/// The paths of a folder's files with this extension (".json"), in name order; none for a missing folder.
std::vector<std::string> List(const std::string& folder, std::string_view extension);

/// The path of something that ships beside the program, such as "data/levels".
std::string Shipped(std::string_view relativePath);

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Engine::Files
