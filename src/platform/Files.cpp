#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace Engine::Files {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t MaxReadSize = std::size_t{64} << 20;

[[noreturn]] void Fail(int error, const std::string& what, const std::string& path)
{
    throw std::system_error(error, std::generic_category(), what + " \"" + path + "\"");
}

[[noreturn]] void Fail(const std::error_code& error, const std::string& what, const std::string& path)
{
    throw std::system_error(error, what + " \"" + path + "\"");
}

/// Closes on every path out, so that a failure leaks no descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (_fd >= 0)
            ::close(_fd);
    }

    int Get() const { return _fd; }

    /// Reports what `close` found, which for some file systems is the first sign of a failed write.
    int Close()
    {
        const int result = ::close(_fd);
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

void WriteAll(int fd, std::string_view contents, const std::string& path)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno, "Cannot write", path);
        }
        contents.remove_prefix(std::size_t(written));
    }
}

/// The temporary files of a target are named after it, the writing process and a count.
std::string TemporaryStem(const fs::path& target)
{
    return "." + target.filename().string() + ".tmp";
}

/// A new file beside the target, so that the rename stays within one file system.
std::pair<int, std::string> CreateTemporaryBeside(const fs::path& target, Access access)
{
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const std::string stem = (target.parent_path() / TemporaryStem(target)).string();
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0;; ++attempt) {
        const std::string name = stem + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return {fd, name};
        if (errno != EEXIST || attempt == 100)
            Fail(errno, "Cannot create a temporary file for", target.string());
    }
}

void SyncFolder(const fs::path& folder, const std::string& path)
{
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0)
        Fail(errno, "Cannot open the folder of", path);
    // Some file systems cannot sync a folder; the rename is then as durable as they allow.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        Fail(errno, "Cannot sync the folder of", path);
}

/// Removes the temporary files that writers of the target left when they were killed mid-write, so that they do not
/// pile up over the years. A file of a live process may be its write in progress, and stays.
void RemoveAbandonedTemporaries(const fs::path& target)
{
    const std::string stem = TemporaryStem(target);
    std::error_code error;
    fs::directory_iterator entries(target.parent_path().empty() ? fs::path(".") : target.parent_path(), error);
    if (error)
        return;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(stem))
            continue;
        pid_t writer = 0;
        const char* digits = name.c_str() + stem.size();
        const auto [end, failure] = std::from_chars(digits, name.c_str() + name.size(), writer);
        if (failure != std::errc() || *end != '-' || writer <= 0 || writer == ::getpid())
            continue;
        if (::kill(writer, 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), error);
    }
}

const fs::path& ProgramFolder()
{
    static const fs::path folder = [] {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        if (error)
            Fail(error, "Cannot find the program's folder through", "/proc/self/exe");
        return program.parent_path();
    }();
    return folder;
}

} // namespace

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

std::string Read(const std::string& path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer before the checks below could refuse it.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0)
        Fail(errno, "Cannot open", path);

    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        Fail(errno, "Cannot read", path);
    if (S_ISDIR(status.st_mode))
        Fail(EISDIR, "Cannot read", path);
    if (!S_ISREG(status.st_mode))
        Fail(EINVAL, "Not a regular file:", path);
    if (std::size_t(status.st_size) > MaxReadSize)
        Fail(EFBIG, "Larger than 64 MB:", path);

    std::string contents;
    contents.resize(std::size_t(status.st_size));
    std::size_t size = 0;
    for (;;) {
        if (size == contents.size()) {
            // The file may have grown since the check.
            if (contents.size() > MaxReadSize)
                Fail(EFBIG, "Larger than 64 MB:", path);
            contents.resize(std::max<std::size_t>(4096, contents.size() * 2));
        }
        const ssize_t count = ::read(fd.Get(), contents.data() + size, contents.size() - size);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno, "Cannot read", path);
        }
        if (count == 0)
            break;
        size += std::size_t(count);
    }
    if (size > MaxReadSize)
        Fail(EFBIG, "Larger than 64 MB:", path);
    contents.resize(size);
    return contents;
}

void WriteAtomically(const std::string& path, std::string_view contents, Access access)
{
    const fs::path target(path);
    if (target.filename().empty())
        Fail(EISDIR, "Cannot write", path);
    if (target.has_parent_path()) {
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (error)
            Fail(error, "Cannot make the folder of", path);
    }

    auto [rawFd, temporary] = CreateTemporaryBeside(target, access);
    Descriptor fd(rawFd);
    try {
        WriteAll(fd.Get(), contents, path);
        if (::fsync(fd.Get()) != 0)
            Fail(errno, "Cannot flush", path);
        if (fd.Close() != 0)
            Fail(errno, "Cannot write", path);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            Fail(errno, "Cannot replace", path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(target.parent_path(), path);
    RemoveAbandonedTemporaries(target);
}

std::vector<std::string> List(const std::string& folder, std::string_view extension)
{
    std::error_code error;
    if (!fs::exists(folder, error) && !error)
        return {};
    fs::directory_iterator entries(folder, error);
    if (error)
        Fail(error, "Cannot list", folder);

    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : entries) {
        std::error_code entryError;
        if (entry.is_regular_file(entryError) && entry.path().extension() == extension)
            paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string Shipped(std::string_view relativePath)
{
    const fs::path relative(relativePath);
    // What ships beside the program stays beside it, whatever name a data file hands in.
    const bool leaves = relative.is_absolute() || std::any_of(relative.begin(), relative.end(),
                                                              [](const fs::path& part) { return part == ".."; });
    if (leaves)
        Fail(EINVAL, "Not a path beside the program:", std::string(relativePath));
    return (ProgramFolder() / relative).string();
}

TemporaryFolder::TemporaryFolder()
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    std::string pattern = ((error ? fs::path("/tmp") : base) / "vyra-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        Fail(errno, "Cannot make a temporary folder like", pattern);
    _path = std::move(pattern);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    fs::remove_all(_path, error);
}

} // namespace Engine::Files
