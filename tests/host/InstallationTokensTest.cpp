/*
 * Tests the service that makes a random token for an installation and keeps it in a file. Requests
 * are answered by worker threads through a CompletionSource, so the tests wait for an answer
 * before reading it. They cover what is kept between services, what a refresh replaces, that
 * finished workers are joined, and that requests made at the same time get the same token.
 */
#include "host/services/InstallationTokens.h"

#include "support/EngineTest.h"

#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace Testing {
namespace {

// Waits without a time limit, giving up the processor between looks. The result is read only once
// the source is done.
std::string Await(const CompletionSource<std::string>& answer)
{
    while (!answer.IsDone())
        std::this_thread::yield();
    return answer.Result();
}

/// The process's mapped memory: a thread's stack stays mapped until the thread is joined.
long MappedKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        // The file is read word by word, and the number after this label is in kilobytes. Without
        // the label the function returns -1, which the caller's ASSERT_GT rejects.
        if (word == "VmSize:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return -1;
}

TEST(InstallationTokens, AreRandomKeptPerInstallAndReadableByTheOwnerOnly)
{
    Files::TemporaryFolder install;
    Files::TemporaryFolder other;
    const std::string path = install.Path() + "/installation-token";

    // Every request here uses a new service object that is gone after its line, so an equal second
    // token can only have come from the file.
    const std::string first = Await(Host::InstallationTokens(path).RequestToken(false));
    const std::string again = Await(Host::InstallationTokens(path).RequestToken(false));
    const std::string elsewhere =
        Await(Host::InstallationTokens(other.Path() + "/installation-token").RequestToken(false));

    EXPECT_THAT(first, ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(again, first);
    EXPECT_NE(elsewhere, first);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: reading and writing for the
    // owner, nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(InstallationTokens, ARefreshMakesANewTokenThatIsKeptFromThenOn)
{
    Files::TemporaryFolder install;
    Host::InstallationTokens tokens(install.Path() + "/installation-token");
    const std::string old = Await(tokens.RequestToken(false));
    const std::string renewed = Await(tokens.RequestToken(true));

    EXPECT_NE(renewed, old);
    // An ordinary request after the refresh must give the new token, not the one first kept.
    EXPECT_EQ(Await(tokens.RequestToken(false)), renewed);
}

TEST(InstallationTokens, AWorkerIsJoinedOnceItHasAnsweredItsRequests)
{
    Files::TemporaryFolder install;
    Host::InstallationTokens tokens(install.Path() + "/installation-token");
    // Made before measuring, so that the file exists and the costs of a first thread are not
    // counted as growth.
    const std::string token = Await(tokens.RequestToken(false));
    const long before = MappedKilobytes();
    ASSERT_GT(before, 0);
    for (int request = 0; request < 64; ++request)
        ASSERT_EQ(Await(tokens.RequestToken(false)), token);
    // Sixty-four stacks kept would map hundreds of megabytes.
    EXPECT_LT(MappedKilobytes() - before, 64 * 1024);
}

TEST(InstallationTokens, RequestsAtOnceAgreeOnOneTokenAndEndWithTheirService)
{
    Files::TemporaryFolder install;
    const std::string path = install.Path() + "/installation-token";
    std::vector<CompletionSource<std::string>> answers;
    {
        // The order of these three locals matters, since they are destroyed in reverse: the
        // jthreads join first, while the lock and the service still exist, and the service goes
        // last. The answers live outside the block so they can be read afterwards.
        Host::InstallationTokens tokens(path);
        std::mutex answersLock;
        std::vector<std::jthread> callers;
        callers.reserve(4);
        for (int caller = 0; caller < 4; ++caller) {
            callers.emplace_back([&] {
                for (int request = 0; request < 8; ++request) {
                    // Asked before the lock is taken, so the callers' requests can really overlap;
                    // the lock guards only the list.
                    CompletionSource<std::string> answer = tokens.RequestToken(false);
                    const std::lock_guard lock(answersLock);
                    answers.push_back(answer);
                }
            });
        }
    }
    ASSERT_EQ(answers.size(), 32u);
    for (const CompletionSource<std::string>& answer : answers) {
        // Checked without waiting: the service's destructor must not return before the requests it
        // accepted are answered.
        ASSERT_TRUE(answer.IsDone());
        EXPECT_EQ(answer.Result(), answers.front().Result());
    }
    // The file holds the token alone, without a line end, and it is the one all 32 answers gave.
    EXPECT_EQ(Files::Read(path), answers.front().Result());
}

} // namespace
} // namespace Testing
