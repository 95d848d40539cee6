/*
 * Appends lines to files in one folder, moving a file aside when the next line would push it past
 * the size limit. Each append starts from the disk: it makes the folder, measures the file,
 * renames it if need be, then opens, writes and closes. Failures to create, rename, open or write
 * share one flag, so only the first is logged and the caller is not told.
 */
#include "host/services/ReportFolder.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace Engine;

namespace Host {

namespace fs = std::filesystem;

ReportFolder::ReportFolder(std::string path, std::uintmax_t maxFileBytes)
    : _path(std::move(path)), _maxFileBytes(maxFileBytes)
{}

void ReportFolder::Append(std::string_view file, std::string_view line)
{
    std::error_code error;
    fs::create_directories(_path, error);
    if (error) {
        Warn(error.message());
        return;
    }
    const fs::path target = fs::path(_path) / file;
    const std::uintmax_t size = fs::file_size(target, error);
    // The 1 is the newline. With a limit of 100 and 90 bytes on disk, a line of 9 still fits and
    // one of 10 moves the file. A file that does not exist yet sets `error` and skips this.
    if (!error && size + line.size() + 1 > _maxFileBytes) {
        fs::rename(target, fs::path(target) += ".1", error);
        if (error) {
            Warn(error.message());
            return;
        }
    }

    std::string text(line);
    text += '\n';
    // One write of the whole line to a file opened for appending, so a reader never sees half of one.
    const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Warn(std::strerror(errno));
        return;
    }
    const ssize_t written = ::write(fd, text.data(), text.size());
    // Kept before `close`, which may overwrite errno.
    const int writeError = errno;
    ::close(fd);
    if (written != ssize_t(text.size()))
        Warn(written < 0 ? std::strerror(writeError) : "the disk is full");
}

void ReportFolder::Warn(std::string_view what)
{
    if (_hasWarned)
        return;
    _hasWarned = true;
    Log::Warning("Cannot write the analytics reports in {} ({}); what cannot be written is dropped", _path, what);
}

} // namespace Host
