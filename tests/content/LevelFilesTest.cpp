/*
 * Writes a folder of good and bad level files and checks that loading keeps the usable ones in
 * order and logs one error for each bad one, naming the file and the member at fault. A kept level
 * is then instantiated to see that its start level reaches the stage.
 */
#include "content/levels/LevelFiles.h"

#include "content/levels/LevelStage.h"
#include "levels/level/PrefabLevel.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Orvane::Content::LoadLevelFiles;

using LevelFileReading = EngineTest;

TEST_F(LevelFileReading, RefusesEachUnusableFileWithOneLineAndKeepsTheOthers)
{
    const Files::TemporaryFolder folder;
    const auto write = [&](const std::string& name, const std::string& text) {
        Files::WriteAtomically(folder.Path() + "/" + name, text);
    };
    // A complete track with a finish, shared by the files that need one. With an id added it makes
    // the smallest file accepted here, B.json, so G.json can fail for its start level alone.
    const std::string track = R"("tracks": {"main": [[0, 0], [0, 100]]}, "objects": [{"kind": "finish", "at": 90}])";
    write("A.json", R"({"id": "A", "canRepeat": true, "headerText": "Go", "startLevel": 7, )" + track + "}");
    write("B.json", R"({"id": "B", )" + track + "}");
    write("C.json", "not json");
    write("D.json", R"({"id": "D", "objects": []})");
    write("E.json", R"({"id": "E", "tracks": {"main": [[0, 0]]}, "objects": []})");
    write("F.json", R"({"id": "F", "tracks": {"main": [[0, 0], [0, 9]]}, "objects": [{"kind": "ufo", "at": 1}]})");
    write("G.json", R"({"id": "G", "startLevel": 10000, )" + track + "}");
    // Has no .json ending and must be passed over silently: it adds neither a level nor a sixth
    // error.
    write("notes.txt", "not a level");

    const auto levels = LoadLevelFiles(folder.Path());
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->ID(), "A");
    EXPECT_TRUE(levels[0]->CanRepeat());
    EXPECT_EQ(levels[0]->HeaderText(), "Go");
    EXPECT_EQ(levels[1]->ID(), "B");
    EXPECT_FALSE(levels[1]->CanRepeat());

    const auto errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 5u);
    // The first entry fixes the tuple type for the others.
    for (const auto& [error, file, member] : {std::tuple{0, "C.json", "not JSON"},
                                              {1, "D.json", "tracks"},
                                              {2, "E.json", "tracks.main"},
                                              {3, "F.json", "objects[0].kind"},
                                              {4, "G.json", "startLevel"}}) {
        EXPECT_THAT(errors[std::size_t(error)], ::testing::HasSubstr(file));
        EXPECT_THAT(errors[std::size_t(error)], ::testing::HasSubstr(member));
    }

    // The start level is read from the stage inside the prefab, so the level has to be
    // instantiated first.
    auto& root =
        std::static_pointer_cast<Orvane::LevelSystem::PrefabLevel>(levels[0])->Prefab().Instantiate(Scenes::Active());
    EXPECT_EQ(root.GetComponentInChildren<Orvane::Content::LevelStage>()->startLevel, 7);
}

} // namespace
} // namespace Testing
