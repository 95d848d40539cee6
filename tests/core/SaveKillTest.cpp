#include "CoreTest.h"
#include "core/save/SaveService.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "support/Mutator.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

namespace Testing {
namespace {

using Orvane::SaveSystem::SaveService;

/// A generation of values: every key holds the generation's number, and later generations have more keys, so that a
/// file that mixes two, or lost its end, shows.
int KeysOf(int generation)
{
    return 20 + generation % 300;
}

constexpr int MostKeys = 320;

void Store(int generation)
{
    SaveService::Set("generation", generation);
    Preferences::DeleteAll();
    Preferences::SetInt("generation", generation);
    for (int key = 0; key < KeysOf(generation); ++key) {
        SaveService::Set("key " + std::to_string(key), generation);
        Preferences::SetString("key " + std::to_string(key), std::to_string(generation));
    }
    for (int key = KeysOf(generation); key < MostKeys; ++key)
        SaveService::Delete<int>("key " + std::to_string(key));
}

struct Generations {
    int saved = 0;
    int preferred = 0;
};

/// The save and the preferences on disk hold one whole generation each, no older than `oldest`; gives them. The
/// test's own engine reads the save anew but keeps its preferences, and never quits in between, since quitting writes
/// both: the preferences file is read here as their reader reads it.
Generations ReadBackWhole(const std::string& preferencesPath, Generations oldest)
{
    SaveService::Read();
    const int saved = SaveService::Get("generation", -1);
    EXPECT_GE(saved, oldest.saved);
    for (int key = 0; key < KeysOf(saved); ++key)
        EXPECT_EQ(SaveService::Get("key " + std::to_string(key), -1), saved) << key;
    for (int key = KeysOf(saved); key < MostKeys; ++key)
        EXPECT_FALSE(SaveService::Has<int>("key " + std::to_string(key))) << key;

    Json preferences;
    try {
        preferences = ParseJson(Files::Read(preferencesPath));
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the preferences cannot be read: " << error.what();
        return oldest;
    }
    const int preferred = preferences.at("generation").get<int>();
    EXPECT_GE(preferred, oldest.preferred);
    for (int key = 0; key < KeysOf(preferred); ++key)
        EXPECT_EQ(preferences.at("key " + std::to_string(key)), std::to_string(preferred)) << key;
    for (int key = KeysOf(preferred); key < MostKeys; ++key)
        EXPECT_FALSE(preferences.contains("key " + std::to_string(key))) << key;
    return {saved, preferred};
}

class SaveKillTest : public CoreTest {
protected:
    /// A child that saves new generations from `first` on until it is killed, or for ten seconds at most.
    static pid_t StartSaving(int first)
    {
        const pid_t child = fork();
        if (child != 0)
            return child;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int generation = first; std::chrono::steady_clock::now() < end; ++generation) {
            Store(generation);
            SaveService::Write();
            Preferences::Save();
        }
        _exit(0);
    }

    std::size_t FilesInDataFolder() const
    {
        return std::size_t(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}));
    }
};

// VYRA_KILLS sets the count; the short form kills a few dozen times.
TEST_F(SaveKillTest, AKillWhileSavingLeavesTheOldOrTheNewSave)
{
    const char* configured = std::getenv("VYRA_KILLS");
    const int kills = configured && *configured ? std::atoi(configured) : 40;
    std::mt19937_64 random(FuzzSeed());
    // Most kills land within the first saves, some after many.
    std::uniform_int_distribution<int> microseconds(0, 30000);

    Store(0);
    SaveService::Write();
    Preferences::Save();
    Generations generations;
    int midWrite = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = StartSaving(std::max(generations.saved, generations.preferred) + 1);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << " came after the child's end";

        generations = ReadBackWhole(DataFile("preferences.json"), generations);
        midWrite += FilesInDataFolder() > 2 ? 1 : 0;
        ASSERT_FALSE(HasFailure()) << "kill " << kill << " of seed " << FuzzSeed();
    }
    std::cout << midWrite << " of " << kills
              << " kills found an unfinished write beside the files, and the last found generation "
              << generations.saved << " saved\n";
    // The killed writers left their temporary files, which the next write of each file removes.
    SaveService::Write();
    Preferences::Save();
    EXPECT_EQ(FilesInDataFolder(), 2u);
}

/// A disk that fills at any point of a write: the files on disk stay the last good ones.
TEST_F(SaveKillTest, AFullDiskLeavesTheOldSave)
{
    Store(1);
    SaveService::Write();
    Preferences::Save();
    const std::uintmax_t largest = std::max(std::filesystem::file_size(DataFile("Save.dat")),
                                            std::filesystem::file_size(DataFile("preferences.json")));
    const std::size_t before = FilesInDataFolder();

    for (const rlim_t room :
         {rlim_t(0), rlim_t(1), rlim_t(100), rlim_t(largest / 2), rlim_t(largest), rlim_t(largest + 100)}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit full{room, room};
            setrlimit(RLIMIT_FSIZE, &full);
            Store(299); // The most keys: longer than either file.
            SaveService::Write();
            Preferences::Save();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << room;

        const Generations read = ReadBackWhole(DataFile("preferences.json"), {1, 1});
        EXPECT_EQ(read.saved, 1) << room;
        EXPECT_EQ(read.preferred, 1) << room;
        EXPECT_EQ(FilesInDataFolder(), before) << room;
    }
}

} // namespace
} // namespace Testing
