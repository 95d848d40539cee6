/*
 * Checks that level files are read with their defaults, and refused with a message that names the
 * file and the faulty member. One full text is parsed and compared member by member, and a table
 * of broken texts must each raise a LevelFileError. A folder load must turn such an error into one
 * log line while the other files still load.
 */
#include "gameplay/levelfiles/LevelFile.h"

#include "platform/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Orvane::LevelFiles;
using ::testing::HasSubstr;

// A level that must be accepted. The left track starts at (0, 60), a point main also runs through,
// so it meets the junction at 60. Both branches come to an end, left with the finish and main with
// the boss. The folder test uses it as a good file too.
constexpr const char* Playable = R"({
  "id": "L3", "canRepeat": true, "headerText": "Go", "startLevel": 4,
  "tracks": { "main": [[0, 0], [0, 80], [6, 160], [6, 260]], "left": [[0, 60], [-6, 140], [-6, 260]] },
  "objects": [
    { "kind": "gates", "at": 50, "values": [10, -5], "shuffle": true },
    { "kind": "enemy", "at": 80, "x": -2, "health": 8 },
    { "kind": "junction", "at": 60, "branches": [{ "min": -3, "max": 0, "track": "left" },
                                                   { "min": 0, "max": 3, "track": "main" }] },
    { "kind": "saw", "at": 110, "x": 2 },
    { "kind": "finish", "at": 120, "track": "left" },
    { "kind": "boss", "at": 190, "health": 15, "walls": 4 }
  ]
})";

TEST(LevelFile, ReadsEveryMemberWithItsDefaults)
{
    const LevelFile level = ParseLevelFile(Playable, "L3.json");
    EXPECT_EQ(level.id, "L3");
    EXPECT_TRUE(level.canRepeat);
    EXPECT_EQ(level.headerText, "Go");
    EXPECT_EQ(level.startLevel, 4);
    ASSERT_EQ(level.tracks.size(), 2u);
    // The order is that of the text; sorted by name, left would come first.
    EXPECT_EQ(level.tracks[0].name, "main");
    EXPECT_EQ(level.tracks[1].points.size(), 3u);
    // Stops the test here if objects are missing, since the lines below index up to 5.
    ASSERT_EQ(level.objects.size(), 6u);
    EXPECT_EQ(level.objects[0].values, (std::vector<int>{10, -5}));
    EXPECT_TRUE(level.objects[0].shuffle);
    EXPECT_EQ(level.objects[1].x, -2);
    EXPECT_EQ(level.objects[1].health, 8);
    EXPECT_EQ(level.objects[2].branches[0].track, "left");
    EXPECT_EQ(level.objects[4].track, "left");
    EXPECT_EQ(level.objects[5].walls, 4);

    // Leaves out the optional members, so that the checks below show their defaults.
    const LevelFile plain = ParseLevelFile(
        R"({"id": "A", "tracks": {"main": [[0, 0], [0, 50]]},
            "objects": [{"kind": "pickup", "at": 20}, {"kind": "finish", "at": 40}]})",
        "A.json");
    EXPECT_FALSE(plain.canRepeat);
    EXPECT_EQ(plain.headerText, "");
    EXPECT_EQ(plain.startLevel, 1);
    EXPECT_EQ(plain.objects[0].value, 5);
    EXPECT_EQ(plain.objects[0].x, 0);
    EXPECT_EQ(plain.objects[0].track, "main");
}

struct Refusal {
    const char* text;
    const char* member; ///< What the error line must name.
};

class LevelFileRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(LevelFileRefusal, NamesTheFileAndTheMember)
{
    try {
        ParseLevelFile(GetParam().text, "data/levels/Bad.json");
        // Reached when the parser returns instead of throwing. An exception of another type gets
        // past the catch below and fails the test as well.
        FAIL() << "accepted";
    } catch (const LevelFileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("data/levels/Bad.json"));
        // The leading space and the colon pin the full path: a message about tracks.main does not
        // satisfy a case that expects tracks, nor does objects[0].values satisfy
        // objects[0].values[1].
        EXPECT_THAT(error.what(), HasSubstr(std::string(" ") + GetParam().member + ":"));
    }
}

// Joins adjacent string literals at compile time, so the argument must itself be made of literals.
// The track is 100 long, which puts an object at 101 past its end.
#define LEVEL(objects) R"({"id": "B", "tracks": {"main": [[0, 0], [0, 100]]}, "objects": [)" objects "]}"
// Ends the track, so that a missing end is not a second fault in the case. An object put before it
// must close with a comma.
#define FINISH R"({"kind": "finish", "at": 90})"

// Indices count from 0, so the point [1, 40] after [0, 50] is tracks.main[2]; it is refused for
// going backwards. A health of 2.5 is refused and not rounded, and with min 2 and max 1 it is max
// that is named. A level without a finish or boss is reported against the track that fails to end,
// not against an object.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFileRefusal,
    ::testing::Values(
        Refusal{"{ not json", "(file)"}, Refusal{"[1, 2]", "(file)"},
        Refusal{R"({"tracks": {"main": [[0, 0], [0, 9]]}, "objects": []})", "id"},
        Refusal{R"({"id": "B", "objects": []})", "tracks"},
        Refusal{R"({"id": "B", "tracks": {"left": [[0, 0], [0, 9]]}, "objects": []})", "tracks.main"},
        Refusal{R"({"id": "B", "tracks": {"main": [[0, 0], [0, 9]]}})", "objects"},
        Refusal{R"({"id": "B", "tracks": {"main": [[0, 0]]}, "objects": []})", "tracks.main"},
        Refusal{R"({"id": "B", "tracks": {"main": [[0, 0], [0, 50], [1, 40]]}, "objects": []})", "tracks.main[2]"},
        Refusal{R"({"id": "B", "startLevel": 10000, "tracks": {"main": [[0, 0], [0, 9]]}, "objects": []})",
                "startLevel"},
        Refusal{LEVEL(R"({"at": 5}, )" FINISH), "objects[0].kind"},
        Refusal{LEVEL(R"({"kind": "sawblade", "at": 5}, )" FINISH), "objects[0].kind"},
        Refusal{LEVEL(R"({"kind": "saw"}, )" FINISH), "objects[0].at"},
        Refusal{LEVEL(R"({"kind": "saw", "at": 101}, )" FINISH), "objects[0].at"},
        Refusal{LEVEL(R"({"kind": "saw", "at": 50, "x": 4.5}, )" FINISH), "objects[0].x"},
        Refusal{LEVEL(R"({"kind": "saw", "at": 50, "track": "right"}, )" FINISH), "objects[0].track"},
        Refusal{LEVEL(R"({"kind": "enemy", "at": 50}, )" FINISH), "objects[0].health"},
        Refusal{LEVEL(R"({"kind": "enemy", "at": 50, "health": 2.5}, )" FINISH), "objects[0].health"},
        Refusal{LEVEL(R"({"kind": "enemy", "at": 50, "health": -1}, )" FINISH), "objects[0].health"},
        Refusal{LEVEL(R"({"kind": "gates", "at": 50, "values": []}, )" FINISH), "objects[0].values"},
        Refusal{LEVEL(R"({"kind": "gates", "at": 50, "values": [1, "2"]}, )" FINISH), "objects[0].values[1]"},
        Refusal{LEVEL(R"({"kind": "limits", "at": 50, "min": 2, "max": 1}, )" FINISH), "objects[0].max"},
        Refusal{LEVEL(R"({"kind": "junction", "at": 50, "branches": [{"min": 0, "max": 1}]}, )" FINISH),
                "objects[0].branches[0].track"},
        Refusal{LEVEL(R"({"kind": "junction", "at": 50, "branches": [{"min": 0, "max": 1, "track": "x"}]}, )" FINISH),
                "objects[0].branches[0].track"},
        Refusal{LEVEL(R"({"kind": "boss", "at": 60, "health": 3}, {"kind": "boss", "at": 80, "health": 3})"),
                "objects[1].kind"},
        Refusal{LEVEL(R"({"kind": "saw", "at": 50})"), "tracks.main"},
        // The finish lies behind the runner's start.
        Refusal{LEVEL(R"({"kind": "finish", "at": 5})"), "tracks.main"},
        // One branch of the junction never ends the level.
        Refusal{R"({"id": "B", "tracks": {"main": [[0, 0], [0, 100]], "left": [[0, 40], [-5, 100]]},
                    "objects": [{"kind": "junction", "at": 40, "branches": [
                                    {"min": -3, "max": 0, "track": "left"}, {"min": 0, "max": 3, "track": "main"}]},
                                {"kind": "finish", "at": 90}]})",
                "tracks.left"},
        // A branch that does not pass through the junction.
        Refusal{R"({"id": "B", "tracks": {"main": [[0, 0], [0, 100]], "left": [[-6, 40], [-6, 100]]},
                    "objects": [{"kind": "junction", "at": 40, "branches": [{"min": -3, "max": 3, "track": "left"}]},
                                {"kind": "finish", "at": 90, "track": "left"}]})",
                "objects[0].branches[0].track"}));

#undef LEVEL
#undef FINISH

class LevelFolder : public Testing::EngineTest {};

TEST_F(LevelFolder, LogsOneErrorForABadFileAndKeepsTheOthers)
{
    const std::string folder = DataFile("levels");
    Engine::Files::WriteAtomically(folder + "/1.json", Playable);
    Engine::Files::WriteAtomically(folder + "/2.json", R"({"id": "Broken", "tracks": {}, "objects": []})");
    // A boss alone ends a level; no finish is needed.
    Engine::Files::WriteAtomically(folder + "/3.json", R"({"id": "C", "tracks": {"main": [[0, 0], [0, 50]]},
                                                           "objects": [{"kind": "boss", "at": 30, "health": 1}]})");

    const std::vector<LevelFile> levels = LoadLevelFolder(folder);
    // The ids come from the text and not from the file names: 1.json yields L3 and 3.json yields
    // C, in that order.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].id, "L3");
    EXPECT_EQ(levels[1].id, "C");

    const std::vector<std::string> errors = log.TakeErrors();
    // One bad file gives one line, which holds both the file and the reason. Empty tracks count as
    // a missing main.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("2.json"));
    EXPECT_THAT(errors[0], HasSubstr("tracks.main: missing"));
}

} // namespace
