/*
 * Checks the shipped level data as a whole, without running a level. The play order comes from the
 * settings and the levels from their own files, and the two are joined by level id. Both tests
 * work on that joined list, so an ordered id that has no file fails each of them. One test looks
 * at the amount and variety of content, the other at what the opening level may hold.
 */
#include "gameplay/levelfiles/LevelFile.h"
#include "platform/Files.h"
#include "platform/Json.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace Orvane::LevelFiles;

/// The shipped level files in the order that the settings play them.
std::vector<LevelFile> LevelsInOrder()
{
    const Engine::Json settings = Engine::ReadDataFile("settings/VyraFrameworkSettings.json");
    // The setup is JSON text held in a string of the settings, hence the second parse.
    const Engine::Json order = Engine::ParseJson(settings.at("activeGameSetup").get<std::string>());
    std::map<std::string, LevelFile> byId;
    for (const std::string& file : Engine::Files::List(Engine::Files::Shipped("data/levels"), ".json")) {
        LevelFile level = ReadLevelFile(file);
        // A second file with the same id is dropped, since emplace keeps the entry already there.
        byId.emplace(level.id, std::move(level));
    }
    std::vector<LevelFile> levels;
    for (const Engine::Json& entry : order) {
        const auto found = byId.find(entry.at("id").get<std::string>());
        EXPECT_NE(found, byId.end()) << "the order names " << entry.dump() << ", which no file holds";
        if (found != byId.end())
            levels.push_back(found->second);
    }
    return levels;
}

TEST(ShippedLevelOrder, HoldsEnoughLevelsThatTogetherUseEveryKind)
{
    const std::vector<LevelFile> levels = LevelsInOrder();
    ASSERT_GE(levels.size(), 12u);
    EXPECT_GE(std::count_if(levels.begin(), levels.end(), [](const LevelFile& level) { return level.canRepeat; }), 8);

    std::set<ObjectKind> kinds;
    int bosses = 0;
    for (const LevelFile& level : levels) {
        for (const LevelObject& object : level.objects) {
            kinds.insert(object.kind);
            bosses += object.kind == ObjectKind::Boss ? 1 : 0;
        }
    }
    // Relies on Boss being the last kind, with the values running from 0 without gaps: the set
    // then holds Boss + 1 entries once each kind has been seen.
    EXPECT_EQ(kinds.size(), std::size_t(ObjectKind::Boss) + 1);
    EXPECT_GE(bosses, 4);
}

TEST(ShippedLevelOrder, BeginsWithALevelThatCannotBeLost)
{
    const std::vector<LevelFile> levels = LevelsInOrder();
    ASSERT_FALSE(levels.empty());
    for (const LevelObject& object : levels.front().objects) {
        EXPECT_THAT(object.kind, ::testing::AnyOf(ObjectKind::Gates, ObjectKind::Pickup, ObjectKind::Finish))
            << NameOf(object.kind);
        for (const int value : object.values)
            EXPECT_GT(value, 0);
        if (object.kind == ObjectKind::Pickup) {
            EXPECT_GT(object.value, 0);
        }
    }
}

} // namespace
