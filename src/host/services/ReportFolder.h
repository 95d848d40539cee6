#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Host {

/// The folder into which the stand-in clients of the outside services write what they were told: one file of JSON
/// lines per client. Each file holds at most `maxFileBytes`; past that it starts afresh, and the older lines are kept
/// beside it under the same name with ".1" added, so a client never holds more than twice that. Main thread only.
class ReportFolder {
public:
    static constexpr std::uintmax_t DefaultMaxFileBytes = std::uintmax_t{1} << 20;

    explicit ReportFolder(std::string path, std::uintmax_t maxFileBytes = DefaultMaxFileBytes);

    /// Adds one line to the file. A folder or file that cannot be written costs one warning, for the whole folder,
    /// and the line is lost.
    void Append(std::string_view file, std::string_view line);

    const std::string& Path() const { return _path; }

private:
    void Warn(std::string_view what);

    std::string _path;
    std::uintmax_t _maxFileBytes;
    bool _hasWarned = false;
};

} // namespace Host
