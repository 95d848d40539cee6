/*
 * Checks the save store by comparing what SaveService answers from memory with what SaveFile
 * parses out of the real file. The tests move values between the two through the app's life: a set
 * changes memory alone, a pause or a quit writes the file, and a restart or a launch reads it
 * back. Counts of log lines show which path was taken, and the log is kept across a restart, so
 * the counts add up. Several tests damage or block the file between those steps, which makes the
 * order of quit, edit and launch matter.
 */
#include "core/save/SaveService.h"

#include "CoreTest.h"
#include "core/save/SaveFile.h"

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>

namespace Testing {
namespace {

using Orvane::SaveSystem::SaveFile;
using Orvane::SaveSystem::SaveService;

class SaveStore : public CoreTest {
protected:
    std::string SavePath() const { return DataFile("Save.dat"); }

    /// The store as the file on disk holds it.
    SaveService::SaveData OnDisk() const { return SaveFile::FromText(Files::Read(SavePath())); }
};

TEST_F(SaveStore, WritesAnEmptyStoreOnTheFirstRunAndReadsItOnTheNext)
{
    EXPECT_EQ(log.Count("App is running for the first time..."), 1);
    ASSERT_TRUE(SaveService::HasSave());
    EXPECT_TRUE(OnDisk().empty());

    // The second run finds the file written above. The first-run count staying at 1 shows that an
    // empty save still counts as a save.
    Restart();
    EXPECT_EQ(log.Count("Reading save data from disk..."), 1);
    EXPECT_EQ(log.Count("App is running for the first time..."), 1);
}

TEST_F(SaveStore, KeepsTheTypeOfEveryValueAcrossARestart)
{
    const float tenth = 0.1f;
    const double third = 1.0 / 3;
    SaveService::Set("bool", false);
    SaveService::Set("int", 3);
    SaveService::Set("lowest int", std::numeric_limits<int>::min());
    SaveService::Set("float", tenth);
    SaveService::Set("tiny float", std::numeric_limits<float>::denorm_min());
    SaveService::Set("largest float", std::numeric_limits<float>::max());
    SaveService::Set("double", third);
    SaveService::Set("negative zero", -0.0);
    SaveService::Set("nan", std::numeric_limits<double>::quiet_NaN());
    SaveService::Set("infinity", -std::numeric_limits<float>::infinity());
    Restart();

    EXPECT_EQ(SaveService::Get("bool", true), false);
    EXPECT_EQ(SaveService::Get("int", 0), 3);
    EXPECT_EQ(SaveService::Get("lowest int", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(SaveService::Get("float", 0.f), tenth);
    EXPECT_EQ(SaveService::Get("tiny float", 0.f), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(SaveService::Get("largest float", 0.f), std::numeric_limits<float>::max());
    EXPECT_EQ(SaveService::Get("double", 0.0), third);
    // -0.0 == 0.0 holds, so a plain comparison would pass even if the sign were lost on disk.
    EXPECT_TRUE(std::signbit(SaveService::Get("negative zero", 0.0)));
    // NaN is unequal even to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(SaveService::Get("nan", 0.0)));
    EXPECT_EQ(SaveService::Get("infinity", 0.f), -std::numeric_limits<float>::infinity());

    // The type of the default chooses the type that is asked for. A stored value of another type
    // throws instead of being converted, even from int to float or from float to double.
    EXPECT_THROW(SaveService::Get("int", 0.f), SaveService::InvalidCast);
    EXPECT_THROW(SaveService::Get("float", 0.0), SaveService::InvalidCast);
    EXPECT_THROW(SaveService::Get("bool", 0), SaveService::InvalidCast);
    // A failed cast leaves the stored value as it was.
    EXPECT_EQ(SaveService::Get("int", 0), 3);
}

TEST_F(SaveStore, WritesOnEveryPauseAndNotOnASet)
{
    SaveService::Set("Vyra.LevelService.CurrentLevelNumber", 3);
    // The file exists already, from the first-run write, but it does not yet hold the new key.
    EXPECT_TRUE(OnDisk().empty());

    Pause();
    EXPECT_EQ(OnDisk().at("Vyra.LevelService.CurrentLevelNumber"), SaveService::Value(3));
    Pause();
    // One write on the first run and one for each of the two pauses. The second pause writes
    // although nothing has changed since the first.
    EXPECT_EQ(log.Count("Writing save data to disk..."), 3);
}

TEST_F(SaveStore, AnswersMissingAndEmptyKeysWithoutStoringThem)
{
    EXPECT_EQ(SaveService::Get("missing", 7), 7);
    EXPECT_FALSE(SaveService::Has<int>("missing"));
    EXPECT_FALSE(SaveService::Has<int>(""));

    // An empty key is refused with a log line and no exception, so the read below falls back to
    // its default, 5.
    SaveService::Set("", 1);
    EXPECT_EQ(log.Count("Key is null or empty"), 1);
    EXPECT_EQ(SaveService::Get("", 5), 5);

    SaveService::Set("key", 1);
    // A set replaces the value together with its type, so the key now answers as a float.
    SaveService::Set("key", 2.5f);
    EXPECT_EQ(SaveService::Get("key", 0.f), 2.5f);
    SaveService::Delete<float>("key");
    EXPECT_FALSE(SaveService::Has<float>("key"));
}

TEST_F(SaveStore, KeepsAnUnreadableFileAsideAndReplacesItAtThePause)
{
    // Quitting writes the store, so the garbage has to go in after it or it would be overwritten.
    Quit();
    const std::string garbage = "{\"$id\": 0, \"$rcontent\": [";
    Files::WriteAtomically(SavePath(), garbage);
    Launch();

    EXPECT_EQ(log.Count("Reading error: "), 1);
    EXPECT_EQ(Files::Read(SavePath() + ".corrupt"), garbage);
    // After a failed read the app runs on with an empty store, which the next pause writes over
    // the bad file.
    EXPECT_EQ(SaveService::Get("Vyra.LevelService.CurrentLevelNumber", 0), 0);

    SaveService::Set("Vyra.LevelService.CurrentLevelNumber", 4);
    Pause();
    EXPECT_EQ(OnDisk().at("Vyra.LevelService.CurrentLevelNumber"), SaveService::Value(4));
}

TEST_F(SaveStore, RefusesATypeThatItDoesNotKnow)
{
    SaveService::Set("level", 3);
    Quit();
    std::string text = Files::Read(SavePath());
    // The type name as the file spells it for an int. If that spelling changed, find would give
    // npos and replace would throw std::out_of_range.
    const std::string known = "int, std";
    text.replace(text.find(known), known.size(), "Engine.Files.TemporaryFolder, platform");
    Files::WriteAtomically(SavePath(), text);
    Launch();

    EXPECT_EQ(log.Count("Reading error: The save file holds a value of an unknown type"), 1);
    EXPECT_FALSE(SaveService::Has<int>("level"));
    EXPECT_TRUE(Files::Exists(SavePath() + ".corrupt"));
}

TEST_F(SaveStore, LeavesTheLastGoodSaveWhenAWriteFailsHalfWay)
{
    SaveService::Set("level", 3);
    Pause();
    // Measured after the pause, so that the limit set below is relative to a complete save that
    // holds only "level".
    const auto goodSize = rlim_t(Files::Read(SavePath()).size());

    // Files may grow only a little past the good save, as on a disk that is all but full.
    for (int i = 0; i < 200; ++i)
        SaveService::Set("filler " + std::to_string(i), i);
    // Growing a file past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignored,
    // it turns into an ordinary write error that the service can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    // Only the soft limit is lowered. The hard limit stays, as an unprivileged process could not
    // raise it again afterwards.
    const rlimit full{goodSize + 100, limits.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Pause();
    // The limit and the handler belong to the whole process, so both are put back before anything
    // else is written.
    setrlimit(RLIMIT_FSIZE, &limits);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(log.Count("Writing error: "), 1);
    // The failed write costs nothing in memory: the values stay and can go out with a later write.
    EXPECT_EQ(SaveService::Get("filler 199", 0), 199);
    // As a process killed now would find it on its next start.
    EXPECT_EQ(OnDisk(), (SaveService::SaveData{{{"level", 3}}}));
    // One entry means that the failed write left no partial file beside the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 1);
}

TEST_F(SaveStore, DeletesTheFileAndEmptiesTheStore)
{
    SaveService::Set("level", 3);
    SaveService::DeleteSave(true);
    EXPECT_FALSE(SaveService::HasSave());
    EXPECT_FALSE(SaveService::Has<int>("level"));
    EXPECT_EQ(log.Count("Save deleted successfully: " + SavePath()), 1);

    // With no file left, the call is harmless and logs the same line whichever flag it gets.
    SaveService::DeleteSave(true);
    SaveService::DeleteSave(false);
    EXPECT_EQ(log.Count("There is no save data to delete!"), 2);

    // The pause brings the file back. Deleting it with false works as well but adds no success
    // line, so that count stays at 1.
    Pause();
    SaveService::DeleteSave(false);
    EXPECT_FALSE(SaveService::HasSave());
    EXPECT_EQ(log.Count("Save deleted successfully: "), 1);
}

/// Without the start hook, so that the first call on the store is the one that reads it.
class UnreadSaveStore : public EngineTest {};

TEST_F(UnreadSaveStore, ReadsTheFileBeforeTheFirstSet)
{
    SaveService::Set("kept", 1);
    SaveService::Write();
    Restart();

    // This set is the first call after the restart. If it did not load the file first, "kept"
    // would be missing from the store.
    SaveService::Set("added", 2);
    EXPECT_EQ(SaveService::Get("kept", 0), 1);
    EXPECT_EQ(SaveService::Get("added", 0), 2);
}

} // namespace
} // namespace Testing
