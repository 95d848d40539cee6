#include "platform/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

using namespace Engine;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (fs::path(folder.Path()) / name).string(); }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
            names.push_back(fs::relative(entry.path(), folder.Path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Files::TemporaryFolder folder;
};

/// Makes every write past `bytes` fail, as a full disk does, for as long as it lives. Root ignores a read-only folder,
/// but not this limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, _saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedHandler);
    }

private:
    rlimit _saved{};
    void (*_savedHandler)(int);
};

TEST_F(FilesTest, WritesAndReadsBackWholeFilesMakingMissingFolders)
{
    const std::string path = PathOf("a/b/save.json");
    Files::WriteAtomically(path, "first");
    Files::WriteAtomically(path, std::string(100'000, 'x'));

    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::Read(path), std::string(100'000, 'x'));
    EXPECT_THAT(Entries(), ::testing::ElementsAre("a", "a/b", "a/b/save.json")) << "no temporary file is left";
}

TEST_F(FilesTest, OwnerOnlyFilesCanBeReadByTheOwnerAlone)
{
    const std::string path = PathOf("secret");
    Files::WriteAtomically(path, "x", Files::Access::OwnerOnly);

    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldContentsAndNoTemporaryFile)
{
    const std::string path = PathOf("save.json");
    Files::WriteAtomically(path, "old contents");
    {
        const FileSizeLimit fullDisk(1000);
        try {
            Files::WriteAtomically(path, std::string(5000, 'n'));
            FAIL() << "the write should have failed";
        } catch (const std::system_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(path));
        }
    }
    EXPECT_EQ(Files::Read(path), "old contents");
    EXPECT_THAT(Entries(), ::testing::ElementsAre("save.json"));
}

TEST_F(FilesTest, AWriteRemovesTheTemporaryFilesOfKilledWritersOnly)
{
    const std::string path = PathOf("save.json");
    const pid_t killed = fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        pause();
        _exit(0);
    }
    ASSERT_EQ(::kill(killed, SIGKILL), 0);
    ASSERT_EQ(waitpid(killed, nullptr, 0), killed);

    // A writer that is still running may be writing its file now; so may this process.
    const std::string running = std::to_string(getppid());
    for (const std::string& name :
         {".save.json.tmp" + std::to_string(killed) + "-1", ".save.json.tmp" + running + "-3",
          ".save.json.tmp" + std::to_string(getpid()) + "-9", ".other.json.tmp" + std::to_string(killed) + "-1"})
        Files::WriteAtomically(PathOf(name), "unfinished");
    Files::WriteAtomically(path, "new contents");

    EXPECT_THAT(Entries(), ::testing::UnorderedElementsAre("save.json", ".save.json.tmp" + running + "-3",
                                                           ".save.json.tmp" + std::to_string(getpid()) + "-9",
                                                           ".other.json.tmp" + std::to_string(killed) + "-1"));
}

TEST_F(FilesTest, ReadRefusesWhatIsNotARegularFileOfAtMost64Megabytes)
{
    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = PathOf("huge");
    {
        std::ofstream file(huge);
    }
    fs::resize_file(huge, (std::uintmax_t{64} << 20) + 1); // sparse, so it costs no disk
    const std::string limit = PathOf("limit");
    {
        std::ofstream file(limit);
    }
    fs::resize_file(limit, std::uintmax_t{64} << 20);

    for (const std::string& path : {folder.Path(), pipe, std::string("/dev/null"), huge, PathOf("missing")}) {
        try {
            Files::Read(path);
            ADD_FAILURE() << path << " was read";
        } catch (const std::system_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(path));
        }
    }
    EXPECT_EQ(Files::Read(limit).size(), std::size_t{64} << 20);
}

TEST_F(FilesTest, ListGivesTheFilesOfOneExtensionInNameOrder)
{
    for (const char* name : {"b.json", "a.json", "c.txt", "d.json.bak"})
        Files::WriteAtomically(PathOf(name), "{}");
    fs::create_directory(PathOf("folder.json"));

    EXPECT_THAT(Files::List(folder.Path(), ".json"), ::testing::ElementsAre(PathOf("a.json"), PathOf("b.json")));
    EXPECT_THAT(Files::List(PathOf("missing"), ".json"), ::testing::IsEmpty());
    EXPECT_THROW(Files::List(PathOf("c.txt"), ".json"), std::system_error);
}

TEST_F(FilesTest, ShippedPathsLieBesideTheProgramAndStayThere)
{
    const fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(Files::Shipped("data/levels"), (program.parent_path() / "data/levels").string());

    for (const char* outside : {"../secret", "data/../../secret", "/etc/passwd"})
        EXPECT_THROW(Files::Shipped(outside), std::system_error) << outside;
}

TEST(TemporaryFolder, IsNewAndGoesWithItsContents)
{
    std::string path;
    {
        const Files::TemporaryFolder first;
        const Files::TemporaryFolder second;
        path = first.Path();
        EXPECT_NE(first.Path(), second.Path());
        EXPECT_TRUE(fs::is_empty(path));
        Files::WriteAtomically(path + "/inner/file", "x");
    }
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
