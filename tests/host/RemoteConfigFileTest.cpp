/*
 * Runs the remote config client against a JSON file in the data folder and against a loopback
 * server, over HTTP and HTTPS. Values pass through two steps: Fetch brings them in and finishes
 * during a later frame, and Activate makes them visible to GetValue. FetchAndActivate does both
 * and turns a failure into text, so most tests compare that text and then the source of a value.
 * The rest cover what the cache on disk accepts, a client destroyed in mid-fetch, and which
 * addresses are allowed.
 */
#include "host/services/RemoteConfigFile.h"

#include "host/ServiceClients.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

#include <cstdlib>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Host::RemoteConfigFile;
using Services::ValueSource;

constexpr auto ThreeHours = std::chrono::seconds(3 * 3600);

class RemoteConfigTest : public EngineTest {
protected:
    /// Fetches and activates; the error of a failed fetch, or "" when it succeeded.
    std::string FetchAndActivate(RemoteConfigFile& client, std::chrono::seconds expiry = ThreeHours)
    {
        // The client only reports the outcome while frames run, so the loop keeps running them.
        // The sleep is taken only while a fetch is in flight, and the 20 seconds of real time turn
        // a fetch that hangs into a failed test instead of an endless one.
        const CompletionSource<> fetched = client.Fetch(expiry);
        // The answer from the server comes in real time, not in game time.
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!fetched.IsDone() && std::chrono::steady_clock::now() < end) {
            Frames();
            if (client.IsFetching())
                std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(fetched.IsDone()) << "the fetch never ended";
        try {
            // Result throws the error that the fetch ended with, which is how a failure becomes
            // the returned text.
            fetched.Result();
        } catch (const std::exception& error) {
            return error.what();
        }
        // Reached only after a successful fetch, so a failed one leaves the active values as they
        // were.
        client.Activate();
        return "";
    }
};

TEST_F(RemoteConfigTest, WithoutAnAddressTheFileIsReadAtEveryFetchAndAnsweredInTheNextFrame)
{
    // With an empty address the client reads remote-config.json in the data folder. The three
    // hours of expiry do not apply there: the file written between the two fetches is picked up by
    // the second at once.
    RemoteConfigFile client(dataFolder.Path(), "");
    const CompletionSource<> first = client.Fetch(ThreeHours);
    EXPECT_FALSE(first.IsDone());
    Frames();
    ASSERT_TRUE(first.IsDone());
    client.Activate();
    EXPECT_EQ(client.GetValue("latestAppVersion").Source(), ValueSource::Static) << "no file, no values";

    Files::WriteAtomically(DataFile("remote-config.json"), R"({"latestAppVersion": "1.10"})");
    EXPECT_EQ(FetchAndActivate(client), "");
    EXPECT_EQ(client.GetValue("latestAppVersion").StringValue(), "1.10");
    EXPECT_EQ(client.GetValue("latestAppVersion").Source(), ValueSource::Remote);
}

TEST_F(RemoteConfigTest, ValuesAreTextsOfTheirJson)
{
    // A text loses its quotes, other values become compact JSON without spaces, so [1, 2] turns
    // into [1,2], and a key whose value is null is left out altogether.
    const auto values = RemoteConfigFile::ParseValues(
        R"({"text": "a", "whole": 600, "real": 0.5, "flag": true, "none": null, "list": [1, 2], "object": {"a": "b"}})");
    EXPECT_EQ(values, (RemoteConfigFile::Values{{"text", "a"},
                                                {"whole", "600"},
                                                {"real", "0.5"},
                                                {"flag", "true"},
                                                {"list", "[1,2]"},
                                                {"object", R"({"a":"b"})"}}));
    // An array is valid JSON, but the top level has to be an object for its members to become
    // keys.
    EXPECT_THROW(RemoteConfigFile::ParseValues("[1]"), JsonError);
    EXPECT_THROW(RemoteConfigFile::ParseValues("<html>"), JsonError);
}

TEST_F(RemoteConfigTest, ActiveValuesComeBeforeDefaultsWhichComeBeforeNothing)
{
    Files::WriteAtomically(DataFile("remote-config.json"), R"({"QualityUpdateInterval": 600})");
    RemoteConfigFile client(dataFolder.Path(), "");
    client.SetDefaults({{"QualityUpdateInterval", std::int64_t(300)}, {"IsOptimizationEnabled", true}});
    // The file already says 600, but nothing has been fetched yet, so the default of 300 still
    // answers.
    EXPECT_EQ(client.GetValue("QualityUpdateInterval").LongValue(), 300);

    EXPECT_EQ(FetchAndActivate(client), "");
    EXPECT_EQ(client.GetValue("QualityUpdateInterval").LongValue(), 600);
    EXPECT_EQ(client.GetValue("IsOptimizationEnabled").Source(), ValueSource::Default);
    EXPECT_TRUE(client.GetValue("IsOptimizationEnabled").BooleanValue());
    EXPECT_EQ(client.GetValue("ABTestKey").Source(), ValueSource::Static);
    // The helper has already activated this fetch, so a second Activate finds nothing waiting and
    // results in false.
    EXPECT_FALSE(client.Activate().Result()) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, AGarbageFileFailsTheFetchAndLeavesTheActiveValues)
{
    RemoteConfigFile client(dataFolder.Path(), "");
    Files::WriteAtomically(DataFile("remote-config.json"), R"({"activeGameSetup": "[]"})");
    EXPECT_EQ(FetchAndActivate(client), "");
    // The text breaks off after the colon, so parsing fails and the value activated before has to
    // survive.
    Files::WriteAtomically(DataFile("remote-config.json"), "{\"activeGameSetup\": ");

    EXPECT_NE(FetchAndActivate(client), "");
    EXPECT_EQ(client.GetValue("activeGameSetup").StringValue(), "[]");
}

TEST_F(RemoteConfigTest, AnAnswerFromTheServerIsAppliedAndCachedUntilItExpires)
{
    LoopbackServer server({200, R"({"latestAppVersion": "2.0"})"});
    RemoteConfigFile client(dataFolder.Path(), server.Url());
    EXPECT_EQ(FetchAndActivate(client), "");
    EXPECT_EQ(client.GetValue("latestAppVersion").StringValue(), "2.0");

    // A second client on the same data folder plays the part of the next launch: it shares nothing
    // with the first but the files on disk.
    RemoteConfigFile restarted(dataFolder.Path(), server.Url());
    EXPECT_EQ(FetchAndActivate(restarted), "");
    EXPECT_EQ(restarted.GetValue("latestAppVersion").StringValue(), "2.0");
    EXPECT_EQ(server.RequestCount(), 1) << "the cache is younger than three hours";

    Advance(2);
    EXPECT_EQ(FetchAndActivate(restarted, 1s), "");
    EXPECT_EQ(server.RequestCount(), 2) << "the cache is older than a second";

    // Only the path differs, yet the cached answer may not be used, although it is far younger
    // than three hours.
    RemoteConfigFile elsewhere(dataFolder.Path(), server.Url("/other.json"));
    EXPECT_EQ(FetchAndActivate(elsewhere), "");
    EXPECT_EQ(server.RequestCount(), 3) << "the cache is of another address";
}

TEST_F(RemoteConfigTest, AnErrorStatusGarbageOrAnOversizedBodyFailsTheFetchAndIsNotCached)
{
    // Each case would pass if its one check were left out. The first body is good JSON under a bad
    // status, the second a good status with a page instead of JSON, and the third is valid JSON of
    // 1,048,587 bytes: 1 << 20 letters and 11 characters around them.
    const struct {
        LoopbackServer::Reply reply;
        std::string error;
    } cases[] = {
        {{500, R"({"latestAppVersion": "2.0"})"}, "status 500"},
        {{200, "<html>Welcome</html>"}, "parse error"},
        {{200, R"({"big": ")" + std::string(1 << 20, 'x') + "\"}"}, "larger than"},
    };
    for (const auto& [reply, error] : cases) {
        // Server and client are new for each case, but the data folder is shared, so a cache file
        // written by one case would also show up in the next.
        LoopbackServer server(reply);
        RemoteConfigFile client(dataFolder.Path(), server.Url());
        EXPECT_THAT(FetchAndActivate(client), ::testing::HasSubstr(error));
        EXPECT_EQ(client.GetValue("latestAppVersion").Source(), ValueSource::Static);
        EXPECT_FALSE(Files::Exists(DataFile("remote-config-cache.json")));
    }
}

TEST_F(RemoteConfigTest, OverHttpsOnlyACertificateOfATrustedAuthorityForThisHostIsAccepted)
{
    std::filesystem::create_directories(DataFile("certificates"));
    TestCertificates certificates(DataFile("certificates"));
    // In the second case the client is not told of the authority. The last three do trust it, so
    // there the refusal has to come from the certificate itself: its signer, its host name or its
    // dates.
    const struct {
        TestCertificates::Request certificate;
        bool trustsTheAuthority;
        bool isAccepted;
    } cases[] = {
        {{.name = "good"}, true, true},
        {{.name = "unknown-authority"}, false, false},
        {{.name = "self-signed", .isSelfSigned = true}, true, false},
        {{.name = "other-host", .subjectAltName = "DNS:elsewhere.example"}, true, false},
        {{.name = "expired", .validFrom = -48h, .validUntil = -24h}, true, false},
    };
    for (const auto& [certificate, trustsTheAuthority, isAccepted] : cases) {
        SCOPED_TRACE(certificate.name);
        const TestCertificates::Issued issued = certificates.Issue(certificate);
        LoopbackServer server({200, R"({"latestAppVersion": "2.0"})"}, {issued.certificateFile, issued.keyFile});
        ASSERT_TRUE(server.Url().starts_with("https://"));
        Host::HttpGet::Limits limits;
        if (trustsTheAuthority)
            limits.certificateAuthorities = certificates.AuthorityFile();
        RemoteConfigFile client(dataFolder.Path(), server.Url(), limits);
        const std::string error = FetchAndActivate(client);
        EXPECT_EQ(error.empty(), isAccepted) << error;
        EXPECT_EQ(client.GetValue("latestAppVersion").Source(), isAccepted ? ValueSource::Remote : ValueSource::Static);
        // The server counts the connection even when the handshake is refused, so one request with
        // no answer shows that the client did try and then broke off.
        EXPECT_EQ(server.RequestCount(), 1);
        EXPECT_EQ(server.AnsweredCount(), isAccepted ? 1 : 0) << "a refused server is never sent the request";
    }
}

TEST_F(RemoteConfigTest, AHangingServerKeepsTheFetchPendingWithoutHoldingUpFramesOrTheEnd)
{
    LoopbackServer server({.hangs = true});
    auto client = std::make_unique<RemoteConfigFile>(dataFolder.Path(), server.Url());
    const CompletionSource<> fetched = client->Fetch(ThreeHours);
    const auto end = std::chrono::steady_clock::now() + 20s;
    // No frames run here, so the request has to reach the server without any help from the game
    // loop.
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(server.RequestCount(), 1);
    // Five seconds of game time pass while the server stays silent; the frames go on and the fetch
    // stays open.
    Advance(5);

    EXPECT_FALSE(fetched.IsDone());
    EXPECT_TRUE(client->IsFetching());
    client.reset(); // returns at once: the transfer is woken and dropped
}

TEST_F(RemoteConfigTest, TheClientCanGoAtAnyMomentOfAFetch)
{
    constexpr int Clients = 24;
    LoopbackServer server({200, R"({"latestAppVersion": "2.0"})"}, Clients);
    for (int i = 0; i < Clients; ++i) {
        auto client = std::make_unique<RemoteConfigFile>(dataFolder.Path(), server.Url());
        // An expiry of zero sends each client to the server even when an earlier one has left a
        // cache. The pause after it grows with the square of i, from 0 through 4 ms at i = 10 to
        // about 21 ms at i = 23, so that the short waits lie closest together.
        const CompletionSource<> fetched = client->Fetch(0s);
        // From before the request is sent to after the answer has come in.
        std::this_thread::sleep_for(std::chrono::microseconds(i * i * 40));
        // Odd rounds run a frame first, so the client goes both before and after an answer could
        // be handed over.
        if (i % 2 == 1)
            Frames();
        client.reset();
        // Work still queued for the client runs in this frame, after the client is gone, and must
        // not touch it.
        Frames();
        // Done or not, a fetch that was not dropped outright succeeded.
        if (fetched.IsDone()) {
            try {
                // Cancelled is the one error allowed here; another exception would leave the test
                // and fail it.
                fetched.Result();
            } catch (const Cancelled&) {
            }
        }
    }
}

TEST_F(RemoteConfigTest, OnlyAnHttpOrHttpsAddressIsFetched)
{
    // A usable address comes back unchanged and a refused one as an empty text, which to the
    // client means reading the local file.
    EXPECT_EQ(Host::RemoteConfigUrl("https://config.example.com/vyra.json"), "https://config.example.com/vyra.json");
    EXPECT_EQ(Host::RemoteConfigUrl(""), "");
    for (const char* address : {"file:///etc/passwd", "ftp://example.com/a", "https://", "config.json"}) {
        EXPECT_EQ(Host::RemoteConfigUrl(address), "") << address;
    }
    // One warning for each of the four refused addresses; the empty address above is a normal
    // setting and adds none.
    EXPECT_EQ(log.Warnings().size(), 4u);

    ::setenv("VYRA_REMOTE_CONFIG_URL", "http://127.0.0.1:1/vyra.json", 1);
    // The environment variable wins over the address passed in. It belongs to the whole process,
    // so it is removed again before other tests run.
    EXPECT_EQ(Host::RemoteConfigUrl("https://config.example.com/vyra.json"), "http://127.0.0.1:1/vyra.json");
    ::unsetenv("VYRA_REMOTE_CONFIG_URL");
}

} // namespace
} // namespace Testing
