/*
 * Checks a store of integers and strings that is kept as one JSON object in a file. Tests change
 * values, go through a save, a pause, a quit or a restart, and then look at both the store and the
 * file. Some write the file themselves, between Quit and Launch, to see how damaged or foreign
 * content is read.
 */
#include "platform/Preferences.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using namespace Testing;
using ::testing::HasSubstr;

class PreferencesTest : public EngineTest {
protected:
    std::string File() const { return DataFile("preferences.json"); }
};

TEST_F(PreferencesTest, SurviveARestartWhetherSavedOnRequestOnPauseOrOnQuit)
{
    // Each value is set after the previous save, so each depends on its own way of being saved:
    // the request, the pause, and the quit within Restart.
    Preferences::SetInt("Saved", 1);
    Preferences::Save();
    Preferences::SetInt("Paused", -7);
    Pause();
    Preferences::SetString("Quit", "caf\xc3\xa9");
    Restart();

    EXPECT_EQ(Preferences::GetInt("Saved"), 1);
    EXPECT_EQ(Preferences::GetInt("Paused"), -7);
    EXPECT_EQ(Preferences::GetString("Quit"), "caf\xc3\xa9");
    EXPECT_EQ(ParseJson(Files::Read(File())), (Json{{"Paused", -7}, {"Quit", "caf\xc3\xa9"}, {"Saved", 1}}));
}

TEST_F(PreferencesTest, AKeyOfTheOtherTypeReadsAsAbsent)
{
    Preferences::SetInt("Number", 3);
    Preferences::SetString("Text", "3");

    EXPECT_EQ(Preferences::GetString("Number", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("Text", -1), -1);
    EXPECT_EQ(Preferences::GetInt("Missing", 9), 9);
    EXPECT_TRUE(Preferences::HasKey("Number"));
    EXPECT_FALSE(Preferences::HasKey("Missing"));

    // A key holds one value: setting a string replaces the integer.
    Preferences::SetString("Number", "now a text");
    EXPECT_EQ(Preferences::GetInt("Number", -1), -1);
    EXPECT_EQ(Preferences::GetString("Number"), "now a text");
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheStoreAndTheFile)
{
    Preferences::SetInt("A", 1);
    // The restart puts "A" into the file first, so DeleteAll has to clear what was loaded, not
    // just what was set in this run.
    Restart();
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("A"));
    Restart();

    EXPECT_FALSE(Preferences::HasKey("A"));
    EXPECT_EQ(ParseJson(Files::Read(File())), Json::object());
}

TEST_F(PreferencesTest, ACorruptFileGivesAnEmptyStoreAndOneWarning)
{
    // An object cut short, valid JSON that is not an object, and bytes that are not UTF-8.
    for (const char* corrupt : {"{\"A\": 1", "[1, 2]", "\xff\xfe"}) {
        // The file is replaced while the program is stopped, so that the save on quitting cannot
        // overwrite it.
        Quit();
        Files::WriteAtomically(File(), corrupt);
        Launch();
        // The file is read on first use, so the warning comes after this, and once only despite
        // two lookups.
        log.Clear();

        EXPECT_EQ(Preferences::GetInt("A", -1), -1) << corrupt;
        EXPECT_FALSE(Preferences::HasKey("A"));
        ASSERT_EQ(log.Warnings().size(), 1u) << corrupt;
        EXPECT_THAT(log.Warnings()[0], HasSubstr("preferences.json"));

        Preferences::SetInt("B", 2);
        Restart();
        EXPECT_EQ(Preferences::GetInt("B"), 2) << "the next save replaces the corrupt file";
        EXPECT_EQ(log.Warnings().size(), 1u);
        Preferences::DeleteAll();
    }
}

TEST_F(PreferencesTest, ValuesThatThisProgramNeverWritesReadAsAbsent)
{
    Quit();
    Files::WriteAtomically(File(), R"({"Int": 5, "Negative": -5, "Float": 1.5, "Big": 3000000000, "Small": -3000000000,
                                       "Flag": true, "List": [1], "Text": "t"})");
    Launch();

    EXPECT_EQ(Preferences::GetInt("Int"), 5);
    EXPECT_EQ(Preferences::GetInt("Negative"), -5);
    EXPECT_EQ(Preferences::GetString("Text"), "t");
    // Nothing is converted to fit: 1.5 is not cut to 1, true is not 1, and 3000000000 is past the
    // int limit of 2147483647. One such value does not spoil the others.
    for (const char* key : {"Float", "Big", "Small", "Flag", "List"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheLastGoodFileAndTheValues)
{
    Preferences::SetString("Name", "old");
    Preferences::Save();

    // A file size limit fails the write as a full disk would, even for root.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again.
    const rlimit tiny{64, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    Preferences::SetString("Name", std::string(1000, 'n'));
    Preferences::Save();
    // The limit holds for the whole process, so it is lifted before any assertion can leave the
    // test.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);

    const auto errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("preferences"));
    EXPECT_EQ(ParseJson(Files::Read(File()))["Name"], "old");
    EXPECT_EQ(Preferences::GetString("Name"), std::string(1000, 'n'));

    Restart();
    EXPECT_EQ(Preferences::GetString("Name"), std::string(1000, 'n')) << "quitting saved them";
}

TEST_F(PreferencesTest, AreNotWrittenWhenNothingUsedThem)
{
    Restart();
    Pause();
    EXPECT_FALSE(Files::Exists(File()));
}

} // namespace
