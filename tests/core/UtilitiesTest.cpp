/*
 * Tests colour conversion and blending, text file access and the repositioning of components. The
 * colour tests are plain calculations that need no engine, while the file and repositioning tests
 * run on EngineTest for its data folder and its scene objects.
 */
#include "core/utilities/ColorHSV.h"
#include "core/utilities/FastlaneRepositioner.h"
#include "core/utilities/FileIO.h"
#include "core/utilities/FlatUIColors.h"
#include "core/utilities/IRepositionable.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Orvane::Utilities;

TEST(ColorHsv, BlendsTheHueTheShorterWayRound)
{
    // From 0.9 up to 0.1 is 0.2 by way of 1, so halfway is 1.0, which wraps to 0. Going the long
    // way would give 0.5.
    EXPECT_NEAR(ColorHSV::Lerp(ColorHSV(0.9f, 1.f, 1.f), ColorHSV(0.1f, 1.f, 1.f), 0.5f).h, 0, 1e-6);
    // Downwards this time: a quarter of 0.2 taken from 0.1 leaves 0.05.
    EXPECT_NEAR(ColorHSV::Lerp(ColorHSV(0.1f, 1.f, 1.f), ColorHSV(0.9f, 1.f, 1.f), 0.25f).h, 0.05f, 1e-6);
    const ColorHSV middle = ColorHSV::Lerp(ColorHSV(0.2f, 0.f, 0.f, 0.f), ColorHSV(0.4f, 1.f, 0.5f, 0.f), 0.5f);
    EXPECT_NEAR(middle.h, 0.3f, 1e-6);
    EXPECT_NEAR(middle.s, 0.5f, 1e-6);
    EXPECT_NEAR(middle.v, 0.25f, 1e-6);
    // Both ends have an alpha of 0, so alpha is not blended: the result is opaque.
    EXPECT_EQ(middle.a, 1);
    // A factor above 1 is held at 1 and gives the end colour.
    EXPECT_NEAR(ColorHSV::Lerp(ColorHSV(0.2f, 1.f, 1.f), ColorHSV(0.4f, 1.f, 1.f), 7).h, 0.4f, 1e-6);
}

TEST(ColorHsv, ConvertsToAndFromColours)
{
    // The integers are hue, saturation and value in steps of 255, not red, green and blue: 128 /
    // 255 is about 0.502.
    const ColorHSV fromInts(255, 128, 0);
    EXPECT_EQ(fromInts.h, 1);
    EXPECT_NEAR(fromInts.s, 0.502f, 1e-3);
    EXPECT_EQ(fromInts.v, 0);
    EXPECT_EQ(fromInts.a, 1);
    EXPECT_EQ(ColorHSV(2.f, -1.f, 0.5f).h, 1);

    // The grey has no hue of its own and the second colour is half transparent. Both have to
    // survive the way there and back.
    for (const Color color :
         {Color{1, 0, 0, 1}, Color{0.2f, 0.6f, 0.4f, 0.5f}, Color{0.3f, 0.1f, 0.9f, 1}, Color{0.5f, 0.5f, 0.5f, 1}}) {
        const Color back = ColorHSV(color);
        EXPECT_NEAR(back.r, color.r, 1e-6);
        EXPECT_NEAR(back.g, color.g, 1e-6);
        EXPECT_NEAR(back.b, color.b, 1e-6);
        EXPECT_EQ(back.a, color.a);
    }
    const ColorHSV green(Color{0, 1, 0, 1});
    EXPECT_NEAR(green.h, 1.f / 3, 1e-6);
    // Hue 1 is a full turn, so it gives the same red as hue 0.
    EXPECT_EQ(Color(ColorHSV(1.f, 1.f, 1.f)), (Color{1, 0, 0, 1}));
}

TEST(FlatUiColors, AreScaledToOne)
{
    EXPECT_EQ(FlatUIColors::Turquoise, (Color{26.f / 255, 188.f / 255, 156.f / 255, 1}));
    EXPECT_EQ(FlatUIColors::Nephritis, (Color{39.f / 255, 174.f / 255, 96.f / 255, 1}));
}

using Files = EngineTest;

TEST_F(Files, ReadsWhatItWroteAndNothingForAMissingFile)
{
    const std::string folder = dataFolder.Path() + "/notes/today";
    // A missing file gives an empty optional here and an empty list below, without an exception.
    EXPECT_FALSE(FileIO::ReadFile(folder + "/missing.txt"));
    EXPECT_TRUE(FileIO::ReadAllLines(folder + "/missing.txt").empty());

    // Makes both levels, notes and today, in one call.
    FileIO::EnsureFolderExists(folder);
    EXPECT_TRUE(FileIO::FolderExists(folder));
    FileIO::WriteAllLines(folder + "/list.txt", {"one", "", "three"});
    // The last line gets a line break too, and reading the lines back does not turn it into a
    // fourth, empty one.
    EXPECT_EQ(FileIO::ReadFile(folder + "/list.txt"), "one\n\nthree\n");
    EXPECT_EQ(FileIO::ReadAllLines(folder + "/list.txt"), (std::vector<std::string>{"one", "", "three"}));

    // "\r\n" counts as one break, otherwise an empty line would stand between a and b. A lone "\r"
    // is a break as well.
    FileIO::WriteFile(folder + "/mixed.txt", "a\r\nb\rc");
    EXPECT_EQ(FileIO::ReadAllLines(folder + "/mixed.txt"), (std::vector<std::string>{"a", "b", "c"}));

    FileIO::Deletefile(folder + "/mixed.txt");
    EXPECT_FALSE(FileIO::FileExists(folder + "/mixed.txt"));
    // Deleting a file that has already gone must not throw.
    FileIO::Deletefile(folder + "/mixed.txt");
}

class Placeable final : public Component, public IRepositionable {
public:
    void Reposition() override { ++repositions; }
    int repositions = 0;
};

using Screenshots = EngineTest;

TEST_F(Screenshots, RepositionEveryActiveRepositionable)
{
    auto& shown = NewObject("Shown").AddComponent<Placeable>();
    GameObject& hidden = NewObject("Hidden");
    auto& hiddenPlaceable = hidden.AddComponent<Placeable>();
    hidden.SetActive(false);

    // Finds the components through their interface and skips those on inactive objects.
    FastlaneRepositioner::RepositionForSS();
    EXPECT_EQ(shown.repositions, 1);
    EXPECT_EQ(hiddenPlaceable.repositions, 0);
}

} // namespace
} // namespace Testing
