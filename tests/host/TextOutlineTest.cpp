/*
 * Draws one letter with and without an outline colour and tells the two pictures apart by counting
 * their red pixels.
 */
#include "RenderFixture.h"

namespace Testing {
namespace {

using TextOutline = RenderTest;

int RedPixels(const Image& image)
{
    int red = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color32 pixel = image.AtScreen(x, y);
            // Red above 150 with green below 90 takes in the outline's 230, 30, 30 and leaves out
            // white, whose green is 255.
            red += pixel.r > 150 && pixel.g < 90 ? 1 : 0;
        }
    }
    return red;
}

TEST_F(TextOutline, RingsTheGlyphsInItsColourAndIsNoneWhenClear)
{
    MakeCamera({0, 0, -10}, Zero);
    TextMesh& text = NewObject("Label").AddComponent<TextMesh>();
    text.SetText("I");
    text.characterSize = 4;
    EXPECT_EQ(RedPixels(Draw()), 0);

    text.SetOutlineColor({230, 30, 30, 255});
    const Image outlined = Draw();
    Keep(outlined, "text-outline");
    EXPECT_GT(RedPixels(outlined), 100);
    // The glyph itself stays white in the middle.
    const Color32 middle = outlined.AtScreen(outlined.width / 2, outlined.height / 2);
    EXPECT_GT(middle.g, 200);
}

} // namespace
} // namespace Testing
