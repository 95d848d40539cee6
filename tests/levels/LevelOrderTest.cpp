/*
 * Checks how the level-order text in the framework settings becomes the set that is played. The
 * pool holds A to D and the fallback only B and D, so the resulting ids tell which source was
 * used. Use() changes the text and restarts the engine, and ActiveSet() then builds a level
 * service, reads its set and destroys it. The last test has a set write and read its own text
 * without a service.
 */
#include "LevelsTest.h"
#include "levels/level/LevelService.h"

namespace Testing {
namespace {

using Orvane::LevelSystem::LevelService;
using Orvane::LevelSystem::LevelSetup;
using Strings = std::vector<std::string>;

class LevelOrder : public LevelsTest {
protected:
    /// The set that a fresh level service plays, from the text in the framework settings.
    Strings ActiveSet()
    {
        auto& service = Build([&](GameObject& root) -> LevelService& {
            auto& made = root.AddComponent<LevelService>();
            made.levelSetup = setup;
            return made;
        });
        Strings ids = Ids(service.CurrentLevelSet());
        DestroyImmediate(service.GetGameObject());
        return ids;
    }

    void Use(std::string text)
    {
        // The text must change before the restart, because the settings copy it when they are
        // loaded.
        levelOrder = std::move(text);
        Restart();
        log.Clear();
    }

    std::shared_ptr<LevelSetup> setup = [] {
        auto made = std::make_shared<LevelSetup>();
        made->poolSet = Set("Pool", {"A", "B", "C", "D"});
        made->fallbackSet = std::make_shared<Orvane::LevelSystem::LevelSet>();
        made->fallbackSet->id = "Fallback";
        // The fallback shares the pool's own level objects, its second and fourth.
        made->fallbackSet->levels = {made->poolSet->levels[1], made->poolSet->levels[3]};
        return made;
    }();
};

TEST_F(LevelOrder, TakesThePoolsLevelsInTheTextsOrderOnceEach)
{
    // Only two of the six entries count: the second "C" is a duplicate, "X" is not in the pool,
    // and the last two name no level.
    Use(R"([{"id":"C"},{"id":"A"},{"id":"C"},{"id":"X"},{"name":"no id"},{"id":""}])");
    EXPECT_EQ(ActiveSet(), (Strings{"C", "A"}));
    EXPECT_EQ(log.Count("Level set generation from Pool has succeed! Total level count: 2"), 1);
    EXPECT_EQ(log.Count("Current level set id: Pool"), 1);
}

TEST_F(LevelOrder, FallsBackOnATextThatDefinesNoSet)
{
    struct Case {
        std::string text;
        Strings errors;
    };
    const std::string invalid = "Specified string is not a valid JSON string that defines a level set. Stopping...";
    // The last two cases reach the fallback without an error: a well-formed text that matches no
    // level, and no text at all.
    for (const auto& [text, errors] :
         {Case{"garbage", {"", invalid}}, Case{R"({"id":"A"})", {"", invalid}}, Case{"[1, 2]", {"", invalid}},
          Case{"[]", {"Deserialized level set is null or empty! Stopping..."}},
          Case{"null", {"Deserialized level set is null or empty! Stopping..."}}, Case{R"([{"id":"X"}])", {}},
          Case{"", {}}}) {
        Use(text);
        EXPECT_EQ(ActiveSet(), (Strings{"B", "D"})) << text;
        const Strings logged = log.TakeErrors();
        // This has to stop the test on a mismatch, since the loop below indexes both lists by the
        // same number.
        ASSERT_EQ(logged.size(), errors.size()) << text;
        for (std::size_t i = 0; i < errors.size(); ++i) {
            // An error listed as empty is counted, but its wording is not compared.
            if (!errors[i].empty()) {
                EXPECT_EQ(logged[i], errors[i]) << text;
            }
        }
        EXPECT_EQ(log.Count("Current level set id: Fallback"), 1) << text;
    }

    // With nothing in the fallback either, the whole pool is the last resort.
    setup->fallbackSet->levels.clear();
    Use("garbage");
    EXPECT_EQ(ActiveSet(), (Strings{"A", "B", "C", "D"}));
    EXPECT_EQ(log.TakeErrors().size(), 2u);

    // A fallback whose levels have no ids has nothing to offer either.
    setup->fallbackSet = Set("Unnamed", {""});
    Use("garbage");
    EXPECT_EQ(ActiveSet(), (Strings{"A", "B", "C", "D"}));
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(LevelOrder, IsIgnoredWhileTheDebugFlagForcesThePool)
{
    // The flag lives in the save store and outranks the text, which alone would leave only "C".
    Orvane::SaveSystem::SaveService::Set<bool>(LevelSetup::ForcePoolSetKey, true);
    levelOrder = R"([{"id":"C"}])";
    EXPECT_EQ(ActiveSet(), (Strings{"A", "B", "C", "D"}));
}

TEST_F(LevelOrder, IsWrittenAndReadBackByTheSetItself)
{
    auto set = Set("Own", {"A", "B", "A"});
    // The repeated "A" and this null entry are left out of the written text, and errors are
    // logged.
    set->levels.push_back(nullptr);
    EXPECT_EQ(set->SerializeLevelSet(), R"([{"id":"A"},{"id":"B"}])");
    EXPECT_EQ(log.TakeErrors().size(), 3u);

    set->SetJson(R"([{"id":"B"},{"id":"A"}])");
    // Reading replaces the old content, so the duplicate and the null entry are gone and the
    // text's order holds.
    set->DeserializeLevelSet();
    EXPECT_EQ(Ids(set), (Strings{"B", "A"}));
}

} // namespace
} // namespace Testing
